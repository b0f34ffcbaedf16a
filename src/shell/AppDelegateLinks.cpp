// Links that open the game with its own scheme: a track code for the user-levels screen, or a
// new-game invitation for the multiplayer flow; links of other schemes belong to the social
// layer. A link that arrives before the application is ready waits as the saved link. What a
// link carries only ever selects one of these paths; it is never run or used as a format.
#include <cctype>

#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "platform/ui/Application.hpp"
#include "platform/ui/Window.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "raceflow/screens/GameViewController.hpp"
#include "shell/AppDelegate.hpp"
#include "shell/MainMenuViewController.hpp"
#include "common/DVXAlertView.hpp"
#include "social/OrbFacebookManager.hpp"

namespace velkor {

namespace {

struct LinkParts {
  std::string scheme;
  std::string host;
  std::string lastPathComponent;
};

LinkParts partsOf(const std::string& url) {
  LinkParts parts;
  const auto colon = url.find(':');
  if (colon == std::string::npos) return parts;
  parts.scheme = url.substr(0, colon);
  std::string rest = url.substr(colon + 1);
  if (rest.rfind("//", 0) == 0) {
    rest = rest.substr(2);
    // With no path, query or fragment, hostEnd is npos: substr then takes the whole rest as host,
    // and the path must be set empty by hand because substr(npos) would throw.
    const auto hostEnd = rest.find_first_of("/?#");
    parts.host = rest.substr(0, hostEnd);
    rest = hostEnd == std::string::npos ? "" : rest.substr(hostEnd);
  }
  // Trailing slashes go so that "/AB12CD/" still ends in the code. A lone "/" is kept by the size
  // test and yields an empty last component.
  std::string path = rest.substr(0, rest.find_first_of("?#"));
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  const auto slash = path.rfind('/');
  parts.lastPathComponent = slash == std::string::npos ? path : path.substr(slash + 1);
  return parts;
}

// Exactly these two spellings are taken; any other, such as "VELKOR", goes to the social layer.
bool isAcceptedScheme(const std::string& scheme) { return scheme == "velkor" || scheme == "Velkor"; }

std::string upper(std::string text) {
  // The cast to unsigned char is needed: toupper is undefined for negative values, which a plain
  // char above 127 may have.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

// Counts bytes, so an accented letter in UTF-8 takes two places and fails the range test. The
// ranges are written out because isalnum depends on the locale.
bool AppDelegate::isValidTrackCode(const std::string& code) {
  if (code.size() != 6) return false;
  for (unsigned char c : code) {
    const bool asciiLetterOrDigit = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!asciiLetterOrDigit) return false;
  }
  return true;
}

// For a foreign scheme the social layer's answer is returned. For the game's own scheme the answer
// is true even when the link has to wait or is refused later.
bool AppDelegate::applicationOpenURL(const std::string& url, const std::string&) {
  step("application:openURL:sourceApplication:annotation:");
  if (!isAcceptedScheme(partsOf(url).scheme)) {
    return links_.facebookHandleOpenURL ? links_.facebookHandleOpenURL(url)
                                        : OrbFacebookManager::getInstance().handleOpenURL(url);
  }
  // Only one link is held: a newer one replaces one that is still waiting.
  savedUrl_ = url;
  handleSavedUrl();
  return true;
}

// Once the application is ready, the link goes whole to the multiplayer flow; before that it stays
// in savedUrl_ until handleSavedUrl picks it up.
bool AppDelegate::applicationHandleOpenURL(const std::string& url) {
  if (!isAcceptedScheme(partsOf(url).scheme)) {
    return links_.facebookHandleOpenURL ? links_.facebookHandleOpenURL(url)
                                        : OrbFacebookManager::getInstance().handleOpenURL(url);
  }
  savedUrl_ = url;
  if (appReady_) {
    const std::string link = *savedUrl_;
    // Emptied before the hand-over, with a copy kept, so that a call back into this object finds
    // no link to handle a second time.
    savedUrl_.reset();
    if (links_.multiplayerHandleUrl) {
      links_.multiplayerHandleUrl(link);
    } else {
      MultiplayerFlowManager::sharedFlowManager().handleUrl(link);
    }
  }
  return true;
}

// May be called at any moment: without readiness or a waiting link it only records the call. A
// link is taken out before it is routed, so each one is acted on at most once.
void AppDelegate::handleSavedUrl() {
  call(ShellCall::HandleSavedUrl);
  if (!appReady_ || !savedUrl_) return;
  const std::string link = *savedUrl_;
  savedUrl_.reset();
  const LinkParts parts = partsOf(link);
  if (!isAcceptedScheme(parts.scheme)) return;
  const std::string webLinkHost =
      links_.webLinkHost ? *links_.webLinkHost : platform::ServiceSettings::shared().value("web_link_host");
  // An empty configured host turns the track route off; without that test a link with no host,
  // such as "velkor:abc", would match it. The comparison ignores case.
  if (!webLinkHost.empty() && upper(parts.host) == upper(webLinkHost)) {
    openCustomTrackWithTrackCode(parts.lastPathComponent);
  } else if (links_.multiplayerHandleUrl) {
    links_.multiplayerHandleUrl(link);
  } else {
    MultiplayerFlowManager::sharedFlowManager().handleUrl(link);
  }
}

// Checks the code first, then the race state, and only then starts the level. The warnings need a
// screen to stand on; with no top screen the link is refused silently.
void AppDelegate::openCustomTrackWithTrackCode(const std::string& code) {
  platform::ui::ViewController* top = links_.topViewController
                                          ? links_.topViewController()
                                          : platform::ui::Application::shared().keyWindow().topViewController();
  // Only six ASCII letters or digits go on: anything else from a link is refused here, before it
  // can reach a screen or a request.
  if (!isValidTrackCode(code)) {
    if (top) DVXAlertView::presentWarningWithTitle("Something went wrong", "The link you entered is invalid.", std::nullopt, *top);
    return;
  }
  // Having a race controller is not enough, since it may outlast a race: it must also be presented
  // by another screen.
  const bool raceOnScreen =
      links_.raceOnScreen ? links_.raceOnScreen()
                          : (controladorJogo_ && (controladorJogo_->presentingViewController() != nullptr));
  if (!raceOnScreen) {
    startCustomLevelWithCode(code);
    return;
  }
  // Only a multiplayer race blocks the link. With a single-player race on screen the code goes on
  // to startCustomLevelWithCode.
  const bool multiplayer = links_.multiplayerRace ? links_.multiplayerRace() : GameLogic::getIsMultiplayer();
  if (multiplayer) {
    if (top) {
      DVXAlertView::presentWarningWithTitle(
          "Finish race first",
          "Could not start custom track while on multiplayer, finish this race and select the link again please.",
          std::nullopt, *top);
    }
    return;
  }
  startCustomLevelWithCode(code);
}

// Expects a code that has already passed isValidTrackCode, as it makes no check itself. Without a
// title screen the request is dropped.
void AppDelegate::startCustomLevelWithCode(const std::string& code) {
  if (links_.openUserLevelsWithCode) {
    links_.openUserLevelsWithCode(code);
    return;
  }
  auto title = controladorMainMenu();
  if (!title) return;
  // Whatever the title screen has presented is dismissed before it is asked to open the user
  // levels.
  if (title->presentedViewController()) title->dismissViewController(false);
  title->goCustomLevelsWithCode(code);
}

}  // namespace velkor
