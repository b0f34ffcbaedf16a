// The help screen's pages and credentials wipe; the level list's help overlay, banners, no-ads
// prompt and gift-card badge.
#include <gtest/gtest.h>

#include "MenusTestSupport.hpp"
#include "multiplayer/data/AmazonKeyChainWrapper.hpp"
#include "platform/ui/AlertController.hpp"
#include "platform/ui/Button.hpp"
#include "shell/HelpViewController.hpp"
#include "screenbase/LinksManager.hpp"
#include "shell/MainMenuViewController.hpp"
#include "shell/PlayMenuViewController.hpp"
#include "shell/WorldViewController.hpp"
#include "shop/GiftCardBadgeView.hpp"
#include "shop/GiftCardStorage.hpp"
#include "shop/FRPromoManager.hpp"
#include "shop/FRPromoSpecialOfferStampViewController.hpp"
#include "common/NetworkClock.hpp"
#include "common/OrbSecureUDID.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "support/TempDir.hpp"

using namespace velkor;
using platform::PlistValue;

namespace {

// Drives the help screen, level list, world menu and title screen through a simulated window and
// checks what they show, open and log. A test sets up the services, hands them to a screen,
// installs it in the window and then calls the screen's methods as its buttons would. Settling
// runs the frames that transitions need, so it comes before reading a presented screen. Alerts are
// found by following the chain of presented controllers to its end, which gives null when the
// front one is not an alert. Gift-card tests run on a private store whose time is a local
// variable.
platform::ui::AlertController* frontAlert(platform::ui::ViewController& root) {
  platform::ui::ViewController* c = &root;
  while (c->presentedViewController()) c = c->presentedViewController();
  return dynamic_cast<platform::ui::AlertController*>(c);
}

// Fires the first button with this title, as a finished tap would. A missing title is recorded as
// a failure without stopping the test, so the checks after it still run.
void press(platform::ui::AlertController& alert, const std::string& title) {
  for (const auto& b : alert.buttons()) {
    if (b->currentTitle() == title) return b->sendActionsForControlEvents(platform::ui::ControlEventTouchUpInside);
  }
  ADD_FAILURE() << "no button " << title;
}

// The key goes into both middle fields, and stored() searches with the same values; change one and
// the other has to follow. The edition is part of the key, so both editions can share a keychain.
platform::Keychain::Item credential(const std::string& name, bool paid) {
  const std::string key = AmazonKeyChainWrapper::keyFor(name, paid);
  return {"", key, key, platform::Keychain::kAccessibleAlways, platform::Bytes{'v'}};
}

// Tells presence alone: the value isn't compared, and a status other than success counts as
// absent.
bool stored(platform::Keychain& keychain, const std::string& name, bool paid) {
  const std::string key = AmazonKeyChainWrapper::keyFor(name, paid);
  platform::Keychain::Item item;
  return keychain.find("", key, key, &item) == platform::Keychain::kSuccess;
}

// Both readings come from the same function, so changing the variable behind it moves wall time
// and monotonic time together. A variable captured by reference has to outlive the clock.
class FunctionClock final : public platform::Clock {
 public:
  explicit FunctionClock(std::function<double()> now) : now_(std::move(now)) {}
  double now() const override { return now_(); }
  double monotonic() const override { return now_(); }

 private:
  std::function<double()> now_;
};

// A gift-card store on its own encrypted store and a clock that reads `now`.
struct CardRules {
  // Members are built in the order they are declared below, whatever this list says. The storage's
  // collaborators take the addresses of defaults, udid and clock, so storage has to stay declared
  // last. The time function feeds the clock; the group function goes to the storage.
  CardRules(std::function<double()> now, std::function<int()> group)
      : clock(std::make_shared<FunctionClock>(std::move(now)), nullptr), storage([&] {
          GiftCardStorage::Collaborators c;
          c.environment = GiftCardEnvironment{&clock, false, true};
          c.abGroup = std::move(group);
          c.defaults = &defaults;
          c.udid = &udid;
          c.sendNotification = [](const std::string&, const std::string&, double) {};
          return c;
        }()) {}
  // Creation time and life span are in the clock's own seconds, so a card made at 900 with a span
  // of 500 runs out at 1400.
  std::shared_ptr<GiftCard> card(double created, double lifeSpan, int discount) {
    return std::make_shared<GiftCard>(GiftCard::kNotUsed, created, lifeSpan, discount, std::function<void()>{},
                                      GiftCardEnvironment{&clock, false, true});
  }
  test::TempDir dir;
  platform::UserDefaults defaults{dir / "defaults.plist"};
  OrbSecureUDID udid{defaults, [] { return std::optional<std::string>("cards"); }};
  NetworkClock clock;
  GiftCardStorage storage;
};

}  // namespace

