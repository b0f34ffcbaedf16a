/*
 * Turns the parsed machine file into a spin price and an optional offer, and works out an offer's
 * state from its dates. Small readers check the type of each value first, so a mistyped one
 * becomes none or plain news rather than an error.
 */
#include "fest/MachineConfiguration.hpp"

#include "fest/FestDates.hpp"

namespace velkor {

namespace {

std::optional<std::string> text(const platform::Json& value) {
  if (!value.isString()) return std::nullopt;
  return value.stringValue();
}

std::optional<double> date(const platform::Json& value) {
  if (!value.isString()) return std::nullopt;
  return FestDates::dateWithISOMessage(value.stringValue());
}

long typeOf(const platform::Json& value) {
  // Only the exact words count: a number or another spelling is plain news.
  if (!value.isString()) return FestMachineOffer::kNone;
  const std::string word = value.stringValue();
  if (word == "rarity") return FestMachineOffer::kRarity;
  if (word == "category") return FestMachineOffer::kCategory;
  if (word == "power") return FestMachineOffer::kPower;
  return FestMachineOffer::kNone;
}

}  // namespace

std::shared_ptr<FestMachineOffer> FestMachineOffer::offerWithDictionary(const platform::Json& news) {
  if (!news.isObject()) return nullptr;
  return std::make_shared<FestMachineOffer>(date(news["starts_at"]), date(news["expires_at"]), text(news["message"]),
                                            typeOf(news["type"]), text(news["descriptor"]));
}

// The type is tested first, so plain news is NoOffer whatever its dates. With no start the offer
// stays Waiting, and with no end it stays Live once started. Both limits are strict: for 100 to
// 200 it is Waiting at 100, Live at 101 and 200, and Over at 201.
FestMachineOffer::State FestMachineOffer::stateAt(double now) const {
  if (type_ == kNone) return State::NoOffer;
  const auto past = [now](const std::optional<double>& d) { return d && *d < now; };
  if (!past(startsAt_)) return State::Waiting;
  if (!past(expiresAt_)) return State::Live;
  return State::Over;
}

MachineConfiguration::MachineConfiguration(const platform::Json& file) {
  const platform::Json machine = file["machine"];
  // A price sent as text counts as 0, like a missing one.
  spinPrice_ = machine["spin_price"].isNumber() ? machine["spin_price"].unsignedIntegerValue() : 0;
  // Stays null when the file has no news object, so users of offer() must check it.
  offer_ = FestMachineOffer::offerWithDictionary(machine["news"]);
}

}  // namespace velkor
