// AppServices for tests: every call is written to a trace, questions answer what the test set.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/AppServices.hpp"

namespace velkor::test {

// Keeps app events as text in `calls`, in the order they came, while `setAccel` values go to
// `accels` and volume changes just raise a flag. Questions read public fields, which a test may
// change between calls. The records and volume overrides also pass on to `AppServices`, so its own
// behaviour still runs; the other overrides end here.
class RecordingServices : public AppServices {
 public:
  void call(ShellCall c, bool flag) override {
    calls.push_back(std::string(shellCallName(c)) + (flag ? " YES" : ""));
    // Runs after the entry is added, so the hook already finds it in `calls`. The check matters
    // because invoking an empty std::function throws.
    if (onCall) onCall(c);
  }
  int abTestGroup(const std::string&) override { return group; }
  int totalStars() override { return stars; }
  bool shouldUseMultiplayer() override { return multiplayerInUse; }
  bool topScreenOffersGiftCards() override { return giftCardScreen; }
  bool isMultiplayerUnlocked() override { return multiplayerUnlocked; }
  std::optional<double> finalWorldCupDate() override { return worldCupFinalDate; }
  void appTriggeredFromLocalNotification(const std::optional<std::string>& text) override {
    calls.push_back("appTriggeredFromLocalNotification: " + text.value_or("(none)"));
  }
  void appTriggeredFromRemoteNotification(const platform::PlistValue& payload) override {
    calls.push_back("appTriggeredFromRemoteNotification: " + payload["alert"].stringValue());
  }
  void setAccel(const Accel& a) override { accels.push_back(a); }
  void initRecords(const platform::PlistValue::Array& progress) override {
    calls.push_back("Records.inicia:");
    AppServices::initRecords(progress);
  }
  void resetRecords() override {
    calls.push_back("Records.reset");
    AppServices::resetRecords();
  }
  void setSoundMusicVolumeController(float v) override {
    musicSet = true;
    AppServices::setSoundMusicVolumeController(v);
  }
  void setSoundFXVolumeController(float v) override {
    fxSet = true;
    AppServices::setSoundFXVolumeController(v);
  }
  bool called(const std::string& name) const {
    for (const auto& c : calls) {
      // Matches from the start of an entry only: "Records." fits both "Records.inicia:" and
      // "Records.reset", and a name fits with or without " YES".
      if (c.rfind(name, 0) == 0) return true;
    }
    return false;
  }

  // Under `OptionsTest` this already holds "Records.inicia:" before the app is built.
  std::vector<std::string> calls;
  std::function<void(ShellCall)> onCall;
  std::vector<Accel> accels;
  int group = 0;
  int stars = 0;
  bool multiplayerInUse = false;
  bool multiplayerUnlocked = false;
  std::optional<double> worldCupFinalDate;
  bool giftCardScreen = false;
  bool musicSet = false, fxSet = false;
};

}  // namespace velkor::test
