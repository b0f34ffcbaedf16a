#include "shop/FRPromoSpecialOfferStampViewController.hpp"

#include "platform/ui/Label.hpp"
#include "platform/ui/View.hpp"

namespace velkor {

void FRPromoSpecialOfferStampViewController::addToViewController(platform::ui::ViewController&,
                                                                 platform::ui::View& view) {
  using platform::ui::Color;
  removeFromView();
  auto label = platform::ui::View::make<platform::ui::Label>();
  label->setFrame({view.bounds().width() - 130, 8, 120, 40});
  label->setFont(platform::ui::Font::game(18));
  label->setText("Special offer!");
  label->setTextColor(Color::white());
  label->setTextAlignment(platform::ui::TextAlignment::Center);
  label->setBackgroundColor(Color::rgba(0.8f, 0.1f, 0.1f));
  label->setCornerRadius(8);
  label->setUserInteractionEnabled(false);
  stamp_ = label;
  view.addSubview(stamp_);
}

void FRPromoSpecialOfferStampViewController::removeFromView() {
  if (!stamp_) return;
  stamp_->removeAllAnimations();
  stamp_->removeFromSuperview();
  stamp_.reset();
}

}  // namespace velkor
