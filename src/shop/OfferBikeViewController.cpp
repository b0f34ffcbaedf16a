#include "shop/OfferBikeViewController.hpp"

#include "config/GameAnalytics.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "progress/BikeCatalogue.hpp"
#include "shop/OfferBikeDelegate.hpp"

namespace velkor {
namespace {

using platform::ui::Color;
using platform::ui::View;

constexpr double kWidth = 300;
constexpr double kHeight = 64;

std::shared_ptr<platform::ui::Image> stretchedButtonFace(const std::string& name) {
  auto image = platform::ui::Image::named(name);
  return image ? image->resizable({12, 12, 12, 12}) : nullptr;
}

}  // namespace

OfferBikeViewController::OfferBikeViewController(Purchase purchase) : purchase_(std::move(purchase)) {
  if (!purchase_) purchase_ = [](const std::string&, std::function<void(bool)> done) { done(false); };
}

void OfferBikeViewController::addOfferToView(View& host, const std::string& bikeToOfferId, OfferBikeDelegate* delegate) {
  delegate_ = delegate;
  bikeToOfferId_ = bikeToOfferId;
  const bool paid = paidEdition_;
  banner_ = View::make();
  banner_->setBounds({0, 0, kWidth, kHeight});
  banner_->setBackgroundColor(Color::rgba(1, 0.93f, 0.75f, 0.95f));
  banner_->setCornerRadius(8);
  banner_->setBorderWidth(2);
  banner_->setBorderColor(Color::rgba(133 / 255.0f, 60 / 255.0f, 9 / 255.0f));
  lblTitle = View::make<platform::ui::Label>();
  lblTitle->setFrame({10, 6, 190, 24});
  lblTitle->setFont(platform::ui::Font::game(18));
  lblTitle->setTextColor(Color::rgba(133 / 255.0f, 60 / 255.0f, 9 / 255.0f));
  lblTitle->setText("Stuck? Try this bike!");
  lblBikeName = View::make<platform::ui::Label>();
  lblBikeName->setFrame({10, 32, 190, 24});
  lblBikeName->setFont(platform::ui::Font::game(16));
  lblBikeName->setTextColor(Color::black());
  lblBikeName->setText(BikeCatalogue::bikeNameBasedOnId(bikeToOfferId, paid));
  // The game's own drawn buttons and font, as on every other screen.
  btnGetIt = View::make<platform::ui::Button>();
  btnGetIt->setFrame({198, 14, 72, 36});
  btnGetIt->setTitle("Get it!");
  btnGetIt->titleLabel().setFont(platform::ui::Font::game(14));
  btnGetIt->titleLabel().setOutlineColor(Color::rgba(58 / 255.0f, 28 / 255.0f, 0));
  btnGetIt->titleLabel().setOutlineWidth(1.2);
  btnGetIt->setTitleColor(Color::white());
  btnGetIt->setBackgroundImage(stretchedButtonFace("ui_button"));
  btnGetIt->setBackgroundImage(stretchedButtonFace("ui_button_pressed"), platform::ui::ControlStateHighlighted);
  auto closeButton = View::make<platform::ui::Button>();
  closeButton->setFrame({274, 4, 22, 22});
  closeButton->setBackgroundImage(platform::ui::Image::named("ui_button_close"));
  closeButton->setBackgroundImage(platform::ui::Image::named("ui_button_close_pressed"),
                                  platform::ui::ControlStateHighlighted);
  std::weak_ptr<OfferBikeViewController> self = weak_from_this();
  btnGetIt->addTarget([self](platform::ui::Control&) { if (auto s = self.lock()) s->buy(); },
                      platform::ui::ControlEventTouchUpInside);
  closeButton->addTarget([self](platform::ui::Control&) { if (auto s = self.lock()) s->close(); },
                         platform::ui::ControlEventTouchUpInside);
  for (const auto& v : std::initializer_list<View::Ptr>{lblTitle, lblBikeName, btnGetIt, closeButton}) {
    banner_->addSubview(v);
  }
  const double x = host.bounds().width() / 2;
  banner_->setCenter({x, -kHeight / 2});
  banner_->setUserInteractionEnabled(false);
  host.addSubview(banner_);
  sendEvent("01. Impression");
  auto banner = banner_;
  View::animate(
      0.25, [banner, x] { banner->setCenter({x, kHeight / 2}); },
      [banner](bool) { banner->setUserInteractionEnabled(true); });
}

void OfferBikeViewController::removeOfferAnimated(bool animated) {
  if (!banner_) return;
  auto banner = std::move(banner_);
  if (!animated || !banner->superview()) {
    banner->removeFromSuperview();
    return;
  }
  sendEvent("02. Closed Offer");
  banner->setUserInteractionEnabled(false);
  View::animate(1.0, [banner] { banner->setAlpha(0); }, [banner](bool) { banner->removeFromSuperview(); });
}

void OfferBikeViewController::buy() {
  if (!banner_) return;
  banner_->setUserInteractionEnabled(false);
  lblTitle->setText("Processing");
  btnGetIt->setEnabled(false);
  if (delegate_) delegate_->startedShopTransfer();
  sendEvent("03. Clicked Get It");
  std::weak_ptr<OfferBikeViewController> self = weak_from_this();
  purchase_(bikeToOfferId_, [self](bool bought) {
    auto s = self.lock();
    if (!s) return;
    if (bought) {
      s->sendEvent("04. Finished Purchased");
      if (s->delegate_) s->delegate_->finishedShopTransferWithSucess();
      return;
    }
    s->sendEvent("05. Purchased Cancelled");
    OfferBikeDelegate* delegate = s->delegate_;
    s->removeOfferAnimated(false);
    if (delegate) delegate->finishedShopTransferWithError();
  });
}

void OfferBikeViewController::sendEvent(const std::string& step) const {
  GameAnalytics::sendEvent("[OFFERBIKE] " + step + " - " + bikeToOfferId_,
                           {{"mundo_fase", platform::PlistValue(std::to_string(world_) + "_" + std::to_string(level_))}});
}

}  // namespace velkor
