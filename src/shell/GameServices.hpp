// The game's wiring of AppServices: the calls go to the subsystems that exist (the audio
// controller, the race's tilt input); everything else keeps the stand-in answers of AppServices.
// Implements: SimpleAudioController init/onBecomeActive/onResignActive/onMenuStart and its two
// volumes, GameLogic.setAccel. Not yet: analytics, shop, Facebook, ads, Game Center, remote
// settings, A/B tests, multiplayer, rankings, World Cup, gift cards, records (see AppServices).
#pragma once

#include "shell/AppServices.hpp"

namespace velkor {

class GameServices final : public AppServices {
 public:
  void call(ShellCall call, bool flag) override;
  void setAccel(const Accel& accel) override;
  float soundMusicVolume() override;
  float soundFXVolume() override;
  void setSoundMusicVolumeController(float volume) override;
  void setSoundFXVolumeController(float volume) override;
};

}  // namespace velkor
