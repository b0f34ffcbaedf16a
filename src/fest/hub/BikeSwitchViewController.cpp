/*
 * Fills one cell of the bike grid from values handed in by its owner and reports switch changes
 * back through two callbacks. setupWithBikeType stores the values, setup pushes them into the
 * bound outlets, and setupAbilities fills and places the ability rows. Cells are reused, so a
 * refill has to replace what the previous bike left behind: star views, row positions and the
 * switch's state. An outlet that is null is skipped.
 */
#include "fest/hub/BikeSwitchViewController.hpp"

#include "fest/FestResourcesFactory.hpp"
#include "platform/ui/Image.hpp"
#include "worldcup/WorldCupRatingViewController.hpp"

namespace velkor {

using namespace platform::ui;

void BikeSwitchViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("labelFestType", labelFestType);
  b.outlet("labelRarity", labelRarity);
  b.outlet("imageBike", imageBike);
  b.outlet("switchSelected", switchSelected);
  // Outlet names count from 1 and the array from 0: abilities[0] is bound as "ability1" and
  // abilities[3] as "ability4".
  for (std::size_t i = 0; i < abilities.size(); ++i) b.outlet("ability" + std::to_string(i + 1), abilities[i]);
  b.outlet("viewCategory", viewCategory);
  b.action("switchValueChanged:", [this](View&) { switchValueChanged(); });
}

void BikeSwitchViewController::setupWithBikeType(int bikeType, std::string bikeName, std::string rarity,
                                                 std::string imageName, unsigned category,
                                                 std::vector<std::string> powers, bool isSwitchSelected,
                                                 std::function<void()> onSelected, std::function<void()> onUnselected) {
  bikeType_ = bikeType;
  bikeName_ = std::move(bikeName);
  rarity_ = std::move(rarity);
  imageName_ = std::move(imageName);
  category_ = category;
  powers_ = std::move(powers);
  isSwitchSelected_ = isSwitchSelected;
  onSelected_ = std::move(onSelected);
  onUnselected_ = std::move(onUnselected);
  setup();
}

void BikeSwitchViewController::setup() {
  if (labelFestType) labelFestType->setText(bikeName_);
  if (labelRarity) labelRarity->setText(rarity_);
  // An empty name sets a null image, which clears the picture of the bike this cell showed before.
  if (imageBike) imageBike->setImage(imageName_.empty() ? nullptr : Image::named(imageName_));
  setupAbilities();
  // The rating is added as a subview, so the previous one is taken out first; otherwise a reused
  // cell would stack one set of stars on another.
  if (viewCategory) {
    while (!viewCategory->subviews().empty()) viewCategory->subviews().back()->removeFromSuperview();
    WorldCupRatingViewController::createAndAddToView(*viewCategory, static_cast<int>(category_),
                                                     WorldCupRatingViewController::Centre, kStarImage);
  }
  if (switchSelected) switchSelected->setOn(isSwitchSelected_, false);
}

// Shows one row per power, up to the number of rows; further powers are not shown. With two
// powers, rows 0 and 1 are filled and centred as a pair, and rows 2 and 3 are hidden.
void BikeSwitchViewController::setupAbilities() {
  // A reused cell may have had its rows moved by the centring: each starts from its first place.
  if (originalFrames_.empty()) {
    // Recorded on the first fill, before any centring. A missing row still takes an entry, so that
    // indices match those of abilities.
    for (const auto& row : abilities) originalFrames_.push_back(row ? row->frame() : Rect{});
  } else {
    // A cell that showed one power has row 0 in the middle. Left there, it would give a wrong gap
    // when the next bike has two.
    for (std::size_t i = 0; i < abilities.size(); ++i) {
      if (abilities[i]) abilities[i]->setFrame(originalFrames_[i]);
    }
  }
  std::vector<View*> shown;
  for (std::size_t i = 0; i < abilities.size(); ++i) {
    if (!abilities[i]) continue;
    const bool has = i < powers_.size();
    abilities[i]->setHidden(!has);
    if (!has) continue;
    abilities[i]->setupWithName(powers_[i], FestResourcesFactory::imageNameForPowerName(powers_[i]));
    shown.push_back(abilities[i].get());
  }
  centralizeViewsHorizontally(shown);
}

// For example, three views 100 wide with a gap of 10 in a parent 400 wide: the total is 320, so x
// starts at 40 and the views land at 40, 150 and 260. Vertical positions and sizes are kept. All
// views are taken to share the first one's parent.
void BikeSwitchViewController::centralizeViewsHorizontally(const std::vector<View*>& views) {
  if (views.empty() || !views.front()->superview()) return;
  const double parentWidth = views.front()->superview()->bounds().width();
  if (views.size() == 1) {
    View& v = *views.front();
    v.setCenter({parentWidth / 2, v.center().y});
    return;
  }
  // Measured before any view is moved, because the loop below changes the frames it is read from.
  const double gap = views[1]->frame().minX() - views[0]->frame().maxX();
  double total = gap * static_cast<double>(views.size() - 1);
  for (View* v : views) total += v->frame().width();
  double x = (parentWidth - total) / 2;
  for (View* v : views) {
    const Rect f = v->frame();
    v->setFrame(Rect(x, f.minY(), f.width(), f.height()));
    x += f.width() + gap;
  }
}

// The live state is read from the switch itself; isSwitchSelected_ keeps the value given at setup.
void BikeSwitchViewController::switchValueChanged() {
  if (!switchSelected) return;
  if (switchSelected->isOn()) {
    if (onSelected_) onSelected_();
  } else if (onUnselected_) {
    onUnselected_();
  }
}

void BikeSwitchViewController::unselect() {
  if (switchSelected) switchSelected->setOn(false, true);
}

}  // namespace velkor
