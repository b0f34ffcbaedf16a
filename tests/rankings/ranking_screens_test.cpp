// The ranking screens on a headless UI with their interface files: the panel's cards and states,
// the replay result, the friend-bike offer and its popup, and the replay popup, over services
// that record the purchases and answer them when the test says.
#include <gtest/gtest.h>

#include <set>

#include "../platform/ui/LayoutCheck.hpp"
#include "../platform/ui/UITestSupport.hpp"
#include "config/GameAnalytics.hpp"
#include "config/RemoteConfig.hpp"
#include "config/VelkorAnalytics.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/system/AnalyticsServiceClient.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/ViewController.hpp"
#include "progress/BikeCatalogue.hpp"
#include "rankings/RankingReplayPopupViewController.hpp"
#include "rankings/SPRankingBikeOffer.hpp"
#include "rankings/SPRankingBikeOfferViewController.hpp"
#include "platform/ui/ImageView.hpp"
#include "rankings/SPRankingLabels.hpp"
#include "rankings/SPRankingReplayResultsView.hpp"
#include "rankings/SPRankingReport.hpp"
#include "rankings/SPRankingServices.hpp"
#include "rankings/SPRankingView.hpp"
#include "support/TempDir.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

// Stands in for the purchase services. A purchase is only written down and its callback kept in
// `waiting`; nothing is answered until a test calls it with true or false, which lets a test look
// at a screen in between. There is room for one callback, so a second purchase would replace the
// first.
struct Shop : SPRankingServices {
  bool paid = false;
  std::set<std::string> owned;
  std::vector<std::pair<std::string, std::string>> bought;  // product, source
  std::function<void(bool)> waiting;
  bool paidEdition() override { return paid; }
  bool hasBoughtProductWithId(const std::string& id) override { return owned.count(id) > 0; }
  void buyProduct(const std::string& id, const std::string& source, std::function<void(bool)> done) override {
    bought.emplace_back(id, source);
    waiting = std::move(done);
  }
  // World 3 and level 5 appear as "3_5" in the purchase event checked below.
  int world() override { return 3; }
  int level() override { return 5; }
};

// Gives each test its own window, root controller and shop, and makes the shop the shared services
// for as long as the test runs.
struct Screens : ::testing::Test {
  UITest ui;
  Shop shop;
  // `setShared` hands back the services it replaces. The line must follow `shop`, whose address it
  // passes on, and the destructor puts the old ones back before `shop` is gone, so no later test
  // reaches a dead object.
  SPRankingServices* previous = SPRankingServices::setShared(&shop);
  std::shared_ptr<ViewController> root = std::make_shared<ViewController>();
  Screens() {
    ui.window->setRootViewController(root);
    root->loadViewIfNeeded();
  }
  ~Screens() override { SPRankingServices::setShared(previous); }
  void settle() {
    // 120 steps of 1/30 s are 4 s of UI time, meant to outlast presentations and dismissals
    // without any real waiting.
    for (int i = 0; i < 120; ++i) ui.step(1.0 / 30);
  }
};

// Sends the button's action directly, with no touch and no hit test, so it does not matter where
// the button lies or whether it is scrolled into view.
void tap(Button& b) { b.sendActionsForControlEvents(ControlEventTouchUpInside); }

