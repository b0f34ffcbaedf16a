/*
 * Fills the replay popup from its offer and turns each button into one way of closing. Watching
 * free closes at once with the replay handler, closing does so without it, and both purchases go
 * through buy(), which locks the popup until the shop answers. A completed purchase closes with
 * the replay handler, while a failed one unlocks the buttons for another choice. waiting_ blocks
 * input during a purchase, and closing_ keeps the final dismissal from starting twice.
 */
#include "rankings/RankingReplayPopupViewController.hpp"

#include <cctype>
#include <cstdio>

#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/InterfaceLoader.hpp"
#include "platform/ui/Label.hpp"
#include "progress/BikeCatalogue.hpp"
#include "rankings/SPRankingServices.hpp"
#include "rankings/SPRankingLabels.hpp"

namespace velkor {

namespace {

// Runs during static initialisation, so the interface loader can create the owner by its class
// name. Such an instance has an empty offer and no replay handler.
const bool kRegistered = [] {
  platform::ui::InterfaceLoader::registerOwnerClass("RankingReplayPopupViewController", [] {
    return std::make_shared<RankingReplayPopupViewController>(RankingReplayPopupViewController::Offer{}, nullptr);
  });
  return true;
}();

std::string upper(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF, which a plain char can hold for non-ASCII bytes.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

RankingReplayPopupViewController::RankingReplayPopupViewController(Offer offer, std::function<void()> watchReplay)
    : ViewController("RankingReplayPopupViewController"), offer_(std::move(offer)), watchReplayHandler_(std::move(watchReplay)) {
  (void)kRegistered;
  registerRankingInterfaceClasses();
}

SPRankingServices& RankingReplayPopupViewController::services() const {
  return services_ ? *services_ : SPRankingServices::shared();
}

void RankingReplayPopupViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("lblOpponentTime", lblOpponentTime);
  b.outlet("lblWatchFree", lblWatchFree);
  b.outlet("btnWatchFree", btnWatchFree);
  b.outlet("lblNoAdsPrice", lblNoAdsPrice);
  b.outlet("btnBuyNoAds", btnBuyNoAds);
  b.outlet("lblBuyBike", lblBuyBike);
  b.outlet("lblBikePrice", lblBikePrice);
  b.outlet("btnBuyBike", btnBuyBike);
  b.outlet("imgBike", imgBike);
  b.outlet("btnClose", btnClose);
  b.outlet("viewLoading", viewLoading);
  b.outlet("viewBikeButton", viewBikeButton);
  b.outlet("viewNoBikeButton", viewNoBikeButton);
  b.outlet("imgBG", imgBG);
  b.action("watchFree", [this](platform::ui::View&) { watchFree(); });
  b.action("buyNoAds", [this](platform::ui::View&) { buyNoAds(); });
  b.action("buyBike", [this](platform::ui::View&) { buyBike(); });
  b.action("close", [this](platform::ui::View&) { close(); });
}

void RankingReplayPopupViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  char text[256];
  // An opponent time of 12.5 gives "made 12.50s" after the name. snprintf cuts the text at 255
  // characters plus the terminator.
  std::snprintf(text, sizeof text, "%s made %.02fs", offer_.opponentName.c_str(), static_cast<double>(offer_.opponentTime));
  if (lblOpponentTime) lblOpponentTime->setText(text);
  if (lblWatchFree && btnWatchFree) {
    // Centres the label on the button and keeps its size: a button from x 100 to 200 puts a label
    // 60 wide at x 120. Both frames must be in the same parent's coordinates.
    const platform::ui::Rect b = btnWatchFree->frame();
    const platform::ui::Rect l = lblWatchFree->frame();
    lblWatchFree->setFrame({b.midX() - l.width() / 2, b.midY() - l.height() / 2, l.width(), l.height()});
  }
  if (lblNoAdsPrice) lblNoAdsPrice->setText(offer_.noAdsPrice.value_or(""));
  if (lblBikePrice) lblBikePrice->setText(offer_.bikePrice.value_or(""));
  if (lblBuyBike) lblBuyBike->setText("BUY " + upper(offer_.bikeName.value_or("")));
  if (imgBike && !offer_.bikeImage.empty()) {
    auto picture = platform::ui::Image::named(offer_.bikeImage);
    imgBike->setImage(picture);
    // The size check also keeps the divisions below from dividing by zero.
    if (picture && picture->size().width > 0 && picture->size().height > 0) {
      const platform::ui::Rect f = imgBike->frame();
      const platform::ui::Size p = picture->size();
      // The longer side of the picture takes the frame's length and the other follows in
      // proportion, with the top left corner fixed. In an 80 x 60 frame, a 200 x 100 picture gives
      // 80 x 40 and a 100 x 200 one gives 30 x 60.
      if (p.width > p.height) {
        imgBike->setFrame({f.minX(), f.minY(), f.width(), f.width() * p.height / p.width});
      } else {
        imgBike->setFrame({f.minX(), f.minY(), f.height() * p.width / p.height, f.height()});
      }
    }
  }
  if (viewLoading) viewLoading->setHidden(true);
  // The bike's name alone decides whether the bike part shows; a missing price just leaves its
  // label empty.
  if (!offer_.bikeName) hideBuyBikeButton();
}

void RankingReplayPopupViewController::hideBuyBikeButton() {
  if (viewBikeButton) viewBikeButton->setHidden(true);
  if (viewNoBikeButton && viewNoBikeButton->superview()) {
    // The remaining buttons move to the middle of their parent. The parent's bounds are used
    // because a child's frame is measured in them.
    const platform::ui::Rect outer = viewNoBikeButton->superview()->bounds();
    const platform::ui::Rect f = viewNoBikeButton->frame();
    viewNoBikeButton->setFrame({(outer.width() - f.width()) / 2, (outer.height() - f.height()) / 2, f.width(), f.height()});
  }
  if (imgBG && imgBG->superview()) {
    const platform::ui::Rect f = imgBG->frame();
    imgBG->setFrame({f.minX(), f.minY(), f.width(), imgBG->superview()->bounds().height()});
  }
}

void RankingReplayPopupViewController::watchFree() {
  if (waiting_) return;
  closeWithCompletion(watchReplayHandler_);
}

void RankingReplayPopupViewController::close() {
  if (waiting_) return;
  closeWithCompletion(nullptr);
}

void RankingReplayPopupViewController::buyNoAds() {
  // The product id is the edition's prefix followed by "noAds", so each edition asks for the
  // product under its own prefix.
  buy(std::string(BikeCatalogue::editionPrefix(services().paidEdition())) + "noAds");
}

void RankingReplayPopupViewController::buyBike() {
  if (offer_.bikeID.empty()) return;
  buy(offer_.bikeID);
}

void RankingReplayPopupViewController::buy(const std::string& productId) {
  if (waiting_) return;
  // The lock comes before the request, so an answer given inside buyProduct finds waiting_ set and
  // its unlocking is not overwritten.
  prepareToProcess();
  // The weak pointer keeps a pending purchase from holding the popup alive; if the popup is gone,
  // the answer is dropped here. shared_from_this needs the popup to be owned by a shared_ptr.
  std::weak_ptr<RankingReplayPopupViewController> self =
      std::static_pointer_cast<RankingReplayPopupViewController>(shared_from_this());
  services().buyProduct(productId, kPurchaseSource, [self](bool completed) {
    auto p = self.lock();
    if (!p) return;
    if (completed) {
      p->handleOnShopTransactionCompleted();
    } else {
      p->handleOnShopTransactionFailed();
    }
  });
}

void RankingReplayPopupViewController::setButtonsEnabled(bool enabled) {
  for (const auto& b : {btnWatchFree, btnBuyNoAds, btnBuyBike, btnClose}) {
    if (b) b->setEnabled(enabled);
  }
}

void RankingReplayPopupViewController::prepareToProcess() {
  waiting_ = true;
  setButtonsEnabled(false);
  if (viewLoading) viewLoading->setHidden(false);
}

void RankingReplayPopupViewController::handleOnShopTransactionCompleted() {
  waiting_ = false;
  // The buttons stay disabled, as the popup is now closing.
  closeWithCompletion(watchReplayHandler_);
}

void RankingReplayPopupViewController::handleOnShopTransactionFailed() {
  waiting_ = false;
  setButtonsEnabled(true);
  if (viewLoading) viewLoading->setHidden(true);
}

void RankingReplayPopupViewController::closeWithCompletion(std::function<void()> completion) {
  // A controller shown on top is dismissed first, then this method runs again with the same
  // completion. closing_ is not yet set at this point, or the second pass would return early.
  if (presentedViewController()) {
    auto self = shared_from_this();
    presentedViewController()->dismissViewController(false, [self, completion] {
      std::static_pointer_cast<RankingReplayPopupViewController>(self)->closeWithCompletion(completion);
    });
    return;
  }
  if (closing_) return;
  closing_ = true;
  // The services are captured by bare pointer and must outlive the dismissal. The race animation
  // starts on every way out, before the completion, which is null after a plain close.
  SPRankingServices* services = &this->services();
  dismissViewController(false, [services, completion] {
    services->startRaceAnimation();
    if (completion) completion();
  });
}

}  // namespace velkor
