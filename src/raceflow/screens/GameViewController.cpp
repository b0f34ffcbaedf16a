/*
 * Hosts the race on screen. A display link calls drawFrame, which steps the current race session,
 * draws it, copies the outlet states onto the real views and then looks for a race end to show.
 * Touches and keys are gathered in held_ and passed to GameLogic, while the buttons for retry,
 * menu and next are forwarded to whichever flow or screen started the race. Frames run only while
 * the screen is on top and the application active. An overlay laid over the race blocks new input
 * until it is hidden or removed.
 */
#include "raceflow/screens/GameViewController.hpp"

#include <cstdio>

#include "config/VelkorAnalytics.hpp"

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/InterfaceLoader.hpp"
#include "race/draw/EAGLView.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "race/draw/RaceScene.hpp"
#include "raceflow/session/RaceDrawViewBuilder.hpp"
#include "raceflow/session/RaceDrawingChoices.hpp"
#include "raceflow/session/RaceState.hpp"
#include "race/levels/StarTimes.hpp"
#include "raceflow/session/GameFlowProtocol.hpp"
#include "raceflow/screens/GameViewControllerRaceView.hpp"
#include "raceflow/session/RaceEndReport.hpp"
#include "raceflow/session/SimpleAudioController.hpp"
#include "rankings/SPRankingReplayResultsView.hpp"
#include "rankings/SinglePlayerRanking.hpp"
#include "raceflow/screens/PauseViewController.hpp"
#include "shop/FRPromoManager.hpp"
#include "shop/FRPromoSpecialOfferStampViewController.hpp"
#include "shop/OfferBikeViewController.hpp"

