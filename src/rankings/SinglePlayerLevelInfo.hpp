// Which level a single-player ranking is about and with which bike: a built-in world and level
// (RegularSinglePlayerLevelInfo) or a user-made level by its code (CustomSinglePlayerLevelInfo).
// The level description is the first half of every range key of the best-times table; the name is
// what an overtake push calls the level.
#pragma once

#include <memory>
#include <string>

namespace velkor {

class SinglePlayerLevelInfo {
 public:
  static constexpr const char* kAbstract = "abstract method called";

  explicit SinglePlayerLevelInfo(int bikeType) : bikeType_(bikeType) {}
  virtual ~SinglePlayerLevelInfo() = default;
  static std::shared_ptr<SinglePlayerLevelInfo> infoWithBikeType(int bikeType) {
    return std::make_shared<SinglePlayerLevelInfo>(bikeType);
  }

  /// Throws std::logic_error ("abstract method called") unless a variant supplies it.
  virtual std::string levelDesc() const;
  virtual std::string levelName() const;

  /// The all-bikes range key: the level description alone.
  std::string rangeKey() const { return levelDesc(); }
  /// The same-group range key: "%@_%03d" of the level description and the bike group (0 to 29).
  std::string rangeKeyWithGroup(int group) const;

  int bikeType() const { return bikeType_; }

 private:
  int bikeType_;
};

}  // namespace velkor
