#include "shop/GiftCardSettings.hpp"

namespace velkor {

namespace {
// The longest wait or life a card is given from the settings: a year and a day.
constexpr double kLongestSeconds = 366.0 * 24 * 3600;

// A duration outside (0, a year and a day] (an expired card at once, one that outlives every
// reminder and date) keeps the built-in value.
void readSeconds(const platform::PlistValue& params, const char* key, double& out) {
  if (!params.is(platform::PlistValue::Type::Dictionary) || !params.contains(key)) return;
  const double seconds = params[key].doubleValue();
  if (seconds > 0 && seconds <= kLongestSeconds) out = seconds;
}

void readRequirement(const platform::PlistValue& value, std::vector<int>& out) {
  if (!value.is(platform::PlistValue::Type::Array)) return;
  out.clear();
  for (const auto& entry : value.arrayValue()) out.push_back(static_cast<int>(entry.intValue()));
}
}  // namespace

GiftCardSettings GiftCardSettings::fromRemote(const platform::PlistValue& params,
                                              const platform::PlistValue& firstRequirement,
                                              const platform::PlistValue& secondRequirement) {
  GiftCardSettings s;
  readSeconds(params, "gftc_5_give", s.give5);
  readSeconds(params, "gftc_5_expire", s.expire5);
  readSeconds(params, "gftc_10_give", s.give10);
  readSeconds(params, "gftc_10_expire", s.expire10);
  readRequirement(firstRequirement, s.requirement5);
  readRequirement(secondRequirement, s.requirement10);
  return s;
}

}  // namespace velkor