namespace velkor {
namespace {

// The desktop's race keys are fingers of their own on the race view.
constexpr int kThrottleKeyTouch = -101;
// The three ids must differ, since held_ keeps one entry per id: the arrow and space keys can then
// be held and released independently.
constexpr int kBrakeKeyTouch = -102;
constexpr int kSpaceKeyTouch = -103;

// Accepts a null view and writes only on a change, because syncOutlets calls it every frame. The
// alpha and text helpers below do the same.
void setHidden(const std::shared_ptr<platform::ui::View>& view, bool hidden) {
  if (view && view->isHidden() != hidden) view->setHidden(hidden);
}

void setAlpha(const std::shared_ptr<platform::ui::View>& view, float alpha) {
  if (view && view->alpha() != static_cast<double>(alpha)) view->setAlpha(alpha);
}

void setText(const std::shared_ptr<platform::ui::Label>& label, const std::string& text) {
  if (label && label->text() != text) label->setText(text);
}

void syncText(const std::shared_ptr<platform::ui::Label>& label, const GameViewController::TextOutlet& o) {
  setHidden(label, o.hidden);
  // An outlet without a text leaves the label's present words alone.
  if (o.text) setText(label, *o.text);
}

void syncComment(GameViewController::CommentViews& views, const GameViewController::CommentOutlet& o) {
  setHidden(views.view, o.hidden);
  // A hidden comment is not refreshed; its text and picture catch up in the sync that shows it.
  if (o.hidden) return;
  setAlpha(views.view, o.alpha);
  setText(views.text, o.text);
  setText(views.nickname, o.nickname);
  // The name last shown is remembered so that the picture is looked up only when it changes, not
  // on every frame.
  if (views.image && views.shownImage != o.image) {
    views.image->setImage(platform::ui::Image::named(o.image));
    views.shownImage = o.image;
  }
}

// The race screen's interface files name its drawing view and their owners.
const bool kInterfaceClassesRegistered = [] {
  // Runs at static initialisation, so these names are registered before an interface file that
  // mentions them is loaded.
  platform::ui::InterfaceLoader::registerViewClass("GameViewControllerRaceView",
                                                   [] { return platform::ui::View::make<GameViewControllerRaceView>(); });
  platform::ui::InterfaceLoader::registerOwnerClass("GameViewController", [] { return std::make_shared<GameViewController>(); });
  platform::ui::InterfaceLoader::registerOwnerClass("PauseViewController",
                                                    [] { return std::make_shared<PauseViewController>(); });
  return true;
}();

}  // namespace

GameViewController::GameViewController() : GameViewController(Collaborators{}) {}

// The drawing view starts at 568 by 320 and takes the real race view's size in viewDidLoad.
GameViewController::GameViewController(Collaborators collaborators)
    : c_(std::move(collaborators)), eaglView_(std::make_unique<EAGLView>(568, 320)) {
  if (c_.input) {
    // The handler captures this, so the destructor drops keys_ before the rest is torn down.
    keys_ = c_.input->onAction([this](platform::InputAction action, bool pressed) { raceKey(action, pressed); });
  }
}

// The order matters. Callbacks that hold this go first, then stopAnimation, which may still draw a
// last frame and so needs the drawing view and its context. The drawing view goes before the
// context, and the current context is cleared only if it is this screen's.
GameViewController::~GameViewController() {
  platform::NotificationCenter::defaultCenter().removeObserver(this);
  keys_.reset();
  stopAnimation();
  eaglView_.reset();
  if (context_ && platform::EAGLContext::currentContext() == context_.get()) {
    platform::EAGLContext::setCurrentContext(nullptr);
  }
  context_.reset();
}

// Ties names in the interface file to members and methods. Each string has to match the file
// exactly, including the colon some actions end with. Outlets can stay null, which is why the code
// using them checks.
void GameViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("raceView", raceView);
  b.outlet("waitingText", waitingTextLabel);
  b.outlet("lblSecondLineInitialText", secondLineLabel);
  b.outlet("hintUseBreaksView", hintUseBreaksViewView);
  b.outlet("hintUseBreaksFingerUp", hintUseBreaksFingerUpView);
  b.outlet("hintUseBreaksFingerDown", hintUseBreaksFingerDownView);
  b.outlet("hintUseBreaksStopSign", hintUseBreaksStopSignView);
  b.outlet("hintUseBreaksGlowingBackground", hintUseBreaksGlowingBackgroundView);
  b.outlet("firstCommentView", firstCommentViews.view);
  b.outlet("firstCommentText", firstCommentViews.text);
  b.outlet("firstCommentNickname", firstCommentViews.nickname);
  b.outlet("firstCommentImage", firstCommentViews.image);
  b.outlet("secondCommentView", secondCommentViews.view);
  b.outlet("secondCommentText", secondCommentViews.text);
  b.outlet("secondCommentNickname", secondCommentViews.nickname);
  b.outlet("secondCommentImage", secondCommentViews.image);
  b.outlet("botaoPause", botaoPause);
  b.outlet("botaoZoomOn", zoomOnButton);
  b.outlet("botaoZoomOff", zoomOffButton);
  b.outlet("viewBtnRetry", viewBtnRetryButton);
  b.outlet("fimDaFaseView", fimDaFaseView);
  b.outlet("fimDaFaseRaceView", fimDaFaseRaceView);
  b.outlet("levelCleard", levelCleard);
  b.outlet("imgLevelNumberCleared", imgLevelNumberCleared);
  b.outlet("estrelaA", estrelaA);
  b.outlet("estrelaB", estrelaB);
  b.outlet("estrelaC", estrelaC);
  b.outlet("yourTime", yourTime);
  b.outlet("nextStarTime", nextStarTime);
  b.outlet("localTime", localTime);
  b.outlet("facebookTime", facebookTime);
  b.outlet("botaoNext", botaoNext);
  b.outlet("rankingView", rankingView);
  b.outlet("fimDaFaseWatchView", fimDaFaseWatchView);
  b.outlet("viewFimDaFaseButtonsForCustom", viewFimDaFaseButtonsForCustom);
  b.outlet("btnGiftThisTrack", btnGiftThisTrack);
  b.outlet("btnMultiplayerFimDaFase", btnMultiplayerFimDaFase);
  b.outlet("fimDaFaseMultiplayerView", fimDaFaseMultiplayerView);
  b.outlet("tfdEnterComments", tfdEnterComments);
  b.outlet("shareButton", shareButton);
  b.outlet("multiplayerClearedText", multiplayerClearedText);
  b.outlet("meuNome", meuNome);
  b.outlet("meuTempo", meuTempo);
  b.outlet("nomeAdversario", nomeAdversario);
  b.outlet("tempoAdversario", tempoAdversario);
  b.outlet("lblVs", lblVs);
  b.outlet("lblMyWinCount", lblMyWinCount);
  b.outlet("lblOtherWinCount", lblOtherWinCount);
  b.outlet("lblMyComments", lblMyComments);
  b.outlet("lblOtherComments", lblOtherComments);
  b.outlet("btnNextMultiplayer", btnNextMultiplayer);
  b.outlet("viewReplayVideo", viewReplayVideo);
  b.outlet("viewRetryMultiplayerGame", viewRetryMultiplayerGame);
  b.outlet("lblRetryMultiplayerCounter", lblRetryMultiplayerCounter);
  b.outlet("viewWithSoftEarned", viewWithSoftEarned);
  b.outlet("labelSoftCurrency", labelSoftCurrency);
  b.outlet("banner", banner);
  b.action("pause", [this](platform::ui::View&) { pauseWithCompletion({}); });
  b.action("retry", [this](platform::ui::View&) { retry(); });
  b.action("menu", [this](platform::ui::View&) { menu(); });
  b.action("next", [this](platform::ui::View&) { next(); });
  b.action("zoomToWholeLevel:", [this](platform::ui::View&) { zoomToWholeLevel(); });
  b.action("goToMultiplayer:", [this](platform::ui::View&) { goToMultiplayer(); });
  b.action("sendLevelPlayedAsGift:", [this](platform::ui::View&) { sendLevelPlayedAsGift(); });
  b.action("shareScore:", [this](platform::ui::View&) { shareScore(); });
  b.action("multiplayerGetComments:", [this](platform::ui::View&) { multiplayerGetComments(); });
  b.action("multiplayerNext", [this](platform::ui::View&) { multiplayerNext(); });
  b.action("replayMovie", [this](platform::ui::View&) { replayMovie(); });
  b.action("attemptRetryMultiplayerGame", [this](platform::ui::View&) { attemptRetryMultiplayerGame(); });
  b.action("skipWatch", [this](platform::ui::View&) { skipWatch(); });
  b.action("noAds", [this](platform::ui::View&) { noAds(); });
}

