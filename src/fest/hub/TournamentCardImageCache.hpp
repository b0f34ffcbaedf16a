// The card pictures every tournament card of one canvas shares, loaded once when the cache is
// made: the normal and special-prize backgrounds, the star, and grey copies of the normal
// background and the star for disabled cards.
#pragma once

#include <memory>

namespace velkor {

namespace platform::ui {
class Image;
}

class TournamentCardImageCache {
 public:
  static constexpr const char* kCardBackground = "card_tournament.png";
  static constexpr const char* kSpecialBackground = "BoxTittle.png";
  static constexpr const char* kStar = "blue_star_big_big.png";

  TournamentCardImageCache();

  std::shared_ptr<platform::ui::Image> cardBGNormal, cardBGSpecial, cardBGGray, starNormal, starGray;
};

}  // namespace velkor
