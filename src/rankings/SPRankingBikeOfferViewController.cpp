#include "rankings/SPRankingBikeOfferViewController.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "config/GameAnalytics.hpp"
#include "multiplayer/data/MultiplayerUtils.hpp"
#include "platform/ui/Animator.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/InterfaceLoader.hpp"
#include "platform/ui/Label.hpp"
#include "progress/BikeCatalogue.hpp"
#include "rankings/SPRankingServices.hpp"
#include "rankings/SPRankingLabels.hpp"

namespace velkor {

namespace {

using platform::ui::AffineTransform;
using platform::ui::View;

const bool kRegistered = [] {
  platform::ui::InterfaceLoader::registerOwnerClass("SPRankingBikeOfferViewController", [] {
    return std::make_shared<SPRankingBikeOfferViewController>("", "", 0.0f, nullptr);
  });
  return true;
}();

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

SPRankingBikeOfferViewController::SPRankingBikeOfferViewController(std::string friendName, std::string friendBike,
                                                                   float time, std::function<void()> completion)
    : BaseViewController("SPRankingBikeOfferViewController"),
      friendName_(std::move(friendName)),
      friendBike_(std::move(friendBike)),
      time_(time),
      completion_(std::move(completion)) {
  (void)kRegistered;
  registerRankingInterfaceClasses();
}

SPRankingServices& SPRankingBikeOfferViewController::services() const {
  return services_ ? *services_ : SPRankingServices::shared();
}

void SPRankingBikeOfferViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("viewPopup", viewPopup);
  b.outlet("viewShadow", viewShadow);
  b.outlet("viewPurchase", viewPurchase);
  b.outlet("viewMessage", viewMessage);
  b.outlet("imageBike", imageBike);
  b.outlet("labelTitle", labelTitle);
  b.outlet("labelMessagePartName", labelMessagePartName);
  b.outlet("labelMessagePartTime", labelMessagePartTime);
  b.outlet("labelMessagePartMiddle", labelMessagePartMiddle);
  b.outlet("labelMessagePartBike", labelMessagePartBike);
  b.outlet("labelMessagePartEnd", labelMessagePartEnd);
  b.action("buyBike:", [this](View&) { buyBike(); });
  b.action("close:", [this](View&) { close(); });
}

void SPRankingBikeOfferViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  const bool paid = services().paidEdition();
  const std::string bikeName = BikeCatalogue::bikeNameBasedOnId(friendBike_, paid);
  if (labelTitle) labelTitle->setText(bikeName);
  if (imageBike) imageBike->setImage(platform::ui::Image::named(BikeCatalogue::bikeImageNameBasedOnId(friendBike_, paid)));
  if (viewPurchase) viewPurchase->setHidden(true);
  if (labelMessagePartName) {
    labelMessagePartName->setText(MultiplayerUtils::adjustName(upper(friendName_)) + " MADE IT IN");
    // A long name shrinks rather than leaving its label.
    labelMessagePartName->setAdjustsFontSizeToFitWidth(true);
    const platform::ui::Rect f = labelMessagePartName->frame();
    const double needed = std::min(f.width(), labelMessagePartName->sizeThatFits({1e6, f.height()}).width);
    labelMessagePartName->setFrame({f.maxX() - needed, f.minY(), needed, f.height()});
  }
  if (labelMessagePartTime) {
    char text[32];
    std::snprintf(text, sizeof text, "%.02fs", static_cast<double>(time_));
    labelMessagePartTime->setText(text);
  }
  if (labelMessagePartBike) {
    labelMessagePartBike->setText(upper(bikeName));
    const platform::ui::Rect f = labelMessagePartBike->frame();
    const double needed = std::min(f.width(), 1.1 * labelMessagePartBike->sizeThatFits({1e6, f.height()}).width);
    labelMessagePartBike->setFrame({f.minX(), f.minY(), needed, f.height()});
    if (viewMessage && labelMessagePartName) {
      // The span from the name's left edge to the bike's right edge stays where the file centred it.
      const double before = (labelMessagePartName->frame().minX() + f.maxX()) / 2;
      const double after = (labelMessagePartName->frame().minX() + f.minX() + needed) / 2;
      const platform::ui::Rect m = viewMessage->frame();
      viewMessage->setFrame({m.minX() - (after - before), m.minY(), m.width(), m.height()});
    }
  }
  if (labelMessagePartName) {
    const double size = labelMessagePartName->font().pointSize();
    for (const auto& l : {labelMessagePartMiddle, labelMessagePartEnd}) {
      if (l) l->setFont(l->font().withSize(size));
    }
  }
  if (labelMessagePartTime && labelMessagePartBike) labelMessagePartTime->setFont(labelMessagePartBike->font());
}