TEST(RankingCard, PositionsReadAsOrdinalsWithTheirBadges) {
  struct Case {
    int position;
    const char* text;
    const char* badge;
  };
  // 21 reads "21st": a plain "th" after every number past 3 would be wrong English.
  const Case cases[] = {{1, "1st", "tag_1st.png"},      {2, "2nd", "tag_2nd.png"},      {3, "3rd", "tag_3rd.png"},
                        {4, "4th", "tag_4thplus.png"},  {11, "11th", "tag_4thplus.png"}, {21, "21st", "tag_4thplus.png"},
                        {22, "22nd", "tag_4thplus.png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    // 11 ends in 1 and still reads "11th", while 21 and 22 take "st" and "nd", so the last digit
    // alone does not decide. The badge follows the whole position: 21 gets the shared
    // fourth-and-later picture, not the one for first.
    EXPECT_EQ(SPRankingCollectionViewCell::getTextForPosition(c.position), c.text);
    EXPECT_EQ(SPRankingCollectionViewCell::getBadgeImageForPosition(c.position), c.badge);
    EXPECT_NE(Image::named(c.badge), nullptr) << "the badge is among the game's pictures";
  }
}

TEST_F(Screens, ThePanelListsCardsOutlinesThePlayerAndWatchesTheEntryTapped) {
  auto panel = SPRankingView::load(0);
  ASSERT_NE(panel, nullptr);
  panel->setupCellStyle(0);
  panel->setFrame({0, 0, 480, 240});
  ui.window->addSubview(panel);
  // Both tabs get this same list. The player is found by the id "me", not by the name, and the
  // callbacks write a different word before the id, so a tap wired to the wrong tab would show.
  const std::vector<SinglePlayerRankingEntry> all = {
      {"Ann Lee", "4", 31.25f, "ann"}, {"Me", "0", 32.0f, "me"}, {"Bo", "0", 40.5f, "bo"}};
  std::vector<std::string> watched;
  panel->setupRanking(SPRankingView::kAllBikes, "me", all,
                      [&](const SinglePlayerRankingEntry& e) { watched.push_back("all " + e.facebookId); });
  panel->setupRanking(SPRankingView::kSameBikes, "me", all,
                      [&](const SinglePlayerRankingEntry& e) { watched.push_back("same " + e.facebookId); });
  settle();

  // Asks the panel for the cell as its collection would, instead of searching the visible cells,
  // so an item outside the visible part can be checked too. The cast gives null if the cell is of
  // another class.
  const auto card = [&](CollectionView& collection, int item) {
    return std::dynamic_pointer_cast<SPRankingCollectionViewCell>(panel->cellForItem(collection, IndexPath::forItem(item, 0)));
  };
  const auto first = card(*panel->collectionTopFriends, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->labelTime->text(), "31.25s");
  EXPECT_EQ(first->labelPosition->text(), "1st");
  EXPECT_FALSE(first->labelName->isHidden());
  const auto mine = card(*panel->collectionTopFriends, 1);
  EXPECT_TRUE(mine->labelName->isHidden()) << "the player's own card shows the outlined name";
  EXPECT_FALSE(mine->labelNameOutlined->isHidden());
  // The outlined label shows the name "Me" in capitals, so it is compared with "ME".
  EXPECT_EQ(mine->labelNameOutlined->text(), "ME");
  for (const auto& c : {first, mine}) EXPECT_NE(c->imageViewBike->image(), nullptr) << "the bike's picture is there";

  // Taps the third card of one tab and then the first of the other. The recorded order and ids
  // prove that each collection keeps its own callback and that a card maps to its own entry.
  tap(*card(*panel->collectionTopWithBike, 2)->buttonWatch);
  tap(*card(*panel->collectionTopFriends, 0)->buttonWatch);
  EXPECT_EQ(watched, (std::vector<std::string>{"same bo", "all ann"}));
}

TEST_F(Screens, AnEmptyGroupSaysNobodyAndKeepsTheAllBikesTab) {
  auto panel = SPRankingView::load(1);
  ASSERT_NE(panel, nullptr);
  panel->setupCellStyle(1);
  // Both groups report an error before any list has arrived; this must not bring the second page
  // up over the first.
  panel->showError(SPRankingView::kAllBikes);
  panel->showError(SPRankingView::kSameBikes);
  EXPECT_TRUE(panel->viewSameBikes->isHidden() && panel->viewWithBikesSelected->isHidden())
      << "before any list, one tab and its page, not both pages over each other";
  // One group gets a list and the other an empty one. The empty list is a successful answer, so it
  // shows its own text in place of the collection and leaves the all-bikes page in front.
  panel->setupRanking(SPRankingView::kAllBikes, "me", {{"Ann", "4", 31.25f, "ann"}}, {});
  panel->setupRanking(SPRankingView::kSameBikes, "me", {}, {});
  EXPECT_EQ(panel->labelErrorSameBikes->text(), SPRankingView::kEmptySameBikes);
  EXPECT_FALSE(panel->labelErrorSameBikes->isHidden());
  EXPECT_TRUE(panel->collectionTopWithBike->isHidden());
  EXPECT_FALSE(panel->viewAllBikes->isHidden());
  EXPECT_TRUE(panel->viewSameBikes->isHidden());
}

TEST_F(Screens, TheReplayResultShowsBothTimesTheReportAndTheSharePlace) {
  TempDir home;
  platform::UserDefaults defaults(home / "defaults.plist");
  // The recording client is the only back end given to these local analytics, so the reports sent
  // here stay in the test and the shared analytics are not touched.
  platform::RecordingAnalyticsServiceClient recorded;
  GameAnalytics analytics(&defaults, GameAnalytics::BackEnds{&recorded});
  VelkorAnalytics vocabulary(analytics, defaults);
  struct Case {
    const char* name;
    std::optional<std::string> friendName;
    float myTime;
    bool fbUser;
    bool reportedBefore;
    const char* friendLine;
    const char* myLine;  // none: hidden
  };
  // The replay watched always has the time 12.5. `myTime` is the player's own, where 0 means none
  // and reads "--". Without a friend's name the replay is the player's own: the first line then
  // carries "Your best time" and the second is hidden.
  const Case cases[] = {
      {"friend, no time of mine", std::string("John Paul Smith"), 0, true, false, "John S. best time: 12.50s",
       "Your best time: --"},
      {"friend, my time", std::string("Ann"), 13.25f, false, true, "Ann best time: 12.50s", "Your best time: 13.25s"},
      {"my own replay", std::nullopt, 13.25f, true, false, "Your best time: 12.50s", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share `defaults`, where an earlier report may be remembered. The first argument
    // differs from case to case, so one case's report does not mark the next as reported.
    auto report = std::make_shared<SPRankingReport>(c.name, "3_5", 4, 12.5f, vocabulary, &defaults);
    // Sent before the view is set up, because the view must show the state it finds: a disabled
    // button titled "REPORTED".
    if (c.reportedBefore) report->sendReport();
    auto view = View::make<SPRankingReplayResultsView>();
    view->setFrame({0, 0, 400, 240});
    view->setupReplayResults(c.friendName, 12.5f, c.myTime, {}, {}, {}, {}, c.fbUser, report, root.get());
    EXPECT_EQ(view->labelFriendTime->text(), c.friendLine);
    EXPECT_EQ(view->labelMyTime->isHidden(), c.myLine == nullptr);
    if (c.myLine) {
      EXPECT_EQ(view->labelMyTime->text(), c.myLine);
    }
    // The number is a run of its own at 1.2 times the words' size.
    for (const auto& l : {view->labelFriendTime, view->labelMyTime}) {
      EXPECT_TRUE(std::dynamic_pointer_cast<SPRankingReplayLabel>(l));
      // This also holds for the hidden line of the player's own replay, so both labels need their
      // two runs in every case.
      ASSERT_EQ(l->textRuns().size(), 2u);
      EXPECT_EQ(l->textRuns()[0].scale, 1);
      EXPECT_EQ(l->textRuns()[1].scale, 1.2);
    }
    EXPECT_EQ(view->labelFriendTime->textRuns()[1].text, "12.50s");
    EXPECT_EQ(view->buttonReport->isEnabled(), !c.reportedBefore);
    EXPECT_EQ(view->buttonReport->currentTitle(), c.reportedBefore ? "REPORTED" : "REPORT");
    EXPECT_EQ(view->buttonWatchComment->isHidden(), !c.fbUser);
    // The comment button is shown only to a Facebook user. With it, the square buttons sit against
    // the right and lower edges of their container; without it, they move to the centre so that no
    // gap is left.
    const Rect square = view->viewSquareButtons->frame();
    const Rect buttons = view->viewButtons->bounds();
    if (c.fbUser) {
      EXPECT_DOUBLE_EQ(square.maxX(), buttons.width());
      EXPECT_DOUBLE_EQ(square.maxY(), buttons.height());
    } else {
      EXPECT_DOUBLE_EQ(square.midX(), buttons.midX());
      EXPECT_DOUBLE_EQ(square.midY(), buttons.midY());
    }
  }
}

TEST_F(Screens, AFriendsBikeIsOfferedOnlyWhenFasterListedAndNotOwned) {
  // The remote configuration is shared by the whole process, so its list is read before the cases
  // overwrite it and written back after the loop.
  const std::vector<int> defaults = RemoteConfig::sharedInstance().bikesToOfferOnFriendReplay();
  struct Case {
    const char* name;
    int bike;
    float friendTime;
    bool paid;
    std::vector<int> listed;
    bool ownedByGroup;
    bool offer;
  };
  const Case cases[] = {
      {"faster on a listed bike", 7, 30.0f, false, defaults, false, true},
      {"paid edition, its own product", 7, 30.0f, true, defaults, false, true},
      {"equal times", 7, 31.0f, false, defaults, false, false},
      {"the first bike", 0, 30.0f, false, {0, 7}, false, false},
      {"a bike the shop does not sell here", 6, 30.0f, false, {6, 7}, false, false},
      {"owned through its achievement group", 7, 30.0f, false, defaults, true, false},
      {"the remote list empty", 7, 30.0f, false, {}, false, false},
  };
  // The player's own time is 31.0 in each case. 30.0 is faster and can bring an offer; 31.0 is
  // equal and cannot. Being listed is not enough: bikes 0 and 6 are listed in their cases and
  // still not offered.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::PlistValue::Array listed;
    for (int b : c.listed) listed.emplace_back(static_cast<long long>(b));
    RemoteConfig::sharedInstance().setValue("bikesToOfferOnFriendReplay", platform::PlistValue(listed));
    shop.paid = c.paid;
    // One shop serves all cases, so products owned in the previous case must be cleared or they
    // would suppress a later offer.
    shop.owned.clear();
    if (c.ownedByGroup) shop.owned.insert(BikeCatalogue::bikeIdBasedOnBikeType(c.bike, c.paid));
    // Owning the other edition's product is not owning this one's.
    shop.owned.insert(BikeCatalogue::bikeIdBasedOnBikeType(c.bike, !c.paid));
    // Building the offer and asking for its popup must not call the completion, since nothing has
    // been shown or closed yet.
    int completions = 0;
    SPRankingBikeOffer offer("Ann", c.bike, c.friendTime, 31.0f, [&] { ++completions; });
    EXPECT_EQ(offer.hasOffer(), c.offer);
    EXPECT_EQ(offer.getBikeOffer() != nullptr, c.offer);
    EXPECT_EQ(completions, 0);
  }
  platform::PlistValue::Array back;
  for (int b : defaults) back.emplace_back(static_cast<long long>(b));
  RemoteConfig::sharedInstance().setValue("bikesToOfferOnFriendReplay", platform::PlistValue(back));
}

TEST_F(Screens, TheBikeOfferPopupNamesTheFriendSellsTheBikeAndClosesOnce) {
  platform::RecordingAnalyticsServiceClient events;
  // The popup reports to the shared analytics, so the recording back end is put in there and the
  // earlier ones are restored on the last line.
  const GameAnalyticsBackEnds before = GameAnalytics::shared().backEnds();
  GameAnalytics::shared().setBackEnds({&events});
  const std::string bike = BikeCatalogue::bikeIdBasedOnBikeType(7, false);
  int completions = 0;
  auto popup = std::make_shared<SPRankingBikeOfferViewController>("John Paul Smith", bike, 31.2f, [&] { ++completions; });
  root->presentViewController(popup, false, nullptr);
  settle();
  // The name is cut to its first word and last initial and put in capitals; the time always has
  // two decimals, so 31.2 reads "31.20s".
  EXPECT_EQ(popup->labelMessagePartName->text(), "JOHN S. MADE IT IN");
  EXPECT_EQ(popup->labelMessagePartTime->text(), "31.20s");

  popup->buyBike();
  ASSERT_EQ(shop.bought.size(), 1u);
  // The second value names the popup as the source of the purchase.
  EXPECT_EQ(shop.bought[0], std::make_pair(bike, std::string("SPRankingBikeOfferPopup")));
  const auto clicked = events.lastEvent("[OFFERFRIENDBIKE] 03. Clicked Get It - " + bike);
  ASSERT_TRUE(clicked.has_value()) << testing::PrintToString(events.eventNames());
  EXPECT_EQ(clicked->parameters.at("mundo_fase").stringValue(), "3_5");
  // Answers the pending purchase with false, as a cancelled one.
  shop.waiting(false);
  EXPECT_EQ(completions, 0) << "a cancelled purchase leaves the offer open";

  // The second close arrives while the first dismissal is still pending. It must not start another
  // one or call the completion twice; the single call comes once the UI steps have run.
  popup->close();
  popup->close();
  EXPECT_EQ(completions, 0) << "the completion waits for the dismissal";
  settle();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(root->presentedViewController(), nullptr);
  GameAnalytics::shared().setBackEnds(before);
}

/// Where a one-line label's text is drawn, from its first glyph's pen position to its line's end,
/// in its superview's coordinates.
std::pair<double, double> drawnSpan(const Label& l) {
  // The layout is made in the rectangle the label really draws in, not in its bounds, because the
  // ranking labels narrow it. The line's offset for the alignment is then added to that
  // rectangle's left side. An empty text gives a span of no width at the frame's left edge.
  const Rect box = l.textRectForBounds(l.bounds());
  const TextLayout layout = l.layoutInSize(box.size);
  if (layout.lines.empty()) return {l.frame().minX(), l.frame().minX()};
  const double start = l.frame().minX() + box.minX() + layout.lineOffset(layout.lines[0], box.width(), l.textAlignment());
  return {start, start + layout.lines[0].width};
}

TEST(BikeOfferPopup, TheMessageReadsAsOneWholeCentredLineOnPhoneAndTablet) {
  struct Case {
    const char* friendName;
    int bike;
    const char* bikeText;
  };
  const Case cases[] = {
      {"Mina Park", 4, "NINJA BIKE"},
      {"Al", 1, "SUPER BIKE"},
      {"Maximiliano Fernandes Rodrigues", 13, "HIGH TECH BIKE"},
  };
  const Screen previous = Screen::main();
  for (const Screen& device : {Screen::fourInchPhone(), Screen::tablet()}) {
    // The screen is set before the window, the shop and the popup are built, and all of them are
    // built anew for each case, so nothing laid out for the phone is carried over to the tablet.
    Screen::setMain(device);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.friendName) + " on " + std::to_string(device.bounds().width()));
      UITest ui;
      ui.window->setFrame(device.bounds());
      Shop shop;
      SPRankingServices* before = SPRankingServices::setShared(&shop);
      auto root = std::make_shared<ViewController>();
      ui.window->setRootViewController(root);
      auto popup = std::make_shared<SPRankingBikeOfferViewController>(
          c.friendName, BikeCatalogue::bikeIdBasedOnBikeType(c.bike, false), 31.2f, nullptr);
      root->presentViewController(popup, false, nullptr);
      // 30 steps of 1/30 s let the layout settle for one second before the labels are measured.
      for (int i = 0; i < 30; ++i) ui.step(1.0 / 30);
      EXPECT_EQ(popup->labelMessagePartBike->text(), c.bikeText);
      EXPECT_EQ(layoutFaults(*popup->viewMessage), std::vector<std::string>{});
      EXPECT_TRUE(popup->labelTitle->textFit().whole);
      const std::vector<Label*> parts{popup->labelMessagePartName.get(), popup->labelMessagePartTime.get(),
                                      popup->labelMessagePartMiddle.get(), popup->labelMessagePartBike.get(),
                                      popup->labelMessagePartEnd.get()};
      // The words as drawn sit no more than a blank apart, as in one line of text, and the line is
      // centred in its row.
      const double blank = parts[0]->font().sizeOfText(" ").width;
      std::vector<std::pair<double, double>> drawn;
      for (Label* l : parts) drawn.push_back(drawnSpan(*l));
      for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        // The gap runs from the end of one part's text to the start of the next. If one ends at
        // 120 and the next starts at 124, it is 4. Below zero the words would overlap, with 0.01
        // left for rounding; more than a blank and one point would read as a hole in the sentence.
        const double gap = drawn[i + 1].first - drawn[i].second;
        EXPECT_GE(gap, -0.01) << parts[i]->text();
        EXPECT_LE(gap, blank + 1) << parts[i]->text() << " | " << parts[i + 1]->text();
      }
      // The middle of the whole line is the mean of the first part's start and the last part's
      // end, so uneven label frames do not matter as long as the drawn text is centred within 2
      // points.
      EXPECT_NEAR((drawn.front().first + drawn.back().second) / 2, popup->viewMessage->bounds().midX(), 2);
      // `shop` ends with this round, so the shared pointer to it has to be put back here and not
      // after the loops.
      SPRankingServices::setShared(before);
    }
  }
  Screen::setMain(previous);
}

