// Helpers for tests of what the race screen shows over the race: the alerts on the window, their
// titles and buttons, and a recording analytics object.
#pragma once

#include <string>
#include <vector>

#include "RaceScreenTestSupport.hpp"
#include "config/VelkorAnalytics.hpp"
#include "platform/ui/AlertController.hpp"
#include "platform/ui/Button.hpp"

namespace velkor::test {

inline platform::ui::AlertController* frontAlert(RaceScreenTest& t) {
  return dynamic_cast<platform::ui::AlertController*>(t.ui.window->topViewController());
}

inline std::vector<std::string> alertTitles(RaceScreenTest& t) {
  std::vector<std::string> titles;
  for (auto* c : t.ui.window->presentedStack()) {
    if (auto* a = dynamic_cast<platform::ui::AlertController*>(c)) titles.push_back(a->title());
  }
  return titles;
}

/// Presses the front alert's button titled `title`; false when there is no such alert or button.
inline bool pressAlertButton(RaceScreenTest& t, const std::string& title) {
  t.settle();
  auto* a = frontAlert(t);
  if (!a) return false;
  for (const auto& b : a->buttons()) {
    if (b->currentTitle() != title) continue;
    b->sendActionsForControlEvents(platform::ui::ControlEventTouchUpInside);
    t.settle();
    return true;
  }
  return false;
}

class RecordingAnalytics : public VelkorAnalytics {
 public:
  std::vector<std::string> log;
  void closeSinglePlayerLevel() override { log.push_back("closeSinglePlayerLevel"); }
  void endOfReplayDismissedWithAction(int action) override { log.push_back("endOfReplayDismissed " + std::to_string(action)); }
  void ratingDisplayed() override { log.push_back("ratingDisplayed"); }
  void ratingAccepted() override { log.push_back("ratingAccepted"); }
  void ratingCancelled() override { log.push_back("ratingCancelled"); }
};

}  // namespace velkor::test
