/*
 * Assigns this installation to a group for each A/B test listed in a downloaded JSON file and
 * remembers the choice in a property list. Construction fills in missing services, loads the
 * stored groups and then sends the request with the saved ETag. The channel answers through
 * dataReceived, which draws groups and saves them, or through noInformationReturned, which
 * schedules another request. Both answers end in a notification.
 */
#include "config/ABTestManagerVelkor.hpp"

#include <cstdlib>
#include <cstring>

#include "config/GameAnalytics.hpp"
#include "config/KTJSONRemoteConfig.hpp"
#include "platform/crypto/SecureRandom.hpp"
#include "platform/foundation/Paths.hpp"
#include "platform/foundation/PropertyList.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "common/ApplicationInstance.hpp"

namespace velkor {

using platform::PlistValue;

namespace {

std::uint32_t secureRandom32() {
  // Byte order does not matter for random bits, so the four bytes are copied as they come.
  const auto b = platform::SecureRandom::bytes(4);
  std::uint32_t v = 0;
  std::memcpy(&v, b.data(), sizeof v);
  return v;
}

}  // namespace

// Only the services the caller left out are filled in, so a caller can supply its own channel,
// loop, folder, event sink or random source.
ABTestManagerVelkor::ABTestManagerVelkor(Environment environment) : env_(std::move(environment)) {
  if (!env_.channel) env_.channel = &AsyncronousConnection::sharedAsyncronousConnection();
  if (!env_.loop) env_.loop = &platform::RunLoop::main();
  if (!env_.notifications) env_.notifications = &platform::NotificationCenter::defaultCenter();
  if (env_.documents.empty()) env_.documents = platform::Paths::shared().documents();
  if (!env_.sendEvent) {
    env_.sendEvent = [](const std::string& name, const PlistValue::Dictionary& parameters) {
      GameAnalytics::sendEvent(name, parameters);
    };
  }
  if (!env_.random32) env_.random32 = secureRandom32;
  load();
  // Must come last: the request carries the ETag that load() restored, and an empty address is
  // answered at once, so noInformationReturned can run before the constructor ends and needs env_
  // complete.
  updateInformationFromServer();
}

ABTestManagerVelkor::~ABTestManagerVelkor() {
  *alive_ = false;
  // The channel was given this object as its receiver and may outlive it, so it is detached here.
  env_.channel->setDelegate(nullptr);
}

std::unique_ptr<ABTestManagerVelkor> ABTestManagerVelkor::makeDefault() {
  Environment e;
  const char* mode = std::getenv("VELKOR_GAME_MODE");
  // Only the exact text "Pro" selects the paid edition; an unset variable means the other one.
  e.paidEdition = mode && std::strcmp(mode, "Pro") == 0;
  return std::make_unique<ABTestManagerVelkor>(std::move(e));
}

ABTestManagerVelkor& ABTestManagerVelkor::sharedABTestManager() { return ApplicationInstance<ABTestManagerVelkor>::get(); }

std::filesystem::path ABTestManagerVelkor::storeFile() const { return env_.documents / "abtest.plist"; }

void ABTestManagerVelkor::load() {
  const auto stored = platform::PropertyList::readFile(storeFile());
  // With no usable file the maps stay empty, and each test is then treated as not yet stored.
  if (!stored || !stored->is(PlistValue::Type::Dictionary)) return;
  for (const auto& [k, v] : (*stored)["dictionaryOfTestsGroup"].dictionaryValue()) dictionaryOfTestsGroup_[k] = v.intValue();
  for (const auto& [k, v] : (*stored)["currentTestVersion"].dictionaryValue()) currentTestVersion_[k] = v.intValue();
  if ((*stored)["eTagSaved"].is(PlistValue::Type::String)) eTagSaved_ = (*stored)["eTagSaved"].stringValue();
}

void ABTestManagerVelkor::save() const {
  PlistValue::Dictionary groups, versions;
  for (const auto& [k, v] : dictionaryOfTestsGroup_) groups[k] = PlistValue(v);
  for (const auto& [k, v] : currentTestVersion_) versions[k] = PlistValue(v);
  PlistValue::Dictionary root{{"dictionaryOfTestsGroup", PlistValue(groups)}, {"currentTestVersion", PlistValue(versions)}};
  if (eTagSaved_) root["eTagSaved"] = PlistValue(*eTagSaved_);
  // With an error code the call does not throw when the folder cannot be made; the write is tried
  // all the same.
  std::error_code ec;
  std::filesystem::create_directories(env_.documents, ec);
  platform::PropertyList::writeFile(storeFile(), PlistValue(root), platform::PropertyList::Format::Xml);
}

int ABTestManagerVelkor::getTestForTestKey(const std::string& testKey) const {
  const auto found = dictionaryOfTestsGroup_.find(testKey);
  // 0 stands both for a test not seen yet and for one whose draw fell outside the shares.
  return found == dictionaryOfTestsGroup_.end() ? 0 : static_cast<int>(found->second);
}

void ABTestManagerVelkor::updateInformationFromServer() {
  std::string address;
  if (env_.address) {
    address = *env_.address;
  } else if (auto url = platform::ServiceSettings::shared().url("file_host",
                                                                 env_.paidEdition ? "/velkorpro/ab.json" : "/velkor/ab.json")) {
    address = url.value();
  }
  // An empty address makes no connection: the channel answers noInformationReturned at once.
  env_.channel->httpRequest(address, eTagSaved_, this);
}

void ABTestManagerVelkor::dataReceived(const std::optional<std::string>& data) {
  if (data) {
    const auto decoded = JSONDecode(*data);
    if (decoded && decoded->isObject()) {
      // A test entry of the wrong shape stops the file: the draws made so far stay in memory,
      // nothing is written, and the file counts as received.
      bool whole = true;
      for (const auto& [key, test] : decoded->raw().items()) {
        const auto percentage = test.is_object() ? test.find("percentage") : test.end();
        if (!test.is_object() || (percentage != test.end() && !percentage->is_object() && !percentage->is_null())) {
          whole = false;
          break;
        }
        const platform::Json t(test);
        processGroupForTest(key, t["version"].intValue(), t["reset"].boolValue(),
                            percentage == test.end() ? PlistValue() : plistFromJson(*percentage));
      }
      if (whole) {
        // The new ETag is adopted only after all entries were processed, and before save() so that
        // it is stored with the groups. A refused file leaves the old tag in place for the next
        // request.
        eTagSaved_ = pendingETag_;
        pendingETag_.reset();
        save();
      }
    }
  }
  // Also posted without data or after a refused file, so observers hear of the answer even when no
  // group changed.
  env_.notifications->post(kNotificationABTestDownloaded);
}

void ABTestManagerVelkor::processGroupForTest(const std::string& testKey, std::int64_t version, bool resetTest,
                                              const PlistValue& percentages) {
  const bool stored = dictionaryOfTestsGroup_.contains(testKey);
  // -1 lets version 0 count as newer for a test without a stored version.
  const std::int64_t storedVersion = currentTestVersion_.contains(testKey) ? currentTestVersion_[testKey] : -1;
  bool draw = false;
  if (stored) {
    // Someone already in a group is drawn again only for a newer version that also asks for a
    // reset. With version 2 stored, version 3 without a reset changes nothing, and the stored
    // version stays 2.
    draw = version > storedVersion && resetTest;
  } else {
    draw = (newUserOfApp_ || resetTest) && storedVersion < version;
  }
  if (!draw) {
    // An existing user outside the draw is recorded in group 0. From then on the test counts as
    // stored, so only a newer version with a reset can draw for them.
    if (!stored) {
      dictionaryOfTestsGroup_[testKey] = 0;
      currentTestVersion_[testKey] = version;
    }
    return;
  }
  const int r = getARandomNumber(100, env_.random32);
  std::int64_t sum = 0;
  for (const auto& [group, share] : percentages.dictionaryValue()) {
    sum += share.intValue();
    // r runs from 1 to 100, so r - 1 runs from 0 to 99 and a share of 50 covers exactly 50 values.
    // With two shares of 50, r = 50 falls in the first and r = 51 in the second.
    if (r - 1 < sum) {
      const int chosen = static_cast<int>(std::strtol(group.c_str(), nullptr, 10));
      sendEventToAnalyticsByKey(testKey, chosen, version);
      dictionaryOfTestsGroup_[testKey] = chosen;
      currentTestVersion_[testKey] = version;
      return;
    }
  }
  // Shares below 100 in total leave the rest to group 0: with a single share of 10, r = 11 to 100
  // end here. No event is sent for them.
  dictionaryOfTestsGroup_[testKey] = 0;
  currentTestVersion_[testKey] = version;
}

// Gives each number from 1 to n the same chance by rejecting draws instead of taking a remainder.
// n must be at least 1, as with 0 no value is accepted and the loop does not end.
int ABTestManagerVelkor::getARandomNumber(int n, const std::function<std::uint32_t()>& random32) {
  // For n = 100 the bucket is 42524428 wide. Quotient 0 and the few values at the top that give
  // 101 are drawn again, so each accepted number has a full bucket.
  const std::uint64_t bucket = (std::uint64_t{1} << 32) / static_cast<std::uint64_t>(n + 1);
  for (;;) {
    const std::uint64_t v = random32() / bucket;
    if (v >= 1 && v <= static_cast<std::uint64_t>(n)) return static_cast<int>(v);
  }
}

void ABTestManagerVelkor::sendEventToAnalyticsByKey(const std::string& testKey, int group, std::int64_t version) {
  env_.sendEvent("AB_test: " + testKey + " ; Group: " + std::to_string(group), {{"version", PlistValue(version)}});
}

void ABTestManagerVelkor::noInformationReturned() {
  // Starting from 2 the waits double up to 512 seconds; the next value, 1024, is over the limit
  // and becomes 600, as does each one after it.
  if (retryDelay_ < 2 || retryDelay_ > 600) retryDelay_ = retryDelay_ > 1 ? 600 : 2;
  std::weak_ptr<bool> alive = alive_;
  env_.loop->after(retryDelay_, env_.loop->queue(), [this, alive] {
    // The queued retry can outlive this object, so it checks the shared flag, which the destructor
    // clears, before it touches a member.
    if (auto a = alive.lock(); a && *a) updateInformationFromServer();
  });
  retryDelay_ *= 2;
  env_.notifications->post(kNotificationABTestDownloadFailed);
}

}  // namespace velkor