TEST_F(Screens, TheReplayPopupWaitsForAPurchaseAndReplaysOnlyAfterOne) {
  // The offer names no bike, only an opponent, a time and the price without ads, so the bike
  // button's group has to be hidden.
  RankingReplayPopupViewController::Offer offer;
  offer.opponentName = "Ann";
  offer.opponentTime = 45.5f;
  offer.noAdsPrice = "$1.99";
  int replays = 0;
  auto popup = std::make_shared<RankingReplayPopupViewController>(offer, [&] { ++replays; });
  root->presentViewController(popup, false, nullptr);
  settle();
  EXPECT_EQ(popup->lblOpponentTime->text(), "Ann made 45.50s");
  EXPECT_TRUE(popup->viewBikeButton->isHidden()) << "no bike: its button's group hidden";

  popup->buyNoAds();
  ASSERT_EQ(shop.bought.size(), 1u);
  for (const auto& b : {popup->btnWatchFree, popup->btnBuyNoAds, popup->btnClose}) EXPECT_FALSE(b->isEnabled());
  // These calls go past the disabled buttons straight to the methods, so the popup itself has to
  // refuse them while a purchase is pending.
  popup->close();
  popup->watchFree();
  settle();
  EXPECT_EQ(root->presentedViewController(), popup.get()) << "nothing reacts while the purchase waits";
  EXPECT_EQ(replays, 0);
  // A successful purchase closes the popup and starts the replay once; the two calls refused above
  // must not be made up for now.
  shop.waiting(true);
  settle();
  EXPECT_EQ(root->presentedViewController(), nullptr);
  EXPECT_EQ(replays, 1);

  // A fresh popup with the same counter: it is dismissed without a purchase, so the count must
  // stay at 1.
  auto closed = std::make_shared<RankingReplayPopupViewController>(offer, [&] { ++replays; });
  root->presentViewController(closed, false, nullptr);
  settle();
  closed->close();
  settle();
  EXPECT_EQ(root->presentedViewController(), nullptr);
  EXPECT_EQ(replays, 1) << "closing never replays";
}

}  // namespace
}  // namespace velkor::test
