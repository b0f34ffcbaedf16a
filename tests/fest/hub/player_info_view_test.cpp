// The level balloon's layout from its interface file on a headless UI: the fill and the two XP
// labels, the three Facebook link states, and name replies for another account.
#include <gtest/gtest.h>

#include "../../platform/ui/UITestSupport.hpp"
#include "common/ScreenSize.hpp"
#include "fest/hub/FestHubScreens.hpp"
#include "fest/hub/PlayerInfoView.hpp"
#include "social/OrbFacebookManager.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

// Answers nothing by itself, so only the replies a test hands in reach the view: the real session
// would answer from the cache the test binary's other tests share.
struct QuietFacebook final : OrbFacebookManager {
  std::vector<std::string> asked;
  std::vector<std::string> askedNames;
  void requestPicturesForUsers(const std::vector<std::string>& ids, OrbFacebookManagerEventListener&) override {
    asked.insert(asked.end(), ids.begin(), ids.end());
  }
  void requestUsersInfo(const std::vector<std::string>& ids, bool, OrbFacebookManagerEventListener&, double) override {
    askedNames.insert(askedNames.end(), ids.begin(), ids.end());
  }
};

struct Balloon : ::testing::Test {
  UITest ui;
  QuietFacebook facebook;
  std::shared_ptr<PlayerInfoView> view = View::make<PlayerInfoView>(Rect(0, 0, 220, 150));
  Balloon() {
    ScreenSize::set(480, 320);
    registerFestHubScreens();
    view->awakeFromNib();
    view->setFacebookManager(&facebook);
  }
  Rect bar() const { return view->imgBalloonXpBg->frame(); }
};

TEST_F(Balloon, FillAndLabelsFollowTheXP) {
  struct Case {
    std::int32_t xp, required;
    const char* earned;
    const char* missing;
  };
  for (const Case& c : {Case{0, 300, "0xp", "300xp"}, Case{150, 300, "150xp", "150xp"}, Case{4, 900000000, "4xp", "899999996xp"}}) {
    SCOPED_TRACE(c.xp);
    view->setupWithCurrentLevel(3, c.xp, c.required, {0, 100});
    view->updateLevelBalloon();
    const double fill = bar().width() * (static_cast<float>(c.xp) / (c.required + 1.0f));
    EXPECT_NEAR(view->imgBalloonXpFill->frame().width(), fill, 1e-3);
    EXPECT_EQ(view->lblBalloonLevel->text(), "3");
    EXPECT_EQ(view->lblBalloonXpEarned->text(), c.earned);
    EXPECT_EQ(view->lblBalloonXpMissing->text(), c.missing);
    EXPECT_GE(view->lblBalloonXpEarned->frame().minX(), bar().minX()) << "never left of the bar";
    EXPECT_LE(view->lblBalloonXpMissing->frame().maxX(), bar().maxX() + 1e-6) << "never past the bar's end";
    EXPECT_FALSE(view->lblBalloonXpMissing->isHidden());
  }
  // No XP: the earned label at the bar's start.
  view->setupWithCurrentLevel(3, 0, 900000000, {});
  view->updateLevelBalloon();
  EXPECT_EQ(view->lblBalloonXpEarned->frame().minX(), bar().minX());
  EXPECT_EQ(view->imgBalloonXpFill->frame().width(), 0);
  // A nearly full bar: the missing text, centred over the little left, is pushed back to end at the bar's end.
  view->setupWithCurrentLevel(3, 1999999000, 2000000000, {});
  view->updateLevelBalloon();
  EXPECT_EQ(view->lblBalloonXpMissing->text(), "1000xp");
  EXPECT_DOUBLE_EQ(view->lblBalloonXpMissing->frame().maxX(), bar().maxX());
  // The last level: an empty fill and no missing XP.
  view->setupWithCurrentLevel(8, 500, 0, {});
  view->updateLevelBalloon();
  EXPECT_EQ(view->imgBalloonXpFill->frame().width(), 0);
  EXPECT_TRUE(view->lblBalloonXpMissing->isHidden());
}

TEST_F(Balloon, TheLinkStatesAndLateNames) {
  const Rect small = view->viewFBButton->frame();
  view->setupFacebookNotAssociated();
  EXPECT_FALSE(view->viewFBButton->isHidden());
  EXPECT_TRUE(view->viewFBLoggedIn->isHidden());
  EXPECT_FALSE(view->bigBalloon());
  const double smallHeight = view->imgBalloonBG->frame().height();

  view->setupFacebookDifferentAssociation("fb-7");
  EXPECT_FALSE(view->viewFBButton->isHidden());
  EXPECT_FALSE(view->viewFBLoggedIn->isHidden());
  EXPECT_EQ(view->viewFBButton->frame(), view->viewFBButtonReference->frame());
  EXPECT_GT(view->imgBalloonBG->frame().height(), smallHeight) << "the big balloon";
  EXPECT_TRUE(view->lblFBName->isHidden());
  EXPECT_FALSE(view->actFBName->isHidden());
  EXPECT_EQ(facebook.asked, std::vector<std::string>{"fb-7"});
  EXPECT_EQ(facebook.askedNames, std::vector<std::string>{"fb-7"});

  // A reply about someone else changes nothing; the awaited one fills the name.
  view->handleReceivedSeveralUsersInformation({{"fb-8", OrbFacebookUser{}}});
  EXPECT_TRUE(view->lblFBName->isHidden());
  EXPECT_TRUE(view->actFBName->isAnimating());
  OrbFacebookUser ann;
  ann.name = "Ann Rider";
  view->handleReceivedSeveralUsersInformation({{"fb-7", ann}});
  EXPECT_EQ(view->lblFBName->text(), "Ann Rider");
  EXPECT_FALSE(view->lblFBName->isHidden());
  EXPECT_TRUE(view->actFBName->isHidden());

  view->setupFacebookSynced("fb-7");
  EXPECT_TRUE(view->viewFBButton->isHidden());
  EXPECT_FALSE(view->viewFBLoggedIn->isHidden());
  EXPECT_EQ(view->viewFBButton->frame(), small);

  view->showLoadingOnFBButton();
  EXPECT_FALSE(view->btnFacebook->isEnabled());
  EXPECT_FALSE(view->actFBButton->isHidden());
  view->hideLoadingOnFBButton();
  EXPECT_TRUE(view->btnFacebook->isEnabled());
  EXPECT_TRUE(view->actFBButton->isHidden());
}

}  // namespace
}  // namespace velkor::test
