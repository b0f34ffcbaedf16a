// The race screen: the one screen every race runs on. It owns the race's GL context and drawing
// view and the display-link frame timer that runs one race frame per refresh; it forwards touches
// (and the desktop's race keys) to the race façade, carries the start texts and in-race controls,
// the end-of-race panel, the pause and the popups shown over the race, and hands retry, menu and
// next to the screen that started the race.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gl/DisplayLink.hpp"
#include "platform/gl/EAGLContext.hpp"
#include "platform/input/DesktopInput.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ViewController.hpp"
#include "raceflow/RaceEndReport.hpp"

namespace velkor {

class EAGLView;
class GameViewControllerRaceView;
class PauseViewController;

namespace platform {
class UserDefaults;
}

/// Where the race screen's retry, menu and next go when the race has no race-flow object: the
/// world screen, or the user-level list for a user-made level.
class RaceScreenTarget {
 public:
  virtual ~RaceScreenTarget() = default;
  virtual void retry() = 0;
  virtual void menu() = 0;
  virtual void next() = 0;
};

class GameViewController : public platform::ui::ViewController {
 public:
  /// A view of the screen as the race engine sees it: shown or hidden. The screen copies these
  /// onto its real views every frame, so the engine never waits on the UI.
  struct Outlet {
    bool hidden = false;
  };
  /// A label the race engine also writes; its text reaches the label once set.
  struct TextOutlet {
    bool hidden = false;
    std::optional<std::string> text;
  };
  /// A view the race engine fades.
  struct FadingOutlet {
    bool hidden = false;
    float alpha = 1;
  };
  /// A comment bubble of a versus race: the comment, its writer's picture file and name.
  struct CommentOutlet {
    bool hidden = true;
    float alpha = 1;
    std::string text;
    std::string image;
    std::string nickname;
  };

  /// What the screen needs from outside; every member has a working default.
  struct Collaborators {
    /// The application is in the active state.
    std::function<bool()> applicationIsActive = [] { return true; };
    /// The refresh driver the frame timer is added to; none means the program's.
    platform::DisplayLinkDriver* driver = nullptr;
    /// Makes the race's GL ES 1.1 context; the default makes one on the program's surface.
    std::function<std::shared_ptr<platform::EAGLContext>()> makeContext;
    /// Keys of the multiplayer and tournament notices; none means the user's standard defaults.
    platform::UserDefaults* defaults = nullptr;
    /// The desktop input whose race keys reach the race while the screen is on top; none: no keys.
    platform::DesktopInput* input = nullptr;
    /// Analytics of leaving a single-player level and the other side effects of forwarding.
    std::function<void()> closeSinglePlayerLevel = [] {};
    std::function<void()> multiplayerNext = [] {};
    std::function<void()> checkUnlockedNextWorld = [] {};
    /// The multiplayer and tournament flags the notices ask about.
    std::function<bool()> shouldUseMultiplayer = [] { return false; };
    std::function<bool()> hasPlayedMultiplayer = [] { return false; };
    std::function<bool()> isMultiplayerUnlocked = [] { return false; };
    std::function<bool()> rankingEnabled = [] { return false; };
  };

  GameViewController();
  explicit GameViewController(Collaborators collaborators);
  ~GameViewController() override;

