// What the ranking presenter asks of the screen that plays a friend's replay (the race screen):
// play it, drop the loading view once it has loaded, and fill the replay result afterwards.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace velkor {

class DadosCorrida;
class SinglePlayerRanking;

namespace platform::ui {
class View;
}

class SPRankingReplayPresenterProtocol {
 public:
  virtual ~SPRankingReplayPresenterProtocol() = default;
  /// Loads the replay of `race` on the current level, shown under `name`.
  virtual void watchReplay(const DadosCorrida& race, const std::string& name, int bike) = 0;
  /// Removes the loading view the presenter showed while the replay loaded.
  virtual void removeLoadingView(platform::ui::View& loadingView) = 0;
  /// Fills the replay result panel after the replay ended.
  virtual void setupSinglePlayerReplayResults(const std::string& friendFacebookId, const std::string& name, float time,
                                              int bike, const std::string& myFacebookId, float myTime,
                                              std::function<void()> dismiss) = 0;
  /// `handler` runs once, when the replay being played ends.
  virtual void setReplayEndedHandler(std::function<void()> handler) = 0;
  /// The view that shows the replay's loading view.
  virtual platform::ui::View* replayHostView() = 0;
};

}  // namespace velkor
