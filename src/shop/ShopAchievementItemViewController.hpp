// The card of a bike earned by completing an achievement group that can also be bought: the
// group's achievements with check marks (up to five rows), or a locked face that says how many
// more bikes must be won first; the price, a promotion discount and a gift-card button; the equip
// switch once the bike is owned; and on the Girl bike's card two like buttons.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Switch.hpp"
#include "shop/ShopCard.hpp"
#include "shop/ShopDefaultCardProtocol.hpp"

namespace velkor {

class AchievementGroup;
class AchievementsManager;
class MenuLinks;
class BuyWithGiftCardButtonView;
class FRPromoDiscountStampViewController;
class GiftCard;

class ShopAchievementItemViewController : public ShopCard, public ShopDefaultCardProtocol {
 public:
  static constexpr int kRows = 5;
  static constexpr double kLikeRefreshDelay = 3.0;

  ShopAchievementItemViewController() : ShopCard("ShopAchievementItemViewController") {}
  /// A new card with its view loaded.
  static std::shared_ptr<ShopAchievementItemViewController> loadShopItem();
  void setAchievementGroup(std::string groupId, std::string mainTitle, std::shared_ptr<platform::ui::Image> image,
                           std::shared_ptr<platform::ui::Image> imageInactive, ShopViewController* delegate,
                           bool canUnlock);
  /// The same with the pictures' resource names: each picture is read when the card first shows
  /// it, so the face a card never shows (most cards show only one of the two) is never decoded.
  void setAchievementGroup(std::string groupId, std::string mainTitle, std::string imageName,
                           std::string imageInactiveName, ShopViewController* delegate, bool canUnlock);

  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  std::string cardName() const override { return strMainTitle; }

  void update(bool bought, bool use, int bikesBought, const std::map<std::string, std::string>& bikesBoughtByGroup,
              const std::optional<std::string>& price) override;
  void updateScreenInformation(bool active, AchievementGroup& group);
  void updateAchievementText(const std::string& text, bool completed, int index);
  void hideAchievement(int index);
  void setImageOfShop(const std::shared_ptr<platform::ui::Image>& image);
  void updateLockedText();
  /// The bikes still to be won before this one is revealed; −1 when the group cannot be read.
  int numberOfBikesToUnlock();
  void updateLikeFacebookButtons();
  void updateAfterPressedLike();

  void setDiscountWithNewPrice(const std::string& newPrice, const std::string& oldPrice,
                               const std::string& discountStampText) override;
  void clearDiscount() override;
  void updateItemWithGiftCard(std::shared_ptr<GiftCard> card, const std::string& regularPrice,
                              const std::string& discountedPrice, const std::string& productId);
  std::string getProductIdToBuy(const std::string& productId) const;
  void pressedUnlock();
  void toggleSwitch();
  void goToFacebookVelkorPage();
  void goToFacebookDVXPage();

  /// The achievements the card reads; none: the application's.
  void setAchievements(AchievementsManager* achievements) { achievements_ = achievements; }
  /// What the like buttons open; none: the links' neutral answers (nothing opens).
  void setLinks(MenuLinks* links) { links_ = links; }

  std::string achievementGroupId, strMainTitle;
  std::shared_ptr<platform::ui::Image> imgShop, imgShopLocked;
  std::string imgShopName, imgShopLockedName;
  bool canUnlock = false;
  bool isAchievementUnlocked = false;
  std::map<std::string, std::string> dictionaryOfBikesBoughtBasedOnAchievementGroup;
  std::shared_ptr<FRPromoDiscountStampViewController> stampWithDiscountController;
  std::shared_ptr<GiftCard> giftCard;
  std::shared_ptr<BuyWithGiftCardButtonView> viewButtonGiftCard;

  std::shared_ptr<platform::ui::Label> shopTitle, lblBuyFor, lblPrice, lblLockedText, lblLockedTextLine2,
      lblLockedTextLine3, lblLockedTextLine4;
  std::shared_ptr<platform::ui::ImageView> shopImage, imgDiscountLine, imgLocked;
  std::array<std::shared_ptr<platform::ui::Label>, kRows> lblAchievement;
  std::array<std::shared_ptr<platform::ui::ImageView>, kRows> imgBackgroundAchievement, imgCheckedAchievement;
  std::shared_ptr<platform::ui::Button> btnUnlock, btnLike1, btnLike2;
  std::shared_ptr<platform::ui::Switch> useSwitch;
  std::shared_ptr<platform::ui::View> viewBikeAchievements, viewBikeLocked, viewAchievements, viewAchievementsLocked,
      viewPrices;

 private:
  AchievementsManager& achievements() const;
  std::shared_ptr<AchievementGroup> group() const;
  void like(const std::string& achievementId, const std::string& address);
  MenuLinks& links() const;
  AchievementsManager* achievements_ = nullptr;
  MenuLinks* links_ = nullptr;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
