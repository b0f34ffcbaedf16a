#include "fest/FestConfigurations.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <random>

#include "common/DVXKeyChainWrapper.hpp"
#include "common/NetworkClock.hpp"
#include "config/GameAnalytics.hpp"
#include "config/VelkorAnalytics.hpp"
#include "fest/FestClient.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "platform/system/Keychain.hpp"
#include "platform/foundation/PlistValue.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "common/LocalNotification.hpp"

namespace velkor {

using platform::PlistValue;

namespace {

constexpr const char* kPlay = "Play";
// How an opened reminder says it came from the tournaments.
const std::map<std::string, std::string> kTournamentInfo{{"type", "tournament"}};

// Stored in the device's time zone, as the tournaments' end dates were shown to the player.
const platform::DateFormatter& storedDateFormat() {
  static const platform::DateFormatter format("yyyy-MM-dd HH:mm:ss", platform::TimeZoneKind::Local);
  return format;
}

// The texts the remote settings start from.
std::string builtInText(const std::string& property) {
  if (property == "singleAboutToEndFormat") return "The %@ tourney is about to end!";
  if (property == "aggregateAboutToEndFormat") return "%d tournaments are about to end!";
  if (property == "singleTourneyEndedFormat") return "The %@ tourney just ended. Check out the results!";
  if (property == "aggregateTourneyEndedFormat") return "%d tournaments just ended. Check out the results!";
  if (property == "staminaFullNotificationMessage") return "Your gas is full! Join tournaments to get more bikes and parts!";
  return {};
}

std::string fill(const FestText& text, const std::string& property, const std::string& placeholder,
                 const std::string& value) {
  if (text) return text(property, placeholder, value);
  std::string out = builtInText(property);
  if (const auto at = out.find(placeholder); at != std::string::npos) out.replace(at, placeholder.size(), value);
  return out;
}

unsigned randomNumber(const std::function<unsigned()>& random) {
  if (random) return random();
  static std::mt19937 engine{std::random_device{}()};
  return static_cast<unsigned>(engine());
}

}  // namespace

FestTournamentNotifications::FestTournamentNotifications(Collaborators c) : c_(std::move(c)) { load(); }

platform::UserDefaults& FestTournamentNotifications::defaults() const {
  return c_.defaults ? *c_.defaults : platform::UserDefaults::standard();
}

void FestTournamentNotifications::load() {
  activeTournaments_.clear();
  for (const PlistValue& entry : defaults().array(kDefaultsKey)) {
    if (!entry.is(PlistValue::Type::Dictionary)) continue;
    activeTournaments_.emplace_back(entry["world"].stringValue(), entry["date"].stringValue());
  }
}

void FestTournamentNotifications::save() {
  PlistValue::Array list;
  for (const auto& [world, date] : activeTournaments_) {
    list.emplace_back(PlistValue::Dictionary{{"world", PlistValue(world)}, {"date", PlistValue(date)}});
  }
  defaults().set(kDefaultsKey, PlistValue(std::move(list)));
  // A failed write keeps the list for this run only; the next download writes it again.
  (void)defaults().synchronize();
}

void FestTournamentNotifications::updateActiveTournaments(const std::vector<std::pair<std::string, double>>& tournaments) {
  activeTournaments_.clear();
  for (const auto& [name, end] : tournaments) activeTournaments_.emplace_back(name, storedDateFormat().format(end));
  save();
}

std::vector<FestTournamentNotifications::Group> FestTournamentNotifications::groups() const {
  std::vector<Group> groups;
  for (const auto& [world, text] : activeTournaments_) {
    const auto date = storedDateFormat().parse(text);
    if (!date) continue;
    Group* joined = nullptr;
    for (Group& g : groups) {
      // An entry ending before a group's first one always joins it.
      if (*date - g.date <= kGroupSpan) {
        joined = &g;
        break;
      }
    }
    if (joined) {
      joined->names.push_back(world);
    } else {
      groups.push_back(Group{*date, {world}});
    }
  }
  return groups;
}

std::string FestTournamentNotifications::text(const char* property, const std::string& value) const {
  const std::string placeholder = std::string(property).rfind("aggregate", 0) == 0 ? "%d" : "%@";
  return fill(c_.text, property, placeholder, value);
}

void FestTournamentNotifications::scheduleNotifications() const {
  const double now = c_.now ? c_.now() : 0;
  for (const Group& g : groups()) {
    const bool single = g.names.size() == 1;
    const std::string value = single ? g.names.front() : std::to_string(g.names.size());
    const double aboutToEnd = g.date - kAboutToEndBefore;
    if (aboutToEnd - now > kAboutToEndMinimumLead) {
      LocalNotification::sendNotificationAtTime(text(single ? "singleAboutToEndFormat" : "aggregateAboutToEndFormat", value),
                                                kPlay, aboutToEnd, kTournamentInfo);
    }
    if (g.date > now) {
      const double spread = static_cast<double>(randomNumber(c_.random) % kEndedSpread);
      LocalNotification::sendNotificationAtTime(
          text(single ? "singleTourneyEndedFormat" : "aggregateTourneyEndedFormat", value), kPlay,
          g.date + spread + kEndedDelay, kTournamentInfo);
    }
  }
}

FestStaminaNotification::FestStaminaNotification(Collaborators c) : c_(std::move(c)) { load(); }

platform::UserDefaults& FestStaminaNotification::defaults() const {
  return c_.defaults ? *c_.defaults : platform::UserDefaults::standard();
}

void FestStaminaNotification::load() {
  staminaFullDate_.reset();
  const PlistValue stored = defaults().object(kDefaultsKey);
  if (!stored.is(PlistValue::Type::String)) return;
  if (const auto date = storedDateFormat().parse(stored.stringValue())) staminaFullDate_ = *date;
}

void FestStaminaNotification::save() {
  if (staminaFullDate_) {
    defaults().set(kDefaultsKey, PlistValue(storedDateFormat().format(*staminaFullDate_)));
  } else {
    defaults().remove(kDefaultsKey);
  }
  (void)defaults().synchronize();
}

void FestStaminaNotification::updateStaminaFullDate(std::optional<double> date) {
  staminaFullDate_ = date;
  save();
}

void FestStaminaNotification::scheduleNotifications() const {
  const double now = c_.now ? c_.now() : 0;
  if (!staminaFullDate_ || *staminaFullDate_ <= now) return;
  LocalNotification::sendNotificationAtTime(fill(c_.text, "staminaFullNotificationMessage", "", ""), kPlay,
                                            *staminaFullDate_);
}

FestConfigurations::FestConfigurations(Collaborators c)
    : c_(std::move(c)),
      notificationsTour_(std::make_unique<FestTournamentNotifications>(
          FestTournamentNotifications::Collaborators{c_.defaults, c_.deviceNow, c_.text, c_.random})),
      notificationsStamina_(std::make_unique<FestStaminaNotification>(
          FestStaminaNotification::Collaborators{c_.defaults, c_.networkNow, c_.text})) {
  const platform::ServiceSettings& settings = c_.settings ? *c_.settings : platform::ServiceSettings::shared();
  httpClient_ = FestClient::makeHttpClient(settings, c_.session, c_.deliverOn);
}

FestConfigurations::~FestConfigurations() {
  // The ruby store hands back what it holds before the client it delivers through goes.
  rubyStore_.reset();
}

void FestConfigurations::scheduleNotifications() const {
  notificationsTour_->scheduleNotifications();
  notificationsStamina_->scheduleNotifications();
}

std::string FestConfigurations::keychainService() const {
  return c_.paidEdition ? "com.dravix.velkorpaid.fest" : "com.dravix.velkorfree.fest";
}

std::string FestConfigurations::bundleId() const {
  return c_.paidEdition ? "com.dravix.velkorpro" : "com.dravix.velkorfree";
}

OrbFileSaver::Backing FestConfigurations::backing() const {
  return c_.store ? *c_.store : OrbFileSaver::Backing::standard();
}

platform::Keychain& FestConfigurations::keychain() const {
  return c_.keychain ? *c_.keychain : platform::Keychain::shared();
}

void FestConfigurations::setIsFestOpen(bool open) {
  if (festOpen_ && !open) clear();
  festOpen_ = open;
}

void FestConfigurations::clear() { playerId_.reset(); }

void FestConfigurations::setPlayerId(const std::optional<std::string>& playerId) {
  // An empty text names no player.
  const std::optional<std::string> id = playerId && !playerId->empty() ? playerId : std::nullopt;
  const bool first = !playerId_ && id;
  playerId_ = id;
  if (!first) return;
  setup();
  const platform::PlistValue::Dictionary attributes{{"trnID", platform::PlistValue(*id)}};
  if (c_.setUserAttributes) c_.setUserAttributes(attributes);
  else GameAnalytics::shared().setUserAttributes(attributes);
}

std::optional<std::string> FestConfigurations::restorePlayerId() {
  std::lock_guard hold(lock_);
  if (playerId_) return playerId_;
  int status = 0;
  setPlayerId(DVXKeyChainWrapper::stringDataFromKeyChainKey(kPlayerIdKey, keychainService(), &status, keychain()));
  if (!playerId_) {
    if (c_.analytics) c_.analytics->keychainReadFailedWithStatus(status);
    const auto copy = OrbFileSaver::recoverValueWithKey(kPlayerIdKey, true, backing());
    if (copy && copy->is(platform::PlistValue::Type::String)) setPlayerId(copy->stringValue());
  }
  persistPlayerId();
  return playerId_;
}

void FestConfigurations::persistPlayerId() {
  if (!playerId_) return;
  int status = 0;
  if (!DVXKeyChainWrapper::setKeyChainString(*playerId_, kPlayerIdKey, keychainService(), &status, keychain()) ||
      status != 0) {
    if (c_.analytics) c_.analytics->keychainWriteFailedWithStatus(status);
  }
  // A failed copy leaves the keychain's; the next restore writes both again.
  (void)OrbFileSaver::saveValue(platform::PlistValue(*playerId_), kPlayerIdKey, true, backing());
}

void FestConfigurations::createPlayerWithName(const std::string& name, const std::optional<std::string>& facebookId,
                                              PlayerSuccess success, PlayerFailure failure) {
  std::weak_ptr<bool> alive = alive_;
  FestClient::createPlayerWithName(
      name, facebookId, httpClient_.get(),
      [this, alive, success, failure](const platform::Json& player) {
        if (!player["id"].isString() || player["id"].stringValue().empty()) {
          if (failure) failure(-1);
          return;
        }
        if (alive.expired()) return;
        const std::string id = player["id"].stringValue();
        std::lock_guard hold(lock_);
        setPlayerId(id);
        persistPlayerId();
        if (success) success(player);
        if (c_.analytics) c_.analytics->tournamentUserCreated(id);
      },
      [failure](long code) {
        if (failure) failure(code);
      });
}

void FestConfigurations::retrievePlayerWithFacebook(const std::string& facebookId, PlayerSuccess success,
                                                    PlayerFailure failure) {
  FestClient::retrievePlayerWithFacebookID(facebookId, httpClient_.get(), std::move(success), std::move(failure));
}

void FestConfigurations::deletePlayer() {
  if (client_) client_->reset();
  client_.reset();
  playerId_.reset();
  FestTokenizedExecutor::clearSavedTokens(backing());
  DVXKeyChainWrapper::removeKeyChainStringForKey(kPlayerIdKey, keychainService(), keychain());
  OrbFileSaver::Backing store = backing();
  store.defaults.remove(kPlayerIdKey);
  // The device token was registered for this player; a new player registers it again.
  store.defaults.remove(kPushTokenKey);
  (void)store.defaults.synchronize();
}

void FestConfigurations::setup() {
  setupClient();
  setupRubyStore();
}

void FestConfigurations::setupClient() {
  FestExecutorCollaborators executor = c_.executor;
  if (!executor.store) executor.store = c_.store;
  client_ = std::make_shared<FestClient>(httpClient_, playerId_.value_or(""), std::move(executor));
  if (pushTokenToSend_) sendPushToken();
}

void FestConfigurations::setupRubyStore() {
  RubyStore::Collaborators store = c_.rubyStore;
  store.paidEdition = c_.paidEdition;
  // The store it replaces hands its waiting transactions to the new one as it goes.
  rubyStore_ = std::make_unique<RubyStore>(client_, playerId_.value_or(""), c_.analytics, std::move(store));
}

namespace {
bool isHexadecimal(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char ch) {
    return std::isxdigit(static_cast<unsigned char>(ch)) != 0;
  });
}
}  // namespace

