// The account flows against the local tournaments server: the Facebook link keeper and its stored
// map, the name popup's rules and requests, recovery of a player another device linked, the
// missing player, "Loading Failed" with reset and the support mail, and the one-time link offer.
#include <gtest/gtest.h>

#include "FestHubServerTest.hpp"
#include "fest/hub/FestPlayerNameViewController.hpp"
#include "fest/hub/FestRecoverAccountViewController.hpp"
#include "fest/hub/FestTutorialViewController.hpp"
#include "fest/hub/SmallPopupViewController.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;
using A = TournamentsServer::Answer;

// The tests drive the popup's and alerts' handlers directly and wait with `until` on visible
// state. A non-null `controllerCanvas()` is their sign that the hub has finished loading a player.
class FestAccounts : public FestHubServerTest {
 protected:
  // Looked up afresh on each call, and null when there is no hub yet or the hub presents something
  // else. Callers that go straight through the pointer rely on the popup being up at that moment.
  FestPlayerNameViewController* namePopup() const {
    return dynamic_cast<FestPlayerNameViewController*>(hub ? hub->presentedViewController() : nullptr);
  }
  /// Types `name` into the name popup and presses Done.
  void enter(const std::string& name) {
    auto* popup = namePopup();
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_TRUE(popup);
    // The text is set whole and not passed through `shouldChangeCharacters`, so a name too long to
    // type still reaches the check behind Done.
    popup->textFieldName->setText(name);
    popup->pressedDone();
  }
  /// A player on the server linked to Facebook id "fb-100", as another device left it.
  std::string linkedElsewhere() {
    std::string id;
    bool done = false;
    // Goes through the client and not through `configs` or an association, so only the server
    // knows of the link. It counts as one "create_player" request, which later counts and
    // `createBody` must allow for. A refused request also ends the wait and leaves the id empty.
    FestClient::createPlayerWithName("Elsewhere", std::string("fb-100"), httpClient().get(),
                                     [&](const platform::Json& p) { id = p["id"].stringValue(), done = true; },
                                     [&](long) { done = true; });
    EXPECT_TRUE(loop.runUntil([&] { return done; }, 30));
    return id;
  }
  // The body of the latest request only, empty when there was none. After `linkedElsewhere` it is
  // that helper's body until the hub sends its own.
  std::string createBody() const {
    const auto r = server->requests("create_player");
    return r.empty() ? "" : r.back().body;
  }
};

TEST_F(FestAccounts, TheLookUpTellsLinkedFromNotLinkedFromFailure) {
  auto fb = makeAssociation();
  struct Case {
    std::vector<A> answers;
    const char* outcome;
  };
  const std::string linked = linkedElsewhere();
  // No scripted answer lets the server find the player linked above. A 404, or a 200 whose player
  // has no id or is not an object, means that nobody is linked; a 500 is a failure, so an outage
  // is not taken for a free Facebook account.
  for (const Case& c : {Case{{}, "linked"}, Case{{status(404)}, "not linked"}, Case{{status(500)}, "failure"},
                        Case{{body(R"({"player": {"name": "no id"}})")}, "not linked"},
                        Case{{body(R"({"player": [1, 2]})")}, "not linked"}}) {
    SCOPED_TRACE(c.outcome);
    server->answerNext("find_player", c.answers);
    std::string outcome;
    // An unexpected id becomes the outcome itself, so the failed comparison prints it. An empty
    // outcome means that neither callback has run yet.
    fb->retrievePlayerID("fb-100", [&](std::optional<std::string> id) { outcome = id ? (*id == linked ? "linked" : *id) : "not linked"; },
                         [&] { outcome = "failure"; });
    ASSERT_TRUE(until([&] { return !outcome.empty(); }));
    EXPECT_EQ(outcome, c.outcome);
  }
}