TEST(HelpScreen, NextBringsTheSecondPageWithTheBackButtonOverIt) {
  test::MenusTest ui;
  auto help = std::make_shared<HelpViewController>();
  help->setMenus(&ui.menus);
  ui.window->setRootViewController(help);
  ui.settle(0.2);
  // A reference to the live list, not a copy, so index() sees the new order after next(). A later
  // position is drawn on top, and -1 means the view isn't a direct child.
  auto& views = help->view().subviews();
  auto index = [&views](const platform::ui::View* v) {
    for (std::size_t i = 0; i < views.size(); ++i) {
      if (views[i].get() == v) return static_cast<int>(i);
    }
    return -1;
  };
  ASSERT_GE(index(help->advancedHelp.get()), 0);
  EXPECT_LT(index(help->advancedHelp.get()), index(help->botaoNext.get())) << "page 1 first";
  help->next();
  const int last = static_cast<int>(views.size()) - 1;
  EXPECT_EQ(index(help->botaoBack.get()), last);
  EXPECT_EQ(index(help->advancedHelp.get()), last - 1);
  EXPECT_LT(index(help->botaoNext.get()), index(help->advancedHelp.get())) << "next is covered by page 2";
}

// Both editions' items are stored first, twelve in all, to show that the wipe keeps to the running
// edition. The question is asked twice because NO has to leave the items alone before YES is
// tried.
TEST(HelpScreen, CleaningCredentialsAsksFirstAndYesWipesTheEditionsSixItems) {
  test::TempDir dir;
  platform::Keychain keychain(dir / "Keychain");
  const char* names[] = {AmazonKeyChainWrapper::kAccessKey, AmazonKeyChainWrapper::kSecretKey,
                         AmazonKeyChainWrapper::kSecurityToken, AmazonKeyChainWrapper::kExpirationDate,
                         AmazonKeyChainWrapper::kDeviceId, AmazonKeyChainWrapper::kDeviceKey};
  for (const char* n : names) {
    ASSERT_EQ(keychain.add(credential(n, false)), platform::Keychain::kSuccess);
    ASSERT_EQ(keychain.add(credential(n, true)), platform::Keychain::kSuccess);
  }
  test::MenusTest ui;
  auto root = std::make_shared<platform::ui::ViewController>();
  ui.window->setRootViewController(root);
  auto help = std::make_shared<HelpViewController>();
  help->setMenus(&ui.menus);
  AmazonClientManager::Collaborators collaborators;
  collaborators.keychain = &keychain;
  // Selects which set of keys is wiped: false means the items stored with paid = false go and the
  // others stay.
  collaborators.paidEdition = [] { return false; };
  AmazonClientManager credentials(collaborators);
  help->setCredentialManager(&credentials);
  root->presentViewController(help, false);
  ui.settle(0.2);

  help->cleanAmazonCredentials();
  ui.settle(0.2);
  auto* alert = frontAlert(*root);
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->title(), "Cleaning credentials");
  EXPECT_EQ(alert->message(),
            "Are you sure you want to clean your credentials? Please log out of multiplayer first. (this may cause "
            "undesirable behavior)");
  ASSERT_EQ(alert->buttons().size(), 2u);
  EXPECT_EQ(alert->buttons()[0]->currentTitle(), "NO");
  press(*alert, "NO");
  ui.settle(0.5);
  EXPECT_TRUE(stored(keychain, AmazonKeyChainWrapper::kDeviceId, false)) << "NO keeps everything";

  help->cleanAmazonCredentials();
  ui.settle(0.2);
  alert = frontAlert(*root);
  ASSERT_NE(alert, nullptr);
  press(*alert, "YES");
  ui.settle(0.5);
  for (const char* n : names) {
    EXPECT_FALSE(stored(keychain, n, false)) << n;
    EXPECT_TRUE(stored(keychain, n, true)) << "the other edition's " << n;
  }
  // Pins the literal key. The checks above build their keys with keyFor() itself, so they would
  // still pass if the format changed and items saved under the old names could no longer be found.
  EXPECT_EQ(AmazonKeyChainWrapper::keyFor("UID", true), "com.dravix.velkor.alkadn.pro.UID");
}

