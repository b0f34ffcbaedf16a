/*
 * Builds an ability row whose contents come from an interface file and keeps those contents as
 * large as the row. make loads and attaches them, layoutSubviews resizes them, and setupWithName
 * fills the bound icon and label.
 */
#include "fest/hub/FestBikeDetailsAbilityView.hpp"

#include "platform/ui/Image.hpp"
#include "platform/ui/InterfaceLoader.hpp"

namespace velkor {

using namespace platform::ui;

std::shared_ptr<FestBikeDetailsAbilityView> FestBikeDetailsAbilityView::make() {
  auto row = View::make<FestBikeDetailsAbilityView>();
  // The row is passed in as the owner of the interface, so its own outlets are the ones to be
  // bound.
  row->contents_ = InterfaceLoader::load(kInterfaceFile, row.get());
  // The row starts at the size of the loaded contents; a holder may resize it later.
  row->setFrame(Rect(Point{0, 0}, row->contents_->bounds().size));
  row->addSubview(row->contents_);
  return row;
}

void FestBikeDetailsAbilityView::bindInterface(InterfaceBindings& b) {
  b.outlet("abilityImage", abilityImage);
  b.outlet("abilityName", abilityName);
}

void FestBikeDetailsAbilityView::layoutSubviews() {
  View::layoutSubviews();
  // The row is placed by the file that holds it; its contents fill whatever size it is given.
  if (contents_) contents_->setFrame(Rect(Point{0, 0}, bounds().size));
}

void FestBikeDetailsAbilityView::setupWithName(const std::string& name, const std::string& imageName) {
  if (abilityName) abilityName->setText(name);
  if (abilityImage) abilityImage->setImage(imageName.empty() ? nullptr : Image::named(imageName));
}

}  // namespace velkor
