// The popup that tells the player a gift card was just earned: its picture, its value and the time
// left, counting down every second while it shows. Dollar players read the value ("5 dollars" in
// green, "10 dollars" in red); others see the pictured simple or double card. The value and the
// remaining time are shown as text, never read as formats. Laid out in
// ui/GiftCardEarnViewController.json.
#pragma once

#include <functional>
#include <memory>

#include "platform/foundation/Timer.hpp"
#include "screenbase/MultiPurposePopUpViewController.hpp"

namespace velkor {

class GiftCard;

class GiftCardEarnViewController : public MultiPurposePopUpViewController {
 public:
  GiftCardEarnViewController();
  /// `success` runs from the confirm button, `failure` once the popup has closed; either may be empty.
  GiftCardEarnViewController(std::shared_ptr<GiftCard> giftCard, std::function<void()> success,
                             std::function<void()> failure);
  ~GiftCardEarnViewController() override;

  /// Presents the popup over `presenter` without animation, over its context.
  static std::shared_ptr<GiftCardEarnViewController> presentOver(platform::ui::ViewController& presenter,
                                                                  std::shared_ptr<GiftCard> giftCard,
                                                                  std::function<void()> success,
                                                                  std::function<void()> failure);

  /// The popup of a card just earned over a menu or the race screen: its button closes it
  /// (without animation) and presents the shop over `presenter`, animated.
  static std::shared_ptr<GiftCardEarnViewController> presentEarned(
      platform::ui::ViewController& presenter, std::shared_ptr<GiftCard> giftCard,
      std::function<platform::ui::ViewController::Ptr()> shopScreen, std::function<void()> failure = {});

  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void setupMessage();
  void updateTimer();

  const std::shared_ptr<GiftCard>& giftCard() const { return giftCard_; }
  bool isCounting() const { return timer_ != nullptr; }

  std::shared_ptr<platform::ui::Label> lblRemainingTime;
  std::shared_ptr<platform::ui::View> viewDollars;
  std::shared_ptr<platform::ui::Label> lblDollars;
  std::shared_ptr<platform::ui::View> viewSimpleGiftCard;
  std::shared_ptr<platform::ui::View> viewDoubleGiftCard;

 private:
  void stopTimer();
  std::shared_ptr<GiftCard> giftCard_;
  std::shared_ptr<platform::Timer> timer_;
};

}  // namespace velkor
