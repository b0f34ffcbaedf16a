#include "config/OrbAnalyticsSession.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "config/OrbAnalyticsUploader.hpp"
#include "platform/crypto/Digest.hpp"
#include "platform/crypto/Hex.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/system/DeviceFacts.hpp"
#include "platform/system/Keychain.hpp"

namespace velkor {

namespace {

using platform::kReferenceDateUnixOffset;

std::string dayText(double unixSeconds, platform::TimeZoneKind zone) {
  return platform::DateFormatter("yyyy-MM-dd", zone).format(unixSeconds - kReferenceDateUnixOffset);
}

std::int64_t whole(double seconds) { return static_cast<std::int64_t>(seconds); }

}  // namespace

OrbAnalyticsSession::OrbAnalyticsSession(Environment environment)
    : env_(std::move(environment)),
      openSessionQueue_(std::make_unique<platform::SerialQueue>("com.OrbAnalytics.open_session")),
      uploadQueue_(std::make_unique<platform::SerialQueue>("com.OrbAnalytics.uploads")),
      queue_(std::make_unique<platform::SerialQueue>("com.OrbAnalytics.operations")),
      sendQueue_(std::make_unique<platform::SerialQueue>("com.OrbAnalytics.send")) {
  openSessionQueue_->suspend();
}

OrbAnalyticsSession::~OrbAnalyticsSession() {
  stopping_ = true;
  // The upload queue hands work to the operations queue, so it goes first; work still waiting
  // for an open session is dropped with its queue, after the operations queue (whose last
  // blocks may still resume it) has gone.
  openSessionQueue_->suspend();
  // A request still out finishes (or times out) first; what it hands back is dropped.
  sendQueue_.reset();
  uploadQueue_.reset();
  queue_.reset();
  openSessionQueue_.reset();
}

void OrbAnalyticsSession::sendOffQueue(std::function<void()> request) {
  if (stopping_) return;
  ++sending_;
  sendQueue_->async([this, request = std::move(request)] {
    if (!stopping_) request();
    --sending_;
  });
}

bool OrbAnalyticsSession::isSending() const { return sending_.load() > 0; }

double OrbAnalyticsSession::now() const {
  return (env_.clock ? *env_.clock : platform::Clock::shared()).now() + kReferenceDateUnixOffset;
}

void OrbAnalyticsSession::enqueue(std::function<void()> task) {
  if (stopping_) return;
  queue_->async([this, task = std::move(task)] {
    if (!stopping_) task();
  });
}

void OrbAnalyticsSession::enqueueCritical(std::function<void()> task) {
  if (stopping_) return;
  criticalGroup_.enter();
  queue_->async([this, task = std::move(task)] {
    if (!stopping_) {
      try {
        task();
      } catch (...) {
        // A failed task is dropped; the group must still be left.
      }
    }
    criticalGroup_.leave();
  });
}

OrbAnalyticsDatabase* OrbAnalyticsSession::db() {
  std::lock_guard lock(lock_);
  if (!db_) db_ = std::make_unique<OrbAnalyticsDatabase>(env_.folders, env_.pasteboard);
  return db_.get();
}

OrbAnalyticsUploader& OrbAnalyticsSession::uploader() {
  std::lock_guard lock(lock_);
  if (!uploader_) uploader_ = std::make_unique<OrbAnalyticsUploader>(*this);
  return *uploader_;
}

void OrbAnalyticsSession::startSession(const std::string& applicationKey) {
  (void)db();
  initialise(applicationKey);
  open();
  upload();
}

void OrbAnalyticsSession::initialise(const std::string& applicationKey) {
  if (applicationKey.empty()) {
    throw AnalyticsException("Invalid OrbAnalytics App Key",
                             "Please verify that you have entered a valid OrbAnalytics application key");
  }
  enqueue([this, applicationKey] {
    OrbAnalyticsDatabase* store = db();
    if (!store || !store->isOpen()) return;
    if (store->appKey() != applicationKey) store->updateAppKey(applicationKey);
    applicationKey_ = applicationKey;
    hasInitialized_ = true;
    facebookAttribution_ = store->facebookAttributionFromDb();
    delaySession_ = facebookAttribution_.has_value();
  });
}

void OrbAnalyticsSession::open() {
  enqueue([this] {
    OrbAnalyticsDatabase* store = db();
    if (!store->valueForIdentifier("activation_date")) {
      recordFirstAccess();
    } else if (!store->valueForIdentifier("fiu")) {
      store->setValueForIdentifier("fiu", installationId());
    }
    openNewSession();
  });
}

void OrbAnalyticsSession::recordFirstAccess() {
  OrbAnalyticsDatabase* store = db();
  std::map<std::string, std::string> kept = keychainDictionary();
  std::string activation;
  std::string firstInstall;
  const auto found = kept.find("activation_date");
  if (found != kept.end() && !found->second.empty()) {
    // A reinstall: the keychain outlived the data, and with it the first access and the
    // identifiers worth keeping.
    activation = found->second;
    firstInstall = kept.count("fiu") ? kept["fiu"] : installationId();
    isInstallUser_ = false;
    for (const auto& [key, value] : kept) {
      const bool recoverable = key == "dd" || key == "sv" ||
                               std::find(recoverableIdentifiers_.begin(), recoverableIdentifiers_.end(), key) !=
                                   recoverableIdentifiers_.end();
      if (recoverable && !value.empty()) store->setValueForIdentifier(key, value);
    }
  } else {
    firstInstall = installationId();
    // An existing user whose first access is unknown is dated at the epoch.
    activation = isInstallUser_ ? dayText(now(), platform::TimeZoneKind::Utc) : "1970-01-01";
  }
  store->setValueForIdentifier("activation_date", activation);
  store->setValueForIdentifier("fiu", firstInstall);
}

void OrbAnalyticsSession::openNewSession() {
  OrbAnalyticsDatabase* store = db();
  if (!hasInitialized_ || isSessionOpen_) return;
  if (store->isOptedOut() || store->databaseSize() > kMaximumStoreSize) return;

  if (std::optional<std::string> closeRecord = store->dequeueCloseEventBlobString()) {
    if (!store->addCloseEventWithBlobString(*closeRecord)) store->queueCloseEventWithBlobString(*closeRecord);
  }
  const double start = now();
  sessionActiveDuration_ = 0;
  sessionResumeTime_ = start;
  unstagedFlowEvents_.clear();
  stagedFlowEvents_.clear();
  screens_.clear();

  if (!store->beginTransaction("open_session")) return;
  const double previousStart = store->lastSessionStartTimestamp();
  lastSessionStartTimestamp_ = start;
  std::int32_t number = 0;
  if (!store->setLastSessionStartTimestamp(start) || !store->incrementLastSessionNumber(&number)) {
    store->rollbackTransaction("open_session");
    return;
  }
  sessionNumber_ = number;
  sessionUUID_ = OrbAnalyticsDatabase::randomUUID();

  OrbAnalyticsRecords::Open record;
  record.uuid = sessionUUID_;
  record.start = whole(start);
  record.sessionNumber = sessionNumber_;
  const std::optional<std::string> days = store->valueForIdentifier("dd");
  if (!days) {
    store->setValueForIdentifier("dd", "1");
    record.daysOfUse = "1";
  } else if (previousStart > 0 && dayText(previousStart, platform::TimeZoneKind::Local) !=
                                      dayText(start, platform::TimeZoneKind::Local)) {
    const std::string next = std::to_string(std::atoll(days->c_str()) + 1);
    store->setValueForIdentifier("dd", next);
    record.daysOfUse = next;
  }
  char since[32];
  std::snprintf(since, sizeof since, "%.0f", previousStart > 0 ? start - previousStart : 0.0);
  record.sinceLastSession = since;

  if (!store->addEventWithBlobString(OrbAnalyticsRecords::openRecord(record, tail()))) {
    store->rollbackTransaction("open_session");
    return;
  }
  store->releaseTransaction("open_session");
  isSessionOpen_ = true;
  sessionHasBeenOpen_ = true;
}

void OrbAnalyticsSession::resume() {
  enqueue([this] {
    bool continued = false;
    if (!isSessionOpen_ && !db()->isOptedOut()) {
      const double t = now();
      if (sessionHasBeenOpen_ && (!sessionCloseTime_ || t - *sessionCloseTime_ <= sessionTimeoutInterval_)) {
        sessionResumeTime_ = t;
        db()->removeLastCloseAndFlowEvents();
        isSessionOpen_ = true;
        continued = true;
      } else {
        openNewSession();
      }
      sessionCloseTime_.reset();
    }
    std::function<void(bool)> listener;
    {
      std::lock_guard lock(lock_);
      listener = resumedListener_;
    }
    if (listener) platform::DispatchQueue::main().async([listener, continued] { listener(continued); });
  });
}

void OrbAnalyticsSession::setResumedSessionListener(std::function<void(bool)> listener) {
  std::lock_guard lock(lock_);
  resumedListener_ = std::move(listener);
}

void OrbAnalyticsSession::close() {
  enqueueCritical([this] { closeTask(); });
}

void OrbAnalyticsSession::closeTask() {
  if (!isSessionOpen_) return;
  const double t = now();
  sessionCloseTime_ = t;
  sessionActiveDuration_ += t - sessionResumeTime_;
  OrbAnalyticsRecords::Close record;
  record.sessionUuid = sessionUUID_;
  record.uuid = OrbAnalyticsDatabase::randomUUID();
  record.start = whole(lastSessionStartTimestamp_);
  record.activeSeconds = whole(sessionActiveDuration_);
  record.now = whole(t);
  record.screens = screens_;
  db()->queueCloseEventWithBlobString(OrbAnalyticsRecords::closeRecord(record, tail()));
  isSessionOpen_ = false;
}

void OrbAnalyticsSession::tagEvent(const std::string& name, std::optional<platform::PlistValue::Dictionary> attributes,
                                   std::optional<double> customerValueIncrease) {
  enqueue([this, name, attributes = std::move(attributes), customerValueIncrease] {
    if (!isSessionOpen_ || name.empty()) return;
    OrbAnalyticsDatabase* store = db();
    OrbAnalyticsRecords::Event record;
    if (customerValueIncrease) {
      const std::string before = store->valueForIdentifier("sv").value_or("0.0");
      record.valueBefore = before;
      char text[64];
      std::snprintf(text, sizeof text, "%.02f", std::strtof(before.c_str(), nullptr) + static_cast<float>(*customerValueIncrease));
      store->setValueForIdentifier("sv", text);
      std::snprintf(text, sizeof text, "%.02f", *customerValueIncrease);
      record.valueIncrease = text;
    }
    record.uuid = OrbAnalyticsDatabase::randomUUID();
    record.applicationKey = applicationKey_;
    record.sessionUuid = sessionUUID_;
    record.name = name;
    record.now = whole(now());
    record.attributes = attributes;
    if (store->addEventWithBlobString(OrbAnalyticsRecords::eventRecord(record, tail()))) addFlowEntry("e", name);
  });
}

void OrbAnalyticsSession::tagScreen(const std::string& name) {
  enqueue([this, name] {
    if (!isSessionOpen_) return;
    addFlowEntry("s", name);
    if (!screens_.empty()) screens_ += ",";
    screens_ += "\"" + OrbAnalyticsRecords::escapeString(name) + "\"";
  });
}

void OrbAnalyticsSession::addFlowEntry(const char* type, const std::string& name) {
  if (!unstagedFlowEvents_.empty()) unstagedFlowEvents_ += ",";
  unstagedFlowEvents_ += OrbAnalyticsRecords::flowEntry(type, name);
}

void OrbAnalyticsSession::sendItemPurchased(const std::string& item,
                                            std::optional<platform::PlistValue::Dictionary> attributes,
                                            std::optional<double> value, const std::string& currency) {
  platform::PlistValue::Dictionary a = attributes.value_or(platform::PlistValue::Dictionary{});
  a["i"] = item;
  a["lc"] = currency;
  if (value) {
    a["v"] = *value;
  } else {
    a.erase("v");
  }
  tagEvent("iap", std::move(a), value);
}

void OrbAnalyticsSession::setValueForIdentifier(const std::string& key, const std::string& value) {
  if (key.empty()) return;
  enqueue([this, key, value] {
    if (value.empty()) {
      db()->deleteIdentifer(key);
    } else {
      db()->setValueForIdentifier(key, value);
    }
  });
}

void OrbAnalyticsSession::setCustomDimension(int index, const std::optional<std::string>& value) {
  if (index < 0 || index >= OrbAnalyticsDatabase::kCustomDimensionCount) return;
  enqueue([this, index, value] { db()->setCustomDimension(index, value); });
}

std::optional<std::string> OrbAnalyticsSession::customDimension(int index) {
  std::optional<std::string> value;
  queue_->sync([&] { value = db()->customDimension(index); });
  return value;
}

void OrbAnalyticsSession::setOptIn(bool optIn) {
  enqueue([this, optIn] {
    OrbAnalyticsDatabase* store = db();
    if (!store->beginTransaction("set_opt")) return;
    if (!store->addEventWithBlobString(
            OrbAnalyticsRecords::optRecord(OrbAnalyticsDatabase::randomUUID(), !optIn, whole(now())))) {
      store->rollbackTransaction("set_opt");
      return;
    }
    store->setOptedOut(!optIn);
    if (!optIn) isSessionOpen_ = false;
    store->releaseTransaction("set_opt");
  });
}

void OrbAnalyticsSession::setLocation(double latitude, double longitude) {
  enqueue([this, latitude, longitude] {
    latitude_ = latitude;
    longitude_ = longitude;
  });
}

void OrbAnalyticsSession::setRecoverableIdentifiers(std::vector<std::string> keys) {
  enqueue([this, keys = std::move(keys)] { recoverableIdentifiers_ = keys; });
}

OrbAnalyticsRecords::Tail OrbAnalyticsSession::tail() {
  OrbAnalyticsRecords::Tail t;
  for (int i = 0; i < OrbAnalyticsDatabase::kCustomDimensionCount; ++i) {
    if (std::optional<std::string> value = db()->customDimension(i)) t.customDimensions[i] = *value;
  }
  t.latitude = latitude_;
  t.longitude = longitude_;
  return t;
}

std::string OrbAnalyticsSession::installationId() {
  platform::UserDefaults& defaults = env_.defaults ? *env_.defaults : platform::UserDefaults::standard();
  std::string id = defaults.string(kInstallIdKey);
  if (id.empty()) id = db()->installId().value_or("");
  if (id.empty()) id = OrbAnalyticsDatabase::randomUUID();
  defaults.set(kInstallIdKey, platform::PlistValue(id));
  return id;
}

void OrbAnalyticsSession::clearFacebookAttribution() {
  db()->setFacebookAttribution(std::nullopt);
  facebookAttribution_.reset();
}

std::string OrbAnalyticsSession::appVersion() const {
  if (!env_.buildVersion.empty() && env_.buildVersion != env_.shortVersion) {
    return env_.shortVersion + " (" + env_.buildVersion + ")";
  }
  return env_.shortVersion;
}

std::string OrbAnalyticsSession::libraryVersion() { return std::string("iOS_") + kLibraryVersion; }

OrbAnalyticsRecords::Device OrbAnalyticsSession::deviceAttributes() {
  using platform::DeviceFacts;
  OrbAnalyticsRecords::Device d;
  d.installId = installationId();
  d.applicationKey = applicationKey_;
  d.appVersion = appVersion();
  d.libraryVersion = libraryVersion();
  d.model = DeviceFacts::deviceModel();
  d.systemVersion = DeviceFacts::systemVersion();
  d.hardwareModel = DeviceFacts::hardwareModel();
  d.freeMemory = DeviceFacts::availableMemory();
  d.language = DeviceFacts::preferredLanguageName();
  d.countryName = DeviceFacts::countryName();
  d.countryCode = DeviceFacts::countryCode();
  d.timeZoneOffset = DeviceFacts::timeZoneOffsetSeconds();
  d.macHash = platform::Hex::encode(platform::Digest::sha1(DeviceFacts::macAddress()));
  return d;
}

std::map<std::string, std::string> OrbAnalyticsSession::keychainDictionary() {
  std::map<std::string, std::string> out;
  if (!env_.keychain) return out;
  platform::Keychain::Item item;
  const std::string service = keychainService();
  if (env_.keychain->find(service, service, service, &item) != platform::Keychain::kSuccess) return out;
  const nlohmann::json parsed =
      nlohmann::json::parse(std::string(item.data.begin(), item.data.end()), nullptr, false);
  if (!parsed.is_object()) return out;
  for (const auto& [key, value] : parsed.items()) {
    if (value.is_string()) out[key] = value.get<std::string>();
  }
  return out;
}

void OrbAnalyticsSession::persistIdentifiersInKeychain() {
  if (!env_.keychain) return;
  const std::optional<std::map<std::string, std::string>> ids = db()->identifiers();
  if (!ids) return;
  std::lock_guard lock(lock_);
  std::map<std::string, std::string> kept = keychainDictionary();
  for (const auto& [key, value] : *ids) kept[key] = value;
  const std::string text = nlohmann::json(kept).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  const platform::Bytes data(text.begin(), text.end());
  const std::string service = keychainService();
  if (env_.keychain->update(service, service, service, data) == platform::Keychain::kItemNotFound) {
    platform::Keychain::Item item;
    item.service = service;
    item.account = service;
    item.generic = service;
    item.data = data;
    env_.keychain->add(item);
  }
}

void OrbAnalyticsSession::waitUntilIdle() {
  // Upload work hands over to the operations queue, which may queue its sending again: go round
  // until nothing is left anywhere.
  for (int round = 0; round < 100; ++round) {
    // A request hands its answer to the operations queue, so the sending queue goes first.
    uploadQueue_->sync([] {});
    sendQueue_->sync([] {});
    queue_->sync([] {});
    if (uploadQueue_->pendingCount() == 0 && queue_->pendingCount() == 0 && sendQueue_->pendingCount() == 0 &&
        criticalGroup_.count() == 0 && !isSending()) {
      return;
    }
  }
}

bool OrbAnalyticsSession::waitForCriticalWork(double seconds) {
  // Uploads enter the group from the upload queue; let it hand its work over first.
  uploadQueue_->sync([] {});
  return criticalGroup_.waitFor(seconds);
}

}  // namespace velkor
