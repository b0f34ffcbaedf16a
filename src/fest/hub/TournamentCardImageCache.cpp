/*
 * Loads the pictures and derives the grey copies; members initialise in declaration order, so each
 * normal picture must stay declared before its grey copy.
 */
#include "fest/hub/TournamentCardImageCache.hpp"

#include "common/UIViewPositioning.hpp"
#include "platform/ui/Image.hpp"

namespace velkor {

using platform::ui::Image;

TournamentCardImageCache::TournamentCardImageCache()
    : cardBGNormal(Image::named(kCardBackground)),
      cardBGSpecial(Image::named(kSpecialBackground)),
      cardBGGray(UIImageShadow::convertImageToGrayScale(cardBGNormal)),
      starNormal(Image::named(kStar)),
      starGray(UIImageShadow::convertImageToGrayScale(starNormal)) {}

}  // namespace velkor