void SPRankingBikeOfferViewController::viewDidAppear(bool animated) {
  BaseViewController::viewDidAppear(animated);
  if (viewShadow) {
    viewShadow->setAlpha(0);
    auto shadow = viewShadow;
    View::animate(0.4, [shadow] { shadow->setAlpha(0.75); });
  }
  if (viewPopup) {
    auto popup = viewPopup;
    View::animate(0.1, 0.1, platform::ui::AnimationOptionCurveEaseOut,
                  [popup] {
                    popup->setAlpha(0.5);
                    popup->setTransform(AffineTransform::scale(1.1, 1.1));
                  },
                  [popup](bool) {
                    View::animate(0.1, 0, platform::ui::AnimationOptionCurveEaseIn, [popup] {
                      popup->setAlpha(1.0);
                      popup->setTransform(AffineTransform::scale(1.0, 1.0));
                    });
                  });
  }
}

void SPRankingBikeOfferViewController::sendEvent(const std::string& step) {
  SPRankingServices& s = services();
  char world[32];
  std::snprintf(world, sizeof world, "%d_%d", s.world(), s.level());
  GameAnalytics::sendEvent("[OFFERFRIENDBIKE] " + step + " - " + friendBike_,
                           {{"mundo_fase", platform::PlistValue(std::string(world))}});
}

void SPRankingBikeOfferViewController::buyBike() {
  if (closing_ || (viewPurchase && !viewPurchase->isHidden())) return;
  if (viewPurchase) viewPurchase->setHidden(false);
  sendEvent("03. Clicked Get It");
  std::weak_ptr<SPRankingBikeOfferViewController> self =
      std::static_pointer_cast<SPRankingBikeOfferViewController>(shared_from_this());
  services().buyProduct(friendBike_, kPurchaseSource, [self](bool completed) {
    auto p = self.lock();
    if (!p) return;
    if (completed) {
      p->handleOnShopTransactionCompleted();
    } else {
      p->handleOnShopTransactionFailed();
    }
  });
}

void SPRankingBikeOfferViewController::handleOnShopTransactionCompleted() {
  sendEvent("04. Finished Purchased");
  close();
}

void SPRankingBikeOfferViewController::handleOnShopTransactionFailed() {
  sendEvent("05. Purchased Cancelled");
  if (viewPurchase) viewPurchase->setHidden(true);
}

void SPRankingBikeOfferViewController::close() {
  if (closing_) return;
  closing_ = true;
  if (viewPurchase) viewPurchase->setHidden(true);
  View& root = view();
  root.setUserInteractionEnabled(false);
  auto self = shared_from_this();
  auto completion = completion_;
  auto dismiss = [self, completion](bool) {
    self->view().setUserInteractionEnabled(true);
    self->dismissViewController(false, completion);
  };
  if (viewPopup) {
    auto popup = viewPopup;
    View::animate(0.1, 0.1, platform::ui::AnimationOptionCurveEaseOut,
                  [popup] {
                    popup->setAlpha(0.5);
                    popup->setTransform(AffineTransform::scale(1.1, 1.1));
                  },
                  [popup](bool) {
                    View::animate(0.1, 0, platform::ui::AnimationOptionCurveEaseIn, [popup] {
                      popup->setAlpha(0);
                      popup->setTransform(AffineTransform::scale(0.8, 0.8));
                    });
                  });
  }
  auto rootView = std::static_pointer_cast<View>(root.shared_from_this());
  View::animate(0.4, [rootView] { rootView->setAlpha(0); }, std::move(dismiss));
}

}  // namespace velkor
