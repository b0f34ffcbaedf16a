// A user-made level of a single-player ranking: its code is its description.
#pragma once

#include "rankings/SinglePlayerLevelInfo.hpp"

namespace velkor {

class CustomSinglePlayerLevelInfo final : public SinglePlayerLevelInfo {
 public:
  // One fixed label for every custom level, so two of them are told apart by levelDesc(), not by
  // levelName().
  static constexpr const char* kName = "a custom level";

  CustomSinglePlayerLevelInfo(std::string levelCode, int bikeType)
      : SinglePlayerLevelInfo(bikeType), levelCode_(std::move(levelCode)) {}
  static std::shared_ptr<CustomSinglePlayerLevelInfo> infoWithCode(std::string levelCode, int bikeType) {
    return std::make_shared<CustomSinglePlayerLevelInfo>(std::move(levelCode), bikeType);
  }

  std::string levelDesc() const override { return levelCode_; }
  std::string levelName() const override { return kName; }
  const std::string& levelCode() const { return levelCode_; }

 private:
  // No setter changes it after construction; levelDesc() hands out a copy, levelCode() a reference
  // that is good only while this object lives.
  std::string levelCode_;
};

}  // namespace velkor
