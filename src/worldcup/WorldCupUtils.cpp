/*
 * Holds stateless helpers for the World Tour. Both time texts start from split, which cuts a
 * number of seconds into days, hours, minutes and seconds. Rarity comes from matching a likelihood
 * against ranges, read afresh from the remote settings when the caller passes none. The image
 * helper changes only the view's width, around its centre.
 */
#include "worldcup/WorldCupUtils.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/ui/Image.hpp"
#include "platform/ui/ImageView.hpp"
#include "config/RemoteConfig.hpp"

namespace velkor {

namespace {
struct Units {
  long long d, h, m, s;
};

// Fractions are cut off towards zero: 90061.9 gives 1, 1, 1, 1. A negative time gives no positive
// unit.
Units split(double seconds) {
  const long long t = static_cast<long long>(std::trunc(seconds));
  Units u{};
  u.d = t / 86400;
  const long long r1 = t - u.d * 86400;
  u.h = r1 / 3600;
  const long long r2 = r1 - u.h * 3600;
  u.m = r2 / 60;
  u.s = r2 - u.m * 60;
  return u;
}

std::string unit(long long value, char letter) { return std::to_string(value) + letter; }
}  // namespace

std::string WorldCupUtils::formatTimeAsPrettyString(double seconds) {
  const Units u = split(seconds);
  std::string text;
  if (u.d >= 1) text += unit(u.d, 'd');
  if (u.h >= 1) text += " " + unit(u.h, 'h');
  if (u.m >= 1) text += " " + unit(u.m, 'm');
  if (u.s >= 1) text += " " + unit(u.s, 's');
  return text;
}

std::string WorldCupUtils::formatTimeAsPrettyStringWith2MostSignificative(double seconds) {
  const Units u = split(seconds);
  // Only the neighbouring unit is looked at: 86460 seconds reads "1d", the minute being dropped
  // because the hours are zero.
  if (u.d >= 1) return u.h >= 1 ? unit(u.d, 'd') + " " + unit(u.h, 'h') : unit(u.d, 'd');
  if (u.h >= 1) return u.m >= 1 ? unit(u.h, 'h') + " " + unit(u.m, 'm') : unit(u.h, 'h');
  if (u.m >= 1) return u.s >= 1 ? unit(u.m, 'm') + " " + unit(u.s, 's') : unit(u.m, 'm');
  // A negative time arrives here with u.s at or below 0 and reads "0s".
  return unit(std::max<long long>(u.s, 0), 's');
}

int WorldCupUtils::getRarityBasedOnLikelihood(std::uint32_t likelihood, const RarityGroups& groups) {
  if (groups.empty()) return 1;
  // Compared as signed 32-bit numbers, as the settings give them.
  const auto value = static_cast<std::int32_t>(likelihood);
  // The first matching range wins. With groups {50, 100} and {10, 49}, 20 gives rarity 2, and 5,
  // matching neither, gives 3; results stop at 5.
  for (std::size_t p = 0; p < groups.size(); ++p) {
    const auto lo = static_cast<std::int32_t>(groups[p].first);
    const auto hi = static_cast<std::int32_t>(groups[p].second);
    if (lo <= value && value <= hi) return static_cast<int>(std::min<std::size_t>(p + 1, 5));
  }
  return static_cast<int>(std::min<std::size_t>(groups.size() + 1, 5));
}

WorldCupUtils::RarityGroups WorldCupUtils::rarityGroups() {
  RarityGroups groups;
  const platform::PlistValue setting = RemoteConfig::sharedInstance().value("wcBikeRarityGroups");
  // Without an array the result is empty, and every likelihood then rates 1.
  if (!setting.is(platform::PlistValue::Type::Array)) return groups;
  for (const platform::PlistValue& pair : setting.arrayValue()) {
    if (!pair.is(platform::PlistValue::Type::Array) || pair.size() < 2) continue;
    groups.emplace_back(pair.at(0).intValue(), pair.at(1).intValue());
  }
  return groups;
}

int WorldCupUtils::getRarityBasedOnLikelihood(std::uint32_t likelihood) {
  return getRarityBasedOnLikelihood(likelihood, rarityGroups());
}

void WorldCupUtils::setImageWithRightProportionToImageView(const std::shared_ptr<platform::ui::Image>& image,
                                                           platform::ui::ImageView& view) {
  view.setImage(image);
  if (!image) return;
  const platform::ui::Size size = image->size();
  platform::ui::Rect frame = view.frame();
  if (size.width <= 0 || size.height <= 0 || frame.width() <= 0 || frame.height() <= 0) return;
  // Kept because setFrame with a new width leaves the origin in place and so moves the centre.
  const platform::ui::Point centre = view.center();
  const double imageAspect = size.width / size.height;
  const double viewAspect = frame.width() / frame.height();
  // A 200 x 100 image in a 50 x 50 view gives 50 * (2 / 1) = 100 wide, height unchanged.
  frame.size.width = frame.width() * (imageAspect / viewAspect);
  view.setFrame(frame);
  view.setCenter(centre);
}

}  // namespace velkor
