/*
 * Builds the analytics back ends, hands them to the shared GameAnalytics, and passes the
 * application's session events on to it. create() comes first: until then there is no session,
 * retention manager or vocabulary, and the methods that need the first two check for them. This
 * object owns the back ends while GameAnalytics holds plain pointers, so the destructor has to
 * detach them.
 */
#include "shell/AppAnalytics.hpp"

#include <cstdlib>

#include "config/GameAnalytics.hpp"
#include "config/OrbUserRetentionManager.hpp"
#include "config/VelkorAnalytics.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "platform/foundation/BuildInfo.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/Paths.hpp"
#include "platform/net/HttpSession.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "platform/system/JsonLinesAnalyticsServiceClient.hpp"
#include "platform/system/Keychain.hpp"
#include "platform/system/Pasteboard.hpp"
#include "common/OrbSecureUDID.hpp"

namespace velkor {

namespace {

// A number of zero or more replaces the default, and text after the number is ignored: "5s" gives
// 5. Text that does not start with a number, an empty value or a negative one gives the default.
double quitWait() {
  if (const char* text = std::getenv("VELKOR_ANALYTICS_QUIT_WAIT")) {
    char* end = nullptr;
    const double seconds = std::strtod(text, &end);
    if (end != text && seconds >= 0) return seconds;
  }
  return AppAnalytics::kQuitWaitSeconds;
}

}  // namespace

AppAnalytics::AppAnalytics(std::function<platform::UserDefaults&()> defaults) : defaults_(std::move(defaults)) {}

AppAnalytics::~AppAnalytics() {
  GameAnalytics& analytics = GameAnalytics::shared();
  // Detaches the back ends while they still exist, because the pointers would dangle once the
  // members go. The comparison leaves alone the back ends that another object has installed since.
  if (analytics.backEnds().session == session_.get()) analytics.setBackEnds({});
  // A request still waiting for a silent network would hold the quit until its time-out; the
  // session is left to the process's end instead (its store stays consistent either way, and
  // the program's last step stops the network under it).
  if (session_ && (!session_->waitForCriticalWork(0) || session_->isSending())) (void)session_.release();
}

OrbAnalyticsSession::UploadSettings AppAnalytics::uploadSettings() {
  OrbAnalyticsSession::UploadSettings settings;
  settings.host = platform::ServiceSettings::shared().value("analytics_host");
  return settings;
}

void AppAnalytics::create() {
  // The session marks whether the back ends were made. A second call skips them and replaces the
  // vocabulary alone; holders of the earlier shared pointer keep the old object alive.
  if (!session_) {
    const platform::Paths& paths = platform::Paths::shared();
    serviceClient_ = std::make_unique<platform::JsonLinesAnalyticsServiceClient>(
        paths.root() / "Library" / "Analytics" / "service-client.jsonl", platform::Clock::shared());
    OrbAnalyticsSession::Environment env;
    env.folders = {paths.root() / "Library" / "Application Support", paths.caches()};
    // The defaults are asked for here, not in the constructor, so their owner may still be under
    // construction when it makes this object.
    env.defaults = &defaults_();
    env.keychain = &platform::Keychain::shared();
    env.pasteboard = &platform::Pasteboard::shared();
    env.clock = &platform::Clock::shared();
    env.bundleIdentifier = OrbSecureUDID::kBundleIdentifier;
    env.shortVersion = platform::kVersion;
    env.upload = uploadSettings();
    env.send = orbAnalyticsSender(platform::HttpSession::shared());
    session_ = std::make_unique<OrbAnalyticsSession>(std::move(env));
    retention_ = std::make_unique<OrbUserRetentionManager>(GameAnalytics::shared(), defaults_(),
                                                           platform::Clock::shared(), platform::kVersion);
    // Handed over together, once all three exist.
    GameAnalytics::shared().setBackEnds({serviceClient_.get(), session_.get(), retention_.get()});
  }
  vocabulary_ = std::make_shared<VelkorAnalytics>(GameAnalytics::shared(), defaults_());
}

void AppAnalytics::setServiceKey(bool paidEdition) {
  const std::string configured =
      platform::ServiceSettings::shared().value(paidEdition ? "analytics_key_paid" : "analytics_key_free");
  // A configured key wins over the built-in one of the same edition.
  GameAnalytics::shared().setFlurryID(!configured.empty() ? configured
                                                          : (paidEdition ? kPaidServiceKey : kFreeServiceKey));
}

void AppAnalytics::recoverableAttributes() { GameAnalytics::shared().recoverableUserAttributesOnReinstall({"trnID"}); }

void AppAnalytics::startSession(bool firstSession) { GameAnalytics::shared().startSessionWithFirstSession(firstSession); }

void AppAnalytics::considerRetention(bool firstSession) { GameAnalytics::shared().considerUserForRetention(firstSession); }

void AppAnalytics::retentionUserEntered() {
  if (retention_) retention_->userHasEnteredApplicationWithTimeToSendEvent(MultiplayerConfiguration::sharedMultiplayerConfiguration().retentionDays());
}

// False until create() has made the retention manager.
bool AppAnalytics::isOnFirst5MinutesSession() const { return retention_ && retention_->isOnFirst5MinutesSession(); }

void AppAnalytics::didEnterBackground() { GameAnalytics::shared().sessionDidEnterBackground(); }

void AppAnalytics::didEnterForeground() { GameAnalytics::shared().sessionDidEnterForeground(); }

void AppAnalytics::finishSession() {
  GameAnalytics::shared().finishSession();
  // The session is closed first, so that its closing work is part of what is waited for. The
  // result is dropped, since the quit goes on either way.
  if (session_) (void)session_->waitForCriticalWork(quitWait());
}

}  // namespace velkor
