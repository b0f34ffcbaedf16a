// The list of the player's usable gift cards over the shop, with each card's time left refreshed
// every second: one layout for a single card, another for two (the active card, used first, and
// the standby card). Closing plays the popup's animation and runs the dismiss block; the list
// never dismisses itself. Laid out in ui/GiftCardListViewController.json.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/foundation/Timer.hpp"
#include "screenbase/MultiPurposePopUpViewController.hpp"

namespace velkor {

class GiftCard;

class GiftCardListViewController : public MultiPurposePopUpViewController {
 public:
  GiftCardListViewController();
  GiftCardListViewController(std::vector<std::shared_ptr<GiftCard>> giftCards, std::function<void()> dismissBlock);
  ~GiftCardListViewController() override;

  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void cancel() override;

  void setup();
  void setupOneGiftCardInterface();
  void setupTwoGiftCardsInterface();
  void updateTimer() { setup(); }
  const std::vector<std::shared_ptr<GiftCard>>& giftCardsArray() const { return giftCards_; }

  std::shared_ptr<platform::ui::View> viewOneGiftCard;
  std::shared_ptr<platform::ui::ImageView> imgViewOneGiftCard;
  std::shared_ptr<platform::ui::Label> lblExpiresOneGiftCard;
  std::shared_ptr<platform::ui::View> viewTwoGiftCards;
  std::shared_ptr<platform::ui::ImageView> imgViewTwoGiftCardsActive;
  std::shared_ptr<platform::ui::Label> lblExpiresTwoGiftCardsActive;
  std::shared_ptr<platform::ui::ImageView> imgViewTwoGiftCardsStandby;
  std::shared_ptr<platform::ui::Label> lblExpiresTwoGiftCardsStandby;

 private:
  std::vector<std::shared_ptr<GiftCard>> giftCards_;
  std::shared_ptr<platform::Timer> timer_;
};

}  // namespace velkor
