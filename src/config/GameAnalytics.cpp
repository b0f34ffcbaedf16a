/*
 * Passes analytics calls on to whichever back ends are set. An ordinary event goes through send,
 * which feeds the service client and the in-house session, while value events, screens and
 * attributes go to the session alone. The session calls also steer a second queue, the
 * open-session queue, which holds the return-rate checks: it is resumed at launch and on return to
 * the foreground, and suspended in the background. One mutex guards the back-end pointers and the
 * service key; another serializes the one-time events.
 */
#include "config/GameAnalytics.hpp"

#include <algorithm>
#include <utility>

#include "config/OrbAnalyticsRecords.hpp"
#include "config/OrbAnalyticsSession.hpp"
#include "config/OrbUserRetentionManager.hpp"
#include "platform/crypto/SecureRandom.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/system/AnalyticsServiceClient.hpp"
#include "common/ApplicationInstance.hpp"
#include "common/OrbSecureUDID.hpp"

namespace velkor {

namespace {
constexpr const char* kAlreadySentKey = "GameAnalytics_arrayWithEventsAlreadySent";
}  // namespace

const std::vector<int>& GameAnalytics::returnRateDays() {
  static const std::vector<int> days = {1, 2, 3, 4, 5, 7, 10, 14, 21, 28, 35, 42};
  return days;
}

GameAnalytics::GameAnalytics(platform::UserDefaults* defaults, BackEnds backEnds)
    : defaults_(defaults), backEnds_(backEnds) {}

GameAnalytics& GameAnalytics::shared() { return ApplicationInstance<GameAnalytics>::get(); }

platform::UserDefaults& GameAnalytics::defaults() {
  return defaults_ ? *defaults_ : platform::UserDefaults::standard();
}

void GameAnalytics::setBackEnds(BackEnds backEnds) {
  std::lock_guard lock(mutex_);
  backEnds_ = backEnds;
}

// Hands out a copy, so a caller works with one consistent set even if setBackEnds replaces it
// meanwhile, and the back ends are called without the mutex held.
GameAnalytics::BackEnds GameAnalytics::backEnds() const {
  std::lock_guard lock(mutex_);
  return backEnds_;
}

void GameAnalytics::send(const std::string& name, Parameters parameters, Destination destination) {
  const BackEnds b = backEnds();
  if (b.serviceClient) {
    if (parameters) {
      b.serviceClient->logEvent(name, *parameters);
    } else {
      b.serviceClient->logEvent(name);
    }
  }
  // The session comes second because the parameters are moved into it; the service client has to
  // read them first.
  if (b.session && destination == Destination::BothBackEnds) b.session->tagEvent(name, std::move(parameters), std::nullopt);
}

void GameAnalytics::sendOnce(const std::string& name, Parameters parameters) {
  // The test, the send and the addition happen under one lock, so two threads sending the same
  // name together send it once.
  std::lock_guard lock(oneTimeMutex_);
  platform::UserDefaults& d = defaults();
  platform::PlistValue::Array sent = d.array(kAlreadySentKey);
  const bool already = std::any_of(sent.begin(), sent.end(), [&](const platform::PlistValue& v) {
    return v.stringValue() == name;
  });
  if (already) return;
  // send() locks mutex_ while oneTimeMutex_ is held here. The two must stay separate: with a
  // single non-recursive mutex this call would block itself.
  send("OneTime_" + name, std::move(parameters));
  // The plain name is stored, because the test above compares plain names: "intro" is sent as
  // "OneTime_intro" but listed as "intro".
  sent.emplace_back(name);
  d.set(kAlreadySentKey, platform::PlistValue(std::move(sent)));
  (void)d.synchronize();
}

void GameAnalytics::sendEventWithValue(const std::string& name, double value) {
  if (OrbAnalyticsSession* s = backEnds().session) {
    s->tagEvent(name, platform::PlistValue::Dictionary{{"value", OrbAnalyticsRecords::decimalText(value)}});
  }
}

void GameAnalytics::sendEventWithValueAndInfo(const std::string& name, double value, const std::string& info) {
  if (OrbAnalyticsSession* s = backEnds().session) {
    s->tagEvent(name, platform::PlistValue::Dictionary{{"info", info}, {"value", OrbAnalyticsRecords::decimalText(value)}});
  }
}

void GameAnalytics::sendEventWithValueAndParameters(const std::string& name, double value,
                                                    const platform::PlistValue::Dictionary& parameters) {
  if (OrbAnalyticsSession* s = backEnds().session) {
    platform::PlistValue::Dictionary copy = parameters;
    // Replaces a "value" entry the caller may have put in the parameters; the work is done on a
    // copy, so the caller's dictionary stays as it was.
    copy["value"] = OrbAnalyticsRecords::decimalText(value);
    s->tagEvent(name, copy);
  }
}

void GameAnalytics::tagScreen(const std::string& name) {
  if (OrbAnalyticsSession* s = backEnds().session) s->tagScreen(name);
}

void GameAnalytics::setUserAttributes(const platform::PlistValue::Dictionary& attributes) {
  OrbAnalyticsSession* s = backEnds().session;
  if (!s) return;
  // Values of any type are turned into text first, because identifiers are set as text.
  for (const auto& [key, value] : attributes) s->setValueForIdentifier(key, OrbAnalyticsRecords::describe(value));
}

void GameAnalytics::recoverableUserAttributesOnReinstall(std::vector<std::string> keys) {
  if (OrbAnalyticsSession* s = backEnds().session) s->setRecoverableIdentifiers(std::move(keys));
}

void GameAnalytics::considerUserForRetention(bool newUser) {
  if (OrbUserRetentionManager* r = backEnds().retention) r->setNewUserOfApp(newUser);
}

void GameAnalytics::setFlurryID(const std::string& key) {
  std::lock_guard lock(mutex_);
  flurryId_ = key;
}

std::string GameAnalytics::flurryID() const {
  std::lock_guard lock(mutex_);
  return flurryId_;
}

// The order matters: the install flag is set before the session starts, the key is checked before
// either back end is started, and the attributes are handed over before the in-house session
// opens. Without an in-house session the work ends after the service client's start.
void GameAnalytics::startSessionWithUserAttributes(const Parameters& attributes, bool firstSession) {
  const BackEnds b = backEnds();
  if (b.session) b.session->setIsInstallUser(firstSession);
  const std::string key = flurryID();
  // An empty key stops the launch with an exception, so callers must have called setFlurryID
  // before.
  if (key.empty()) throw AnalyticsException("Flurry ID not set", "flurry id is invalid");
  if (b.serviceClient) b.serviceClient->startSession(key);
  if (attributes) setUserAttributes(*attributes);
  if (!b.session) return;
  b.session->startSession(trimmedAppKey(OrbSecureUDID::kBundleIdentifier));
  // Queued before the open-session queue is resumed below, so the check waits there until the
  // session's own queue reaches the block that resumes it.
  queueReturnRateCheck();
  // The open-session queue runs only once the queued opening has.
  OrbAnalyticsSession* s = b.session;
  s->queue().async([s] { s->openSessionQueue().resume(); });
}

void GameAnalytics::queueReturnRateCheck() {
  const BackEnds b = backEnds();
  if (!b.session || !b.retention) return;
  // The queued block holds a plain pointer, so the retention manager must outlive the blocks
  // waiting on this queue. Both back ends are needed: the session lends its queue, the retention
  // manager does the check.
  OrbUserRetentionManager* r = b.retention;
  b.session->openSessionQueue().async([r] { r->userHasEnteredApplicationWithTimeToSendEvent(returnRateDays()); });
}

void GameAnalytics::sessionDidEnterBackground() {
  OrbAnalyticsSession* s = backEnds().session;
  if (!s) return;
  // Suspended first, so checks that have not begun wait for the foreground. Each suspend here is
  // matched by one resume in sessionDidEnterForeground; a new path that suspends or resumes the
  // queue has to keep that balance.
  s->openSessionQueue().suspend();
  s->close();
  s->upload();
}

void GameAnalytics::sessionDidEnterForeground() {
  OrbAnalyticsSession* s = backEnds().session;
  if (!s) return;
  s->resume();
  // The resume goes through the session's own queue, as at launch, so that it takes its turn
  // behind work already waiting there.
  s->queue().async([s] { s->openSessionQueue().resume(); });
  queueReturnRateCheck();
  s->upload();
}

// Closes and uploads as for the background, but leaves the open-session queue running, as no
// return to the foreground is expected to resume it.
void GameAnalytics::finishSession() {
  OrbAnalyticsSession* s = backEnds().session;
  if (!s) return;
  s->close();
  s->upload();
}

std::string GameAnalytics::trimmedAppKey(const std::string& bundleIdentifier) {
  std::string key = bundleIdentifier;
  // For example, "com.example.game" becomes "com-example-game".
  std::replace(key.begin(), key.end(), '.', '-');
  return key;
}

std::string GameAnalytics::generateUUID() { return platform::SecureRandom::uuid(); }

}  // namespace velkor
