// A friend's gift as the user-levels strip shows it: a custom level to play (type 1, its level id
// carried under "tc"), one more featured level (type 0) or a request for levels (type 2).
#pragma once

#include <string>

namespace velkor {

struct UserLevelGift {
  static constexpr int kOneMoreTrack = 0;
  static constexpr int kCustomLevel = 1;
  static constexpr int kAskForTracks = 2;

  std::string requestId;
  int type = kCustomLevel;
  std::string levelId;
  std::string senderId;
  std::string senderName;
};

}  // namespace velkor