void GameViewController::awakeFromNib() {
  // An existing context means the set-up is done, so a second call changes nothing.
  if (context_) return;
  context_ = c_.makeContext ? c_.makeContext() : platform::EAGLContext::initWithAPI(platform::kEAGLRenderingAPIOpenGLES1);
  // The context has to be current before setFramebuffer below creates its GL objects.
  if (context_) platform::EAGLContext::setCurrentContext(context_.get());
  eaglView_->setContext(context_);
  eaglView_->setFramebuffer();
}

void GameViewController::viewDidLoad() {
  // Fails for a null view or one of another class; the drawing view then keeps its initial size.
  if (auto* view = dynamic_cast<GameViewControllerRaceView*>(raceView.get())) {
    view->setScreen(this);
    eaglView_->setBounds(static_cast<float>(view->bounds().width()), static_cast<float>(view->bounds().height()));
  }
  for (const auto& label : {waitingTextLabel, secondLineLabel}) {
    if (!label) continue;
    label->setTextColor(platform::ui::Color::white());
    label->setShadowColor(platform::ui::Color::rgba(133 / 255.0f, 60 / 255.0f, 9 / 255.0f, 1));
    label->setShadowOffset({-1, 1});
  }
  createBanners();
  // Both frames are taken as loaded, before later code can move or resize the panels.
  if (fimDaFaseRaceView) fimDaFaseReference_ = fimDaFaseRaceView->frame();
  if (fimDaFaseWatchView) fimDaFaseWatchReference_ = fimDaFaseWatchView->frame();
  findEndButtonRow();
  hideFimDaFaseView();
  syncOutlets();
}

void GameViewController::viewWillAppear(bool) {
  // Has to come before startAnimation, which returns at once while this is false.
  onTop_ = true;
  SimpleAudioController::getInstance().onLevelStart();
  startAnimation();
  if (bannersManager_) {
    if (isPaidEdition() || ownsNoAds()) bannersManager_->hideAllBanners();
    bannersManager_->updateAdMobId(adMobId());
  }
  // The observer captures this; viewWillDisappear removes it, and the destructor does so again for
  // a screen destroyed while visible.
  platform::NotificationCenter::defaultCenter().addObserver(this, FRPromoManager::kRunningPromotionExpired, nullptr,
                                                           [this](const platform::Notification&) {
                                                             runningPromotionExpired();
                                                           });
}

void GameViewController::viewDidAppear(bool) {
  // The race view's size may have changed while it was off screen: its framebuffer is made again
  // at the present size by the next frame.
  std::weak_ptr<ViewController> self = weak_from_this();
  // The timer may fire after the screen is gone, so the weak pointer is checked before this is
  // touched.
  platform::Timer::scheduled(0.1, false, [this, self](platform::Timer&) {
    if (self.lock() && eaglView_) eaglView_->deleteFramebuffer();
  });
  if (pendingPause_) {
    // Cleared first, so that one postponed pause is carried out once.
    pendingPause_ = false;
    pauseWithCompletion({});
  }
}

