// The vocabulary's events outside the race: bikes and tournaments, cloud bikes and gifts, the
// shop's offers, notifications and the notification-permission sequence.
#include <cstdio>

#include "config/GameAnalytics.hpp"
#include "config/VelkorAnalytics.hpp"
#include "platform/foundation/UserDefaults.hpp"

namespace velkor {

namespace {

using Dictionary = platform::PlistValue::Dictionary;

// A word's place in its list is its kind number: kStaminaTimeKind is 4 and stands for "Time"
// below. Inserting or reordering words therefore changes what existing callers report; a new word
// belongs at the end.
constexpr const char* kBikeUnlockTypes[] = {"Standard", "Special", "Tournament", "WorldTour"};
constexpr const char* kFestBikeSources[] = {"RubyChest", "Prize", "Completed", "Evolution"};
// Paired with the completedSource argument of festGotBikeSource, where 0 stands for a bike that no
// last part completed.
constexpr const char* kFestLastPartSources[] = {"NotCompleted", "RubyChest", "Prize"};
constexpr const char* kFestTutorialSteps[] = {"CreatePlayer", "ShowWelcome", "ShowChest",
                                              "OpenChest", "ShowTourneyIncentive", "TourneyIncentiveDismissed"};
constexpr const char* kRubyChanges[] = {"Refill", "Slot", "Chest", "LvUp", "IAP", "Attempt"};
constexpr const char* kStaminaChanges[] = {"Join", "Refill", "LvUp", "Video", "Time"};
constexpr const char* kSlotChanges[] = {"UseSlot", "FreeSlot", "AddSlots", "ChestBonus"};
constexpr const char* kItemChanges[] = {"Chest", "Prize", "ConsumedInCompletion", "EarnedInCompletion",
                                        "ConsumedInXP", "ConsumedInEvo", "EarnedInEvo"};
// A second, separate numbering for ownedItemChange: kind picks from kItemChanges and itemType from
// here, and both are plain ints.
constexpr const char* kItemTypes[] = {"Bike", "Part"};
constexpr const char* kGiftTypes[] = {"SendGeneric", "SendSpecific", "AskTrack"};
constexpr const char* kLoadingChoices[] = {"Email", "Reset", "Cancel"};
constexpr const char* kResetChoices[] = {"Confirm", "Cancel"};

// Index of "Time" in kStaminaChanges (Join 0, Refill 1, LvUp 2, Video 3, Time 4); it has to follow
// if that list moves.
constexpr int kStaminaTimeKind = 4;
// Outside the six listed steps 0 to 5, so festTutorialStep has to return before it looks up a
// text.
constexpr int kTutorialStepSendingNothing = 101;
// Base name of the permission stage, saved as "user_notification_popupCounter": 0 not asked, 1
// asked, 2 asking finished, 3 outcome sent.
constexpr const char* kNotificationCounter = "user_notification_popup";
// Used as a state key just as it stands, without the "Counter" ending; only its presence is
// tested.
constexpr const char* kNotificationError = "user_notification_error";

}  // namespace

void VelkorAnalytics::bikeUnlocked(const std::string& bike, int type) {
  // The bike is part of the name given to sendOnce, the type is not: the same bike unlocked in
  // another way yields the same name.
  sendOnce("UnlockedBike_" + bike, Dictionary{{"Bike", bike}, {"Type", stringWithType(type, kBikeUnlockTypes)}});
}

void VelkorAnalytics::festGotBikeSource(int source, const std::string& name, int category, int completedSource) {
  sendEvent("GotTournamentBike", Dictionary{{"Source", stringWithType(source, kFestBikeSources)},
                                            {"Name", name},
                                            {"Category", category},
                                            {"TournamentOrder", tournamentOrder()},
                                            {"LastPartSource", stringWithType(completedSource, kFestLastPartSources)}});
}

void VelkorAnalytics::festTutorialStep(int step) {
  // Must stay ahead of the lookup, as 101 has no entry in kFestTutorialSteps.
  if (step == kTutorialStepSendingNothing) return;
  const std::string text = stringWithType(step, kFestTutorialSteps);
  // Step 2 gives the name "TournamentsTutorialStepShowChest" with Step 2 and Desc "ShowChest", so
  // each listed step has a name of its own.
  sendOnce("TournamentsTutorialStep" + text, Dictionary{{"Step", step}, {"Desc", text}});
}

void VelkorAnalytics::festJoinTournamentCategory(int category, const platform::PlistValue& requirement,
                                                 const std::vector<std::string>& tracks) {
  increaseCounter("TournamentsJoined");
  std::string joined;
  // The separator goes in front of a track only once something has been joined: "a" and "b" give
  // "a, b", with no comma at either end.
  for (const std::string& track : tracks) joined += (joined.empty() ? "" : ", ") + track;
  // "NO TRACKS" depends on the list being empty, not on the joined text; a list holding one empty
  // name sends an empty text.
  sendEvent("JoinTournament", Dictionary{{"Category", category},
                                         {"Requirement", requirement},
                                         {"Tracks", tracks.empty() ? std::string("NO TRACKS") : joined},
                                         {"Order", tournamentOrder()}});
}

void VelkorAnalytics::festFinishedTournamentCategory(int category, int position, int participants) {
  sendEvent("FinishedTournament", Dictionary{{"Category", category},
                                             {"Position", position},
                                             {"Order", tournamentOrder()},
                                             {"Participants", participants}});
}

void VelkorAnalytics::festStartRace(int raceType, int world, int level, const std::string& bike) {
  // Kept until festFinishRaceWithTime so that the finish can repeat the same level details. A
  // second start without a finish replaces the first.
  currentTourneyLevel_ =
      std::make_unique<AnalyticsTourneyLevelInfo>(world, level, bike, levelTypeFromWorld(world), raceType);
  Dictionary params = currentTourneyLevel_->levelParams();
  // Added to the local copy, so the stored level info stays without it and the finish event asks
  // for the order again.
  params["TournamentOrder"] = tournamentOrder();
  sendEvent("StartTournamentRace", params);
}

void VelkorAnalytics::festFinishRaceWithTime(float time) {
  Dictionary params;
  // A finish with no start on record is still sent, with just the order and the time.
  if (currentTourneyLevel_) params = currentTourneyLevel_->levelParams();
  params["TournamentOrder"] = tournamentOrder();
  params["Time"] = time;
  sendEvent("FinishedTournamentRace", params);
  // Dropped after the parameters were taken from it, so another finish without a new start cannot
  // repeat this race's level details.
  currentTourneyLevel_.reset();
}

void VelkorAnalytics::rubyChange(int kind, int delta, int totalAfter) {
  sendEvent("RubyEconomyVar", Dictionary{{"Kind", stringWithType(kind, kRubyChanges)},
                                         {"Delta", delta},
                                         {"TotalAfter", totalAfter},
                                         {"TournamentOrder", tournamentOrder()}});
}

void VelkorAnalytics::staminaChange(int kind, int delta, int totalAfter) {
  sendEvent("StaminaEconomyVar", Dictionary{{"Kind", stringWithType(kind, kStaminaChanges)},
                                            {"Delta", delta},
                                            {"TotalAfter", totalAfter},
                                            {"TournamentOrder", tournamentOrder()}});
  // The baseline for staminaChangedTotal. Every reported change moves it, so a change already
  // reported by its own kind is not counted again as "Time".
  setState("LastStaminaValue", totalAfter);
}

// Works out stamina gained by waiting from the last reported total. With 3 stored and a total of 5
// it reports "Time" with a delta of 2, and staminaChange then stores 5. An equal or lower total
// sends nothing and leaves the stored value alone.
void VelkorAnalytics::staminaChangedTotal(int total) {
  const auto last = state_.find("LastStaminaValue");
  // Without a baseline there is no delta to work out; the first staminaChange call creates it.
  if (last == state_.end()) return;
  const int stored = static_cast<int>(last->second.intValue());
  if (stored < total) staminaChange(kStaminaTimeKind, total - stored, total);
}

void VelkorAnalytics::slotChange(int kind, int deltaUsage, int totalUsage, int totalCapacity) {
  sendEvent("GarageVar", Dictionary{{"Kind", stringWithType(kind, kSlotChanges)},
                                    {"DeltaUsage", deltaUsage},
                                    {"TotalUsage", totalUsage},
                                    {"TournamentOrder", tournamentOrder()},
                                    {"TotalCapacity", totalCapacity}});
}

void VelkorAnalytics::ownedItemChange(int kind, const std::string& itemName, int category, int delta, int totalAfter,
                                      int itemType) {
  sendEvent("ItemVar", Dictionary{{"Category", category},
                                  {"Kind", stringWithType(kind, kItemChanges)},
                                  {"ItemName", itemName},
                                  {"Delta", delta},
                                  {"TotalAfter", totalAfter},
                                  {"TournamentOrder", tournamentOrder()},
                                  {"ItemType", stringWithType(itemType, kItemTypes)}});
}

void VelkorAnalytics::keychainWriteFailedWithStatus(int status) {
  sendEvent("KeychainWriteFailed", Dictionary{{"Status", status}, {"TournamentOrder", tournamentOrder()}});
}

void VelkorAnalytics::keychainReadFailedWithStatus(int status) {
  // The same text as BikeInfoSerializer::kPlayerBikesKey, so the two must change together. Without
  // that entry in the defaults the failed read is not reported.
  if (!defaults_.contains("BikeInfoSerializer_PlayerBikes")) return;
  sendEvent("KeychainReadFailedForOldTourneyUser", Dictionary{{"Status", status}, {"TournamentOrder", tournamentOrder()}});
}

void VelkorAnalytics::tournamentLoadingPopupDisplayed() { sendEvent("TourneyLoadingFailedPopupDisplayed", std::nullopt); }

void VelkorAnalytics::tournamentLoadingPopupDismissedWithChoice(int choice) {
  // Choice numbers belong to their own popup: 1 is "Reset" here but "Cancel" in the reset popup
  // below.
  sendEvent("TourneyLoadingFailedPopupDismissed", Dictionary{{"UserChoice", stringWithType(choice, kLoadingChoices)}});
}

void VelkorAnalytics::tournamentResetPopupDismissedWithChoice(int choice) {
  sendEvent("TourneyResetPopupDismissed", Dictionary{{"UserChoice", stringWithType(choice, kResetChoices)}});
}

void VelkorAnalytics::tournamentUserCreated(const std::string& playerId) {
  sendEvent("TourneyUserCreated", Dictionary{{"ID", playerId}});
}

void VelkorAnalytics::receivedBikesFromOrbCloud() {
  // Tests that the key exists, not its value. A false stored by receivedNoBikesFromOrbCloud
  // therefore also keeps this event from being sent later.
  if (state_.count("HasBikesFromPreviousInstallation")) return;
  setState("HasBikesFromPreviousInstallation", true);
  sendOnce("FBUserWithOldSyncData", std::nullopt);
}

// Has no such guard: it overwrites an earlier true, though the key stays present and the event
// above stays blocked.
void VelkorAnalytics::receivedNoBikesFromOrbCloud() { setState("HasBikesFromPreviousInstallation", false); }

void VelkorAnalytics::sendCustomLevelGiftWithSource(int giftType) {
  // Raised before it is read below, so GiftOrder includes the gift being sent.
  increaseCounter("CustomLevelGift");
  const std::string type = stringWithType(giftType, kGiftTypes);
  // One name goes through both calls: the sendOnce one carries no order, and the sendEvent one
  // goes out for every gift with its running number.
  sendOnce("SendGiftRequest", Dictionary{{"Type", type}});
  sendEvent("SendGiftRequest", Dictionary{{"Type", type}, {"GiftOrder", counter("CustomLevelGift")}});
}

void VelkorAnalytics::maxUserCreatedLevelsReached() {
  // Raised first, so TotalOrder counts this occasion too.
  increaseCounter("UserCreatedLevelLimit");
  sendEvent("UserCreatedLevelLimit", Dictionary{{"TotalOrder", counter("UserCreatedLevelLimit")}});
}

void VelkorAnalytics::reportSinglePlayerReplay(const std::string& replayId) {
  sendEvent("SPRankingReport", Dictionary{{"ReplayId", replayId}});
}

void VelkorAnalytics::shopDisplayed() { sendEvent("ShopDisplayed", std::nullopt); }

void VelkorAnalytics::appTriggeredFromLocalNotification(const std::optional<std::string>& message) {
  // Without a message the event has no parameters at all, while an empty message still sends
  // "msg". Both branches are optionals so that the conditional has one type.
  sendEvent("TriggeredFromLocal", message ? std::optional(Dictionary{{"msg", *message}}) : std::nullopt);
}

void VelkorAnalytics::appTriggeredFromRemoteNotification(const std::optional<std::string>& message) {
  sendEvent("TriggeredFromRemote", message ? std::optional(Dictionary{{"msg", *message}}) : std::nullopt);
}

void VelkorAnalytics::unlockBikeOfferPresented(const std::string& productId) {
  // Both counts go up before the send, which reads them back. If q was shown once and p is now
  // shown a second time, the event carries total_count 3 and p_count 2. Closing or confirming
  // raises nothing and so reports the counts of the latest impression.
  increaseCounter("unlock_offer_" + productId);
  increaseCounter("unlock_offer_total");
  sendUnlockBikeOfferEvent("01. Impression", productId);
}

void VelkorAnalytics::unlockBikeOfferCanceled(const std::string& productId) {
  sendUnlockBikeOfferEvent("02. Closed Offer", productId);
}

void VelkorAnalytics::unlockBikeOfferConfirmed(const std::string& productId) {
  sendUnlockBikeOfferEvent("03. Clicked Get It", productId);
}

void VelkorAnalytics::sendUnlockBikeOfferEvent(const std::string& step, const std::string& productId) {
  // Step and product are part of the event name, as in "[OFFERUNLOCK] 01. Impression - p", and the
  // product also names its own count parameter.
  sendEvent("[OFFERUNLOCK] " + step + " - " + productId,
            Dictionary{{"total_count", counter("unlock_offer_total")},
                       {productId + "_count", counter("unlock_offer_" + productId)}});
}

void VelkorAnalytics::askedForUserNotifications() {
  // Only stage 0 may begin the sequence, so asking again later neither sends nor sets the stage
  // back.
  if (counter(kNotificationCounter) != 0) return;
  sendOnce("UserNotifications:Show", std::nullopt);
  // counter() is read without the ending and the state is written with it; both must name the same
  // entry or the stage never advances.
  setState(std::string(kNotificationCounter) + "Counter", 1);
}

void VelkorAnalytics::finishedAskingForUserNotifications() {
  // Moves on from stage 1 only: a call before the asking, or after the outcome, changes nothing.
  if (counter(kNotificationCounter) == 1) setState(std::string(kNotificationCounter) + "Counter", 2);
}

void VelkorAnalytics::errorForUserNotifications() {
  // Saved with the next save, as the other state changes are.
  if (counter(kNotificationCounter) == 2) state_[kNotificationError] = true;
}

// Turns the final answer into one outcome. Being registered wins over a recorded error, and the
// error is what separates "Error" from a plain "No", so it has to be recorded before this call.
void VelkorAnalytics::sendStatusForUserNotifications(bool registered) {
  if (registered) {
    acceptedUserNotifications();
  } else if (state_.count(kNotificationError)) {
    acceptedUserNotificationsWithError();
  } else {
    rejectedUserNotifications();
  }
}

void VelkorAnalytics::sendNotificationOutcome(const char* name) {
  // Needs stage 2 and leaves stage 3, so the first outcome closes the sequence and later status
  // calls send nothing.
  if (counter(kNotificationCounter) != 2) return;
  sendOnce(name, std::nullopt);
  setState(std::string(kNotificationCounter) + "Counter", 3);
}

// All three share the one stage, so at most one of them gets through after an asking.
void VelkorAnalytics::acceptedUserNotifications() { sendNotificationOutcome("UserNotifications:Yes"); }
void VelkorAnalytics::acceptedUserNotificationsWithError() { sendNotificationOutcome("UserNotifications:Error"); }
void VelkorAnalytics::rejectedUserNotifications() { sendNotificationOutcome("UserNotifications:No"); }

}  // namespace velkor
