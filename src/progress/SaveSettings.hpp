// The settings flags the save file keeps beside the progress. All off until the save file is read.
#pragma once

namespace velkor {

struct SaveSettings {
  bool playMusic = false;
  bool playSoundEffects = false;
  bool shouldShowMessageOnMultiplayer = false;
  bool showBestTimeGhost = false;
  bool hasChangedBestTimeGhost = false;
  bool useChaoSolido = false;
  bool extraPrecision = false;
};

}  // namespace velkor