void GameViewController::viewWillDisappear(bool) {
  // Cleared before the link is stopped, so a call to startAnimation from here on does nothing.
  onTop_ = false;
  stopAnimation();
  // Fingers still down are forgotten: their later moves and lifts find no entry in held_ and are
  // ignored.
  held_.clear();
  SimpleAudioController::getInstance().onMenuStart();
  platform::NotificationCenter::defaultCenter().removeObserver(this, FRPromoManager::kRunningPromotionExpired);
}

void GameViewController::startAnimation() {
  // A live link means the animation already runs, so repeated calls never create a second one and
  // step the race twice per refresh.
  if (displayLink_ || !c_.applicationIsActive() || !onTop_) return;
  GameLogic::unpause();
  // A race that comes back from a pause waits for a touch again.
  if (GameLogic::race().gameState == kGameStateReady && !GameLogic::race().isMultiplayer && !isEndOfLevelViewShown()) {
    waitingText.hidden = false;
    lblSecondLineInitialText.hidden = false;
  }
  // The block holds a bare this, so the link must be invalidated before the screen dies;
  // stopAnimation does that.
  displayLink_ = platform::DisplayLink::displayLinkWithTarget([this](platform::DisplayLink& link) { drawFrame(link); });
  if (c_.driver) {
    displayLink_->addToRunLoop(*c_.driver);
  } else {
    displayLink_->addToRunLoop();
  }
}

void GameViewController::stopAnimation() {
  if (!displayLink_) return;
  // Stopped before the redraw below, so no further frame can step the race in between.
  displayLink_->invalidate();
  displayLink_.reset();
  if (eaglView_->lastFrameInSurface()) {
    // The last frames went straight into the window: the still race the screen shows from now
    // on is drawn once more, unmoved, into the view's own picture.
    eaglView_->setFramebuffer();
    drawRaceScene(GameLogic::race(), GameLogic::session().drawingChoices(), GameLogic::session().clock().now());
    eaglView_->presentFramebuffer();
  }
}

// One tick. The session steps before the drawing, so the picture shows this frame's result. The
// outlets are synced afterwards because the step may change them, and the end check comes last so
// it sees a report written in this same tick.
void GameViewController::drawFrame(platform::DisplayLink& link) {
  eaglView_->setFrameTarget();
  // The race the frame tick runs before drawing it: the application's current race session.
  GameLogic::session().frame(link.duration());
  drawRaceScene(GameLogic::race(), GameLogic::session().drawingChoices(), GameLogic::session().clock().now());
  eaglView_->presentFramebuffer();
  syncOutlets();
  handleEndWithoutPanel();
}

void GameViewController::coverWithOverlay(const std::shared_ptr<platform::ui::View>& overlay,
                                          std::function<void()> close) {
  // An overlay cannot be laid over a view that has not been loaded; nothing is stored then, not
  // even the close action.
  if (!overlay || !isViewLoaded()) return;
  view().addSubview(overlay);
  // Kept as a weak reference: the view tree owns the overlay, and isCoveredByOverlay notices when
  // it has gone.
  overlay_ = overlay;
  closeOverlay_ = std::move(close);
  overlayHost_ = &view();
  // Fingers and keys held when it came are let go: none of them may start the race behind it.
  if (!held_.empty()) {
    held_.clear();
    GameLogic::touchesEnded();
  }
  syncOutlets();
}

bool GameViewController::isCoveredByOverlay() const {
  const auto overlay = overlay_.lock();
  // Computed from the view tree each time, so removing or hiding the overlay uncovers the race
  // without telling this screen.
  return overlay && overlay->superview() == overlayHost_ && !overlay->isHidden();
}

