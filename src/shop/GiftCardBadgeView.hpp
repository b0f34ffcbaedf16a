// The gift-card badge of the world menu and the level list: the first usable card's picture, the
// second one behind it, and the count; hidden while no card can be used. A tap opens the shop.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/InterfaceOwner.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ViewController.hpp"

namespace velkor {

class GiftCard;
class GiftCardStorage;

class GiftCardBadgeView : public platform::ui::View, public platform::ui::InterfaceOwner {
 public:
  /// The badge of the interface file named after the class, bound to the three and set up.
  static std::shared_ptr<GiftCardBadgeView> initWithGiftCardStorage(GiftCardStorage* storage,
                                                                    platform::ui::ViewController* parent);

  /// A menu's badge: made once there is a storage, centred at the long side's share the device
  /// gives (0.85 tablets, 0.8 four-inch phones, 0.785 others) and at `centreY`, then refreshed.
  static void setupOn(std::shared_ptr<GiftCardBadgeView>& badge, GiftCardStorage* storage,
                      platform::ui::ViewController& screen, double centreY);
  /// Asks the storage for a card a menu earns on showing (level 0, world 0), and once more when
  /// one came; the card earned last, or none.
  static std::shared_ptr<GiftCard> generatePending(GiftCardStorage* storage, const std::vector<int>& ownedBikes);

  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  /// Refreshes the badge from the storage.
  void setup();
  /// The parent screen presents the shop, without animation.
  void checkGifts();
  /// The shop screen a tap presents; none until the shop's screen exists.
  void setShopScreen(std::function<platform::ui::ViewController::Ptr()> shopScreen) { shopScreen_ = std::move(shopScreen); }

  std::shared_ptr<platform::ui::Button> btnGiftCard;
  std::shared_ptr<platform::ui::ImageView> imgViewBackgroundCard;
  std::shared_ptr<platform::ui::Label> lblGiftCount;

 private:
  GiftCardStorage* storage_ = nullptr;
  platform::ui::ViewController* parent_ = nullptr;
  std::function<platform::ui::ViewController::Ptr()> shopScreen_;
};

}  // namespace velkor
