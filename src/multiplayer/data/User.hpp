// A multiplayer player: a Facebook id, or a guest id "b" followed by the device identifier, and
// the name shown to opponents.
#pragma once

#include <string>

namespace velkor {

class User {
 public:
  User() = default;
  User(std::string userId, std::string name) : userId_(std::move(userId)), name_(std::move(name)) {}
  const std::string& getUserId() const { return userId_; }
  const std::string& getName() const { return name_; }

 private:
  std::string userId_;
  std::string name_;
};

}  // namespace velkor
