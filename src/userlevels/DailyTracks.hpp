// The daily world's pool of 56 tracks shipped as resources ("dailytracks/<id>.json", the level's
// bytes as hexadecimal text under "data"), and one level of the day's list with its stars.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Archivable.hpp"

namespace velkor {

class LevelData;

class DailyTracks {
 public:
  /// Every daily level is given a whole minute for its one star.
  static constexpr float kOneStarTime = 60.0f;

  /// The 56 ids in the pool's fixed order.
  static const std::vector<std::string>& getAllDailyTracksId();
  /// The "data" text of the id's resource; none when it cannot be read.
  static std::optional<std::string> getDataStringFromTrackWithId(const std::string& trackId);
  /// The track as level data with the one-star time of a daily level; none for an unknown id or
  /// a resource that does not hold a level.
  static std::shared_ptr<LevelData> getDataFromTrackWithId(const std::string& trackId);
  /// The level of a resource's text (the content check reads the files this way).
  static std::shared_ptr<LevelData> levelFromResourceText(const std::string& json);
};

class DailyTracksLevel : public platform::Archivable {
 public:
  static constexpr const char* kClassName = "DailyTracksLevel";

  DailyTracksLevel() = default;
  DailyTracksLevel(std::string trackId, std::int32_t stars, std::int32_t order);

  bool playedTrack() const { return timesPlayed_ > 0; }
  /// Counts a finished race; keeps the stars when they beat the level's and answers whether they did.
  bool setStars(std::int32_t stars);

  const std::string& trackId() const { return trackId_; }
  std::int32_t stars() const { return stars_; }
  std::int32_t order() const { return order_; }
  std::int32_t timesPlayed() const { return timesPlayed_; }

  std::string archiveClassName() const override { return kClassName; }
  void encode(platform::KeyedArchiver& archiver) const override;
  bool decode(platform::KeyedUnarchiver& unarchiver) override;

 private:
  std::string trackId_;
  std::int32_t stars_ = 0;
  std::int32_t order_ = 0;
  std::int32_t timesPlayed_ = 0;
};

}  // namespace velkor