  std::string className() const override { return "GameViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;

  // Framework callbacks.
  /// Makes the GL context, hands it to the race view and sets up its framebuffer.
  void awakeFromNib();
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // Frame timer.
  void startAnimation();
  void stopAnimation();
  /// One tick: bind the framebuffer, run and draw one race frame, present.
  void drawFrame(platform::DisplayLink& link);
  bool isAnimating() const { return displayLink_ != nullptr; }

  // Touches on the race view, in its points.
  struct TouchPoint {
    double x = 0;
    double y = 0;
    bool ended = false;  ///< lifted in this event (a cancelled touch counts as held)
  };
  void touchesBegan(const std::vector<TouchPoint>& touches);
  void touchesMoved(const std::vector<TouchPoint>& touches);
  /// Every touch of the event on the race view: held ones are reported again as new touches;
  /// only when none is held does the input end.
  void touchesEnded(const std::vector<TouchPoint>& touches);
  /// A finger on the race view as the window delivers it (id keeps it apart from the others).
  void raceViewTouch(int id, double x, double y, platform::TouchEvent::Phase phase);

  // Pause and forwarding.
  void pauseWithCompletion(std::function<void()> completion);
  void retry();
  void menu();
  void next();
  /// The screen retry, menu and next go to without a race-flow object.
  void setWorldScreen(RaceScreenTarget* target) { worldScreen_ = target; }
  void setCustomLevelsScreen(RaceScreenTarget* target) { customLevelsScreen_ = target; }
  void zoomToWholeLevel();

  // End-of-race container.
  void showFimDaFaseView();
  void hideFimDaFaseView();
  bool isFimDaFaseViewShown() const { return fimDaFaseView && !fimDaFaseView->isHidden(); }
  /// Fills and shows the race result panel of a finish: stars, times, the cleared caption (no
  /// stars: "You didn't get any stars").
  void preencheResultado(float raceTime, int stars, float nextStarTime, float bestTime);
  /// The race end's own time texts over those; an empty text hides its label.
  void mostraTextosDoResultado(const RaceEndReport::PanelTexts& texts);
  /// The caption image "VK_levelcleared_txt_N.png" of level 1 to 8; no image for any other.
  void setLevelClearedNumber(int level);

  // Popups over the race (each alert button restarts the frame timer).
  bool popUpUnlockMultiplayer();
  bool popUpUnlockTournaments();
  bool popUpUnlockUserCreatedLevels() { return false; }
  void popUpOfferMultiplayer();

  // Calls of the race engine.
  void offerBikeOnGameplay() { bikeOfferShown_ = true; }
  void removeOfferBikeOnGameplay() { bikeOfferShown_ = false; }
  void enableZoomOff() { zoomOffEnabled_ = true; }
  void setBotaoPauseHidden(bool hidden) {
    if (botaoPause) botaoPause->setHidden(hidden);
  }
  void disableZoomOff() { zoomOffEnabled_ = false; }
  bool bikeOfferShown() const { return bikeOfferShown_; }
  bool zoomOffEnabled() const { return zoomOffEnabled_; }

  /// What the race engine shows or hides.
  Outlet hintUseBreaksView{true};
  Outlet hintUseBreaksFingerUp;
  Outlet hintUseBreaksFingerDown{true};
  Outlet hintUseBreaksStopSign{true};
  FadingOutlet hintUseBreaksGlowingBackground{true};
  CommentOutlet firstCommentView;
  CommentOutlet secondCommentView;
  TextOutlet waitingText;
  TextOutlet lblSecondLineInitialText;
  Outlet botaoZoomOn;
  Outlet botaoZoomOff;
  Outlet btnInGameShop;
  Outlet viewBtnRetry{true};
  Outlet endOfLevelView{true};

  // Views of the interface file.
  std::shared_ptr<platform::ui::View> raceView;
  std::shared_ptr<platform::ui::Label> waitingTextLabel;
  std::shared_ptr<platform::ui::Label> secondLineLabel;
  std::shared_ptr<platform::ui::View> hintUseBreaksViewView;
  std::shared_ptr<platform::ui::View> hintUseBreaksFingerUpView;
  std::shared_ptr<platform::ui::View> hintUseBreaksFingerDownView;
  std::shared_ptr<platform::ui::View> hintUseBreaksStopSignView;
  std::shared_ptr<platform::ui::View> hintUseBreaksGlowingBackgroundView;
  /// The two comment bubbles: the bubble, its text, the writer's name and picture.
  struct CommentViews {
    std::shared_ptr<platform::ui::View> view;
    std::shared_ptr<platform::ui::Label> text;
    std::shared_ptr<platform::ui::Label> nickname;
    std::shared_ptr<platform::ui::ImageView> image;
    std::string shownImage;
  };
  CommentViews firstCommentViews;
  CommentViews secondCommentViews;
  std::shared_ptr<platform::ui::Button> botaoPause;
  std::shared_ptr<platform::ui::Button> botaoZoomOnButton;
  std::shared_ptr<platform::ui::Button> botaoZoomOffButton;
  std::shared_ptr<platform::ui::Button> viewBtnRetryButton;
  std::shared_ptr<platform::ui::View> fimDaFaseView;
  std::shared_ptr<platform::ui::View> fimDaFaseRaceView;
  std::shared_ptr<platform::ui::Label> levelCleard;
  std::shared_ptr<platform::ui::ImageView> imgLevelNumberCleared;
  std::shared_ptr<platform::ui::ImageView> estrelaA;
  std::shared_ptr<platform::ui::ImageView> estrelaB;
  std::shared_ptr<platform::ui::ImageView> estrelaC;
  std::shared_ptr<platform::ui::Label> yourTime;
  std::shared_ptr<platform::ui::Label> nextStarTime;
  std::shared_ptr<platform::ui::Label> localTime;
  std::shared_ptr<platform::ui::Label> facebookTime;
  std::shared_ptr<platform::ui::Button> botaoNext;
  std::shared_ptr<platform::ui::View> rankingView;

  bool onTop() const { return onTop_; }
  bool pendingPause() const { return pendingPause_; }
  const std::shared_ptr<platform::EAGLContext>& context() const { return context_; }
  EAGLView& eaglView() { return *eaglView_; }
  PauseViewController* controladorPause() const { return controladorPause_.get(); }

 private:
  void sincronizaOutlets();
  /// The race ended with no panel shown yet: a finish shows the race result panel.
  void trataFimSemPainel();
  RaceScreenTarget* alvo() const;
  void afterForward();
  void raceKey(platform::InputAction action, bool pressed);
  platform::UserDefaults& defaults();
  void alert(const std::string& title, const std::string& message,
             std::vector<std::pair<std::string, std::function<void()>>> actions, const std::string& cancel,
             std::function<void()> onCancel);

  Collaborators c_;
  std::shared_ptr<platform::EAGLContext> context_;
  std::unique_ptr<EAGLView> eaglView_;
  std::shared_ptr<platform::DisplayLink> displayLink_;
  std::shared_ptr<PauseViewController> controladorPause_;
  bool onTop_ = false;
  bool pendingPause_ = false;
  bool bikeOfferShown_ = false;
  bool zoomOffEnabled_ = true;
  bool fimTratado_ = false;
  RaceScreenTarget* worldScreen_ = nullptr;
  RaceScreenTarget* customLevelsScreen_ = nullptr;
  /// Fingers (and race keys, as fingers of their own) on the race view now, in its points.
  std::map<int, TouchPoint> held_;
  platform::DesktopInput::Subscription keys_;
};

}  // namespace velkor
