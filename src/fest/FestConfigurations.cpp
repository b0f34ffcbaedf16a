#include "fest/FestConfigurations.hpp"

#include <random>

#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/PlistValue.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "common/LocalNotification.hpp"

namespace velkor {

using platform::PlistValue;

namespace {

constexpr const char* kPlay = "Play";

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
                                                kPlay, aboutToEnd);
    }
    if (g.date > now) {
      const double spread = static_cast<double>(randomNumber(c_.random) % kEndedSpread);
      LocalNotification::sendNotificationAtTime(
          text(single ? "singleTourneyEndedFormat" : "aggregateTourneyEndedFormat", value), kPlay,
          g.date + spread + kEndedDelay);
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
    : notificationsTour_(std::make_unique<FestTournamentNotifications>(
          FestTournamentNotifications::Collaborators{c.defaults, c.deviceNow, c.text, c.random})),
      notificationsStamina_(std::make_unique<FestStaminaNotification>(
          FestStaminaNotification::Collaborators{c.defaults, c.networkNow, c.text})) {}

void FestConfigurations::scheduleNotifications() const {
  notificationsTour_->scheduleNotifications();
  notificationsStamina_->scheduleNotifications();
}

}  // namespace velkor
