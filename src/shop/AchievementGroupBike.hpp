// The bikes that achievement groups earn: for each group id its bike type, the picture and title
// of the new-bike announcement, whether completing the group sets the owned flag, whether it is a
// holiday bike (granted only inside its availability window), and the achievement that counts
// the unlocking of that bike, its analytics name, its cloud item and the event of its announcement.
#pragma once

#include <string>

namespace velkor {

struct AchievementGroupBike {
  const char* groupId;
  int bikeType;
  const char* image;
  /// The key of the title in the string table.
  const char* titleKey;
  bool setsOwnedFlag;
  bool holiday;
  /// The achievement that gets one more count when the group completes; "" for none.
  const char* unlockCountId;
  /// The name the bike-unlocked event gives the bike ("" for the 4th of July bike: its bike name).
  const char* analyticsName;
  /// The item of the cloud collection "bikes".
  const char* cloudItem;
  /// The event sent when the bike is announced; "" for none.
  const char* completedEvent;

  /// The row of a group id, or nullptr for a group that earns no bike.
  static const AchievementGroupBike* forGroup(const std::string& groupId);
};

}  // namespace velkor