void GameViewController::syncOutlets() {
  // Read once at the top so the order of views and both waiting texts follow the same answer.
  const bool covered = isCoveredByOverlay();
  if (covered) {
    // Whatever was laid over the race since (the bike offer after a failure) waits beneath it.
    const auto overlay = overlay_.lock();
    // The last subview is drawn on top. Being covered implies the overlay is a child of the host,
    // so the list is not empty here.
    if (view().subviews().back() != overlay) view().bringSubviewToFront(overlay.get());
  }
  setHidden(fimDaFaseView, endOfLevelView.hidden);
  if (!endOfLevelView.hidden) closeUpEndButtonRow();
  syncText(waitingTextLabel, {waitingText.hidden || covered, waitingText.text});
  syncText(secondLineLabel, {lblSecondLineInitialText.hidden || covered, lblSecondLineInitialText.text});
  setHidden(hintUseBreaksViewView, hintUseBreaksView.hidden);
  // The parts of the hint are synced only while the hint itself shows.
  if (!hintUseBreaksView.hidden) {
    setHidden(hintUseBreaksFingerUpView, hintUseBreaksFingerUp.hidden);
    setHidden(hintUseBreaksFingerDownView, hintUseBreaksFingerDown.hidden);
    setHidden(hintUseBreaksStopSignView, hintUseBreaksStopSign.hidden);
    setHidden(hintUseBreaksGlowingBackgroundView, hintUseBreaksGlowingBackground.hidden);
    setAlpha(hintUseBreaksGlowingBackgroundView, hintUseBreaksGlowingBackground.alpha);
  }
  syncComment(firstCommentViews, firstCommentView);
  syncComment(secondCommentViews, secondCommentView);
  syncRaceButtons();
}

// Combines each button's own flag with the end panel: once the panel is up, the zoom, retry and
// pause buttons are all hidden, and their own flags survive for the next race.
void GameViewController::syncRaceButtons() {
  const bool ended = !endOfLevelView.hidden;
  setHidden(zoomOnButton, botaoZoomOn.hidden || ended);
  setHidden(zoomOffButton, botaoZoomOff.hidden || !zoomOffEnabled_ || ended);
  setHidden(viewBtnRetryButton, viewBtnRetry.hidden || ended);
  if (botaoPause) botaoPause->setHidden(pauseHidden_ || ended);
}

// Runs after each frame and fills the end panel once per finished race. Any frame in another state
// rearms it, so a restarted race can show its own result.
void GameViewController::handleEndWithoutPanel() {
  const RaceState& s = GameLogic::race();
  if (s.gameState != kGameStateFinished) {
    endHandled_ = false;
    return;
  }
  // Placed before the guards below because a watched replay has its own handler. It may be reached
  // on many frames, but replayFinished lets go of the handler on the first.
  if (s.isWatching && !s.isMultiplayer) replayFinished();
  if (endHandled_ || isEndOfLevelViewShown()) return;
  // Set before the dispatch, so an end that shows no panel is not examined again on the next
  // frame.
  endHandled_ = true;
  const RaceEndReport& rel = GameLogic::endReport();
  if (rel.end == "multiplayer" || rel.end == "multiplayer watched") return fillMultiplayerPanel();
  const bool withPanel = rel.end == "single-player" || rel.end == "user level" || rel.end == "daily track";
  // An end the race flow did not dispatch (the engine's own): a crash starts over, a finish shows its result.
  const bool undispatched = rel.end.empty() && !s.isMultiplayer && !s.isWatching;
  if (!withPanel && !undispatched) return;
  // Leaves before any result is filled in, so a crash gets no stars.
  if (undispatched && s.crashed) return retry();
  // A negative count in the report means it holds none, and the stars are then worked out from the
  // race time.
  const int stars = rel.stars >= 0 ? rel.stars : estrelasGanhas(s.raceTime, s.starTime1, s.starTime2, s.starTime3);
  // The time to beat for one more star: with no star it is the first limit, with one the second,
  // and with two or three the third.
  const float next = stars == 0 ? s.starTime1 : stars == 1 ? s.starTime2 : s.starTime3;
  fillResult(s.raceTime, stars, next, rel.bestTime);
  // Comes after fillResult, so the report's own texts have the last word.
  if (rel.panel.set) showResultTexts(rel.panel);
  if (!rel.levelCleard.empty() && levelCleard) levelCleard->setText(rel.levelCleard);
}

void GameViewController::replayFinished() {
  // Moved out before the call, so the handler may install another one without it being wiped
  // afterwards.
  auto handler = std::move(replayEnded_);
  replayEnded_ = nullptr;
  if (handler) handler();
}

// Touches.

