// The shop: single owner of what the player has in use. So far the in-use flags of the classic
// bikes, which the race reads several times per physics sub-step; the counters and the saved
// array that the progress keeps with it (its counters at their places, the rest kept as read);
// the multiplayer retries in stock; the level counter that times the offers between races; and
// the bikes that completed achievement groups earn, each announced by the new-bike screen, one at
// a time.
#pragma once

#include <bitset>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/PlistValue.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Window.hpp"
#include "progress/AchievementMediator.hpp"
#include "progress/ShopCounters.hpp"
#include "shop/NewBikeAnnouncer.hpp"
#include "shop/NewBikeUnlockAnimationDelegate.hpp"

namespace velkor {

class AchievementsManager;

class ShopViewController : public AchievementCompletedDelegate, public NewBikeUnlockAnimationDelegate, public ShopCounters {
 public:
  /// Bonus stars bought (never lowered); they count in the single-player star total.
  int estrelasBonus() const override { return estrelasBonus_; }
  void setEstrelasBonus(int stars) { estrelasBonus_ = stars > estrelasBonus_ ? stars : estrelasBonus_; }
  /// Running counter of purchases, weighted per product; 0 for a player who never bought.
  int gasto() const override { return gasto_; }
  void setGasto(int spent) { gasto_ = spent; }
  bool comprouNoAds() const { return comprouNoAds_; }
  void setComprouNoAds(bool bought) override { comprouNoAds_ = bought; }
  /// Multiplayer retries in stock; a bought retry spends one.
  int estoqueDeRetry() const { return estoqueDeRetry_; }
  void setEstoqueDeRetry(int retries) { estoqueDeRetry_ = retries; }
  /// The owned bike types, as the gift cards ask.
  std::vector<int> ownedBikes() const;

  /// The shop's state as stored inside the progress: 43 entries, the counters at their places.
  platform::PlistValue::Array toArray() const override;
  void inicia(const platform::PlistValue::Array& array, int versaoDoArquivo) override;
  /// Fresh shop state for a new or reset progress: 3 retries; purchases and counters kept.
  void reset() override;

  // Level counter of the offers between races.
  /// A failed single-player level; the world is not used.
  void gameOverFase(int level, int mundo);
  /// A finished level; with `canShowOffer` false a due offer is kept for the next finish.
  void clearedFase(int level, int mundo, bool canShowOffer);
  /// Shows the offer due at the level counter, if any; answers whether one was shown.
  bool showClearedLevelOffers();
  /// "multiplayer_offer", "any_product", a bike's product suffix, or empty for none.
  std::string getOfferToShow() const;
  bool hasOfferToShow() const { return !getOfferToShow().empty(); }
  int levelsPlayed() const { return levelsPlayed_; }
  int gameOvers() const { return gameOvers_; }
  /// Shows the race screen's multiplayer offer and answers whether it could; the application
  /// hands in its race screen's. None: no offer is shown.
  void setMultiplayerOfferPresenter(std::function<bool()> presenter) { multiplayerOffer_ = std::move(presenter); }

  /// Grants and announces the bike a completed group earns; while an announcement is on screen
  /// the group waits in the queue.
  void hasCompletedAchievementGroup(AchievementGroup& group) override;
  /// Lays the new-bike screen over everything.
  void callBikeUnlockAnimation(std::shared_ptr<platform::ui::Image> image, const std::string& title,
                               const std::string& identifier);
  void hasPressedUseIt(const std::string& groupId) override;
  /// Uses the group's bike and asks the screen on display to show the shop.
  void pressedShowShop(const std::string& groupId) override;
  /// The announcement is gone: the oldest queued group is announced next.
  void hasFinishedAnimation() override;
  /// Puts the bike of an achievement group in use (or out of use), every other bike out of use.
  void shouldUseItem(const std::string& groupId, bool use);
  bool isDoingAnimation() const { return isDoingAnimation_; }
  const std::deque<std::string>& pendingAnimationList() const { return pendingAnimationList_; }
  /// The group whose card the shop screen scrolls to when it is next shown.
  const std::string& pendingAnimationToItemWithAchievementGroupId() const { return pendingAnimationToItem_; }

  /// What the announcements reach: the window, the achievements whose unlock counts grow, the
  /// centre the shop request is posted to (the application's own where none is handed) and the
  /// announcer that shows the new-bike screen (none: bikes are granted without an announcement).
  struct AnnouncementCollaborators {
    platform::ui::Window* window = nullptr;
    AchievementsManager* achievements = nullptr;
    platform::NotificationCenter* center = nullptr;
    NewBikeAnnouncer* announcer = nullptr;
  };
  void setAnnouncementCollaborators(const AnnouncementCollaborators& c) { announce_ = c; }

  bool isOwned(int bikeType) const { return bikeType >= 0 && bikeType < kBikeTypeSlots && owned_[static_cast<std::size_t>(bikeType)]; }
  void setOwned(int bikeType, bool owned);

  /// Puts the classic bike or mode of this bike type in use (or out of use).
  void setInUse(int bikeType, bool inUse);
  bool isInUse(int bikeType) const { return bikeType >= 0 && bikeType < kBikeTypeSlots && inUse_[static_cast<std::size_t>(bikeType)]; }

  bool useSuperNivlo() const { return isInUse(1); }
  bool useKidsMode() const { return isInUse(2); }
  bool useMagicNivlo() const { return isInUse(3); }
  bool useAcrobaticBike() const { return isInUse(11); }
  bool useBeatBike() const { return isInUse(12); }
  bool useUltraBike() const { return isInUse(14); }
  bool useZombieBike() const { return isInUse(15); }
  bool useConstructorBike() const { return isInUse(16); }
  bool useXmasBike() const { return isInUse(19); }
  bool useUSABike() const { return isInUse(22); }
  bool useUKBike() const { return isInUse(23); }
  bool useAustraliaBike() const { return isInUse(24); }
  bool useBrazilBike() const { return isInUse(28); }
  bool useItalyBike() const { return isInUse(33); }
  bool use4thJulyBike() const { return isInUse(73); }

 private:
  static constexpr int kBikeTypeSlots = 128;
  void announceCompletedGroup(const std::string& groupId);
  AchievementsManager& achievements() const;

  std::bitset<kBikeTypeSlots> inUse_;
  std::bitset<kBikeTypeSlots> owned_;
  int estrelasBonus_ = 0;
  int gasto_ = 0;
  bool comprouNoAds_ = false;
  int estoqueDeRetry_ = 3;
  int levelsPlayed_ = 0;
  int gameOvers_ = 0;
  std::function<bool()> multiplayerOffer_;
  platform::PlistValue::Array saved_;
  bool isDoingAnimation_ = false;
  std::deque<std::string> pendingAnimationList_;
  std::string pendingAnimationToItem_;
  AnnouncementCollaborators announce_;
};

}  // namespace velkor
