// One of the four parts of a World Tour country bike: its likelihood (the machines' weight), its
// place in the bike (0 Suit, 1 Front, 2 Helmet, 3 Back), whether it is owned, and its pictures.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/foundation/PlistValue.hpp"

namespace velkor {

namespace platform::ui {
class Image;
}

class WorldCupBike;

class BikePart {
 public:
  BikePart(WorldCupBike* bike, std::uint32_t likelihoodAbsolute, std::uint32_t rarityRelative, bool hasPart)
      : bike_(bike), likelihoodAbsolute_(likelihoodAbsolute), rarityRelative_(rarityRelative), hasPart_(hasPart) {}
  static std::shared_ptr<BikePart> partWithBike(WorldCupBike* bike, std::uint32_t likelihoodAbsolute,
                                                std::uint32_t rarityRelative, bool hasPart) {
    return std::make_shared<BikePart>(bike, likelihoodAbsolute, rarityRelative, hasPart);
  }
  /// "Suit", "Front", "Helmet", "Back".
  static const std::array<std::string, 4>& partNames();
  /// The part at that place of the shared bike of that country; none for anything else.
  static std::shared_ptr<BikePart> partWithDictionary(const platform::PlistValue& dictionary);

  WorldCupBike* bike() const { return bike_; }
  std::uint32_t likelihoodAbsolute() const { return likelihoodAbsolute_; }
  std::uint32_t rarityRelative() const { return rarityRelative_; }
  bool hasPart() const { return hasPart_; }
  void setHasPart(bool owned) { hasPart_ = owned; }

  std::string name() const;
  /// "country_name", also a key of the machine screens.
  std::string fullName() const;
  const std::string& country() const;
  int rarity() const;

  /// The owned picture (kept once loaded); the high-resolution one falls back to it.
  std::shared_ptr<platform::ui::Image> image();
  std::shared_ptr<platform::ui::Image> imageHD();
  /// The owned picture when owned, else the silhouette.
  std::shared_ptr<platform::ui::Image> currentImage();

  platform::PlistValue serialize() const;
  /// Same country and place, whatever is owned.
  bool operator==(const BikePart& other) const;

  /// The picture names: the prefix of this place and the country.
  std::string imageName(bool silhouette, bool highResolution) const;

 private:
  WorldCupBike* bike_;
  std::uint32_t likelihoodAbsolute_;
  std::uint32_t rarityRelative_;
  bool hasPart_;
  std::shared_ptr<platform::ui::Image> imageCache_;
  std::shared_ptr<platform::ui::Image> currentImageCache_;
};

}  // namespace velkor
