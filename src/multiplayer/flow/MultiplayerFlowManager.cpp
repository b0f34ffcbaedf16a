#include "multiplayer/flow/MultiplayerFlowManager.hpp"

#include <algorithm>

#include "multiplayer/flow/GameLevelManager.hpp"
#include "platform/httpclient/OAuth1Client.hpp"
#include "platform/foundation/DispatchQueue.hpp"
#include "platform/ui/Application.hpp"
#include "platform/ui/Window.hpp"
#include "common/ApplicationInstance.hpp"
#include "common/DVXAlertView.hpp"

namespace velkor {

MultiplayerFlowManager& MultiplayerFlowManager::sharedFlowManager() {
  return ApplicationInstance<MultiplayerFlowManager>::get();
}

void MultiplayerFlowManager::finishedRaceWithBestTime(float bestTime, const MotoFantasma* frames, int vectorSize,
                                                      int moto, const std::string& userComments, bool replaceLast) {
  TurnResult r;
  r.bestTime = bestTime;
  const int n = std::clamp(vectorSize, 0, kMaxGhostFrames);
  if (frames) r.frames.assign(frames, frames + n);
  r.bikeType = moto;
  r.comments = userComments;
  r.replaceLast = replaceLast;
  turns_.push_back(std::move(r));
}

void MultiplayerFlowManager::finishedShowingRace(std::shared_ptr<MultiplayerAchievementsPendingResults>) {
  ++racesShown_;
}

void MultiplayerFlowManager::updateCommentsToCurrentGame(const std::string& text) {
  if (const auto& game = GameLevelManager::sharedGameLevelManager().getCurrentGame()) game->updateComment(text);
}

void MultiplayerFlowManager::handleUrl(const std::string& url) {
  handledUrls_.push_back(url);
  auto open = [this, alive = std::weak_ptr<bool>(alive_), url] {
    if (auto a = alive.lock(); a && *a) openNewGameUrl(url);
  };
  if (linkHooks_.runLater) {
    linkHooks_.runLater(kNewGameLinkDelay, std::move(open));
  } else {
    platform::DispatchQueue::main().after(kNewGameLinkDelay, std::move(open));
  }
}

void MultiplayerFlowManager::openNewGameUrl(const std::string& url) {
  // Only the query's fields are read, and only as texts; nothing of the link is run or formatted.
  const auto query = url.find('?');
  NewGame game;
  if (query != std::string::npos) {
    const std::string fields = url.substr(query + 1, url.find('#', query) - query - 1);
    for (const auto& [key, value] : OAuth1Client::formDecode(fields)) {
      if (key == "id") game.opponentId = value;
      if (key == "name") game.opponentName = value;
    }
  }
  if (!game.opponentId.empty()) {
    newGames_.push_back(std::move(game));
    return;
  }
  if (auto* top = topViewController()) {
    DVXAlertView::presentWarningWithTitle("Invalid new game", "Sorry but it was not possible to start the new game",
                                          std::nullopt, *top);
  }
}

platform::ui::ViewController* MultiplayerFlowManager::topViewController() const {
  if (linkHooks_.topViewController) return linkHooks_.topViewController();
  if (const auto& window = platform::ui::Application::shared().keyWindowPointer()) return window->topViewController();
  return nullptr;
}

void MultiplayerFlowManager::showPopUpWithTitle(const std::string& title, const std::string& message,
                                                bool useOkForCancellingPopup, bool forceGamePause) {
  if (forceGamePause) record("pause");
  showPopUpWithTitle(title, message, useOkForCancellingPopup);
}

void MultiplayerFlowManager::record(std::string call) {
  std::lock_guard lock(callsLock_);
  calls_.push_back(std::move(call));
}

std::vector<std::string> MultiplayerFlowManager::calls() const {
  std::lock_guard lock(callsLock_);
  return calls_;
}

void MultiplayerFlowManager::clearCalls() {
  std::lock_guard lock(callsLock_);
  calls_.clear();
}

void MultiplayerFlowManager::showLoading(const std::string& text) {
  std::lock_guard lock(callsLock_);
  ++loadingCount_;
  loadingText_ = text;
  calls_.push_back("loading " + text);
}

void MultiplayerFlowManager::dismissLoading() {
  std::lock_guard lock(callsLock_);
  if (loadingCount_ > 0) --loadingCount_;
  calls_.push_back("dismiss");
}

int MultiplayerFlowManager::loadingCount() const {
  std::lock_guard lock(callsLock_);
  return loadingCount_;
}

std::string MultiplayerFlowManager::loadingText() const {
  std::lock_guard lock(callsLock_);
  return loadingText_;
}

void MultiplayerFlowManager::shouldShowLoadingOnMainScreen(int done, int total) {
  record("progress " + std::to_string(done) + "/" + std::to_string(total));
}

void MultiplayerFlowManager::shouldUpdateMainScreen(bool syncing) {
  record(std::string("update main screen") + (syncing ? " syncing" : ""));
}

void MultiplayerFlowManager::shouldCallGameController() { record("call game controller"); }

void MultiplayerFlowManager::callNextControllerForCurrentGame() { record("call next controller"); }

void MultiplayerFlowManager::callMainController() { record("call main controller"); }

int MultiplayerFlowManager::tryToStartMultiplayer(int loginType) {
  record("start multiplayer " + std::to_string(loginType));
  return 0;
}

void MultiplayerFlowManager::logout() { record("logout"); }

void MultiplayerFlowManager::showPopUpWithTitle(const std::string& title, const std::string& message,
                                                bool useOkForCancellingPopup) {
  record("popup " + title);
  if (auto* top = topViewController()) {
    DVXAlertView::presentWarningWithTitle(title, message,
                                          DVXAction::actionWithTitle(useOkForCancellingPopup ? "OK" : "Cancel"), *top);
  }
}

}  // namespace velkor
