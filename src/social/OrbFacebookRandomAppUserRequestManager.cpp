/*
 * Takes an opponent's id from a shared message queue and puts the player's own id there for others
 * to find. A lookup receives messages on the calling thread, deletes the one it uses, and then
 * decides from dates and counters whether to advertise; the sending itself goes to the operation
 * queue. The dates and counters are guarded by lock_, read from a property list at construction
 * and written back after lookups that carry an own id. Queue errors do not reach the caller: they
 * count as no message or as nothing sent.
 */
#include "social/OrbFacebookRandomAppUserRequestManager.hpp"

#include <algorithm>
#include <exception>

#include "common/ApplicationInstance.hpp"
#include "multiplayer/data/AmazonClientManager.hpp"
#include "platform/foundation/Paths.hpp"
#include "platform/foundation/PlistValue.hpp"
#include "platform/foundation/PropertyList.hpp"
#include "platform/net/ServiceSettings.hpp"

namespace velkor {

namespace {

// These are the keys of the saved file. After a renaming, values stored under the old key are no
// longer found and start from their defaults.
constexpr const char* kLastSentKey = "dateWhenLastFacebookWasSentToRandomIdsQueue";
constexpr const char* kActiveStartKey = "dateWhenLastRandomQueueActivePeriodWasStarted";
constexpr const char* kRetrievingStartKey = "dateWhenLastRandomQueueRetrievingPeriodWasStarted";
constexpr const char* kSentKey = "randomEventsSentInCurrentRandomQueueActivePeriod";
// Spelled as the saved files have it.
constexpr const char* kRetrievedKey = "randomEventsRetrievedInCurrentRandomQueueRetrieveingPeriod";

bool isDeviceIdCharacter(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
}

}  // namespace

// The clock and the folder are read from c_ because the parameter has already been moved from. An
// unset clock or an empty folder falls back to the shared one. The saved state is loaded before
// anyone can use the object.
OrbFacebookRandomAppUserRequestManager::OrbFacebookRandomAppUserRequestManager(Collaborators collaborators)
    : c_(std::move(collaborators)),
      clock_(c_.clock ? c_.clock : platform::Clock::sharedPointer()),
      file_((c_.documents.empty() ? platform::Paths::shared().documents() : c_.documents) / kFileName) {
  retrieveInformationFromFile();
}

// Queued sends capture this object, so they must finish before its members go.
OrbFacebookRandomAppUserRequestManager::~OrbFacebookRandomAppUserRequestManager() {
  operationQueue_.waitUntilAllOperationsAreFinished();
}

OrbFacebookRandomAppUserRequestManager& OrbFacebookRandomAppUserRequestManager::getInstance() {
  return ApplicationInstance<OrbFacebookRandomAppUserRequestManager>::get();
}

// Accepts either digits only or a 'b' followed by at least one letter, digit, '-' or '_'. So
// "12345" and "b7-x" pass, while "12a", "b" and anything longer than kMaxIdLength do not.
bool OrbFacebookRandomAppUserRequestManager::isAcceptablePlayerId(const std::string& body) {
  if (body.empty() || body.size() > kMaxIdLength) return false;
  if (body[0] == 'b') {
    // The size test is needed because all_of is true for an empty range, which would let a lone
    // "b" through.
    return body.size() > 1 && std::all_of(body.begin() + 1, body.end(), isDeviceIdCharacter);
  }
  return std::all_of(body.begin(), body.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Only opens or renews the period and compares the count; the count itself is raised in
// getRandomFacebookAppUserIdNotIn, which does not ask this method. A caller that wants the limit
// kept has to ask first.
bool OrbFacebookRandomAppUserRequestManager::isUserAllowedToGetUser() {
  std::lock_guard lock(lock_);
  const double t = now();
  if (!retrievingPeriodStart_) {
    retrievingPeriodStart_ = t;
    return true;
  }
  // The period is renewed only when more than kPeriod has passed, and the new one starts at this
  // call, not at a multiple of the old start.
  if (t - *retrievingPeriodStart_ > kPeriod) {
    retrievingPeriodStart_ = t;
    retrievedInPeriod_ = 0;
  }
  return retrievedInPeriod_ < maxRandomEventsToBeRetrievedInOneRetrievingPeriod;
}

// Blocks on the network while receiving, so it is meant for a worker thread; the Facebook manager
// calls it from its operation queue.
std::optional<std::string> OrbFacebookRandomAppUserRequestManager::getRandomFacebookAppUserIdNotIn(
    const std::vector<std::string>& avoid, const std::optional<std::string>& ownId) {
  const std::string url = queueUrl();
  std::optional<std::string> opponent;
  bool taken = false;
  // Each empty, avoided or unusable message costs one attempt, so the result can be empty although
  // the queue still holds ids.
  for (int attempt = 0; attempt < kReceiveAttempts && !opponent; ++attempt) {
    const auto message = getRandomAppUserMessageFromQueue(url);
    if (!message || message->body.empty()) continue;
    // An avoided id is fine for other players, so its message is not deleted.
    if (std::find(avoid.begin(), avoid.end(), message->body) != avoid.end()) continue;
    if (!isAcceptablePlayerId(message->body)) {
      // Nobody can use it: out of the shared queue, so it does not come back to everyone.
      if (!message->receiptHandle.empty()) deleteMessageWithReceiptHandle(message->receiptHandle, url);
      continue;
    }
    {
      // The lock covers just the counter, so readers are not held up by network calls.
      std::lock_guard lock(lock_);
      ++retrievedInPeriod_;
    }
    if (!message->receiptHandle.empty()) {
      deleteMessageWithReceiptHandle(message->receiptHandle, url);
      // Notes that a deletion was requested for the used message; below, this allows the own id to
      // go out in exchange. An opponent without a receipt handle is still returned but gives no
      // such right.
      taken = true;
    }
    opponent = message->body;
  }
  // With no own id there is nothing to advertise. The raised counter then stays in memory until a
  // later save.
  if (!ownId || ownId->empty()) return opponent;

  std::lock_guard lock(lock_);
  const double t = now();
  bool send = false;
  if (!lastSent_) {
    // The very first advertisement is not counted; saveLocked() then starts the active period with
    // the count as it stands.
    send = true;
  } else if (t - *lastSent_ <= kMinimumAdvertisingGap) {
    // Soon after the last send, the own id goes out only to replace one taken from the queue: one
    // out, one in. This does not raise the period's count.
    send = taken;
  } else if (!activePeriodStart_) {
    // Reached when the date of the last send is known but the start of the period is not, as with
    // a saved file that lacks that entry.
    activePeriodStart_ = t;
    sentInPeriod_ = 1;
    send = true;
  } else {
    if (t - *activePeriodStart_ > kPeriod) {
      activePeriodStart_ = t;
      // Back to 0 so that the increment below makes this send the first of the new period.
      sentInPeriod_ = 0;
    }
    if (sentInPeriod_ < maxRandomEventsToBeSentInOneActivePeriod) {
      ++sentInPeriod_;
      send = true;
    } else {
      // The quota is used up, so again only an exchange is allowed.
      send = taken;
    }
  }
  if (send) {
    // Set before saving so that the file holds the new date. It marks when the send was queued,
    // whether or not it succeeds.
    lastSent_ = t;
    saveLocked();
    advertise(*ownId);
  } else {
    saveLocked();
  }
  return opponent;
}

// Only queues the work, which is why it may be called with lock_ held; the network call happens
// later, without that lock.
void OrbFacebookRandomAppUserRequestManager::advertise(const std::string& ownId) {
  const std::string url = queueUrl();
  operationQueue_.addOperation([this, ownId, url] { sendUserId(ownId, url); });
}

// Runs on the operation queue, so standard exceptions are caught here and do not escape the
// operation. With no client nothing is sent.
void OrbFacebookRandomAppUserRequestManager::sendUserId(const std::string& userId, const std::string& url) {
  if (userId.empty() || url.empty()) return;
  try {
    if (const auto client = sqs()) client->sendMessage(url, userId);
  } catch (const std::exception&) {
    // Dropped: the next lookup advertises again.
  }
}

// No address, no client, an empty body and an exception all give the same empty result, which the
// lookup counts as a used attempt.
std::optional<platform::SqsClient::Message> OrbFacebookRandomAppUserRequestManager::getRandomAppUserMessageFromQueue(
    const std::string& url) {
  if (url.empty()) return std::nullopt;
  try {
    const auto client = sqs();
    if (!client) return std::nullopt;
    auto message = client->receiveMessage(url);
    if (message && message->body.empty()) return std::nullopt;
    return message;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// A failed deletion is ignored. SQS shows an undeleted message again once its visibility time-out
// ends, so the same id can then be received once more.
void OrbFacebookRandomAppUserRequestManager::deleteMessageWithReceiptHandle(const std::string& receiptHandle,
                                                                            const std::string& url) {
  if (receiptHandle.empty() || url.empty()) return;
  try {
    if (const auto client = sqs()) client->deleteMessage(url, receiptHandle);
  } catch (const std::exception&) {
  }
}

void OrbFacebookRandomAppUserRequestManager::retrieveInformationFromFile() {
  std::lock_guard lock(lock_);
  const auto read = platform::PropertyList::readFile(file_);
  // A missing file or one whose root is not a dictionary leaves all the defaults in place.
  if (!read || read->type() != platform::PlistValue::Type::Dictionary) return;
  const platform::PlistValue& d = *read;
  // Each entry is taken only when it has the expected kind; anything else keeps the default.
  auto date = [&](const char* key) -> std::optional<double> {
    if (d[key].type() != platform::PlistValue::Type::Date) return std::nullopt;
    return d[key].dateValue().seconds;
  };
  auto count = [&](const char* key) -> std::optional<int> {
    if (d[key].type() != platform::PlistValue::Type::Integer) return std::nullopt;
    // The upper bound fits in an int, so the cast below loses nothing.
    const auto v = d[key].integerIn(0, 1000000);
    return v ? std::optional<int>(static_cast<int>(*v)) : std::nullopt;
  };
  if (auto v = date(kLastSentKey)) lastSent_ = v;
  if (auto v = date(kActiveStartKey)) activePeriodStart_ = v;
  if (auto v = date(kRetrievingStartKey)) retrievingPeriodStart_ = v;
  if (auto v = count(kSentKey)) sentInPeriod_ = *v;
  if (auto v = count(kRetrievedKey)) retrievedInPeriod_ = *v;
}

void OrbFacebookRandomAppUserRequestManager::saveInformationToFile() {
  std::lock_guard lock(lock_);
  saveLocked();
}

// The caller must hold lock_. Unset dates are filled in the members too, not just in the file, so
// after any save the "never sent" case of the lookup no longer applies.
void OrbFacebookRandomAppUserRequestManager::saveLocked() {
  const double t = now();
  if (!lastSent_) lastSent_ = t;
  if (!activePeriodStart_) activePeriodStart_ = t;
  if (!retrievingPeriodStart_) retrievingPeriodStart_ = t;
  platform::PlistValue::Dictionary d;
  d[kLastSentKey] = platform::PlistValue::Date{*lastSent_};
  d[kActiveStartKey] = platform::PlistValue::Date{*activePeriodStart_};
  d[kRetrievingStartKey] = platform::PlistValue::Date{*retrievingPeriodStart_};
  d[kSentKey] = sentInPeriod_;
  d[kRetrievedKey] = retrievedInPeriod_;
  std::error_code ec;
  // The error_code form does not throw, so a failure to create the folder does not interrupt the
  // lookup.
  std::filesystem::create_directories(file_.parent_path(), ec);
  // A file that cannot be written is ignored: the counters go on in memory.
  (void)platform::PropertyList::writeFile(file_, platform::PlistValue(std::move(d)), platform::PropertyList::Format::Xml);
}

// A supplied hook takes precedence, even when it returns null; callers therefore test the client
// before each use.
std::shared_ptr<const platform::SqsClient> OrbFacebookRandomAppUserRequestManager::sqs() const {
  if (c_.sqs) return c_.sqs();
  return AmazonClientManager::shared().sqs();
}

std::string OrbFacebookRandomAppUserRequestManager::queueUrl() const {
  if (c_.queueUrl) return c_.queueUrl();
  return platform::ServiceSettings::shared().value("random_opponents_queue_url");
}

// Generates getters that copy the field under lock_, so a reader never sees a value while a lookup
// is changing it.
#define VELKOR_LOCKED_READ(type, name, field)                          \
  type OrbFacebookRandomAppUserRequestManager::name() const {          \
    std::lock_guard lock(lock_);                                       \
    return field;                                                      \
  }
VELKOR_LOCKED_READ(std::optional<double>, dateWhenLastFacebookWasSentToRandomIdsQueue, lastSent_)
VELKOR_LOCKED_READ(std::optional<double>, dateWhenLastRandomQueueActivePeriodWasStarted, activePeriodStart_)
VELKOR_LOCKED_READ(std::optional<double>, dateWhenLastRandomQueueRetrievingPeriodWasStarted, retrievingPeriodStart_)
VELKOR_LOCKED_READ(int, randomEventsSentInCurrentRandomQueueActivePeriod, sentInPeriod_)
VELKOR_LOCKED_READ(int, randomEventsRetrievedInCurrentRandomQueueRetrievingPeriod, retrievedInPeriod_)
#undef VELKOR_LOCKED_READ

}  // namespace velkor
