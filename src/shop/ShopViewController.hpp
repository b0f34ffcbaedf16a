// The shop: single owner and only writer of what the player owns and has in use (the owned and
// in-use flags, the retries, bonus stars and spent counter), saved as the shop array inside the
// progress and an encrypted record; the bikes owned, equipped and used lately; the purchases from
// every screen, on the store directly or through the purchase layer, with the grant of each
// product and the restore of earlier ones; the level counter that times the offers between races;
// and the bikes that completed achievement groups earn, each announced by the new-bike screen, one
// at a time. Assigning a shop replaces its state; its purchase wiring stays with the object.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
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
#include "platform/store/PaymentQueue.hpp"
#include "platform/store/ProductsRequest.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/ActivityIndicatorView.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/ViewController.hpp"
#include "screenbase/BaseViewController.hpp"
#include "common/OrbFileSaver.hpp"
#include "shop/DVXStoreKit/DVXStoreDelegate.hpp"
#include "shop/NewBikeAnnouncer.hpp"
#include "shop/ShopEventListener.hpp"
#include "shop/ShopFlags.hpp"
#include "shop/NewBikeUnlockAnimationDelegate.hpp"
#include "social/OrbFacebookManagerEventListener.hpp"
#include "social/VelkorCloud.hpp"

namespace velkor {

class AchievementsManager;
class CurrencyWallet;
class BikeCardViewController;
class ClassicBikeCardViewController;
class DVXStoreKit;
class GiftCardListViewController;
class ShopCard;
class ShopSpecialTimeLimitedBikeViewController;
class FRPromoManager;
class ShopDefaultCardProtocol;
class GiftCardStorage;
class VelkorAnalytics;
class OrbFacebookManager;

// What a shop holds and assigning a shop copies: the flags, counters, prices, offers and the
// announcement queue; never its screen or its purchase wiring.
class ShopStateFields {
 protected:
  std::array<bool, kShopFlagCount> flags_{};
  int estrelasBonus_ = 0;
  int gasto_ = 0;
  // A shop made before any progress is read holds the fresh save's retries.
  int estoqueDeRetry_ = 3;
  int levelsPlayed_ = 0;
  int gameOvers_ = 0;
  int countDownOffers_ = 0;
  std::map<std::string, std::string> dictionaryOfPrices_;
  std::map<std::string, double> dictionaryOfRawPrices_;
  std::string localeOfUser_;
  std::string waitingToOffer_ = "nada";
  bool countingDownToOffer_ = false;
  std::vector<std::string> finishedTransactions_;
  // Transactions whose grant is in this state but which the store may still hold unfinished:
  // saved with the state, so a transaction the store delivers again after a kill is only finished.
  std::vector<std::string> grantedTransactions_;
  std::optional<std::vector<int>> recentlyEquippedBikes_;
  int selectedBikeInfoType_ = 0;
  bool isDoingAnimation_ = false;
  std::deque<std::string> pendingAnimationList_;
  std::string pendingAnimationToItem_;
  int numberOfBikesBought_ = 0;
  std::map<std::string, std::string> dictionaryOfBikesBought_;
};

class ShopViewController : public BaseViewController,
                           protected ShopStateFields,
                           public AchievementCompletedDelegate,
                           public NewBikeUnlockAnimationDelegate,
                           public CloudProtocol,
                           public OrbFacebookManagerEventListener,
                           public ShopCounters {
 public:
  ShopViewController();
  ~ShopViewController() override;
  ShopViewController(const ShopViewController& other) : ShopViewController() { *this = other; }
  ShopViewController& operator=(const ShopViewController& other) {
    ShopStateFields::operator=(other);
    multiplayerOffer_ = other.multiplayerOffer_;
    offerHooks_ = other.offerHooks_;
    announce_ = other.announce_;
    analytics_ = other.analytics_;
    return *this;
  }

  // The owned and in-use flags: plain reads and writes that keep no rule and save nothing.
  // One of them (`setComprouNoAds`) also answers the progress's shop counters; the generated
  // accessors cannot say `override` for that one alone.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winconsistent-missing-override"
#endif
#define VELKOR_SHOP_FLAG_ACCESSORS(name, Name)                       \
  bool name() const { return flag(ShopFlag::name); }                 \
  void set##Name(bool on) { setFlag(ShopFlag::name, on); }
  VELKOR_SHOP_OWNED_FLAGS(VELKOR_SHOP_FLAG_ACCESSORS)
  VELKOR_SHOP_USE_FLAGS(VELKOR_SHOP_FLAG_ACCESSORS)
#undef VELKOR_SHOP_FLAG_ACCESSORS
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
  bool flag(ShopFlag f) const { return flags_[static_cast<std::size_t>(f)]; }
  void setFlag(ShopFlag f, bool on) { flags_[static_cast<std::size_t>(f)] = on; }

  /// Bonus stars bought; they count in the single-player star total.
  int estrelasBonus() const override { return estrelasBonus_; }
  void setEstrelasBonus(int stars) { estrelasBonus_ = stars; }
  /// Running counter of purchases, weighted per product; 0 for a player who never bought.
  int gasto() const override { return gasto_; }
  void setGasto(int spent) { gasto_ = spent; }
  /// Multiplayer retries in stock; a bought retry spends one.
  int estoqueDeRetry() const { return estoqueDeRetry_; }
  void setEstoqueDeRetry(int retries) { estoqueDeRetry_ = retries; }

  // Ownership and equipping.
  /// The 22 shop bikes in shop order.
  static const std::vector<int>& bikeTypes();
  /// 0, the owned shop bikes in shop order, the tournament bikes, the completed World Cup bikes.
  std::vector<int> ownedBikes() const;
  /// The bike in use (the first set flag in shop order, then World Cup, then the stored record).
  int equippedBike() const;
  bool noBikeSelected() const;
  void equip(int bikeType);
  void equipBike(bool on, const std::string& productId);
  void setUseDailyBike2(bool on);
  void setComprouDailyBike2(bool on);
  void setUseBikeInfo2(bool on);
  bool isUsingBikeInfo() const { return useBikeInfo(); }
  void setAllUseItemToNo();
  void validateEquippedBikes();
  void setRecentBike(int bikeType);
  /// Clears every in-use flag and rides the tournament bike `bikeType` in regular play (0: back to
  /// the shop's own bikes); refreshes the screen and saves the records.
  void setUseFestBike(int bikeType);
  /// The recent list, most recent first, filtered to the bikes still owned.
  std::vector<int> recentBikes();
  const std::vector<int>& recentlyEquippedBikes();
  bool hasBoughtProductWithId(const std::string& productId) const;
  /// The bought flag of the pack of a purchasable world (4–12); NO for any other world.
  bool worldPackBought(int world) const;
  std::optional<std::string> getAchievementGroupBasedOnProductId(const std::string& productId) const;
  std::optional<std::string> getProductIdOfAchievementGroup(const std::string& groupId) const;
  /// The tournament or Touchdown bike chosen for regular play (what the bike-record store keeps).
  int selectedBikeInfoType() const { return selectedBikeInfoType_; }

  // Catalogue and grants.
  std::vector<std::string> productIDs() const;
  /// How a product reached the shop: a restore brings back what was bought and spends nothing.
  enum class Delivery { Purchase, Restore };
  /// Told, on the main queue, whether the save that holds a grant reached the disk.
  using SaveDone = std::function<void(bool written)>;
  /// Grants a delivered product; YES when it is in the catalogue. `whenSaved` hears of the save
  /// of the grant (at once, as written, when the shop has no save that answers).
  bool provideContent(const std::string& productId, Delivery delivery = Delivery::Purchase, SaveDone whenSaved = {});
  void justBoughtContent(const std::string& productId);
  void justRestoredContent(const std::string& productId);
  void earnedBikeWithProductIdentifier(const std::string& productId);
  bool countingDownToOffer() const { return countingDownToOffer_; }
  const std::string& waitingToOffer() const { return waitingToOffer_; }

  // Purchases and restores.
  void setEventListener(std::shared_ptr<ShopEventListener> listener);
  void buyProduct(const std::string& productId, const std::string& fromExternalSource);
  void buyProduct(const std::string& productId, const std::string& fromExternalSource, std::function<void()> success,
                  std::function<void()> failure);
  void buyItem(const std::string& productId) { requestPurchase(productId); }
  void requestPurchase(const std::string& productId);
  /// Asks first; "Recover" restores (`restoreNow`).
  void restoreAllTransaction();
  void restoreNow();
  void requestProductData();
  /// The remote setting "useStoreKit" changed: the shop observes the other purchase path.
  void useStoreKitChanged(bool oldValue, bool newValue);
  /// The price text of a product, or none before the store delivered it.
  std::optional<std::string> getPriceForShopIdentifier(const std::string& productId) const;
  /// The same, "Buy it" before the store delivered it.
  std::string getPriceForProductIdentifier(const std::string& productId) const;
  const std::map<std::string, std::string>& dictionaryOfPrices() const { return dictionaryOfPrices_; }
  const std::map<std::string, double>& dictionaryOfRawPrices() const { return dictionaryOfRawPrices_; }
  static std::string formattedPriceFromLocale(const std::string& locale, double value);
  /// The price before a discount of `discount` (a fraction), to the cent.
  static double oldPriceBeforeDiscount(double price, float discount);
  /// Stamps the card of every running campaign with its new and old price; main thread only.
  void checkForDiscounts();
  /// The cards that show discounts, kept by the screen while they exist (null takes one back).
  void setAchievementCard(const std::string& groupId, ShopDefaultCardProtocol* card);
  void setSpecialBikeCard(const std::string& productId, ShopDefaultCardProtocol* card);
  /// The achievement card of the product's group, else the special card of the product, else null.
  ShopDefaultCardProtocol* getControllerRelatedToProductId(const std::string& productId) const;
  const std::vector<std::string>& finishedTransactions() const { return finishedTransactions_; }
  /// Grants a purchase once per transaction id; `finish` runs once the grant is saved, never
  /// when the save failed, so the store delivers the transaction again at the next start.
  bool completeTransaction(const std::string& transactionId, const std::string& productId,
                           std::function<void()> finish = {}, Delivery delivery = Delivery::Purchase);
  void restoreProduct(const std::string& productId, std::function<void()> finish = {});
  /// Granted transactions the store may still hold unfinished (saved with the shop's state).
  const std::vector<std::string>& grantedTransactions() const { return grantedTransactions_; }
  void failedPurchase(const std::string& productId, long errorCode);
  /// The shell's lifecycle calls: the group refresh, the product request, the holiday clocks of a
  /// shop on display and, once the achievements are read, the cloud set-up.
  void didBecomeActive();
  void willResignActive();
  /// Subscribes the shop and the cloud's analytics to the cloud store, hands it the bikes earned
  /// so far and has it sync after a login; once, and only when the achievements have groups.
  void setupVelkorCloud();
  /// The cloud store the earned bikes are reported to (the one handed in), or none.
  VelkorCloud* cloud() const { return wiring_.c.cloud; }
  /// The run's analytics vocabulary object, handed in once at start-up.
  void setAnalytics(std::shared_ptr<VelkorAnalytics> analytics) { analytics_ = std::move(analytics); }
  const std::shared_ptr<VelkorAnalytics>& analytics() const { return analytics_; }

  /// What the purchases reach. Every member has a default: the standard store and purchase
  /// layer, the standard defaults and encrypted store, the gem wallet of the run, the key window's
  /// top screen for alerts; hooks left empty do nothing.
  struct PurchaseCollaborators {
    bool paidEdition = false;
    DVXStoreKit* storeKit = nullptr;
    platform::store::PaymentQueue* paymentQueue = nullptr;
    platform::store::StoreBackend* backend = nullptr;
    /// The remote setting "useStoreKit"; none reads NO.
    std::function<bool()> useStoreKit;
    std::function<bool()> isInGame;
    std::function<void()> saveRecords;
    /// Writes the save file and answers on the main queue whether it reached the disk; a grant's
    /// transaction is finished only after that. None: `saveRecords`, counted as written.
    std::function<void(SaveDone done)> saveRecordsThen;
    std::function<void()> userPaid;
    std::function<platform::ui::ViewController*()> presenter;
    /// The race façade's general event call; none sends through the game's analytics.
    std::function<void(const std::string&)> generalEvent;
    /// The bike-unlocked event; none: the shop's analytics object sends it.
    std::function<void(const std::string& name, int kind)> bikeUnlocked;
    std::function<void(int vouchers)> addTrackVouchers;
    std::function<void(std::uint64_t gems)> addGems;
    std::function<GiftCardStorage*()> giftCards;
    VelkorCloud* cloud = nullptr;
    /// The campaigns the discount pass stamps; none: the application's.
    FRPromoManager* promotions = nullptr;
    std::function<std::vector<int>()> festBikeTypes;
    std::function<std::vector<int>()> worldCupBikeTypesCompleted;
    /// Presents the World Tour's list of completed bikes over the shop screen; none: the card opens nothing.
    std::function<void(platform::ui::ViewController& shop)> openWorldCupBikeList;
    platform::UserDefaults* defaults = nullptr;
    std::shared_ptr<OrbFileSaver::Backing> fileSaver;
    platform::RunLoop* timers = nullptr;
  };
  void setPurchaseCollaborators(PurchaseCollaborators c);
  const PurchaseCollaborators& purchaseCollaborators() const { return wiring_.c; }
  bool paidEdition() const { return wiring_.c.paidEdition; }
  /// Which purchase path the shop listens to.
  bool isObservingStoreKit() const { return wiring_.observing == Observing::StoreKit; }
  bool isObservingPaymentQueue() const { return wiring_.observing == Observing::PaymentQueue; }

  /// The shop's state as stored inside the progress: 43 entries, the counters at their places.
  platform::PlistValue::Array toArray() const override;
  void inicia(const platform::PlistValue::Array& array, int versaoDoArquivo) override;
  /// Fresh shop state for a new or reset progress: 3 retries; purchases and counters kept.
  void reset() override;
  void saveUltraBikeInformation() const;
  void recoverUltraBikeInfo();

  // Level counter of the offers between races.
  /// A failed single-player level; the world is not used.
  void gameOverFase(int level, int mundo);
  /// A finished level; with `canShowOffer` false a due offer is kept for the next finish.
  void clearedFase(int level, int mundo, bool canShowOffer);
  /// Shows the pending offer or the one due at the level counter; answers whether one was shown.
  bool showClearedLevelOffers();
  /// "multiplayer_offer", "any_product", a bike's product identifier, or empty for none; never
  /// anything in the paid edition.
  std::string getOfferToShow() const;
  bool hasOfferToShow() const { return hasPendingOffer() || !getOfferToShow().empty(); }
  bool hasPendingOffer() const { return waitingToOffer_ != "nada"; }
  bool showPendingOffer();
  /// Offers now when no race runs and no rating is due; otherwise keeps the offer pending.
  bool tryOfferProduct(const std::string& offer);
  /// The next premium bike of the rotation not owned yet, or empty; advances the rotation.
  std::string getSomeProductToOffer();
  /// What the countdown after a purchase runs when it ends.
  bool tryOfferSomeProduct();
  bool offerSomeProduct();
  /// The alert or, for the A/B groups above 1, the custom popup, over the race screen.
  void offerProduct(const std::string& productId);
  void offerProductCustomPopUp(const std::string& productId);
  void presentProductOfferWithTitle(const std::string& title, const std::string& message,
                                    std::function<void(bool accepted)> handler);
  void ranOutOfFish() {}
  int levelsPlayed() const { return levelsPlayed_; }
  void setLevelsPlayed(int n) { levelsPlayed_ = n; }
  int gameOvers() const { return gameOvers_; }
  int countDownOffers() const { return countDownOffers_; }
  /// Shows the race screen's multiplayer offer and answers whether it could; the application
  /// hands in its race screen's. None: no offer is shown.
  void setMultiplayerOfferPresenter(std::function<bool()> presenter) { multiplayerOffer_ = std::move(presenter); }

  /// What the bike offers read of the race and the rest of the game; every hook may be left empty.
  struct OfferHooks {
    /// A race is being played; none: no race is.
    std::function<bool()> isPlaying;
    /// The progress wants to ask for a rating; none: it does not.
    std::function<bool()> shouldAskRating;
    /// Optional popups allowed; none: the multiplayer configuration's answer.
    std::function<bool()> shouldShowPopUps;
    /// The group of an A/B test; none: the shared A/B manager's.
    std::function<int(const std::string& testKey)> abTestGroup;
    /// The race screen the offers come up over; none: the key window's top screen.
    std::function<platform::ui::ViewController*()> raceScreen;
    /// Restarts the race screen's animation once the alert is answered.
    std::function<void()> startRaceAnimation;
    /// Tells the race screen it shows again once the custom popup closes.
    std::function<void()> raceScreenWillAppear;
  };
  void setOfferHooks(OfferHooks hooks) { offerHooks_ = std::move(hooks); }

  /// Opens the groups of the bikes to work on (at most three in progress besides the bought ones),
  /// adds the unlock counts of bikes already had, and grants holiday bikes inside their windows.
  void updateAchievementsActive();
  /// The bought bikes whose groups are still incomplete, as the last refresh counted them.
  int numberOfBikesBought() const { return numberOfBikesBought_; }
  const std::map<std::string, std::string>& dictionaryOfBikesBought() const { return dictionaryOfBikesBought_; }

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


  // The screen.
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  /// The refresh every state change runs; with `save` the save file is written and a running
  /// single-player level reloaded so the bike now equipped is ridden.
  void update(bool save);
  void updateCardsPosition();
  void toggleClassicBikeSwitch(bool on);
  void updateGiftCardDiscounts();
  void updateTracking(const std::string& achievementId, platform::ui::Label* label, bool showMax);
  void initializeCampaignsNotifications();
  void removeCampaignNotifications();
  void scheduleAnimationToItemWithId(const std::string& productId);
  void scrollToShopItemWithAchievementGroupIdentifier(const std::string& groupId, bool animated);
  void showGiftCardsPopUp();
  void showEasterEggWatchVideos();
  void showEasterEggEggPosition();
  void goBack();
  /// The shop never presents itself.
  void showShop() override {}
  static bool isSpecialTimeLimitedBike(int bikeType);
  bool isSpecialTimeLimitedBikeAvailable(int bikeType) const;
  void buyNoAds();
  void buy3Fishes();
  void buy15Fishes();
  void buy50Fishes();
  void buyOneStar();
  void buy5Stars();
  void buy30Stars();
  void stopActivityIndicator();
  /// The names of the cards in the row as laid out, left to right.
  std::vector<std::string> shownCardNames() const;

  /// What the screen reads of the rest of the game; every hook may be left empty.
  struct ScreenHooks {
    std::function<void()> verifyAchievementsOfStars;
    /// Reloads the running single-player level (not a finished one, a duel, a tournament or a replay).
    std::function<void()> reloadRunningLevel;
    std::function<std::string()> playerName;
    std::function<int()> numberOfAchievements;
    std::function<int()> numberOfAchievementsCompleted;
    std::function<void(platform::ui::ViewController& over)> showAchievements;
    /// The egg hunt's screens: the egg locations (true) or the videos for free eggs (false).
    std::function<platform::ui::ViewController::Ptr(bool locations)> easterEggScreen;
    /// The tournament bikes' card: how many the stored catalogue holds, the grid its button opens
    /// (none: nothing), and the button sound.
    std::function<int()> festCatalogueBikeCount;
    std::function<platform::ui::ViewController::Ptr()> festBikeCollectionScreen;
    std::function<void()> buttonSound;
    /// The player's Facebook; none: the application's.
    OrbFacebookManager* facebook = nullptr;
  };
  void setScreenHooks(ScreenHooks hooks) { screenHooks_ = std::move(hooks); }

  struct ScreenParts {
    std::shared_ptr<platform::ui::ScrollView> scrollShopItens;
    std::shared_ptr<platform::ui::View> viewStatus, viewShopItensInTheEnd;
    std::shared_ptr<platform::ui::Label> lblUserName, lblPlayerStatus, lblMultiplayerWins, lblConsecutiveWins,
        lblMaxConsecutiveWins, lblFBFriendsPlaying, lblAchievements, starsLabel, fishesLabel, lblMultiplayerRetryTitle,
        lblMultiplayerRetryDescription, lblRestoreTitle, lblRestoreDescription, noAdsLabel1, noAdsLabel2, noAdsLabel3;
    std::shared_ptr<platform::ui::ImageView> imgPlayerStatus;
    std::shared_ptr<platform::ui::Button> noAdsButton;
    std::shared_ptr<platform::ui::ActivityIndicatorView> activityIndicator;
    std::vector<std::shared_ptr<ShopCard>> allShopCards, alternateCardsOrder;
    std::map<std::string, std::shared_ptr<ShopCard>> groupCards;
    std::map<std::string, std::shared_ptr<BikeCardViewController>> specialCards;
    std::map<std::string, std::shared_ptr<ShopSpecialTimeLimitedBikeViewController>> holidayCards;
    std::shared_ptr<ClassicBikeCardViewController> classicBikeCardViewController;
    std::shared_ptr<ShopSpecialTimeLimitedBikeViewController> halloweenController, thanksgivingController;
    std::shared_ptr<platform::Timer> giftCardsTimer;
    std::shared_ptr<GiftCardListViewController> listViewController;
    std::shared_ptr<platform::ui::Image> currentUserImage;
    std::vector<platform::NotificationCenter::Token> campaignObservers;
    std::optional<platform::ui::Size> cardSize;
  };
  const ScreenParts& screenParts() const { return screen_; }

  // World Cup country bikes: whether one is complete is the event's to say, never stored here.
  /// Puts the country's bike in use (or out of use), every other bike out of use; saves.
  void setUseWorldCupBike(bool use, const std::string& country);
  /// NO for a name that is not one of the thirteen countries.
  bool isUsingWorldCupBike(const std::string& country) const;
  /// Reports a completed country bike to the cloud and to the analytics.
  void earnedWorldCupBike(const std::string& country);

  /// The cloud items of the "bikes" collection the player has earned, each once.
  std::vector<std::string> bikesOwned();
  /// The cloud gave these items back: their bikes become owned (never equipped); unknown names
  /// change nothing and nothing is taken away.
  void acquiredItems(const std::vector<std::string>& items, const std::string& collection,
                     bool recoveredItems) override;

  /// The Facebook player's name and id: the shop asks for the picture of that id.
  void handleReceivedCurrentUserInformation(const OrbFacebookUser& user) override;
  /// Only the picture of the id last asked for is shown; any picture ends the wait.
  void handleReceivedPicture(std::shared_ptr<platform::ui::Image> picture, const std::string& userId) override;

  /// Owned (type 0 always) and in use, by bike type: the flags of the type.
  bool isOwned(int bikeType) const;
  void setOwned(int bikeType, bool owned);
  bool isInUse(int bikeType) const;
  void setInUse(int bikeType, bool inUse);

 private:
  class StoreLink;
  enum class Observing { Nothing, StoreKit, PaymentQueue };
  // The wiring of one object: copying or assigning a shop leaves each its own.
  struct Wiring {
    Wiring() = default;
    Wiring(const Wiring&) {}
    Wiring& operator=(const Wiring&) { return *this; }
    PurchaseCollaborators c;
    std::shared_ptr<StoreLink> link;
    Observing observing = Observing::Nothing;
    std::shared_ptr<ShopEventListener> listener;
    std::function<void()> success, failure;
    // Granted transactions whose save has not answered yet: delivered again, they wait for it.
    std::set<std::string> awaitingSave;
    std::shared_ptr<platform::Timer> offerTimer;
    std::map<std::string, ShopDefaultCardProtocol*> achievementCards;
    std::map<std::string, ShopDefaultCardProtocol*> specialBikeCards;
    std::shared_ptr<CloudProtocol> analyticsCloudListener;
    bool cloudSetUp = false;
    std::string pictureOfUserId;
  };

  void announceCompletedGroup(const std::string& groupId);
  /// Whether the holiday bike's card is on sale (state 0 of its window).
  bool holidayWindowShowsCard(int bikeType) const;
  bool checkAchievementForGroup(const std::string& groupId, bool alreadyBought, int numberOfBikesUnlocked);
  bool groupCompleted(const std::string& groupId) const;
  AchievementsManager& achievements() const;
  AchievementsManager* installedAchievements() const;
  DVXStoreKit& storeKit() const;
  platform::store::PaymentQueue& paymentQueue() const;
  platform::UserDefaults& defaults() const;
  OrbFileSaver::Backing fileSaver() const;
  bool useStoreKit() const { return wiring_.c.useStoreKit && wiring_.c.useStoreKit(); }
  void generalEvent(const std::string& name) const;
  void bikeUnlocked(const std::string& name, int kind) const;
  StoreLink& link();
  void registerPurchaseObserver();
  void startObservingStoreKit();
  void startObservingPaymentQueue();
  void stopObserving();
  void finishOrStart();
  void tellListenerCompleted(const std::string& productId);
  void tellListenerFailed(const std::string& productId);
  void erro();
  void applyProducts(const std::vector<platform::store::Product>& products);
  void paymentQueueUpdatedTransactions(const std::vector<platform::store::TransactionPtr>& transactions);
  void completeTransaction(const platform::store::TransactionPtr& transaction);
  /// The save of a grant, answered once on the main queue.
  void saveGrant(SaveDone done);
  /// What finishes `transactionId` once its grant is saved (nothing for no `finish`).
  SaveDone finishWhenSaved(const std::string& transactionId, std::function<void()> finish);
  /// The purchase layer's delivery: granted now, finished through the layer once saved.
  bool deliveredByStoreKit(const std::string& productId, const std::string& transactionId);
  bool isRubyProduct(const std::string& productId) const;
  /// Keeps the granted transactions the store still holds unfinished, after a restore of the state.
  void keepGrantedTransactionsStillQueued();
  void restoreTransaction(const platform::store::TransactionPtr& transaction);
  void failedTransaction(const platform::store::TransactionPtr& transaction);
  void armOfferCountdown();
  void loadRecentBikes();
  std::vector<int> worldCupCompleted() const;
  void refresh();
  template <class Card>
  std::shared_ptr<Card> addCard(std::shared_ptr<Card> card);
  bool giftCardUsable() const;
  void afterSavingUpdate();
  void buyFromButton(const char* suffix, double indicatorX, const char* event);
  void presentFading(platform::ui::ViewController::Ptr screen);
  OrbFacebookManager& facebook() const;

  bool showMultiplayerOffer() const { return multiplayerOffer_ && multiplayerOffer_(); }
  bool isPlaying() const { return offerHooks_.isPlaying && offerHooks_.isPlaying(); }
  platform::ui::ViewController* raceScreen() const;

  std::function<bool()> multiplayerOffer_;
  OfferHooks offerHooks_;
  AnnouncementCollaborators announce_;
  std::shared_ptr<VelkorAnalytics> analytics_;
  Wiring wiring_;
  ScreenHooks screenHooks_;
  ScreenParts screen_;
};

}  // namespace velkor
