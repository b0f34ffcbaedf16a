/*
 * Shows the friend's bike and time as a one-line sentence, sells the bike and runs the completion
 * once the popup has closed. viewDidLoad sets the texts and fonts before layoutMessage measures
 * them. buyBike shows the purchase view and waits for the shop; success leads to close(), failure
 * hides that view so the player can try again. Each step of a purchase is also sent as an
 * analytics event.
 */
#include "rankings/SPRankingBikeOfferViewController.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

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

// Registers the class by name before main code needs it, so the interface loader can create an
// owner with empty values and no completion.
const bool kRegistered = [] {
  platform::ui::InterfaceLoader::registerOwnerClass("SPRankingBikeOfferViewController", [] {
    return std::make_shared<SPRankingBikeOfferViewController>("", "", 0.0f, nullptr);
  });
  return true;
}();

std::string upper(std::string text) {
  // Works byte by byte, and the cast keeps negative char values out of toupper, where they would
  // be undefined.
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
  // Must start hidden, because buyBike takes a visible purchase view as a purchase under way.
  if (viewPurchase) viewPurchase->setHidden(true);
  if (labelMessagePartName) {
    labelMessagePartName->setText(MultiplayerUtils::adjustName(upper(friendName_)) + " MADE IT IN");
  }
  if (labelMessagePartTime) {
    char text[32];
    std::snprintf(text, sizeof text, "%.02fs", static_cast<double>(time_));
    labelMessagePartTime->setText(text);
  }
  if (labelMessagePartBike) labelMessagePartBike->setText(upper(bikeName));
  if (labelMessagePartName) {
    // The middle and end parts take only the name's point size and keep their own typeface, while
    // the time below takes the bike label's whole font.
    const double size = labelMessagePartName->font().pointSize();
    for (const auto& l : {labelMessagePartMiddle, labelMessagePartEnd}) {
      if (l) l->setFont(l->font().withSize(size));
    }
  }
  if (labelMessagePartTime && labelMessagePartBike) labelMessagePartTime->setFont(labelMessagePartBike->font());
  layoutMessage();
}

void SPRankingBikeOfferViewController::layoutMessage() {
  std::vector<platform::ui::Label*> parts;
  for (const auto& l : {labelMessagePartName, labelMessagePartTime, labelMessagePartMiddle, labelMessagePartBike,
                        labelMessagePartEnd}) {
    // Unbound and empty labels are left out, so they add no blank to the line.
    if (l && !l->text().empty()) parts.push_back(l.get());
  }
  if (!viewMessage || parts.empty()) return;
  // The sentence reads as one line of text: the parts' texts a blank apart (none before a part that
  // starts with a stop, as "!"), each label as wide as its text where it draws it (a few points in
  // from its sides), the line centred in the row. A sentence longer than the row (a long name) is
  // set smaller as a whole.
  struct Insets {
    double left, right;
  };
  auto insets = [](const platform::ui::Label& l) {
    const platform::ui::Rect b = l.bounds();
    // The side insets are the gaps between the label's bounds and the place where it draws its
    // text. They let the loop below position the text itself instead of the label's box.
    const platform::ui::Rect t = l.textRectForBounds(b);
    return Insets{t.minX() - b.minX(), b.maxX() - t.maxX()};
  };
  auto startsWithStop = [](const std::string& text) { return text.find_first_of("!?.,;:") == 0; };
  const double room = viewMessage->bounds().width();
  constexpr int kAttempts = 4;
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    // Measured anew on each attempt, since the blank shrinks with the font.
    const double blank = parts.front()->font().sizeOfText(" ").width;
    std::vector<double> texts;
    double line = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      // The huge width lets the label report its full text width instead of one fitted to its
      // present frame.
      texts.push_back(parts[i]->sizeThatFits({1e6, parts[i]->bounds().height()}).width);
      line += texts.back() + (i > 0 && !startsWithStop(parts[i]->text()) ? blank : 0);
    }
    // The last attempt places the line even if it is still too long; the negative start then
    // spreads the overflow evenly over both sides.
    if (line <= room || attempt == kAttempts) {
      // With a row of 300, texts of 100 and 60 and a blank of 5, the line is 165 wide. The texts
      // start at 67.5 and 172.5; with insets of 2, the first label's frame starts at 65.5 and is
      // 104 wide.
      double x = (room - line) / 2;
      for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0 && !startsWithStop(parts[i]->text())) x += blank;
        const Insets in = insets(*parts[i]);
        const platform::ui::Rect f = parts[i]->frame();
        parts[i]->setFrame({x - in.left, f.minY(), texts[i] + in.left + in.right, f.height()});
        x += texts[i];
      }
      return;
    }
    // A line of 400 in a row of 300 gives 0.735, so 20 points become 14.7. The extra 2 percent
    // leaves room for text widths that do not shrink exactly with the point size.
    const double scale = room / line * 0.98;
    for (auto* l : parts) l->setFont(l->font().withSize(l->font().pointSize() * scale));
  }
}

void SPRankingBikeOfferViewController::viewDidAppear(bool animated) {
  BaseViewController::viewDidAppear(animated);
  if (viewShadow) {
    // The shadow fades in from clear to 0.75 while the popup, on its own timing, swells to 1.1 and
    // settles at its normal size.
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
                    // Started from the completion block, so the settling begins only after the
                    // swelling has ended.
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
  // World 2, level 5 is sent as "2_5" beside the event's name, which ends with the bike's id.
  std::snprintf(world, sizeof world, "%d_%d", s.world(), s.level());
  GameAnalytics::sendEvent("[OFFERFRIENDBIKE] " + step + " - " + friendBike_,
                           {{"mundo_fase", platform::PlistValue(std::string(world))}});
}

void SPRankingBikeOfferViewController::buyBike() {
  // The visible purchase view serves as the busy mark, so a second tap sends neither another event
  // nor another request.
  if (closing_ || (viewPurchase && !viewPurchase->isHidden())) return;
  if (viewPurchase) viewPurchase->setHidden(false);
  sendEvent("03. Clicked Get It");
  // A weak pointer, so a pending purchase does not keep the popup alive; an answer that comes
  // after it is gone does nothing.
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
  // If the popup is already closing, this call returns at once and the completion does not run
  // twice.
  close();
}

void SPRankingBikeOfferViewController::handleOnShopTransactionFailed() {
  sendEvent("05. Purchased Cancelled");
  // Hiding the view also lets buyBike accept a new tap.
  if (viewPurchase) viewPurchase->setHidden(true);
}

void SPRankingBikeOfferViewController::close() {
  if (closing_) return;
  closing_ = true;
  if (viewPurchase) viewPurchase->setHidden(true);
  View& root = view();
  // Stops taps during the fade; the dismiss block turns them on again just before the controller
  // goes.
  root.setUserInteractionEnabled(false);
  // This strong reference keeps the controller alive until the fade has ended and the dismissal
  // has been requested.
  auto self = shared_from_this();
  auto completion = completion_;
  auto dismiss = [self, completion](bool) {
    self->view().setUserInteractionEnabled(true);
    self->dismissViewController(false, completion);
  };
  if (viewPopup) {
    auto popup = viewPopup;
    // The swell and shrink take 0.3 s with the delay, so they fit within the 0.4 s fade below.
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
  // The fade's end triggers the dismissal, so closing also works when viewPopup is not bound.
  View::animate(0.4, [rootView] { rootView->setAlpha(0); }, std::move(dismiss));
}

}  // namespace velkor
