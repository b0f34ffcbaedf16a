// The application's answers to what the menus need: its progress records and save file, the shop
// (screen, purchases, owned bikes, gift cards, bought worlds and no-ads), the banners' id and
// remote rate, the tournaments' availability and texts, and the A/B groups. What the application
// does not offer yet keeps the interfaces' neutral answers: the menus' analytics events, the world
// lock's A/B test (locks on), the multiplayer start, the links.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "screenbase/MenuCollaborators.hpp"
#include "shop/GiftCardShelf.hpp"

namespace velkor {

class AppDelegate;

class AppMenus final : public PickerProgress,
                       public ShopAccess,
                       public GiftCardShelf,
                       public MenuBanners,
                       public ModeEntrances,
                       public MenuAnalytics {
 public:
  explicit AppMenus(AppDelegate& app) : app_(app) {}

  /// Points `menus` at this object's answers (the race starter and the links stay as they are).
  void connect(MenuCollaborators& menus);

  Records* records() override;
  bool worldPackBought(int world) override;
  void saveRecords() override;
  /// The achievements the locked-world popup shows a world's group from.
  AchievementsManager* achievements() override;

  platform::ui::ViewController::Ptr shopScreen() override;
  void scheduleAnimationToItemWithId(const std::string& productId) override;
  bool buyProduct(const std::string& productId, const std::string& source, std::function<void()> answered) override;
  std::vector<int> ownedBikes() override;
  GiftCardStorage* giftCards() override;

  std::string adMobId() override;
  platform::PlistValue refreshRate() override;
  bool noAdsBought() override;

  std::shared_ptr<TournamentsAvailability> createBikeFestAvailability() override;
  std::string overrideFestText() override;
  bool festUpdateRequired() override;
  platform::ui::ViewController::Ptr createFestHub() override;
  bool showFestTimeLeft() override;

  int abTestGroup(const std::string& test) override;
  bool shouldUseMultiplayer() override;

 private:
  AppDelegate& app_;
};

}  // namespace velkor