TEST(LevelList, FirstLevelOfTheFirstWorldLaysTheHelpOverTheRaceUntilItsButton) {
  test::MenusTest ui;
  auto race = std::make_shared<platform::ui::ViewController>();
  // Keeps a handle on the race screen the services hand out, so that its view can be compared with
  // the overlay's parent.
  ui.services.race = race;
  auto root = std::make_shared<platform::ui::ViewController>();
  ui.window->setRootViewController(root);
  auto list = std::make_shared<WorldViewController>();
  list->setMenus(&ui.menus);
  root->presentViewController(list, false);
  ui.settle(0.3);
  ASSERT_NE(list->helpView, nullptr);
  EXPECT_EQ(list->helpView->superview(), nullptr) << "not on the list itself";

  // World 2 goes first, before the overlay has been laid on the shared race view, so a leftover
  // from world 1 can't upset the case that expects none. menu() leaves the race before the next
  // start.
  for (int world : {2, 1}) {
    list->setMundo(world);
    list->goFase(1);
    ui.settle(0.5);
    EXPECT_EQ(list->helpView->superview() == &race->view(), world == 1) << world;
    list->menu();
    ui.settle(0.8);
  }
  list->goFase1FromHelp();
  EXPECT_EQ(list->helpView->superview(), nullptr);
}

TEST(LevelList, BannersHideInThePaidEditionAndAfterTheNoAdsPurchase) {
  struct Case {
    bool paid, noAds, hidden;
  };
  // Either flag alone is enough to hide the banners. The flags are set before the list gets its
  // menus, and a fresh UI keeps one case from leaking into the next.
  for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
    test::MenusTest ui;
    ui.menus.paidEdition = c.paid;
    ui.services.noAds = c.noAds;
    auto list = std::make_shared<WorldViewController>();
    list->setMenus(&ui.menus);
    ui.window->setRootViewController(list);
    ui.settle(0.2);
    ASSERT_NE(list->bannersManager(), nullptr);
    EXPECT_EQ(list->bannersManager()->mustHideBanners(), c.hidden) << c.paid << c.noAds;
  }
}

TEST(LevelList, NoAdsPromptOpensThePaidEditionsStorePage) {
  test::MenusTest ui;
  auto list = std::make_shared<WorldViewController>();
  list->setMenus(&ui.menus);
  ui.window->setRootViewController(list);
  ui.settle(0.2);
  // Both answers are logged, but the single link expected below shows that declining opens
  // nothing. The logged text is compared exactly, including its trailing space.
  for (const char* choice : {"No, thanks", "App Store"}) {
    list->noAds();
    ui.settle(0.2);
    auto* alert = frontAlert(*list);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), "Get rid of ads for $0.99");
    press(*alert, choice);
    ui.settle(0.5);
  }
  EXPECT_EQ(ui.events, (std::vector<std::string>{"No Ads - popUp", "No Ads - clicou <No, thanks> ", "No Ads - popUp",
                                                  "No Ads - clicou <App Store> "}));
  EXPECT_EQ(ui.services.opened,
            (std::vector<std::string>{LinksManager::getStoreLinkForAppId(LinksManager::appStoreId(true))}));
  EXPECT_TRUE(LinksManager::getStoreLinkForAppId("42").ends_with("/id42")) << "the remote mask filled with the id";
}