namespace {

void reportTouch(const GameViewController::TouchPoint& t, bool moved) {
  // A key carries a pedal and no real position, so the pedal is tested first; its 0, 0 coordinates
  // are never sent as a touch.
  if (t.pedal != RacePedal::None) {
    GameLogic::pedalDown(t.pedal);
  } else if (moved) {
    GameLogic::touchesMovedAt(static_cast<int>(t.x), static_cast<int>(t.y));
  } else {
    GameLogic::touchesBeganAt(static_cast<int>(t.x), static_cast<int>(t.y));
  }
}

}  // namespace

void GameViewController::touchesBegan(const std::vector<TouchPoint>& touches) {
  if (touches.empty()) return;
  // Only the first touch of the list counts; in this class the callers pass exactly one.
  reportTouch(touches.front(), false);
}

void GameViewController::touchesMoved(const std::vector<TouchPoint>& touches) {
  if (touches.empty()) return;
  reportTouch(touches.front(), true);
}

// When one finger lifts, those still down are reported as new touches, so a held pedal takes
// effect again. With the throttle held, releasing the brake sends the throttle once more.
// GameLogic hears that touching has ended only when nothing is left.
void GameViewController::touchesEnded(const std::vector<TouchPoint>& touches) {
  bool reported = false;
  for (const TouchPoint& t : touches) {
    if (t.ended) continue;
    reportTouch(t, false);
    reported = true;
  }
  if (!reported) GameLogic::touchesEnded();
}

void GameViewController::raceViewTouch(int id, double x, double y, platform::TouchEvent::Phase phase) {
  using Phase = platform::TouchEvent::Phase;
  if (phase != Phase::Began && !held_.count(id)) return;  // let go when the overlay came
  // Lifts and cancellations still pass while covered, so that held_ does not keep a finger that
  // has gone.
  if ((phase == Phase::Began || phase == Phase::Moved) && isCoveredByOverlay()) return;
  switch (phase) {
    case Phase::Began:
      held_[id] = {x, y, false};
      touchesBegan({{x, y, false}});
      break;
    case Phase::Moved:
      held_[id] = {x, y, false};
      touchesMoved({{x, y, false}});
      break;
    case Phase::Ended: {
      held_.erase(id);
      // The lifted finger leads the list marked as ended, followed by the others still held, which
      // is the form touchesEnded expects.
      std::vector<TouchPoint> all{{x, y, true}};
      for (const auto& [other, t] : held_) all.push_back(t);
      touchesEnded(all);
      break;
    }
    case Phase::Cancelled:
      held_.erase(id);
      break;
  }
}

// Turns keys into touches. Back acts on the press alone: it closes the overlay if there is one,
// else pauses the race on top, else resumes from the pause screen. The driving keys enter held_
// under their own ids and then follow the same path as fingers.
void GameViewController::raceKey(platform::InputAction action, bool pressed) {
  using platform::InputAction;
  if (action == InputAction::Back) {
    if (!pressed) return;
    if (isCoveredByOverlay()) {
      // Back leaves the overlay by its own way; the race it covers is not paused beneath it.
      if (closeOverlay_) closeOverlay_();
      return;
    }
    if (onTop_) {
      pauseWithCompletion({});
    } else if (auto* pause = dynamic_cast<PauseViewController*>(presentedViewController());
               pause && !pause->presentedViewController()) {
      // Either pause: the kept one, or the one made afresh to hold the friends ranking. A screen
      // the pause put in front (the replay offer) answers the key itself.
      pause->resume();
    }
    return;
  }
  if (!onTop_ || presentedViewController()) return;
  // Only presses are refused under an overlay; a release goes on, so a key cannot stay held.
  if (pressed && isCoveredByOverlay()) return;
  int id = 0;
  RacePedal pedal = RacePedal::None;
  switch (action) {
    // Throttle and space both give the throttle under different ids, so releasing one while the
    // other is down keeps the throttle on.
    case InputAction::Throttle: id = kThrottleKeyTouch; pedal = RacePedal::Throttle; break;
    case InputAction::Brake: id = kBrakeKeyTouch; pedal = RacePedal::Brake; break;
    case InputAction::TouchRaceView: id = kSpaceKeyTouch; pedal = RacePedal::Throttle; break;
    default: return;
  }
  if (pressed) {
    held_[id] = {0, 0, false, pedal};
    touchesBegan({held_[id]});
  } else if (held_.count(id)) {
    held_.erase(id);
    std::vector<TouchPoint> all{{0, 0, true, pedal}};
    for (const auto& [other, t] : held_) all.push_back(t);
    touchesEnded(all);
  }
}

// Pause and forwarding.