TEST_F(FestAccounts, LinksAreRecordedOnlyForAKnownUserAndReadBackFromTheStore) {
  auto fb = makeAssociation();
  // No Facebook user is known at this point, so there is no id to link the player to: nothing is
  // kept in memory and nothing is written to the store.
  fb->confirmAssociation("p1");
  EXPECT_FALSE(fb->associated("p1")) << "Facebook has not answered yet";
  EXPECT_FALSE(OrbFileSaver::recoverValueWithKey(FestFacebookAssociation::kStoreKey, true, store).has_value());
  bool connected = false;
  fb->connectWithSuccess([&] { connected = true; }, [] {});
  EXPECT_TRUE(connected);
  EXPECT_TRUE(fb->connected());
  fb->confirmAssociation("p1");
  EXPECT_TRUE(fb->associatedAndCurrent("p1"));
  EXPECT_FALSE(fb->associatedAndCurrent("p2"));

  // A fresh association reads the map back; another Facebook user is linked but not current.
  facebook.loggedIn = user("fb-200", "Bob");
  // Built over the same store with Bob logged in. The entry for "p1" still names "fb-100", so the
  // player counts as associated, but not with the current user "fb-200". The login count stays at
  // 1 because an existing login is picked up without a new one.
  auto again = makeAssociation();
  EXPECT_TRUE(again->connected()) << "logged in already: no login screen";
  EXPECT_EQ(facebook.logins, 1);
  EXPECT_EQ(again->facebookIDForPlayer("p1"), "fb-100");
  EXPECT_EQ(again->facebookNameForPlayer("p1"), "Ann R.");
  EXPECT_TRUE(again->associated("p1"));
  EXPECT_FALSE(again->associatedAndCurrent("p1"));

  // Anything else under the key reads as empty.
  OrbFileSaver::saveValue(platform::PlistValue("not a map"), FestFacebookAssociation::kStoreKey, true, store);
  EXPECT_TRUE(makeAssociation()->associations().empty());
}

TEST_F(FestAccounts, TheNameRulesAndOneRequestPerDone) {
  open();
  ASSERT_TRUE(namePopup()) << "a fresh device goes straight to the name popup";
  struct Case {
    const char* name;
    const char* error;  // none: accepted
  };
  // " ab " is four characters long but only two count without the spaces around them. The third
  // name is three letters in four bytes, refused for its non-ASCII letter. The last has 26 letters
  // and a line break, and gets the length message, not the one about special characters.
  for (const Case& c : {Case{" ab ", "Your name must have at least three characters"},
                        Case{"Jo_e", "Special characters are not allowed. Please fix it and try again"},
                        Case{"Zo\xc3\xab", "Special characters are not allowed. Please fix it and try again"},
                        Case{"abcdefghijklmnopqrstuvwxyz\n", "Your name must have up to 20 characters"}}) {
    SCOPED_TRACE(c.name);
    enter(c.name);
    settle();
    ASSERT_NE(frontAlert(), nullptr);
    EXPECT_EQ(frontAlert()->message(), c.error);
    // The alert has to go before the next round, since `frontAlert` reads whatever is on top.
    ASSERT_TRUE(press("Ok"));
    EXPECT_FALSE(namePopup()->isCreatingPlayer());
  }
  EXPECT_EQ(server->count("create_player"), 0);
  // The Return key passes whatever the length. A letter is refused once it would make the name
  // longer than 20: here 20 letters are in the field and "u" would be the 21st.
  EXPECT_TRUE(namePopup()->shouldChangeCharacters("abcdefghijklmnopqrstuvwxyz", "\n"));
  EXPECT_FALSE(namePopup()->shouldChangeCharacters("abcdefghijklmnopqrst", "u"));

  // Digits and an inner space are accepted. `enter` has already pressed Done, and the second press
  // comes before the loop runs, so the first request is still open and must be the only one.
  enter("Ann 2");
  namePopup()->pressedDone();
  ASSERT_TRUE(until([&] { return hub->controllerCanvas() != nullptr; }));
  EXPECT_EQ(server->count("create_player"), 1);
  EXPECT_EQ(createBody().find("facebook_id"), std::string::npos);
  EXPECT_EQ(hub->tutorial().currentStep(), 1u) << "a new player starts the tutorial";
  EXPECT_EQ(hub->playerId(), configs->playerId());
  EXPECT_TRUE(dynamic_cast<FestTutorialViewController*>(hub->presentedViewController()))
      << "the tutorial's welcome over the hub, the name popup gone";
}

