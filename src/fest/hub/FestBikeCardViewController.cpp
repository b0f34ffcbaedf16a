/*
 * Shows one bike's card from a set of values and fits it into another screen's view. The values
 * are kept apart from the outlets: fill copies them across once the view is loaded, whether called
 * from viewDidLoad or from a later reset. presentOnView then scales the whole card with a
 * transform, so its inner layout keeps its own coordinates.
 */
#include "fest/hub/FestBikeCardViewController.hpp"

#include <algorithm>
#include <cctype>

#include "fest/FestResourcesFactory.hpp"
#include "fest/hub/BikeSwitchViewController.hpp"
#include "fest/hub/FestHubScreens.hpp"
#include "platform/ui/Image.hpp"

namespace velkor {

using namespace platform::ui;

namespace {
std::shared_ptr<Image> imageOrNone(const std::string& name) { return name.empty() ? nullptr : Image::named(name); }
}  // namespace

FestBikeCardViewController::FestBikeCardViewController(Values values) : values_(std::move(values)) {
  registerFestHubScreens();
}

void FestBikeCardViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("labelName", labelName);
  b.outlet("labelRarity", labelRarity);
  b.outlet("labelNoAbilities", labelNoAbilities);
  for (std::size_t i = 0; i < imageStars.size(); ++i) b.outlet("imageStar" + std::to_string(i + 1), imageStars[i]);
  for (std::size_t i = 0; i < imageAbilities.size(); ++i) {
    b.outlet("imageAbility" + std::to_string(i + 1), imageAbilities[i]);
  }
  b.outlet("imageBike", imageBike);
  b.outlet("imageBackground", imageBackground);
  b.outlet("button", button);
}

void FestBikeCardViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  fill();
}

void FestBikeCardViewController::reset(Values values) {
  values_ = std::move(values);
  fill();
}

void FestBikeCardViewController::fill() {
  // A reset before loading only stores the values; viewDidLoad calls fill again and shows them
  // then.
  if (!isViewLoaded()) return;
  if (labelName) labelName->setText(values_.bikeName);
  const auto star = imageOrNone(values_.starImageName);
  for (std::size_t k = 0; k < imageStars.size(); ++k) {
    if (!imageStars[k]) continue;
    imageStars[k]->setImage(star);
    // Star k stands for category k + 1: category 3 shows the first three stars and hides the last
    // two, and category 0 hides them all.
    imageStars[k]->setHidden(static_cast<int>(k + 1) > values_.category);
  }
  if (imageBike) imageBike->setImage(imageOrNone(values_.imageName));
  std::vector<View*> shown;
  for (std::size_t k = 0; k < imageAbilities.size(); ++k) {
    if (!imageAbilities[k]) continue;
    const bool has = k < values_.powers.size();
    imageAbilities[k]->setHidden(!has);
    if (!has) continue;
    imageAbilities[k]->setImage(imageOrNone(FestResourcesFactory::imageNameForPowerType(values_.powers[k])));
    shown.push_back(imageAbilities[k].get());
  }
  if (labelNoAbilities) labelNoAbilities->setHidden(!values_.powers.empty());
  // Only the visible icons are passed, so hidden ones take up no room in the centred group.
  BikeSwitchViewController::centralizeViewsHorizontally(shown);
  if (labelRarity) {
    std::string upper = values_.rarity;
    // The unsigned char parameter matters: std::toupper is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII bytes. The change is made byte by byte.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    labelRarity->setText(upper);
    labelRarity->setTextColor(values_.rarityColor);
  }
}

// For example, a 480 by 320 card in a 240 by 160 host gets a scale of 0.5 both ways, a scaled
// frame of 240 by 160 and a centre of (120, 80). Width and height scale separately, so a host of
// another shape stretches the card.
void FestBikeCardViewController::presentOnView(View& host) {
  View& card = view();
  const Rect h = host.frame();
  const Rect c = card.frame();
  // A card without a size would mean dividing by zero, so it is not added to the host at all.
  if (c.width() <= 0 || c.height() <= 0) return;
  card.setTransform(AffineTransform::scale(h.width() / c.width(), h.height() / c.height()));
  // With a transform in place the frame is derived: the centre alone puts it at the host's origin.
  const Rect scaled = card.frame();
  card.setCenter({scaled.width() / 2, scaled.height() / 2});
  host.addSubview(viewPointer());
}

}  // namespace velkor
