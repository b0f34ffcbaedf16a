// The game's wiring of AppServices: the calls go to the subsystems that exist; everything else
// keeps the stand-in answers of AppServices.
// Implements: SimpleAudioController init/onBecomeActive/onResignActive/onMenuStart and its two
// volumes, GameLogic.setAccel, the progress records (made, restored, reset, serialised, stars),
// the once-per-level events' saved-progress flag, AchievementsManager initialize/realSave, the
// analytics vocabulary object (made, handed to the race, its pending multiplayer race closed) and
// the in-house analytics event store under the data root's application-support folder, the shop's
// analytics, activation (its product request) and resignation.
// Not yet: the analytics session and back ends, Facebook, ads, Game Center, remote settings, A/B tests, multiplayer,
// rankings, World Cup, gift cards (see AppServices).
#pragma once

#include <functional>
#include <memory>

#include "progress/Records.hpp"
#include "shell/AppServices.hpp"

namespace velkor {

class OrbAnalyticsDatabase;
class ShopViewController;
class VelkorAnalytics;

namespace platform {
class UserDefaults;
}

class GameServices final : public AppServices {
 public:
  /// `defaults`: the application's user defaults, where the analytics keep their state.
  GameServices(ShopViewController& shop, bool paidEdition, std::function<platform::UserDefaults&()> defaults);
  ~GameServices() override;

  void call(ShellCall call, bool flag) override;
  void setAccel(const Accel& accel) override;
  float soundMusicVolume() override;
  float soundFXVolume() override;
  void setSoundMusicVolumeController(float volume) override;
  void setSoundFXVolumeController(float volume) override;
  int totalStars() override;
  Records* recordsJogo() override { return records_.get(); }
  const std::shared_ptr<VelkorAnalytics>& analytics() const { return analytics_; }
  platform::PlistValue::Array serializeRecords() override;
  void iniciaRecords(const platform::PlistValue::Array& progress) override;
  void resetRecords() override;

 private:
  /// The records' collaborators: the application's shop, achievements, analytics and game service,
  /// the race façade's error events and multiplayer flag. The skip-level tip is left to the caller.
  Records::Environment recordsEnvironment();

  ShopViewController& shop_;
  bool paidEdition_;
  std::function<platform::UserDefaults&()> defaults_;
  std::unique_ptr<ProgressAnalytics> recordsAnalytics_;
  std::unique_ptr<Records> records_;
  std::shared_ptr<VelkorAnalytics> analytics_;
  std::unique_ptr<OrbAnalyticsDatabase> eventStore_;
};

}  // namespace velkor
