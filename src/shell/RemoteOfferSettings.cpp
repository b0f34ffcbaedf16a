#include "shell/RemoteOfferSettings.hpp"

#include "config/RemoteConfig.hpp"

namespace velkor {

using platform::PlistValue;

namespace {

struct HolidaySetting {
  const char* name;
  const char* key;
};

// Setting name → remote key of the holiday windows.
constexpr HolidaySetting kHolidaySettings[] = {
    {"shouldHideThanksgivingBike", "is_thanks_hidden"},  {"isThanksgivingBikeExpired", "is_thanks_expired"},
    {"shouldHideXmasBike", "is_xmas_hidden"},            {"isXmasBikeExpired", "is_xmas_expired"},
    {"shouldHideEasterBike", "is_easter_hidden"},        {"isEasterBikeExpired", "is_easter_expired"},
    {"shouldHideTouchdownBike", "is_touchdown_hidden"},  {"isTouchdownBikeExpired", "is_touchdown_expired"},
    {"shouldHide4thJulyBike", "is_4thjuly_hidden"},      {"is4thJulyBikeExpired", "is_4thjuly_expired"},
    {"initialThanksgivingBikeDate", "init_thanks_date"}, {"finalThanksgivingBikeDate", "final_thanks_date"},
    {"initialXmasBikeDate", "init_xmas_date"},           {"finalXmasBikeDate", "final_xmas_date"},
    {"initialEasterBikeDate", "init_easter_date"},       {"finalEasterBikeDate", "final_easter_date"},
    {"initialTouchdownBikeDate", "init_touchdown_date"}, {"finalTouchdownBikeDate", "final_touchdown_date"},
    {"initial4thJulyBikeDate", "init_4thjuly_date"},     {"final4thJulyBikeDate", "final_4thjuly_date"},
};

std::map<std::string, PlistValue> builtInDefaults() {
  std::map<std::string, PlistValue> d;
  PlistValue::Dictionary params;
  params["gftc_5_expire"] = PlistValue(604800);
  params["gftc_10_expire"] = PlistValue(172800);
  params["gftc_5_give"] = PlistValue(259200);
  params["gftc_10_give"] = PlistValue(345600);
  d["gftc_params"] = PlistValue(std::move(params));
  d["gftc_first_req"] = PlistValue(PlistValue::Array{PlistValue(2), PlistValue(8)});
  d["gftc_sec_req"] = PlistValue(PlistValue::Array{PlistValue(3), PlistValue(8)});
  d["offer_min_level_to_show_offer"] = PlistValue(7);
  d["offer_min_world_to_show_offer"] = PlistValue(0);
  d["offer_min_times_to_die_before_show_offer"] = PlistValue(4);
  d["offer_min_times_to_die_consecutive_before_show_offer"] = PlistValue(2);
  for (const char* key : {"is_thanks_hidden", "is_thanks_expired", "is_xmas_hidden", "is_xmas_expired",
                          "is_easter_hidden", "is_easter_expired", "is_touchdown_hidden", "is_touchdown_expired"}) {
    d[key] = PlistValue(true);
  }
  d["is_4thjuly_hidden"] = PlistValue(false);
  d["is_4thjuly_expired"] = PlistValue(false);
  // The date settings have no built-in value: an absent date behaves as the windows define.
  return d;
}

}  // namespace

RemoteOfferSettings::RemoteOfferSettings() { state_->values = builtInDefaults(); }

void RemoteOfferSettings::bind(RemoteConfig& remote) {
  std::vector<std::pair<std::string, PlistValue>> keys;
  {
    std::lock_guard lock(state_->mutex);
    for (const auto& entry : state_->values) keys.emplace_back(entry);
  }
  for (const auto& h : kHolidaySettings) {
    if (std::string(h.key).find("_date") != std::string::npos) keys.emplace_back(h.key, PlistValue());
  }
  std::weak_ptr<State> weak = state_;
  for (const auto& [key, defaults] : keys) {
    remote.mapRemoteKeyPath(
        key,
        [weak](const PlistValue& value, const std::string& k) {
          auto state = weak.lock();
          if (!state) return;
          std::lock_guard lock(state->mutex);
          if (value.isNone()) return;
          state->values[k] = value;
        },
        defaults);
  }
}

PlistValue RemoteOfferSettings::value(const std::string& remoteKey) const {
  std::lock_guard lock(state_->mutex);
  const auto it = state_->values.find(remoteKey);
  return it == state_->values.end() ? PlistValue() : it->second;
}

PlistValue RemoteOfferSettings::setting(const std::string& settingName) const {
  for (const auto& h : kHolidaySettings) {
    if (settingName == h.name) return value(h.key);
  }
  return PlistValue();
}

GiftCardSettings RemoteOfferSettings::giftCardSettings() const {
  return GiftCardSettings::fromRemote(value("gftc_params"), value("gftc_first_req"), value("gftc_sec_req"));
}

OfferBikeManager::Settings RemoteOfferSettings::offerBikeSettings() const {
  OfferBikeManager::Settings s;
  s.minLevelToShowOffer = static_cast<int>(value("offer_min_level_to_show_offer").intValue());
  s.minWorldToShowOffer = static_cast<int>(value("offer_min_world_to_show_offer").intValue());
  s.minTimesToDieBeforeShowOffer = static_cast<int>(value("offer_min_times_to_die_before_show_offer").intValue());
  s.minTimesToDieConsecutivelyBeforeShowOffer =
      static_cast<int>(value("offer_min_times_to_die_consecutive_before_show_offer").intValue());
  return s;
}

}  // namespace velkor
