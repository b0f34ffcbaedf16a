// What the ranking presenter asks of the screen that plays a friend's replay (the race screen):
// play it, drop the loading view once the ghost has been had, and prepare the replay result that
// the screen shows when the replay ends.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rankings/SinglePlayerRankingEntry.hpp"

namespace velkor {

class DadosCorrida;
class SPRankingReport;

namespace platform::ui {
class View;
class ViewController;
}  // namespace platform::ui

/// The values of a replay result.
struct SPRankingReplayResults {
  std::string friendFacebookId;
  /// The friend is a Facebook friend of the player (the wall post is offered).
  bool fbUser = false;
  std::string name;
  float time = 0;
  int bike = 0;
  std::string myName;
  std::string myFacebookId;
  float myTime = 0;
  std::vector<SinglePlayerRankingEntry> ranking;
  /// None without analytics to send it with.
  std::shared_ptr<SPRankingReport> report;
  /// Run when the result is dismissed.
  std::function<void()> dismiss;
};

class SPRankingReplayPresenterProtocol {
 public:
  virtual ~SPRankingReplayPresenterProtocol() = default;
  /// Loads the replay of `race` on the current level, shown under `name`.
  virtual void watchReplay(const DadosCorrida& race, const std::string& name, int bike) = 0;
  /// Removes the loading view the presenter showed while the ghost was fetched.
  virtual void removeLoadingView(platform::ui::View& loadingView) = 0;
  /// Prepares the replay result panel shown once the replay ends.
  virtual void setupSinglePlayerReplayResults(const SPRankingReplayResults& results) = 0;
  /// The view that shows the loading view, and the screen a rewarded video plays over.
  virtual platform::ui::View* replayHostView() = 0;
  virtual platform::ui::ViewController* replayViewController() = 0;
};

}  // namespace velkor