void GameViewController::pauseWithCompletion(std::function<void()> completion) {
  // For the ways out that present no pause screen: the completion runs at once. The two presenting
  // paths move it on instead, so it is not run here as well. Capturing by reference is fine
  // because the lambda does not outlive this call.
  auto done = [&completion] {
    if (completion) completion();
  };
  // Asked before pause(), so the answer describes the race as it stood when the pause was
  // requested.
  const bool readyOrPlaying = GameLogic::isReadyToPlayOrPlaying();
  if (!GameLogic::pause()) return done();
  // The race is paused by now, but no screen is put up over another or while this one is not
  // appearing.
  if (!isAppearing() || presentedViewController()) return done();
  // The ranking pause is for plain single-player races that were ready or running; any other race
  // gets the ordinary pause below.
  if (!GameLogic::getIsMultiplayer() && !GameLogic::getIsOnTournamentsPractice() && !GameLogic::getGameFlowProtocol() &&
      readyOrPlaying && rankingEnabled()) {
    return showSinglePlayerPauseWithCompletion(std::move(completion));
  }
  // Created on the first pause and reused, so its actions are connected only once.
  if (!controladorPause_) {
    controladorPause_ = std::make_shared<PauseViewController>();
    connectPause(*controladorPause_);
  }
  presentViewController(controladorPause_, true, std::move(completion));
}

// The pause buttons call this screen's own methods, so a retry from the pause takes the same route
// as one from the end panel.
void GameViewController::connectPause(PauseViewController& pause) {
  pause.setMenus(c_.menus);
  pause.setRetryAction([this] { retry(); });
  pause.setMenuAction([this] { menu(); });
  pause.setNextAction([this] { next(); });
  pause.setGoToMultiplayerAction([this] { goToMultiplayer(); });
}

RaceScreenTarget* GameViewController::raceTarget() const {
  // Either screen may be unset, so callers test the result for null.
  return GameLogic::getIsCustomLevel() ? customLevelsScreen_ : worldScreen_;
}

void GameViewController::afterForward() {
  if (!rankingView) return;
  // A copy of the list: removing a view from its parent changes the original while the loop would
  // still be walking it.
  const auto subviews = rankingView->subviews();
  for (const auto& v : subviews) v->removeFromSuperview();
  resetFimDaFaseFrame();
}

// A game flow, if there is one, takes the request in place of the world or custom level screen.
// The ranking is cleared afterwards, whichever of them answered.
void GameViewController::retry() {
  if (auto flow = GameLogic::getGameFlowProtocol()) {
    flow->retry();
  } else if (RaceScreenTarget* target = raceTarget()) {
    target->retry();
  }
  afterForward();
}

void GameViewController::menu() {
  if (auto flow = GameLogic::getGameFlowProtocol()) {
    flow->menu();
  } else {
    // Closes the level before the world screen opens its menu; custom levels skip this.
    if (!GameLogic::getIsCustomLevel()) c_.closeSinglePlayerLevel();
    if (RaceScreenTarget* target = raceTarget()) target->menu();
  }
  afterForward();
}

void GameViewController::next() {
  // Multiplayer is tested before the game flow here, while retry and menu ask the flow first.
  if (GameLogic::getIsMultiplayer()) {
    c_.multiplayerNext();
  } else if (auto flow = GameLogic::getGameFlowProtocol()) {
    flow->next();
  } else {
    if (!GameLogic::getIsCustomLevel()) {
      // The order is close, check for a newly unlocked world, then move on, so the world screen's
      // next() runs with both already done.
      c_.closeSinglePlayerLevel();
      c_.checkUnlockedNextWorld();
    }
    if (RaceScreenTarget* target = raceTarget()) target->next();
  }
  afterForward();
}

void GameViewController::zoomToWholeLevel() { GameLogic::toggleZoomToWholeLevel(); }

// End-of-race container.

void GameViewController::showFimDaFaseView() {
  // Set before syncRaceButtons, which reads this flag. The view is changed here too, so the panel
  // appears without waiting for the next frame's sync.
  endOfLevelView.hidden = false;
  setHidden(fimDaFaseView, false);
  syncRaceButtons();
}

void GameViewController::hideFimDaFaseView() {
  // The flag changes even if the view is missing, so isolated callers and the button sync agree on
  // the panel's state.
  endOfLevelView.hidden = true;
  setHidden(fimDaFaseView, true);
  syncRaceButtons();
}

}  // namespace velkor