TEST(GiftCards, BadgeShowsOnlyUsableCardsOfAnOpenTest) {
  double now = 1000;
  int group = 2;
  CardRules rules([&now] { return now; }, [&group] { return group; });
  GiftCardStorage& storage = rules.storage;
  test::MenusTest ui;
  ui.services.cards = &storage;
  auto list = std::make_shared<WorldViewController>();
  list->setMenus(&ui.menus);
  ui.window->setRootViewController(list);
  ui.settle(0.2);
  ASSERT_NE(list->giftCardView, nullptr);
  EXPECT_TRUE(list->giftCardView->isHidden()) << "no card yet";

  // These run out at 900 + 500 = 1400 and 950 + 500 = 1450. At 1420 the first is gone and the
  // second still counts, which takes the badge from 2 to 1.
  storage.addGiftCard(rules.card(900, 500, 10));
  storage.addGiftCard(rules.card(950, 500, 5));
  list->setupGiftCardsInterface();
  EXPECT_FALSE(list->giftCardView->isHidden());
  EXPECT_EQ(list->giftCardView->lblGiftCount->text(), "2");
  EXPECT_EQ(storage.getAvailableGiftCard()->discount(), 5) << "the smallest value is used first";

  group = 1;
  list->setupGiftCardsInterface();
  EXPECT_TRUE(list->giftCardView->isHidden()) << "the A/B test keeps cards off";
  group = 2;
  now = 1420;  // the first card has expired
  list->setupGiftCardsInterface();
  EXPECT_EQ(list->giftCardView->lblGiftCount->text(), "1");
  // Index 1 is the second card, the one still valid at 1420. The expired card stays in the array,
  // so positions don't shift.
  storage.arrayOfGiftCards()[1]->forceExpire();
  list->setupGiftCardsInterface();
  EXPECT_TRUE(list->giftCardView->isHidden()) << "withdrawn and expired cards are not usable";
}

// The first card comes with level 8 of world 2 or after 3 days, the second after 4 days. At time 0
// the position alone earns the first, and asking again right away gives null.
TEST(GiftCards, EarnedByTimeOrPositionAndWithdrawnWhenNothingIsLeftToBuy) {
  double now = 0;
  CardRules rules([&now] { return now; }, [] { return 2; });
  GiftCardStorage& storage = rules.storage;
  EXPECT_EQ(storage.produceGiftCardAtLevel(7, 2, {}), nullptr) << "before world 2 level 8 and before 3 days";
  auto five = storage.produceGiftCardAtLevel(8, 2, {});
  ASSERT_NE(five, nullptr);
  EXPECT_EQ(five->discount(), 5);
  EXPECT_EQ(storage.produceGiftCardAtLevel(0, 0, {}), nullptr) << "the second card waits 4 days";
  // One second past four days: 4 * 86400 + 1.
  now = 345601;
  // The list holds the bikes already owned. With nothing left to buy the caller gets null, yet the
  // card is still stored, as withdrawn, and so uses up the second place.
  auto ten = storage.produceGiftCardAtLevel(0, 0, {1, 2, 3, 14});
  EXPECT_EQ(ten, nullptr) << "every premium bike owned";
  ASSERT_EQ(storage.arrayOfGiftCards().size(), 2u);
  EXPECT_EQ(storage.arrayOfGiftCards()[1]->giftState(), GiftCard::kWithdrawn);
  EXPECT_EQ(storage.produceGiftCardAtLevel(8, 9, {}), nullptr) << "never a third card";

  // Group 0 earns nothing even with the time and the position both far beyond what an open group
  // needs.
  CardRules closed([] { return 1e9; }, [] { return 0; });
  EXPECT_EQ(closed.storage.produceGiftCardAtLevel(8, 9, {}), nullptr);
}

TEST(GiftCards, WorldMenuBadgeSitsBesideTheMultiplayerButtonAndCountsCardsEarnedOnShowing) {
  double now = 0;
  CardRules rules([&now] { return now; }, [] { return 2; });
  GiftCardStorage& storage = rules.storage;
  test::MenusTest ui;
  ui.services.cards = &storage;
  auto menu = std::make_shared<PlayMenuViewController>();
  menu->setMenus(&ui.menus);
  ui.window->setRootViewController(menu);
  ui.settle(0.3);
  ASSERT_NE(menu->giftCardView, nullptr);
  EXPECT_TRUE(menu->giftCardView->isHidden()) << "nothing earned on a first day";
  EXPECT_DOUBLE_EQ(menu->giftCardView->center().x, 568 * 0.8) << "four-inch phone";
  EXPECT_DOUBLE_EQ(menu->giftCardView->center().y, menu->botaoMultiplayer1->center().y);

  // 3 * 86400 + 1 seconds. generatePendingGiftCards() also refreshes the badge, so no separate
  // setup call is needed here.
  now = 259201;  // three days after installation: the 5-dollar card is due
  menu->generatePendingGiftCards();
  EXPECT_FALSE(menu->giftCardView->isHidden());
  EXPECT_EQ(menu->giftCardView->lblGiftCount->text(), "1");
}