TEST_F(FestAccounts, FacebookWithoutAPlayerCreatesALinkedOne) {
  open();
  namePopup()->facebook();
  // Loading lasts through the login and the server's look-up of "fb-100", which finds nobody here.
  // Only then does the popup know that the next player may be linked.
  ASSERT_TRUE(until([&] { return !namePopup()->isLoading(); }));
  EXPECT_TRUE(namePopup()->facebookConnectedAndNotAssociated());
  EXPECT_FALSE(namePopup()->viewFBLoggedIn->isHidden());
  EXPECT_EQ(namePopup()->lblFBName->text(), "Ann Rider");
  enter("Ann");
  ASSERT_TRUE(until([&] { return hub->controllerCanvas() != nullptr; }));
  // The link travels in the creation request itself; the local map then agrees with it.
  EXPECT_NE(createBody().find("\"facebook_id\":\"fb-100\""), std::string::npos) << createBody();
  EXPECT_TRUE(association->associatedAndCurrent(*hub->playerId()));
}

TEST_F(FestAccounts, AFoundPlayerAndNoCreatesAnUnlinkedOne) {
  // Must come before `facebook()`, whose look-up has to find this player for the alert to appear.
  linkedElsewhere();
  open();
  namePopup()->facebook();
  ASSERT_TRUE(until([&] { return frontAlert() != nullptr; }));
  EXPECT_EQ(frontAlert()->title(), "Recover Tournaments");
  ASSERT_TRUE(press("No"));
  EXPECT_FALSE(namePopup()->isLoading());
  enter("Bob");
  ASSERT_TRUE(until([&] { return hub->controllerCanvas() != nullptr; }));
  // Shows that the body is the hub's request and not the one from `linkedElsewhere`, which did
  // carry a Facebook id. Only then does the absence checked next prove that "No" dropped the link,
  // though Facebook is still logged in.
  EXPECT_NE(createBody().find("Bob"), std::string::npos);
  EXPECT_EQ(createBody().find("facebook_id"), std::string::npos);
}

TEST_F(FestAccounts, RecoveryOpensTheLinkedPlayerWithTheTutorialPassed) {
  const std::string elsewhere = linkedElsewhere();
  open();
  // Clears the progress, so that the finished state checked below can only come from the recovery.
  hub->tutorial().reset();
  namePopup()->facebook();
  ASSERT_TRUE(until([&] { return frontAlert() != nullptr; }));
  ASSERT_TRUE(press("Yes"));
  ASSERT_TRUE(until([&] { return hub->controllerCanvas() != nullptr; }));
  EXPECT_EQ(hub->playerId(), elsewhere);
  EXPECT_EQ(configs->playerId(), elsewhere);
  EXPECT_TRUE(association->associatedAndCurrent(elsewhere));
  EXPECT_EQ(hub->tutorial().currentStep(), FestTutorialManager::kFinished) << "a recovered player keeps it passed";
  EXPECT_EQ(server->count("create_player"), 1) << "only the other device's";
}

TEST_F(FestAccounts, TheTutorialIsPassedBeforeTheRecoveredRecordAndAFailedOneLeaves) {
  linkedElsewhere();
  open();
  hub->tutorial().reset();
  namePopup()->facebook();
  ASSERT_TRUE(until([&] { return frontAlert() != nullptr; }));
  // The server holds back its reply to the "player" request until `releaseHangs`. That keeps the
  // recovery halfway, with the tutorial already passed and the record not yet here; the released
  // request then ends as a failure.
  A hang;
  hang.kind = A::Hang;
  server->answerNext("player", {hang});
  // Weak, so that the test does not itself keep alive the popup whose survival it checks.
  std::weak_ptr<ViewController> popup = namePopup()->weak_from_this();
  ASSERT_TRUE(press("Yes"));
  EXPECT_EQ(hub->tutorial().currentStep(), FestTutorialManager::kFinished);
  ASSERT_TRUE(popup.lock());
  EXPECT_TRUE(namePopup()->isLoading()) << "waits for the record";
  server->releaseHangs();
  ASSERT_TRUE(until([&] { return frontAlert() != nullptr; }));
  EXPECT_EQ(frontAlert()->title(), "User Creation Failed");
  ASSERT_TRUE(press("Ok"));
  EXPECT_FALSE(hubShown());
}