void FestConfigurations::schedulePushToken(const std::string& token) {
  if (isHexadecimal(token)) pushTokenToSend_ = token;
}

void FestConfigurations::sendPushToken() {
  if (!pushTokenToSend_ || !client_) return;
  const std::string token = *pushTokenToSend_;
  const auto stored = OrbFileSaver::recoverValueWithKey(kPushTokenKey, true, backing());
  if (stored && stored->is(platform::PlistValue::Type::Dictionary)) {
    const platform::PlistValue& sent = (*stored)["token"];
    const platform::PlistValue& until = (*stored)["expires_at"];
    const double deviceNow = c_.deviceNow ? c_.deviceNow() : platform::Clock::shared().now();
    if (sent.is(platform::PlistValue::Type::String) && sent.stringValue() == token &&
        until.is(platform::PlistValue::Type::Date) && until.dateValue().seconds > deviceNow) {
      return;
    }
  }
  std::weak_ptr<bool> alive = alive_;
  client_->registerForPushWithToken(token, bundleId(), kPushEnvironment, [this, alive, token](bool succeeded) {
    if (!succeeded || alive.expired()) return;
    const double networkNow = c_.networkNow ? c_.networkNow() : NetworkClock::shared().currentTime();
    (void)OrbFileSaver::saveValue(
        platform::PlistValue(platform::PlistValue::Dictionary{
            {"token", platform::PlistValue(token)},
            {"expires_at", platform::PlistValue(platform::PlistValue::Date{networkNow + kPushTokenLifetime})}}),
        kPushTokenKey, true, backing());
    // A newer token that came meanwhile still waits.
    if (pushTokenToSend_ == token) pushTokenToSend_.reset();
  });
}

}  // namespace velkor
