// A multiplayer player: a Facebook id, or a guest id "b" followed by the device identifier, and
// the name shown to opponents, shortened to "First L." when it is set.
#pragma once

#include <optional>
#include <string>

namespace velkor {

class User {
 public:
  /// The name given to a player whose name is unknown.
  static constexpr const char* kDefaultName = "Racing Buddy";

  User() : name_(kDefaultName) {}
  /// No name gives "Racing Buddy"; any other name is shortened as `setName` does.
  User(std::string userId, std::optional<std::string> name);

  /// Keeps the old name for none; otherwise the name trimmed, two or more words as "First L.".
  void setName(const std::optional<std::string>& name);
  /// Restores a stored name exactly as it was written.
  void setStoredName(std::string name) { name_ = std::move(name); }

  const std::string& getName() const { return name_; }
  const std::string& getUserId() const { return userId_; }

 private:
  std::string userId_;
  std::string name_;
};

}  // namespace velkor
