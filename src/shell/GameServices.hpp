// The game's wiring of AppServices: the calls go to the subsystems that exist; everything else
// keeps the stand-in answers of AppServices.
// Implements: SimpleAudioController init/onBecomeActive/onResignActive/onMenuStart and its two
// volumes, GameLogic.setAccel, the progress records (made, restored, reset, serialised, stars),
// the once-per-level events' saved-progress flag, AchievementsManager initialize/realSave.
// Not yet: analytics, shop, Facebook, ads, Game Center, remote settings, A/B tests, multiplayer,
// rankings, World Cup, gift cards (see AppServices).
#pragma once

#include <memory>

#include "raceflow/Records.hpp"
#include "shell/AppServices.hpp"

namespace velkor {

class ShopViewController;

class GameServices final : public AppServices {
 public:
  GameServices(ShopViewController& shop, bool paidEdition) : shop_(shop), paidEdition_(paidEdition) {}

  void call(ShellCall call, bool flag) override;
  void setAccel(const Accel& accel) override;
  float soundMusicVolume() override;
  float soundFXVolume() override;
  void setSoundMusicVolumeController(float volume) override;
  void setSoundFXVolumeController(float volume) override;
  int totalStars() override;
  Records* recordsJogo() override { return records_.get(); }
  platform::PlistValue::Array serializeRecords() override;
  void iniciaRecords(const platform::PlistValue::Array& progress) override;
  void resetRecords() override;

 private:
  ShopViewController& shop_;
  bool paidEdition_;
  std::unique_ptr<Records> records_;
};

}  // namespace velkor