TEST_F(FestAccounts, SavedBikesWithoutAnIdGetLoadingFailedAndResetLeadsToANewPlayer) {
  // Saved bikes mark a device that has been played on. With no stored player id beside them, the
  // hub reports a failed load instead of offering the name popup; an empty array is enough.
  defaults.set(FestMainViewController::kPlayerBikesKey, platform::PlistValue(platform::PlistValue::Array{}));
  hub = nullptr;
  // Built by hand instead of with `open()`, because the tutorial has to be moved on before the hub
  // is presented. The step 0 seen after the reset is then a real change.
  hub = std::make_shared<FestMainViewController>(services());
  hub->tutorial().increaseStep();
  title->presentViewController(hub, true);
  settle();
  ASSERT_NE(frontAlert(), nullptr);
  EXPECT_EQ(frontAlert()->title(), "Loading Failed");
  EXPECT_EQ(buttonTitles(*frontAlert()), (std::vector<std::string>{"Cancel", "Customer Support", "Reset Tournaments"}));
  ASSERT_TRUE(press("Reset Tournaments"));
  EXPECT_EQ(frontAlert()->title(), "Confirmation");
  // The confirmation has a button with the same title, so this second press is the one that
  // resets.
  ASSERT_TRUE(press("Reset Tournaments"));
  EXPECT_EQ(hub->tutorial().currentStep(), 0u);
  ASSERT_TRUE(namePopup());
  enter("Carl");
  ASSERT_TRUE(until([&] { return hub->controllerCanvas() != nullptr; }));
  EXPECT_EQ(hub->tutorial().currentStep(), 1u);
}

TEST_F(FestAccounts, TheSupportMailWithoutAComposerNamesTheAddressAndItsOkLeaves) {
  EXPECT_EQ(FestMainViewController::debuggingText("iPhone7,2", "8.1"), "bW9kZWw9aVBob25lNywyO2lvcz04LjE=");
  // `composers` stays null in this test, so the hub has no way to send mail and falls back to an
  // alert built from the support address in its services.
  defaults.set(FestMainViewController::kPlayerBikesKey, platform::PlistValue(platform::PlistValue::Array{}));
  open();
  ASSERT_TRUE(press("Customer Support"));
  ASSERT_NE(frontAlert(), nullptr);
  EXPECT_EQ(frontAlert()->title(), "Email Failed");
  EXPECT_EQ(frontAlert()->message(),
            "Could not start the e-mail client. Please write to help@example.com with subject 'Tournaments Loading "
            "Problem'.");
  ASSERT_TRUE(press("OK"));
  EXPECT_FALSE(hubShown());
}

TEST_F(FestAccounts, TheSupportMailIsComposedWithItsDebuggingTextAndSendingItLeaves) {
  platform::Composers mail{platform::Outbox::fileUnder(dir.path()), clock};
  std::function<void(bool)> answer;
  // Keeps the sheet's answer instead of giving it at once, so the test can see that the hub stays
  // up while the mail is being written.
  mail.setSheet([&](const platform::ComposedMessage&, std::function<void(bool)> done) { answer = std::move(done); });
  // Set before `open()`, since `services()` copies the pointer when the hub is made.
  composers = &mail;
  defaults.set(FestMainViewController::kPlayerBikesKey, platform::PlistValue(platform::PlistValue::Array{}));
  open();
  ASSERT_TRUE(press("Customer Support"));
  ASSERT_TRUE(answer);
  EXPECT_TRUE(hubShown());
  answer(true);
  settle();
  const auto kept = mail.outbox().messages();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].subject, "Tournaments Loading Problem");
  EXPECT_EQ(kept[0].recipients, (std::vector<std::string>{"help@example.com"}));
  EXPECT_NE(kept[0].body.find("(please do NOT change this): bW9kZWw9aVBob25lNywyO2lvcz04LjE="), std::string::npos);
  EXPECT_FALSE(kept[0].html);
  EXPECT_FALSE(hubShown());
}

