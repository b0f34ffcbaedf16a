#include "multiplayer/data/MultiplayerConfiguration.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "common/ApplicationInstance.hpp"
#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/Paths.hpp"
#include "platform/foundation/PropertyList.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "progress/AchievementsManager.hpp"

namespace velkor {

using platform::Json;
using platform::PlistValue;

struct MultiplayerConfiguration::Fields {
  std::map<std::string, int> lastPokeDay;
  bool shouldUseMultiplayer = true;
  bool hasAskedForToken = false;
  int minMultiplayerVersion = 1;
  double gameLocalDBExpirationTime = 2.0;
  bool shouldShowPopUps = true;
  bool shouldSendAppRequests = true;
  std::optional<std::string> lastEtag;
  RandomLevelDeck deck;
  bool hasSyncronizedAtLeastOnce = false;
  std::map<std::string, std::string> shortLinkList;
  std::vector<std::string> userIdsThatAlreadyHaveSendNotification;
  std::map<std::string, int> racesConsideredForAchievement;
  std::map<std::string, int> sendSMSOrEmailDictionary;
  int numberOfCancelPressedOnFacebookRequest = 0;
  int triedToSendRequestCounter = 0;
  int whereisUser = 0;
  int messageTypeForCalifornia = 0;
  int messageTypeForRestOfWorld = 1;
  int messageTypeForUnknown = 1;
  std::optional<std::string> personalizedMessage;
  std::vector<int> retentionDays{1, 7, 28};
  PlistValue::Dictionary minLevelsBeforeIntsDic{{"ag", 3}, {"mod", 6}, {"conv", 10}};
  PlistValue::Dictionary minIntervalBetweenIntsDic{{"ag", 60}, {"mod", 180}, {"conv", 300}};
  int numberOfTimesPlayedMultiplayer = 0;
  int freeDailyTracks = 3;
  double timeToExpireTracks = 86400;
  std::optional<std::string> versionToShowPopUpRating;
  std::map<std::string, int> turnWhenDiedAgainstUser;
  std::string adMobId;
  std::string linkRatingFree;
  std::string linkRatingPro;
};

namespace {

// Readers of the stored file: a value of the wrong kind answers none, as a missing key does.
std::optional<bool> storedBool(const PlistValue& v) {
  if (v.is(PlistValue::Type::Boolean)) return v.boolValue();
  if (const auto n = v.integerIn(INT64_MIN, INT64_MAX)) return *n != 0;
  return std::nullopt;
}
std::optional<int> storedInt(const PlistValue& v) {
  if (const auto n = v.integerIn(INT32_MIN, INT32_MAX)) return static_cast<int>(*n);
  return std::nullopt;
}
std::optional<double> storedReal(const PlistValue& v) {
  // Read back in single precision, as the file has always held these.
  if (const auto n = v.realIn(-3.4e38, 3.4e38)) return static_cast<double>(static_cast<float>(*n));
  return std::nullopt;
}
std::optional<std::string> storedText(const PlistValue& v) {
  if (v.is(PlistValue::Type::String)) return v.stringValue();
  return std::nullopt;
}
// Containers keep the entries of the right kind.
std::map<std::string, int> storedCounts(const PlistValue& v) {
  std::map<std::string, int> out;
  for (const auto& [key, value] : v.dictionaryValue()) {
    if (const auto n = storedInt(value)) out[key] = *n;
  }
  return out;
}
std::map<std::string, std::string> storedTexts(const PlistValue& v) {
  std::map<std::string, std::string> out;
  for (const auto& [key, value] : v.dictionaryValue()) {
    if (const auto t = storedText(value)) out[key] = *t;
  }
  return out;
}
PlistValue countsValue(const std::map<std::string, int>& counts) {
  PlistValue::Dictionary out;
  for (const auto& [key, value] : counts) out[key] = PlistValue(value);
  return PlistValue(std::move(out));
}
PlistValue textsValue(const std::map<std::string, std::string>& texts) {
  PlistValue::Dictionary out;
  for (const auto& [key, value] : texts) out[key] = PlistValue(value);
  return PlistValue(std::move(out));
}
PlistValue textListValue(const std::vector<std::string>& texts) {
  PlistValue::Array out(texts.begin(), texts.end());
  return PlistValue(std::move(out));
}

// A deck entry is a level index; a deck holding anything else is dropped and dealt afresh.
bool isLevelIndexText(const std::string& text) {
  if (text.empty() || text.size() > 3) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return std::stoi(text) < static_cast<int>(RandomLevels::kMaxDeckSize);
}

// Readers of the downloaded file.
std::optional<bool> remoteBool(const Json& j) {
  if (j.isBoolean() || j.isNumber()) return j.boolValue();
  return std::nullopt;
}
std::optional<int> remoteInt(const Json& j) {
  if (!j.isNumber()) return std::nullopt;
  const double value = j.doubleValue();
  if (value != std::floor(value) || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int>(value);
}
std::optional<double> remoteSeconds(const Json& j) {
  if (!j.isNumber()) return std::nullopt;
  return static_cast<double>(j.floatValue());
}
std::optional<std::string> remoteText(const Json& j) {
  if (j.isString()) return j.stringValue();
  return std::nullopt;
}
// The advertising thresholds are stored only: numbers, texts and flags are kept.
std::optional<PlistValue::Dictionary> remoteThresholds(const Json& j) {
  if (!j.isObject()) return std::nullopt;
  PlistValue::Dictionary out;
  for (const std::string& key : j.keys()) {
    const Json value = j[key];
    const auto& raw = value.raw();
    if (raw.is_boolean()) {
      out[key] = PlistValue(raw.get<bool>());
    } else if (raw.is_number_integer()) {
      out[key] = PlistValue(value.intValue());
    } else if (raw.is_number()) {
      out[key] = PlistValue(value.doubleValue());
    } else if (raw.is_string()) {
      out[key] = PlistValue(value.stringValue());
    }
  }
  return out;
}

template <class T>
void assign(T& field, const std::optional<T>& value) {
  if (value) field = *value;
}

}  // namespace

MultiplayerConfiguration::MultiplayerConfiguration() : f_(std::make_unique<Fields>()) { resetLocked(); }

MultiplayerConfiguration::MultiplayerConfiguration(Environment environment)
    : env_(std::move(environment)), f_(std::make_unique<Fields>()) {
  f_->shouldUseMultiplayer = true;
  load();
}

MultiplayerConfiguration::~MultiplayerConfiguration() { *alive_ = false; }

std::unique_ptr<MultiplayerConfiguration> MultiplayerConfiguration::makeDefault() {
  Environment e;
  e.documents = platform::Paths::shared().documents();
  return std::make_unique<MultiplayerConfiguration>(std::move(e));
}

MultiplayerConfiguration& MultiplayerConfiguration::sharedMultiplayerConfiguration() {
  return ApplicationInstance<MultiplayerConfiguration>::get();
}

void MultiplayerConfiguration::setHost(MultiplayerConfigurationHost* host) {
  bool fromFile = false;
  {
    std::lock_guard guard(lock_);
    host_ = host;
    std::error_code ec;
    fromFile = !env_.documents.empty() && std::filesystem::exists(filePath(), ec);
  }
  // What a load reads of the platform, read again now that the game can answer.
  if (host && fromFile) {
    const bool push = host->isPushNotificationEnabled();
    std::lock_guard guard(lock_);
    f_->hasAskedForToken = push;
  }
  refreshAdMobId();
}

platform::Clock& MultiplayerConfiguration::clock() const {
  return env_.clock ? *env_.clock : platform::Clock::shared();
}

platform::RandomSource& MultiplayerConfiguration::random() const {
  return env_.random ? *env_.random : platform::RandomSource::shared();
}

std::filesystem::path MultiplayerConfiguration::filePath() const { return env_.documents / kFileName; }

bool MultiplayerConfiguration::getShowPopUpDefaultValue() const {
  const platform::DateComponents today = platform::Calendar::local().components(clock().now());
  return today.year > 2012 || today.month > 8;
}

void MultiplayerConfiguration::refreshAdMobId() {
  MultiplayerConfigurationHost* host = nullptr;
  {
    std::lock_guard guard(lock_);
    host = host_;
  }
  if (!host) return;
  if (auto id = host->remoteAdMobId()) {
    std::lock_guard guard(lock_);
    f_->adMobId = std::move(*id);
  }
}

void MultiplayerConfiguration::resetLocked() {
  const std::string adMobId = f_ ? f_->adMobId : std::string();
  *f_ = Fields{};
  f_->adMobId = adMobId;
  f_->shouldShowPopUps = getShowPopUpDefaultValue();
}

void MultiplayerConfiguration::reset() {
  {
    std::lock_guard guard(lock_);
    resetLocked();
  }
  refreshAdMobId();
}

void MultiplayerConfiguration::load() {
  MultiplayerConfigurationHost* host = nullptr;
  {
    std::lock_guard guard(lock_);
    std::error_code ec;
    if (env_.documents.empty() || !std::filesystem::exists(filePath(), ec)) {
      resetLocked();
    } else {
      const auto stored = platform::PropertyList::readFile(filePath());
      if (!stored || !stored->is(PlistValue::Type::Dictionary)) {
        std::fprintf(stderr, "multiplayer settings: %s does not read (%s); the defaults hold until the next save\n",
                     filePath().c_str(), stored ? "not a dictionary" : stored.error().describe().c_str());
      }
      readFile(stored && stored->is(PlistValue::Type::Dictionary) ? *stored : PlistValue(PlistValue::Dictionary{}));
      host = host_;
    }
  }
  if (host) {
    const bool push = host->isPushNotificationEnabled();
    std::lock_guard guard(lock_);
    f_->hasAskedForToken = push;
  }
  refreshAdMobId();
}

void MultiplayerConfiguration::readFile(const PlistValue& file) {
  const std::string adMobId = f_->adMobId;
  Fields& f = *f_;
  f = Fields{};
  f.adMobId = adMobId;
  f.lastPokeDay = storedCounts(file["lastPokeDay"]);
  assign(f.shouldUseMultiplayer, storedBool(file["shouldUseMultiplayer"]));
  assign(f.hasAskedForToken, storedBool(file["hasAskedForToken"]));
  assign(f.minMultiplayerVersion, storedInt(file["minMultiplayerVersion"]));
  assign(f.gameLocalDBExpirationTime, storedReal(file["gameLocalDBExpirationTime"]));
  f.shouldShowPopUps = storedBool(file["shouldShowPopUps"]).value_or(getShowPopUpDefaultValue());
  assign(f.shouldSendAppRequests, storedBool(file["shouldSendAppRequests"]));
  f.lastEtag = storedText(file["lastEtag"]);
  if (file["randomGameList"].is(PlistValue::Type::Array)) {
    std::vector<std::string> deck;
    bool whole = true;
    for (const PlistValue& entry : file["randomGameList"].arrayValue()) {
      const auto text = storedText(entry);
      whole = whole && text && isLevelIndexText(*text);
      if (whole) deck.push_back(*text);
    }
    if (whole) f.deck.randomGameList = std::move(deck);
  }
  f.deck.removedFromRandomGameList = storedTexts(file["removedFromRandomGameList"]);
  assign(f.hasSyncronizedAtLeastOnce, storedBool(file["hasSyncronizedAtLeastOnce"]));
  f.shortLinkList = storedTexts(file["shortLinkList"]);
  for (const PlistValue& id : file["userIdsThatAlreadyHaveSendNotification"].arrayValue()) {
    if (const auto text = storedText(id)) f.userIdsThatAlreadyHaveSendNotification.push_back(*text);
  }
  f.racesConsideredForAchievement = storedCounts(file["racesConsideredForAchievement"]);
  f.sendSMSOrEmailDictionary = storedCounts(file["sendSMSOrEmailDictionary"]);
  assign(f.numberOfCancelPressedOnFacebookRequest, storedInt(file["numberOfCancelPressedOnFacebookRequest"]));
  assign(f.triedToSendRequestCounter, storedInt(file["triedToSendRequestCounter"]));
  assign(f.whereisUser, storedInt(file["whereisUser"]));
  assign(f.messageTypeForCalifornia, storedInt(file["messageTypeForCalifornia"]));
  assign(f.messageTypeForRestOfWorld, storedInt(file["messageTypeForRestOfWorld"]));
  assign(f.messageTypeForUnknown, storedInt(file["messageTypeForUnknown"]));
  f.personalizedMessage = storedText(file["personalizedMessage"]);
  if (file["retentionDays"].is(PlistValue::Type::Array)) {
    std::vector<int> days;
    for (const PlistValue& day : file["retentionDays"].arrayValue()) {
      if (const auto n = storedInt(day)) days.push_back(*n);
    }
    f.retentionDays = std::move(days);
  }
  if (file["minLevelsBeforeIntsDic"].is(PlistValue::Type::Dictionary)) {
    f.minLevelsBeforeIntsDic = file["minLevelsBeforeIntsDic"].dictionaryValue();
  }
  if (file["minIntervalBetweenIntsDic"].is(PlistValue::Type::Dictionary)) {
    f.minIntervalBetweenIntsDic = file["minIntervalBetweenIntsDic"].dictionaryValue();
  }
  assign(f.numberOfTimesPlayedMultiplayer, storedInt(file["numberOfTimesPlayedMultiplayer"]));
  assign(f.freeDailyTracks, storedInt(file["freeDailyTracks"]));
  assign(f.timeToExpireTracks, storedReal(file["timeToExpireTracks"]));
  f.versionToShowPopUpRating = storedText(file["versionToShowPopUpRating"]).value_or("1.0");
  f.turnWhenDiedAgainstUser = storedCounts(file["turnWhenDiedAgainstUser"]);
  f.linkRatingFree = storedText(file["linkRatingFree"]).value_or("");
  f.linkRatingPro = storedText(file["linkRatingPro"]).value_or("");
}

void MultiplayerConfiguration::save() {
  std::lock_guard guard(lock_);
  saveLocked();
}

void MultiplayerConfiguration::saveLocked() {
  if (env_.documents.empty()) return;
  const Fields& f = *f_;
  PlistValue::Dictionary d;
  d["lastPokeDay"] = countsValue(f.lastPokeDay);
  d["shouldUseMultiplayer"] = PlistValue(f.shouldUseMultiplayer);
  d["hasAskedForToken"] = PlistValue(f.hasAskedForToken);
  d["minMultiplayerVersion"] = PlistValue(f.minMultiplayerVersion);
  d["gameLocalDBExpirationTime"] = PlistValue(static_cast<float>(f.gameLocalDBExpirationTime));
  d["shouldShowPopUps"] = PlistValue(f.shouldShowPopUps);
  d["shouldSendAppRequests"] = PlistValue(f.shouldSendAppRequests);
  if (f.lastEtag) d["lastEtag"] = PlistValue(*f.lastEtag);
  if (f.deck.randomGameList) d["randomGameList"] = textListValue(*f.deck.randomGameList);
  d["removedFromRandomGameList"] = textsValue(f.deck.removedFromRandomGameList);
  d["hasSyncronizedAtLeastOnce"] = PlistValue(f.hasSyncronizedAtLeastOnce);
  d["shortLinkList"] = textsValue(f.shortLinkList);
  d["userIdsThatAlreadyHaveSendNotification"] = textListValue(f.userIdsThatAlreadyHaveSendNotification);
  d["racesConsideredForAchievement"] = countsValue(f.racesConsideredForAchievement);
  d["sendSMSOrEmailDictionary"] = countsValue(f.sendSMSOrEmailDictionary);
  d["numberOfCancelPressedOnFacebookRequest"] = PlistValue(f.numberOfCancelPressedOnFacebookRequest);
  d["triedToSendRequestCounter"] = PlistValue(f.triedToSendRequestCounter);
  d["whereisUser"] = PlistValue(f.whereisUser);
  d["messageTypeForCalifornia"] = PlistValue(f.messageTypeForCalifornia);
  d["messageTypeForRestOfWorld"] = PlistValue(f.messageTypeForRestOfWorld);
  d["messageTypeForUnknown"] = PlistValue(f.messageTypeForUnknown);
  if (f.personalizedMessage) d["personalizedMessage"] = PlistValue(*f.personalizedMessage);
  PlistValue::Array days;
  for (const int day : f.retentionDays) days.emplace_back(day);
  d["retentionDays"] = PlistValue(std::move(days));
  d["minLevelsBeforeIntsDic"] = PlistValue(f.minLevelsBeforeIntsDic);
  d["minIntervalBetweenIntsDic"] = PlistValue(f.minIntervalBetweenIntsDic);
  d["numberOfTimesPlayedMultiplayer"] = PlistValue(f.numberOfTimesPlayedMultiplayer);
  d["freeDailyTracks"] = PlistValue(f.freeDailyTracks);
  d["timeToExpireTracks"] = PlistValue(f.timeToExpireTracks);
  if (f.versionToShowPopUpRating) d["versionToShowPopUpRating"] = PlistValue(*f.versionToShowPopUpRating);
  d["turnWhenDiedAgainstUser"] = countsValue(f.turnWhenDiedAgainstUser);
  d["linkRatingFree"] = PlistValue(f.linkRatingFree);
  d["linkRatingPro"] = PlistValue(f.linkRatingPro);
  const auto written = platform::PropertyList::writeFile(filePath(), PlistValue(std::move(d)),
                                                         platform::PropertyList::Format::Xml);
  if (!written) {
    std::fprintf(stderr, "multiplayer settings: %s cannot be written: %s\n", filePath().c_str(),
                 written.error().describe().c_str());
  }
}

void MultiplayerConfiguration::updateConfigurationFromServer() {
  std::string address;
  if (env_.address) {
    address = *env_.address;
  } else if (auto url = platform::ServiceSettings::shared().url("file_host", kRemotePath)) {
    address = url.value();
  }
  AsyncronousConnection& channel = env_.channel ? *env_.channel : AsyncronousConnection::sharedAsyncronousConnection();
  // An empty address makes no connection: the channel answers noInformationReturned at once.
  channel.httpRequest(address, std::nullopt, this);
}

void MultiplayerConfiguration::eTagReceived(const std::string& eTag) {
  std::lock_guard guard(lock_);
  pendingETag_ = eTag;
}

void MultiplayerConfiguration::dataReceived(const std::optional<std::string>& data) {
  if (!data) return;
  const auto parsed = Json::parse(*data);
  if (!parsed || !parsed->isObject()) return;
  const Json& j = *parsed;
  {
    std::lock_guard guard(lock_);
    Fields& f = *f_;
    assign(f.shouldUseMultiplayer, remoteBool(j["multiplayer"]));
    assign(f.minMultiplayerVersion, remoteInt(j["version"]));
    assign(f.gameLocalDBExpirationTime, remoteSeconds(j["gameExpiration"]));
    assign(f.shouldShowPopUps, remoteBool(j["ssppups"]));
    assign(f.shouldSendAppRequests, remoteBool(j["shouldSendAppRequests"]));
    assign(f.messageTypeForCalifornia, remoteInt(j["msfc"]));
    assign(f.messageTypeForRestOfWorld, remoteInt(j["msfr"]));
    assign(f.messageTypeForUnknown, remoteInt(j["msfu"]));
    if (j["retention"].isArray()) {
      std::vector<int> days;
      for (const Json& day : j["retention"].elements()) {
        if (const auto n = remoteInt(day)) days.push_back(*n);
      }
      if (days.size() == j["retention"].size()) f.retentionDays = std::move(days);
    }
    assign(f.minLevelsBeforeIntsDic, remoteThresholds(j["min_level"]));
    assign(f.minIntervalBetweenIntsDic, remoteThresholds(j["min_interval"]));
    if (const auto message = remoteText(j["msg"])) f.personalizedMessage = message;
    if (const auto version = remoteText(j["vtsppupr"])) f.versionToShowPopUpRating = version;
    if (const Json editor = j["level_editor"]; editor.isObject()) {
      assign(f.freeDailyTracks, remoteInt(editor["free_daily"]));
      assign(f.timeToExpireTracks, remoteSeconds(editor["time_to_expire"]));
    }
    assign(f.linkRatingFree, remoteText(j["ratingfree"]));
    assign(f.linkRatingPro, remoteText(j["ratingpro"]));
  }
  refreshAdMobId();
  MultiplayerConfigurationHost* host = nullptr;
  {
    std::lock_guard guard(lock_);
    if (pendingETag_) {
      f_->lastEtag = std::move(pendingETag_);
      pendingETag_.reset();
    }
    saveLocked();
    host = host_;
  }
  if (host) host->updateMultiplayerButton();
}

void MultiplayerConfiguration::noInformationReturned() {
  int delay = 0;
  {
    std::lock_guard guard(lock_);
    if (retryDelay_ < kFirstRetryDelay || retryDelay_ > kLongestRetryDelay) {
      retryDelay_ = retryDelay_ < kFirstRetryDelay ? kFirstRetryDelay : kLongestRetryDelay;
    }
    delay = retryDelay_;
    // Doubled up to the longest wait, which every later retry then keeps.
    retryDelay_ = std::min(retryDelay_ * 2, kLongestRetryDelay);
    ++failedDownloads_;
  }
  platform::RunLoop& loop = env_.loop ? *env_.loop : platform::RunLoop::main();
  std::weak_ptr<bool> alive = alive_;
  loop.after(delay, loop.queue(), [this, alive] {
    if (auto a = alive.lock(); a && *a) updateConfigurationFromServer();
  });
}

int MultiplayerConfiguration::retryDelay() const {
  std::lock_guard guard(lock_);
  return retryDelay_;
}

int MultiplayerConfiguration::failedDownloads() const {
  std::lock_guard guard(lock_);
  return failedDownloads_;
}

using TextMap = std::map<std::string, std::string>;
using TextList = std::optional<std::vector<std::string>>;

#define VELKOR_LOCKED_READ(type, name, expr) \
  type MultiplayerConfiguration::name() const { \
    std::lock_guard guard(lock_);              \
    return expr;                               \
  }

VELKOR_LOCKED_READ(bool, shouldUseMultiplayer, f_->shouldUseMultiplayer)
VELKOR_LOCKED_READ(int, minMultiplayerVersion, f_->minMultiplayerVersion)
VELKOR_LOCKED_READ(double, gameLocalDBExpirationTime, f_->gameLocalDBExpirationTime)
VELKOR_LOCKED_READ(bool, shouldShowPopUps, f_->shouldShowPopUps)
VELKOR_LOCKED_READ(bool, shouldSendAppRequests, f_->shouldSendAppRequests)
VELKOR_LOCKED_READ(std::vector<int>, retentionDays, f_->retentionDays)
VELKOR_LOCKED_READ(int, freeDailyTracks, f_->freeDailyTracks)
VELKOR_LOCKED_READ(double, timeToExpireTracks, f_->timeToExpireTracks)
VELKOR_LOCKED_READ(std::optional<std::string>, lastEtag, f_->lastEtag)
VELKOR_LOCKED_READ(std::optional<std::string>, personalizedMessage, f_->personalizedMessage)
VELKOR_LOCKED_READ(std::optional<std::string>, versionToShowPopUpRating, f_->versionToShowPopUpRating)
VELKOR_LOCKED_READ(std::string, adMobId, f_->adMobId)
VELKOR_LOCKED_READ(bool, hasSyncronizedAtLeastOnce, f_->hasSyncronizedAtLeastOnce)
VELKOR_LOCKED_READ(bool, hasAskedForToken, f_->hasAskedForToken)
VELKOR_LOCKED_READ(TextMap, shortLinkList, f_->shortLinkList)
VELKOR_LOCKED_READ(int, whereIsUser, f_->whereisUser)
VELKOR_LOCKED_READ(int, numberOfCancelPressedOnFacebookRequest, f_->numberOfCancelPressedOnFacebookRequest)
VELKOR_LOCKED_READ(int, triedToSendRequestCounter, f_->triedToSendRequestCounter)
VELKOR_LOCKED_READ(int, numberOfTimesPlayedMultiplayer, f_->numberOfTimesPlayedMultiplayer)
VELKOR_LOCKED_READ(TextList, randomGameList, f_->deck.randomGameList)
VELKOR_LOCKED_READ(TextMap, removedFromRandomGameList, f_->deck.removedFromRandomGameList)

#undef VELKOR_LOCKED_READ

void MultiplayerConfiguration::setShouldUseMultiplayer(bool use) {
  std::lock_guard guard(lock_);
  f_->shouldUseMultiplayer = use;
}

void MultiplayerConfiguration::setAdMobId(std::string id) {
  std::lock_guard guard(lock_);
  f_->adMobId = std::move(id);
}

void MultiplayerConfiguration::setHasSyncronizedAtLeastOnce(bool done) {
  std::lock_guard guard(lock_);
  f_->hasSyncronizedAtLeastOnce = done;
}

void MultiplayerConfiguration::setShortUrl(const std::string& shortUrl, const std::string& longUrl) {
  std::lock_guard guard(lock_);
  f_->shortLinkList[longUrl] = shortUrl;
  saveLocked();
}

int MultiplayerConfiguration::getLastPokeDay(const std::string& gameId) const {
  std::lock_guard guard(lock_);
  const auto it = f_->lastPokeDay.find(gameId);
  return it == f_->lastPokeDay.end() ? 0 : it->second;
}

void MultiplayerConfiguration::setPokeDay(const std::string& gameId) {
  std::lock_guard guard(lock_);
  f_->lastPokeDay[gameId] = getCurrentDay();
  saveLocked();
}

int MultiplayerConfiguration::getCurrentDay() const {
  return platform::Calendar::local().components(clock().now()).day;
}

void MultiplayerConfiguration::updateWhereisUser(int region) {
  std::lock_guard guard(lock_);
  f_->whereisUser = region;
}

bool MultiplayerConfiguration::checkIfHasSendNotificationToFriends(const std::string& userId) const {
  std::lock_guard guard(lock_);
  const auto& ids = f_->userIdsThatAlreadyHaveSendNotification;
  return std::find(ids.begin(), ids.end(), userId) != ids.end();
}

void MultiplayerConfiguration::setHasCheckNotificationForUserId(const std::string& userId) {
  std::lock_guard guard(lock_);
  f_->userIdsThatAlreadyHaveSendNotification.push_back(userId);
  saveLocked();
}

bool MultiplayerConfiguration::hasRaceAlreadyBeenConsideredForAchievements(const std::string& gameId,
                                                                           int turnNumber) const {
  std::lock_guard guard(lock_);
  const auto it = f_->racesConsideredForAchievement.find(gameId);
  return it != f_->racesConsideredForAchievement.end() && it->second == turnNumber;
}

void MultiplayerConfiguration::insertRaceToBeConsideredInAchievements(const std::string& gameId, int turnNumber) {
  std::lock_guard guard(lock_);
  f_->racesConsideredForAchievement[gameId] = turnNumber;
  saveLocked();
}

void MultiplayerConfiguration::removeRaceToBeConsideredInAchievements(const std::string& gameId) {
  std::lock_guard guard(lock_);
  f_->racesConsideredForAchievement.erase(gameId);
  saveLocked();
}

bool MultiplayerConfiguration::achievementPending(const std::string& key) const {
  if (env_.achievementPending) return env_.achievementPending(key);
  return !AchievementsManager::sharedAchievementsManager().getPendingAchievement(key).empty();
}

void MultiplayerConfiguration::addInvite(const char* kind) {
  std::lock_guard guard(lock_);
  int& count = f_->sendSMSOrEmailDictionary[kind];
  if (count < INT_MAX) ++count;
  saveLocked();
}

bool MultiplayerConfiguration::takeInvite(const char* kind) {
  std::lock_guard guard(lock_);
  const auto it = f_->sendSMSOrEmailDictionary.find(kind);
  if (it == f_->sendSMSOrEmailDictionary.end() || it->second < 1) return false;
  --it->second;
  return true;
}

void MultiplayerConfiguration::hasSendAnFB() { addInvite("fb"); }

void MultiplayerConfiguration::hasSendAnSMS() {
  if (achievementPending("kAchivCreateGameWithSMS")) addInvite("sms");
}

void MultiplayerConfiguration::hasSendEmail() {
  if (achievementPending("kAchivCreateGameWithEmail")) addInvite("email");
}

bool MultiplayerConfiguration::hasPendingFBAchievementCount() { return takeInvite("fb"); }
bool MultiplayerConfiguration::hasPendingSMSAchievementCount() { return takeInvite("sms"); }
bool MultiplayerConfiguration::hasPendingEmailAchievementCount() { return takeInvite("email"); }

void MultiplayerConfiguration::tryToSendRequestToUser(const std::string& userId, const std::string& message) {
  MultiplayerConfigurationHost* host = nullptr;
  {
    std::lock_guard guard(lock_);
    if (!f_->shouldSendAppRequests) return;
    const int c = f_->numberOfCancelPressedOnFacebookRequest;
    int& t = f_->triedToSendRequestCounter;
    if (c <= 1 || t % c == c - 1) {
      t = 0;
      host = host_;
    } else {
      ++t;
      return;
    }
  }
  if (host) host->sendRequest(message, userId, *this);
}

void MultiplayerConfiguration::handleDialogExhibitionFinishedWithSuccessAndCompletedAction(bool completed) {
  std::lock_guard guard(lock_);
  int& cancelled = f_->numberOfCancelPressedOnFacebookRequest;
  if (completed) {
    cancelled = std::max(cancelled - 1, 0);
  } else if (cancelled < INT_MAX) {
    ++cancelled;
  }
}

void MultiplayerConfiguration::increaseNumberOfTimesPlayedMultiplayer() {
  std::lock_guard guard(lock_);
  int& played = f_->numberOfTimesPlayedMultiplayer;
  played = played >= kMostTimesPlayed ? 0 : played + 1;
}

int MultiplayerConfiguration::getTurnWhenDiedByGameId(const std::string& gameId) const {
  std::lock_guard guard(lock_);
  const auto it = f_->turnWhenDiedAgainstUser.find(gameId);
  return it == f_->turnWhenDiedAgainstUser.end() ? -1 : it->second;
}

void MultiplayerConfiguration::setTurnWhenDiedByGameId(const std::string& gameId, int turnNumber) {
  std::lock_guard guard(lock_);
  f_->turnWhenDiedAgainstUser[gameId] = turnNumber;
}

bool MultiplayerConfiguration::isPushNotificationEnabled() const {
  MultiplayerConfigurationHost* host = nullptr;
  {
    std::lock_guard guard(lock_);
    host = host_;
  }
  return host && host->isPushNotificationEnabled();
}

int MultiplayerConfiguration::levelLimitBasedOnStarsAndMyVictories(int myVictories, int otherVictories,
                                                                   int lowerVersion) const {
  MultiplayerConfigurationHost* host = nullptr;
  {
    std::lock_guard guard(lock_);
    host = host_;
  }
  return RandomLevels::levelLimit(host ? host->starCount() : 0, myVictories, otherVictories, lowerVersion);
}

void MultiplayerConfiguration::populateRandomGameList(int n) {
  std::lock_guard guard(lock_);
  RandomLevels::populate(f_->deck, n, random());
}

std::optional<std::string> MultiplayerConfiguration::nextRandomLevelLimit(int limit) {
  std::lock_guard guard(lock_);
  return RandomLevels::next(f_->deck, limit, random());
}

int MultiplayerConfiguration::getNextRandomLevel(const std::vector<std::string>& avoid, int myVictories,
                                                 int otherVictories, int lowestVersion) {
  const int limit = levelLimitBasedOnStarsAndMyVictories(myVictories, otherVictories, lowestVersion);
  std::lock_guard guard(lock_);
  const int index = RandomLevels::pick(f_->deck, avoid, limit, random());
  saveLocked();
  return index;
}

}  // namespace velkor
