// The guest account of a device: an id ("b" and the device identifier, so one per data folder) and
// a display name, kept in guestManager.plist in Documents (rewritten atomically after each change).
// A name still of the "Guest_" form becomes the local game-service player's alias once one is known.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace velkor {

class GuestManager {
 public:
  struct Collaborators {
    /// Unset: Documents of the shared data root.
    std::filesystem::path documents;
    /// The device identifier. Unset: the shared secure identifier.
    std::function<std::optional<std::string>()> deviceIdentifier;
    /// The local game-service player's alias, none when unknown. Unset: the shared service's.
    std::function<std::optional<std::string>()> gameCenterAlias;
  };

  static constexpr const char* kFileName = "guestManager.plist";

  /// Loads the file.
  explicit GuestManager(Collaborators collaborators = {});
  static GuestManager& sharedGuestManager();

  bool isCurrentlyLoggedIn() const;
  std::optional<std::string> getGuestId() const;
  std::string getGuestName();
  /// None is ignored.
  void setGuestName(const std::optional<std::string>& name);
  /// The guest id becomes "b" and the device identifier (NO when there is none), saved.
  bool logIn();
  bool logOut();

  /// "Guest_%d" with a number from 0 to 99998.
  static std::string createNewGuestName();
  /// A "Guest_" name gives way to the alias when one is known.
  std::string adjustName(const std::string& name) const;

  std::filesystem::path filePath() const { return file_; }
  void save();
  void load();

 private:
  std::optional<std::string> alias() const;
  void saveLocked();

  Collaborators c_;
  std::filesystem::path file_;
  mutable std::recursive_mutex lock_;
  std::optional<std::string> userId_;
  std::string userName_;
};

}  // namespace velkor