TEST_F(FestAccounts, TheLinkOfferComesOnceToAnOldUnlinkedAccount) {
  // With a stored id, the same saved bikes no longer mean a failed load: the hub loads this
  // player, who has no Facebook link, and makes the offer.
  storedPlayer();
  defaults.set(FestMainViewController::kPlayerBikesKey, platform::PlistValue(platform::PlistValue::Array{}));
  open();
  ASSERT_TRUE(until([&] { return hub->controllerCanvas() != nullptr; }));
  auto* frame = dynamic_cast<SmallPopupViewController*>(hub->presentedViewController());
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->popupTitle(), "LINK TO FACEBOOK");
  // The hub presents the frame; the offer is the content inside it and has to be reached through
  // it.
  auto* offer = dynamic_cast<FestRecoverAccountViewController*>(frame->content().get());
  ASSERT_TRUE(offer);
  offer->yes();
  ASSERT_TRUE(until([&] { return hub->presentedViewController() == nullptr; }));
  EXPECT_TRUE(association->associatedAndCurrent(*hub->playerId())) << "linked on the server and here";
  // The balloon still reads as it did before the link. The hub opened again below shows it as
  // synced.
  EXPECT_EQ(hub->facebookBalloon(), FestMainViewController::FacebookBalloon::NotAssociated);

  // Later appearances never offer it again.
  hub->backPressed();
  settle();
  // A new hub over the same configuration and the same association, which `services()` reuses.
  open();
  ASSERT_TRUE(until([&] { return hub->controllerCanvas() != nullptr; }));
  // Covering the hub and uncovering it makes it appear a second time, so both a new hub and a
  // returning one are checked for a repeated offer.
  hub->presentViewController(std::make_shared<TitleStandIn>(), false);
  settle();
  hub->dismissViewController(false);
  settle();
  EXPECT_EQ(hub->presentedViewController(), nullptr);
  EXPECT_EQ(hub->facebookBalloon(), FestMainViewController::FacebookBalloon::Synced);
}

TEST_F(FestAccounts, RecoverInTheOfferRunsTheHandlerOnceThePopupIsGone) {
  const std::string elsewhere = linkedElsewhere();
  auto fb = makeAssociation();
  // Stands in for the hub as the popup's owner. The using-declaration keeps the protocol's other
  // `dismissController` overloads visible, which the override would otherwise hide.
  struct Owner : TitleStandIn, FestControllerOwnerProtocol {
    using FestControllerOwnerProtocol::dismissController;
    void dismissController(ViewController& c, std::function<void()> callback) override {
      // The callback is handed to the dismissal and not called here, so what follows runs only
      // after the popup has gone. The order checked through `goneFirst` depends on this.
      c.presentingViewController()->dismissViewController(false, std::move(callback));
    }
  };
  auto host = std::make_shared<Owner>();
  title->presentViewController(host, false);
  settle();
  std::vector<std::string> recovered;
  bool goneFirst = false;
  std::shared_ptr<SmallPopupViewController> frame;
  // The offer is to link player "mine", but "fb-100" already belongs to the player made above,
  // which leads to the "Facebook Associated" alert. The handler notes whether the host still
  // presents the popup at the moment it is called.
  auto content = std::make_shared<FestRecoverAccountViewController>(fb, "mine", [&](const std::string& id) {
    goneFirst = host->presentedViewController() == nullptr;
    recovered.push_back(id);
  }, nullptr);
  frame = SmallPopupViewController::make(host, "LINK TO FACEBOOK", content);
  host->presentViewController(frame, false);
  settle();
  content->yes();
  ASSERT_TRUE(until([&] { return frontAlert() && frontAlert()->title() == "Facebook Associated"; }));
  ASSERT_TRUE(press("Recover"));
  ASSERT_TRUE(until([&] { return !recovered.empty(); }));
  // Comparing the whole list also proves that the handler ran just once.
  EXPECT_EQ(recovered, std::vector<std::string>{elsewhere});
  EXPECT_TRUE(goneFirst);
  EXPECT_TRUE(fb->associatedAndCurrent(elsewhere));
}

}  // namespace
}  // namespace velkor::test
