/*
 * Shows how far a bike is from complete, with one card per part kind beside its stars, rarity and
 * abilities. viewDidLoad gathers the connected containers and calls fill, which builds the screen
 * from values_. The cards and missingParts read the same parts map under the same rule, so the
 * greyed cards and the missing count agree. The factory is optional: without it the stars get no
 * image, the abilities count as none and the rarity label is left alone.
 */
#include "fest/screens/UncompleteFestBikeViewController.hpp"

#include <algorithm>
#include <cctype>

#include "common/UIViewExpanded.hpp"
#include "common/UIViewPositioning.hpp"
#include "fest/FestPart.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/hub/FestColors.hpp"
#include "fest/screens/FestTournamentScreens.hpp"
#include "platform/ui/Image.hpp"

namespace velkor {

using namespace platform::ui;

namespace {
std::string upper(std::string text) {
  // std::toupper is undefined for negative values, which a plain char may hold, hence the unsigned
  // char parameter. The change goes byte by byte, so it suits single-byte letters.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// An empty name means no picture and skips the lookup.
std::shared_ptr<Image> imageOrNone(const std::string& name) { return name.empty() ? nullptr : Image::named(name); }
}  // namespace

UncompleteFestBikePartCardViewController::UncompleteFestBikePartCardViewController(std::shared_ptr<FestPart> part,
                                                                                   std::uint64_t quantity,
                                                                                   std::int32_t category)
    : part_(std::move(part)), quantity_(quantity), category_(category) {
  registerFestScreens();
}

void UncompleteFestBikePartCardViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("imagePart", imagePart);
  b.outlet("imageBalloon", imageBalloon);
  b.outlet("labelQuantity", labelQuantity);
  b.outlet("labelName", labelName);
}

void UncompleteFestBikePartCardViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  const std::string kind = part_ ? part_->type() : "";
  if (imagePart) {
    imagePart->setImage(part_ ? imageOrNone(part_->imageName()) : nullptr);
    if (quantity_ > 0) {
      imagePart->setAlpha(1.0);
    } else {
      // Reads back the image set just above, so the order matters: the grey copy replaces the
      // coloured one, and the lower alpha marks the part as not held.
      imagePart->setImage(UIImageShadow::convertImageToGrayScale(imagePart->image()));
      imagePart->setAlpha(kMissingAlpha);
    }
  }
  if (imageBalloon) imageBalloon->setImage(Image::named(quantity_ > 0 ? "number_parts.png" : "number_parts_zero.png"));
  if (labelName) {
    // Tested after the image is set. The kind's name only stands in for a missing picture and is
    // hidden when there is one.
    const bool pictured = imagePart && imagePart->image();
    labelName->setText(kind);
    labelName->setHidden(pictured);
  }
  if (labelQuantity) labelQuantity->setText(std::to_string(quantity_));
}

// The order matters: fill gives the first connected container "front", the second "back" and so
// on. The strings are also the keys looked up in values_.parts.
const std::array<std::string, 4>& UncompleteFestBikeViewController::partKinds() {
  static const std::array<std::string, 4> kinds{"front", "back", "helmet", "suit"};
  return kinds;
}

UncompleteFestBikeViewController::UncompleteFestBikeViewController(UncompleteBikeValues values)
    : values_(std::move(values)) {
  registerFestScreens();
}

void UncompleteFestBikeViewController::bindInterface(InterfaceBindings& b) {
  for (std::size_t i = 0; i < partViewOutlets_.size(); ++i) b.outlet("partView" + std::to_string(i + 1), partViewOutlets_[i]);
  b.outlet("labelBikeName", labelBikeName);
  b.outlet("labelMissingParts", labelMissingParts);
  b.outlet("lblRarityName", lblRarityName);
  b.outlet("labelAbility", labelAbility);
  b.outlet("labelNoAbilities", labelNoAbilities);
  for (std::size_t i = 0; i < stars.size(); ++i) b.outlet("star" + std::to_string(i + 1), stars[i]);
  for (std::size_t i = 0; i < imageViewAbilities.size(); ++i) {
    b.outlet("imageViewAbility" + std::to_string(i + 1), imageViewAbilities[i]);
    b.outlet("labelAbility" + std::to_string(i + 1), labelAbilities[i]);
  }
  b.outlet("viewWithAbilitie", viewWithAbilitie);
  b.outlet("viewWithCategory", viewWithCategory);
}

void UncompleteFestBikeViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  partViews.clear();
  // Only connected containers are kept, so fill can dereference every entry without a check.
  for (const auto& v : partViewOutlets_) {
    if (v) partViews.push_back(v);
  }
  fill();
}

std::string UncompleteFestBikeViewController::description() const { return upper(values_.bikeName) + " PARTS"; }

// A kind counts as missing when it is absent from the map or its count is below 1. With front 2,
// back 0 and suit 1, back and helmet are missing, so the result is 2.
int UncompleteFestBikeViewController::missingParts() const {
  int missing = 0;
  for (const auto& kind : partKinds()) {
    const auto found = values_.parts.find(kind);
    if (found == values_.parts.end() || found->second < 1) ++missing;
  }
  return missing;
}

void UncompleteFestBikeViewController::fill() {
  // Takes the views of an earlier fill out of their containers first, since clearing cards_ alone
  // would leave them on screen. A view that was never loaded is skipped, because asking for it
  // would load it.
  for (const auto& card : cards_) {
    if (card->isViewLoaded()) card->view().removeFromSuperview();
  }
  cards_.clear();
  // The same index reads partKinds(), so kMaxCards must not exceed its four entries.
  for (std::size_t i = 0; i < partViews.size() && i < kMaxCards; ++i) {
    const std::string& kind = partKinds()[i];
    const auto found = values_.parts.find(kind);
    // A count below zero could only be a broken reply; it reads as none held.
    const std::uint64_t count = found == values_.parts.end() || found->second < 0 ? 0 : static_cast<std::uint64_t>(found->second);
    auto card = std::make_shared<UncompleteFestBikePartCardViewController>(
        FestPart::initWithPartId(std::nullopt, kind, values_.bikeType), count, values_.category);
    View& container = *partViews[i];
    View& cardView = card->view();
    // Starts at the container's size, and the flexible mask keeps the card filling it when the
    // container is resized.
    cardView.setFrame(container.bounds());
    cardView.setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
    container.addSubview(card->viewPointer());
    // cards_ keeps the controllers alive; the container was given only the view.
    cards_.push_back(std::move(card));
  }

  const FestResourcesFactory* f = values_.factory;
  const auto star = f ? imageOrNone(f->starImageNameForBike(values_.bikeType)) : nullptr;
  for (std::size_t k = 0; k < stars.size(); ++k) {
    if (!stars[k]) continue;
    stars[k]->setImage(star);
    // k counts from 0 and the category from 1: category 3 shows the stars at 0, 1 and 2 and hides
    // the later ones.
    stars[k]->setHidden(static_cast<int>(k + 1) > values_.category);
  }

  const int missing = missingParts();
  if (labelMissingParts) {
    // 1 reads "1 part missing to complete" and 2 reads "2 parts missing to complete".
    labelMissingParts->setText(std::to_string(missing) + (missing < 2 ? " part" : " parts") + " missing to complete");
  }
  if (labelBikeName) labelBikeName->setText(upper(values_.bikeName));

  const std::vector<std::string> powers = f ? f->powerNamesForBikeType(values_.bikeType) : std::vector<std::string>{};
  for (std::size_t i = 0; i < imageViewAbilities.size(); ++i) {
    auto& image = imageViewAbilities[i];
    auto& label = labelAbilities[i];
    if (i < powers.size()) {
      if (image) image->setImage(imageOrNone(FestResourcesFactory::imageNameForPowerName(powers[i])));
      if (label) label->setText(upper(powers[i]));
    } else {
      // An unused slot is removed and not just hidden, so that it is no longer a subview when
      // viewWithAbilitie is fitted below. A later fill would not put it back.
      if (image) {
        image->setHidden(true);
        image->removeFromSuperview();
      }
      if (label) label->removeFromSuperview();
    }
  }
  if (labelAbility) labelAbility->setText(powers.size() < 2 ? "Ability" : "Abilities");
  if (!powers.empty() && labelNoAbilities) {
    labelNoAbilities->setHidden(true);
    labelNoAbilities->removeFromSuperview();
  }
  // Must come after the unused slots and the no-abilities label are gone, because the size follows
  // the subviews that remain.
  if (viewWithAbilitie) UIViewExpanded::resizeToFitSubviews(*viewWithAbilitie);

  // Name and colour both come from the factory, so without one the label keeps what the interface
  // gave it.
  if (lblRarityName && f) {
    lblRarityName->setText(upper(f->rarityNameForBikeType(values_.bikeType)));
    lblRarityName->setTextColor(festColor(f->rarityColorForBikeType(values_.bikeType)));
  }
}

}  // namespace velkor
