/*
 * Names, pictures and stores one part of a country's bike. Its identity is the country key plus
 * its place in the bike; names, picture files, the stored form and equality all derive from that
 * pair. Ownership only decides which picture currentImage loads.
 */
#include "worldcup/BikePart.hpp"

#include "platform/ui/Image.hpp"
#include "worldcup/WorldCupBike.hpp"
#include "worldcup/WorldCupUtils.hpp"

namespace velkor {

namespace {
// Same order as partNames, since both are indexed by rarityRelative_: place 1 is "Front" and
// "motof".
constexpr const char* kPrefixes[] = {"body", "motof", "helm", "motot"};
}

const std::array<std::string, 4>& BikePart::partNames() {
  static const std::array<std::string, 4> names{"Suit", "Front", "Helmet", "Back"};
  return names;
}

// Returns the bike's own shared part, not a copy, so a change to its ownership is seen by other
// holders. An unknown country or a place outside 0 to 3 gives null.
std::shared_ptr<BikePart> BikePart::partWithDictionary(const platform::PlistValue& dictionary) {
  if (!dictionary.is(platform::PlistValue::Type::Dictionary)) return nullptr;
  WorldCupBike* bike = WorldCupBike::bikeWithCountry(dictionary["country"].stringValue());
  const auto index = dictionary["rarityRelative"].integerIn(0, 3);
  if (!bike || !index) return nullptr;
  return bike->partsByRarity()[static_cast<std::size_t>(*index)];
}

std::string BikePart::name() const { return partNames()[rarityRelative_ % 4]; }

std::string BikePart::fullName() const { return country() + "_" + name(); }

const std::string& BikePart::country() const { return bike_->countryKey(); }

// Comes from the absolute likelihood, not from the place in the bike that rarityRelative_ holds.
int BikePart::rarity() const { return WorldCupUtils::getRarityBasedOnLikelihood(likelihoodAbsolute_); }

std::string BikePart::imageName(bool silhouette, bool highResolution) const {
  std::string prefix = kPrefixes[rarityRelative_ % 4];
  // The order of the suffixes matters: a high-resolution silhouette at place 2 starts with
  // "helm_hd2_", followed by the country.
  if (highResolution) prefix += "_hd";
  if (silhouette) prefix += "2";
  return prefix + "_" + country() + ".png";
}

std::shared_ptr<platform::ui::Image> BikePart::image() {
  if (!imageCache_) imageCache_ = platform::ui::Image::named(imageName(false, false));
  return imageCache_;
}

std::shared_ptr<platform::ui::Image> BikePart::imageHD() {
  auto hd = platform::ui::Image::named(imageName(false, true));
  return hd ? hd : image();
}

std::shared_ptr<platform::ui::Image> BikePart::currentImage() {
  // Looked up on every call, because setHasPart can change which picture applies.
  currentImageCache_ = hasPart_ ? platform::ui::Image::named(imageName(false, false))
                                : platform::ui::Image::named(imageName(true, false));
  return currentImageCache_;
}

// Ownership and likelihood are left out; partWithDictionary finds them again on the shared part.
platform::PlistValue BikePart::serialize() const {
  platform::PlistValue::Dictionary d;
  d["country"] = platform::PlistValue(country());
  d["rarityRelative"] = platform::PlistValue(static_cast<long long>(rarityRelative_));
  return platform::PlistValue(std::move(d));
}

bool BikePart::operator==(const BikePart& other) const {
  return country() == other.country() && rarityRelative_ == other.rarityRelative_;
}

}  // namespace velkor