TEST(TitleScreen, MultiplayerStartsOnlyOnResultZeroAndAnOldApplicationGetsTheUpdatePrompt) {
  test::MenusTest ui;
  int result = 0;
  std::vector<bool> asked;
  auto navigation = std::make_shared<platform::ui::ViewController>();
  // Records the guest flag of each request and answers with the current value of result, which the
  // steps below change between calls.
  ui.services.startMultiplayer = [&](bool guest) {
    asked.push_back(guest);
    return result;
  };
  ui.services.multiplayerScreens = navigation;
  auto title = std::make_shared<MainMenuViewController>();
  title->setMenus(&ui.menus);
  ui.window->setRootViewController(title);
  ui.settle(0.2);
  // Puts another screen up first, so that the multiplayer screens can't simply be presented over
  // an empty title. The full second of settling leaves room for the dismissal and the
  // presentation.
  title->presentViewController(std::make_shared<platform::ui::ViewController>(), false);
  ui.settle(0.2);

  EXPECT_TRUE(title->startMultiplayer(true));
  ui.settle(1.0);
  EXPECT_EQ(title->presentedViewController(), navigation.get()) << "what was up is dismissed first";
  title->dismissViewController(false);
  ui.settle(0.2);

  // Result 1 is a quiet refusal: false comes back and no alert appears, unlike result 2.
  result = 1;
  EXPECT_FALSE(title->startMultiplayer(false));
  ui.settle(0.2);
  EXPECT_EQ(title->presentedViewController(), nullptr);

  result = 2;
  EXPECT_FALSE(title->startMultiplayer(false));
  ui.settle(0.2);
  auto* alert = frontAlert(*title);
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->title(), "Update required");
  EXPECT_EQ(alert->message(), "Please update to the latest version of Velkor in the App Store.");
  EXPECT_EQ(alert->buttons()[0]->currentTitle(), "Cancel");
  press(*alert, "Update");
  ui.settle(0.5);
  // Three starts gave three requests, so pressing Update opens the link without asking for
  // multiplayer again.
  EXPECT_EQ(asked, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(ui.services.opened, (std::vector<std::string>{LinksManager::getRatingLink(ui.menus.paidEdition)}))
      << "the running edition's rating page";

  ui.services.festNeedsUpdate = true;
  title->pressedFest();
  ui.settle(0.2);
  alert = frontAlert(*title);
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->title(), "Update required") << "tournaments needing a newer application";
}

TEST(TitleScreen, SpecialOfferStampWhileACampaignRunsAndGoneWhenItEnds) {
  test::MenusTest ui;
  auto device = std::make_shared<platform::ManualClock>(*FRPromoManager::dateFromString("2026/03/10 10:00:00"));
  NetworkClock clock(device, nullptr);
  // A single instance shared by the process, so what is set here lasts beyond this test unless it
  // is cleared.
  FRPromoManager& promos = FRPromoManager::getInstance();
  promos.setCollaborators({{&clock, {}}, false, nullptr});
  PlistValue::Dictionary campaign;
  // At 10:00 the campaign is halfway through its two hours, which leaves the 01:00:00 expected on
  // the stamp.
  campaign["initialDate"] = PlistValue("2026/03/10 09:00:00");
  campaign["finalDate"] = PlistValue("2026/03/10 11:00:00");
  campaign["productIdSuffix"] = PlistValue("superBike");
  campaign["stampText"] = PlistValue("50%");
  campaign["exactDiscount"] = PlistValue(0.5);

  auto title = std::make_shared<MainMenuViewController>();
  title->setMenus(&ui.menus);
  ui.window->setRootViewController(title);
  ui.settle(0.2);
  EXPECT_EQ(title->offerBikeStampController(), nullptr) << "no campaign";

  promos.setValues(PlistValue(campaign), FRPromoManager::kRemoteKey);  // the available notification adds it
  // Checked without settling: the stamp is there as soon as setValues() returns.
  ASSERT_NE(title->offerBikeStampController(), nullptr);
  EXPECT_EQ(title->offerBikeStampController()->view()->superview(), &title->view());
  EXPECT_EQ(title->offerBikeStampController()->lblTimeLeft->text(), "01:00:00s");

  // Exactly the final date, which already counts as expired; the end of the range is exclusive.
  device->setNow(*FRPromoManager::dateFromString("2026/03/10 11:00:00"));
  promos.checkIfHasExpiredCampaign();  // the expired notification takes it away
  EXPECT_EQ(title->offerBikeStampController(), nullptr);
  // Drops the pointer to the local clock before that clock is destroyed, since the manager lives
  // on.
  promos.setCollaborators({});
}
