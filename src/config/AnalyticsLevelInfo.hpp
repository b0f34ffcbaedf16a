// What the analytics report of the level being raced: world and level counted from 0 (their
// combination "LevelDesc" is the level's index among all levels), the bike's name and the level
// type (0 standard world, 1 special world, 2 user-made level).
#pragma once

#include <string>

#include "platform/foundation/PlistValue.hpp"

namespace velkor {

class AnalyticsLevelInfo {
 public:
  /// World and level as the game numbers them (from 1); 0 or less is stored as 0.
  AnalyticsLevelInfo(int world, int level, std::string bike, int levelType);
  virtual ~AnalyticsLevelInfo() = default;

  int world() const { return world_; }
  int level() const { return level_; }
  const std::string& bike() const { return bike_; }
  int type() const { return type_; }
  int levelDesc() const { return level_ + 8 * world_; }
  /// "Normal", "Special", "UserCreated"; "Invalid" for any other type.
  std::string levelType() const;
  /// {"LevelDesc", "Bike", "LevelType"}.
  virtual platform::PlistValue::Dictionary levelParams() const;

  /// The text of `code` in `texts`; "Invalid" outside the list.
  template <std::size_t N>
  static std::string stringWithType(int code, const char* const (&texts)[N]) {
    return code >= 0 && static_cast<std::size_t>(code) < N ? texts[code] : "Invalid";
  }

 protected:
  /// A record read back as stored (world and level already from 0).
  struct Stored {};
  AnalyticsLevelInfo(Stored, int world, int level, std::string bike, int levelType)
      : world_(world), level_(level), bike_(std::move(bike)), type_(levelType) {}

 private:
  int world_;
  int level_;
  std::string bike_;
  int type_;
};

}  // namespace velkor
