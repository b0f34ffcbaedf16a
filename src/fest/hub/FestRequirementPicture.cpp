/*
 * Adds image views for a requirement to a view, preferring a named image and falling back to a row
 * of stars; existing subviews stay, so a second call draws on top.
 */
#include "fest/hub/FestRequirementPicture.hpp"

#include <algorithm>

#include "fest/TournamentRequirement.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ImageView.hpp"

namespace velkor {

using namespace platform::ui;

void showRequirementOnView(const TournamentRequirement& requirement, View& view, const FestResourcesFactory& factory) {
  const RequirementPicture picture = requirement.pictureWithResourcesFactory(factory);
  const Rect b = view.bounds();
  if (!picture.imageName.empty()) {
    auto image = View::make<ImageView>(Rect(0, 0, b.width(), b.height()));
    image->setContentMode(ContentMode::ScaleAspectFit);
    image->setImage(Image::named(picture.imageName));
    view.addSubview(image);
    return;
  }
  // Also keeps the division below away from zero.
  if (picture.stars <= 0) return;
  // The stars are squares limited by height or by their share of the width. In a 120 by 30 view, 3
  // stars get a side of min(30, 40) = 30 and start at x = (120 - 90) / 2 = 15.
  const double side = std::min(b.height(), b.width() / picture.stars);
  const auto star = Image::named(picture.starImageName);
  const double left = (b.width() - side * picture.stars) / 2;
  for (int i = 0; i < picture.stars; ++i) {
    auto image = View::make<ImageView>(Rect(left + i * side, (b.height() - side) / 2, side, side));
    image->setContentMode(ContentMode::ScaleAspectFit);
    image->setImage(star);
    view.addSubview(image);
  }
}

}  // namespace velkor
