/*
 * Builds the achievement groups from rows of literals, ties them together by key and brings a
 * loaded list up to the current set. A fresh list goes through appendBaseAchievementGroups and
 * then migrateAchievementGroups, while a loaded one needs just the second, so the later groups are
 * written down in one place. Groups are shared pointers, and a dependency refers to the same
 * object that the list holds. Tables, dependencies and game-service links meet through text keys,
 * so the spelling of a key matters everywhere. Achievements leave here without a mediator, which
 * the manager sets afterwards.
 */
#include "progress/AchievementsCatalogue.hpp"

#include <algorithm>
#include <optional>

namespace velkor {

namespace {

// One row of the tables below. It stays an aggregate so that rows can be written as plain brace
// lists, and its pointers refer to string literals, so the row itself may be a temporary.
struct Def {
  const char* key;
  int target;
  const char* desc;
  const char* partial;  // nullptr: same as desc
  bool show;
};

// Text for a win count that is partly done, with room for two numbers. Three base rows use it
// (easy, ninja and gold bike); the other win rows pass nullptr and show their description instead.
const char* const kWinsPartial = "Has %d wins of %d necessary";

// The new achievement starts with a count of 0 and a null mediator, so the manager has to adopt it
// before it can call back. The fallback to desc keeps a null partial from being passed on as text.
std::shared_ptr<Achievement> make(const Def& d) {
  return std::make_shared<Achievement>(false, d.key, d.target, 0, nullptr, d.desc,
                                       d.partial ? d.partial : d.desc, d.show);
}

// Passing std::nullopt gives a group without a key. isEqual is false for such a group whatever the
// text, so no lookup by key returns it.
std::shared_ptr<AchievementGroup> group(std::optional<std::string> key, std::initializer_list<Def> defs) {
  auto g = std::make_shared<AchievementGroup>(std::move(key));
  for (const Def& d : defs) g->addAchievement(make(d));
  return g;
}

// Names come without their common prefix: "RetroBike" is looked up as "kAchivGroupRetroBike". A
// name that has no group in the list is skipped without a report, so a group must be in the list
// before others are made to depend on it.
void dependOn(const AchievementGroups& groups, AchievementGroup& target,
              std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (auto dep = findAchievementGroup(groups, std::string("kAchivGroup") + name)) target.addDependency(dep);
  }
}

// Finds the target by its short name as well, and does nothing when the list lacks it.
void dependOn(const AchievementGroups& groups, const char* target, std::initializer_list<const char*> names) {
  if (auto g = findAchievementGroup(groups, std::string("kAchivGroup") + target)) dependOn(groups, *g, names);
}

/// Adds the group made by `build` at the end when no group of `key` exists; true when added.
template <class Build>
bool addMissing(AchievementGroups& groups, const std::string& key, Build build) {
  // The builder runs only when the key is absent, so a group loaded with its progress is neither
  // replaced nor doubled. The result tells the caller whether dependencies still have to be wired
  // for a new group.
  if (findAchievementGroup(groups, key)) return false;
  groups.push_back(build());
  return true;
}

std::shared_ptr<AchievementGroup> unlockDunes2() {
  return group("kAchivGroupUnlockDunes2", {{"kAchivUnlockNinjaBike", 1, "Unlock Ninja Bike", nullptr, false}});
}

}  // namespace

// Walks the list from the front, so with two groups of the same key the earlier one wins. Callers
// must test the result for null.
std::shared_ptr<AchievementGroup> findAchievementGroup(const AchievementGroups& groups, const std::string& key) {
  for (const auto& g : groups) {
    if (g->isEqual(key)) return g;
  }
  return nullptr;
}

// Compares the whole key, and the spelling differs between the two savanna worlds ("Savana" and
// "Savanna2"). A new world group has to be listed here too; otherwise hasFinishedAchievement would
// pass its completion to the delegate as if it were a bike group.
bool isWorldAchievementGroup(const std::string& key) {
  static const char* const kWorlds[] = {
      "kAchivGroupUnlockHills",  "kAchivGroupUnlockBeach",  "kAchivGroupUnlockSavana",
      "kAchivGroupUnlockDesert2", "kAchivGroupUnlockArctic2", "kAchivGroupUnlockDunes2",
      "kAchivGroupUnlockHills2", "kAchivGroupUnlockBeach2", "kAchivGroupUnlockSavanna2"};
  return std::any_of(std::begin(kWorlds), std::end(kWorlds), [&](const char* w) { return key == w; });
}

void appendBaseAchievementGroups(AchievementGroups& groups) {
  // Marks where the new groups begin, so that the dependencies below are looked up among them
  // alone. With 30 groups already present, first is 30 and the slice starts at index 30; a search
  // of the whole list could return an earlier group of the same key.
  const std::size_t first = groups.size();
  // The two page achievements are also added by AchievementsManager::load to a saved easy group
  // that holds a single achievement, so a change to these rows concerns that code as well.
  groups.push_back(group("kAchivGroupEasyBike",
                         {{"kAchivMultiplayerWins", 5, "Win %d games on multiplayer.", kWinsPartial, true},
                          {"kAchivLikeVelkorPage", 1, "Like Velkor Page", nullptr, true},
                          {"kAchivLikeDravixPage", 1, "Like Dravix Page", nullptr, true}}));
  // The same achievement key may stand in several groups with its own target: multiplayer wins are
  // 5 for the easy bike, 250 here and 5000 for the gold bike. Each row becomes a separate object
  // with its own count, and getPendingAchievement gathers them by key.
  groups.push_back(group("kAchivGroupNinjaBike",
                         {{"kAchivMultiplayerWins", 250, "Win %d games on multiplayer.", kWinsPartial, true}}));
  groups.push_back(group("kAchivGroupPoliceBike",
                         {{"kAchivNumberOfFacebookFriends", 5, "Play with %d FB friends", nullptr, true}}));
  groups.push_back(group("kAchivGroupGhostBike",
                         {{"kAchivNumberOfFacebookFriends", 20, "Play with %d FB friends", nullptr, true}}));
  // The target for consecutive wins climbs with the metal: 3 for bronze, 7 for silver and 12 for
  // gold.
  groups.push_back(group("kAchivGroupBronzeBike",
                         {{"kAchivGet24StarsInDesert", 24, "Get %d stars in Desert", nullptr, true},
                          {"kAchivGet24StarsInArctic", 24, "Get %d stars in Arctic", nullptr, true},
                          {"kAchivGet24StarsInDunes", 24, "Get %d stars in Dunes", nullptr, true},
                          {"kAchivWinConsecutiveGames", 3, "Win %d consecutive races.", nullptr, true}}));
  groups.push_back(group("kAchivGroupSilverBike",
                         {{"kAchivGet24StarsInHills", 24, "Get %d stars in Hills", nullptr, true},
                          {"kAchivGet24StarsInBeach", 24, "Get %d stars in Beach", nullptr, true},
                          {"kAchivGet24StarsInSavana", 24, "Get %d stars in Savanna", nullptr, true},
                          {"kAchivWinConsecutiveGames", 7, "Win %d consecutive races.", nullptr, true},
                          {"kAchivBeatBronzeBike", 1, "Beat a Bronze Bike.", nullptr, true}}));
  groups.push_back(group("kAchivGroupGoldBike",
                         {{"kAchivGet24StarsInDesert2", 24, "Get %d stars in Desert 2", nullptr, true},
                          {"kAchivGet24StarsInArctic2", 24, "Get %d stars in Arctic 2", nullptr, true},
                          {"kAchivWinConsecutiveGames", 12, "Win %d consecutive races", nullptr, true},
                          {"kAchivMultiplayerWins", 5000, "Win %d games on multiplayer", kWinsPartial, true},
                          {"kAchivBeatSilverBike", 1, "Beat a Silver Bike", nullptr, true}}));
  groups.push_back(group("kAchivGroupBeatOthersBike",
                         {{"kAchivBeatNinjaBike", 1, "Beat a Ninja Bike", nullptr, true},
                          {"kAchivBeatGhostBike", 1, "Beat a Ghost Bike", nullptr, true},
                          {"kAchivBeatCopBike", 1, "Beat a Police Bike", nullptr, true},
                          {"kAchivBeatSuperBike", 1, "Beat a Super Bike", nullptr, true}}));
  // This is the root of the dependency chain, as nothing is wired to it below. One back flip is
  // enough here, while the acrobatic bike asks for 4 under the same key.
  groups.push_back(group("kAchivGroupRetroBike",
                         {{"kAchivGetStars", 12, "Get %d stars", nullptr, true},
                          {"kAchivBackFlip", 1, "Do a back flip and get 3 stars", nullptr, true}}));
  // The doubled percent sign is how a printf format spells a literal one; a single sign would be
  // read as the start of a placeholder.
  groups.push_back(group("kAchivGroupAcrobaticBike",
                         {{"kAchivWheely", 1, "Race 100%% wheely and get 3 stars", nullptr, true},
                          {"kAchivFrontFlip", 2, "Do %d front flips and get 3 stars", nullptr, true},
                          {"kAchivBackFlip", 4, "Do %d back flips and get 3 stars", nullptr, true}}));
  // Migration adds a fifth achievement to this group, kAchivPushNotificationOn, on fresh lists
  // too, so these four rows are not the final set.
  groups.push_back(group("kAchivGroupCreateGameBike",
                         {{"kAchivCreateGameWithFacebook", 1, "Create a game with a FB friend", nullptr, true},
                          {"kAchivCreateRandomGame", 1, "Create a game with a random user", nullptr, true},
                          {"kAchivCreateGameWithSMS", 1, "Create a game sending a SMS", nullptr, true},
                          {"kAchivCreateGameWithEmail", 1, "Create a game sending an Email", nullptr, true}}));
  // World groups get no dependencies, so the limit on incomplete ones does not hold them back.
  // Their rows pass false for show.
  groups.push_back(group("kAchivGroupUnlockHills",
                         {{"kAchivMultiplayerStarts", 2, "Start %d multiplayer games", nullptr, false}}));
  groups.push_back(group("kAchivGroupUnlockBeach",
                         {{"kAchivMultiplayerWins", 6, "Win %d multiplayer games", nullptr, false}}));
  groups.push_back(group("kAchivGroupUnlockSavana",
                         {{"kAchivMultiplayerWins", 20, "Win %d multiplayer games", nullptr, false}}));
  groups.push_back(group("kAchivGroupUnlockDesert2",
                         {{"kAchivNumberOfFacebookFriends", 1, "Play with %d Facebook friend", nullptr, false}}));
  groups.push_back(group("kAchivGroupUnlockArctic2",
                         {{"kAchivNumberOfFacebookFriends", 3, "Play with %d Facebook friends", nullptr, false}}));
  // These three groups have no key and serve as running counts. The very high target keeps their
  // rows uncompleted, so getPendingAchievement can still return them when the bike and world rows
  // of the same key are done.
  groups.push_back(group(std::nullopt, {{"kAchivMultiplayerWins", 999999, "Multiplayer Wins", nullptr, false}}));
  groups.push_back(group(std::nullopt, {{"kAchivNumberOfFacebookFriends", 999999, "Facebook Friends", nullptr, false}}));
  groups.push_back(group(std::nullopt, {{"kAchivWinConsecutiveGames", 999999, "Consecutive Wins", nullptr, false}}));

  // Copies the shared pointers and not the groups, so dependencies added through this slice land
  // on the objects in the caller's list.
  const AchievementGroups fresh(groups.begin() + static_cast<std::ptrdiff_t>(first), groups.end());
  // The bikes form a chain in which each one depends on all those before it: retro, easy,
  // acrobatic, bronze, ninja, create game, police, silver, beat others, ghost, gold. A group opens
  // once fewer than three dependencies are incomplete, so easy (one) and acrobatic (two) are open
  // from the start, while bronze (three) needs one of them completed.
  dependOn(fresh, "EasyBike", {"RetroBike"});
  dependOn(fresh, "AcrobaticBike", {"EasyBike", "RetroBike"});
  dependOn(fresh, "BronzeBike", {"EasyBike", "RetroBike", "AcrobaticBike"});
  dependOn(fresh, "NinjaBike", {"BronzeBike", "EasyBike", "RetroBike", "AcrobaticBike"});
  dependOn(fresh, "CreateGameBike", {"NinjaBike", "BronzeBike", "EasyBike", "RetroBike", "AcrobaticBike"});
  dependOn(fresh, "PoliceBike", {"CreateGameBike", "NinjaBike", "BronzeBike", "EasyBike", "RetroBike", "AcrobaticBike"});
  dependOn(fresh, "SilverBike", {"PoliceBike", "CreateGameBike", "NinjaBike", "BronzeBike", "EasyBike",
                                 "RetroBike", "AcrobaticBike"});
  dependOn(fresh, "BeatOthersBike", {"SilverBike", "PoliceBike", "CreateGameBike", "NinjaBike", "BronzeBike",
                                     "EasyBike", "RetroBike", "AcrobaticBike"});
  dependOn(fresh, "GhostBike", {"BeatOthersBike", "SilverBike", "PoliceBike", "CreateGameBike", "NinjaBike",
                                "BronzeBike", "EasyBike", "RetroBike", "AcrobaticBike"});
  // Ten dependencies mean that eight must be completed before gold opens. Migration adds the
  // zombie and constructor bikes, which makes it ten of twelve.
  dependOn(fresh, "GoldBike", {"GhostBike", "BeatOthersBike", "SilverBike", "PoliceBike", "CreateGameBike",
                               "NinjaBike", "BronzeBike", "EasyBike", "RetroBike", "AcrobaticBike"});
}

// Each step tests for what it adds, so running this again on an up-to-date list changes nothing.
// Rows already present keep their targets and texts: a number changed in these tables reaches only
// lists that still lack the row.
void migrateAchievementGroups(AchievementGroups& groups) {
  // World 9, then world 10 (which also mends the world 9 group of the oldest files).
  addMissing(groups, "kAchivGroupUnlockDunes2", unlockDunes2);
  // Unlocking the silver bike belongs to this group, which is why the next step takes that
  // achievement out of kAchivGroupUnlockDunes2.
  addMissing(groups, "kAchivGroupUnlockHills2", [] {
    return group("kAchivGroupUnlockHills2", {{"kAchivUnlockSilverBike", 1, "Unlock Silver Bike", nullptr, false}});
  });
  // Swaps the silver bike condition for the ninja bike one. A group holding only
  // kAchivUnlockSilverBike ends up holding only kAchivUnlockNinjaBike, and a group built by the
  // first step passes through unchanged.
  if (auto dunes2 = findAchievementGroup(groups, "kAchivGroupUnlockDunes2")) {
    if (auto silver = dunes2->getAchievement("kAchivUnlockSilverBike")) dunes2->removeAchievement(silver);
    if (!dunes2->getAchievement("kAchivUnlockNinjaBike")) {
      dunes2->addAchievement(make({"kAchivUnlockNinjaBike", 1, "Unlock Ninja Bike", nullptr, false}));
    }
  } else {
    groups.push_back(unlockDunes2());
  }

  // The null test comes first because a list may lack the group. Fresh lists take this path as
  // well.
  if (auto create = findAchievementGroup(groups, "kAchivGroupCreateGameBike");
      create && !create->getAchievement("kAchivPushNotificationOn")) {
    create->addAchievement(make({"kAchivPushNotificationOn", 1,
                                 "Turn Push Notification On (go to Settings > Notifications)", nullptr, true}));
  }

  // Dependencies are wired only when the group was just added. On a later run the key is found,
  // addMissing returns false and the block is skipped, so the same dependencies are not added a
  // second time.
  if (addMissing(groups, "kAchivGroupZombieBike", [] {
        return group("kAchivGroupZombieBike",
                     {{"kAchivDieXTimes", 50, "Die %d times", nullptr, true},
                      {"kAchivDieInUserCreatedLevel", 1, "Die in a user created level", nullptr, true},
                      {"kAchivDieInAHighSpeedCrash", 1, "Die in a high speed crash", nullptr, true},
                      {"kAchivWinXTimesInLastLifeMultiplayer", 4,
                       "Win on the last life of multiplayer\n%d consecutive times", nullptr, true}});
      })) {
    dependOn(groups, "ZombieBike", {"SilverBike", "PoliceBike", "CreateGameBike", "NinjaBike", "BronzeBike",
                                    "EasyBike", "RetroBike", "AcrobaticBike"});
    // The zombie bike takes its place in the chain after silver, so the three bikes behind it have
    // to wait for it too. Beat others thus goes from eight dependencies to nine.
    for (const char* later : {"BeatOthersBike", "GhostBike", "GoldBike"}) dependOn(groups, later, {"ZombieBike"});
  }

  // Must follow the zombie step, because dependOn finds only groups already in the list and would
  // otherwise drop "ZombieBike" without a word.
  if (addMissing(groups, "kAchivGroupConstructorBike", [] {
        return group("kAchivGroupConstructorBike",
                     {{"kAchivGetXStarsUserCreatedTracks", 65, "Get %d stars in user created tracks", nullptr, true},
                      {"kAchivGiftAUserCreatedTrackToAFriend", 1, "Gift a user created track to a friend", nullptr,
                       true}});
      })) {
    dependOn(groups, "ConstructorBike", {"BronzeBike", "EasyBike", "RetroBike", "SilverBike", "AcrobaticBike",
                                         "PoliceBike", "CreateGameBike", "NinjaBike", "ZombieBike",
                                         "BeatOthersBike", "GhostBike"});
    // Gold stays last in the chain, so it also depends on this newer bike.
    dependOn(groups, "GoldBike", {"ConstructorBike"});
  }

  addMissing(groups, "kAchivGroupUnlockBeach2", [] {
    return group("kAchivGroupUnlockBeach2", {{"kAchivUnlockHogBike", 1, "Unlock Hog Bike", nullptr, false}});
  });
  addMissing(groups, "kAchivGroupUnlockSavanna2", [] {
    return group("kAchivGroupUnlockSavanna2", {{"kAchivMultiplayerWins", 750, "Win %d multiplayer games", nullptr, false}});
  });
  // This group and those after it get no dependencies and stand outside the bike chain. They are
  // not world groups either, so their completion does reach the delegate.
  addMissing(groups, "kAchivGroupHalloweenBike", [] {
    return group("kAchivGroupHalloweenBike",
                 {{"kAchivGetStarsInHalloween", 24, "Get %d stars in Halloween World", nullptr, true},
                  {"kAchivWinConsecutiveGames", 10, "Win %d consecutive races", nullptr, true}});
  });
  // The group key and the achievement key spell the holiday differently, and both are matched
  // letter for letter. Respelling the group key would make addMissing append a second group to a
  // list that holds the present one.
  addMissing(groups, "kAchivGroupThanskgivingBike", [] {
    return group("kAchivGroupThanskgivingBike",
                 {{"kAchivGet24StarsInThanksgiving", 24, "Get %d stars in Thanksgiving World", nullptr, true},
                  {"kAchivMultiplayerWins", 100, "Win %d multiplayer games", nullptr, true}});
  });
  addMissing(groups, "kAchivGroupXmasBike", [] {
    return group("kAchivGroupXmasBike",
                 {{"kAchivGet24StarsInXmas", 24, "Get %d stars in Holiday 3 World", nullptr, true},
                  {"kAchivWinConsecutiveGames", 12, "Win %d consecutive races.", nullptr, true}});
  });
  // The egg text has two placeholders, the second labelled as the current count, so it reads like
  // "Get 26 Eggs (current: 7)". The tourney and back flip rows below follow the same pattern.
  addMissing(groups, "kAchivGroupEasterBike", [] {
    return group("kAchivGroupEasterBike",
                 {{"kAchivGet24StarsInEaster", 24, "Get %d stars in Easter Levels", nullptr, true},
                  {"kAchivGetEasterEggs", 26, "Get %d Eggs (current: %d)", nullptr, true}});
  });
  addMissing(groups, "kAchivGroupTouchdownBike", [] {
    return group("kAchivGroupTouchdownBike",
                 {{"kAchivGet24StarsInBowl", 24, "Get %d stars in Bike Bowl Levels", nullptr, true},
                  {"kAchivWin15Tourneys", 15, "Win %d Tourneys (current: %d)", nullptr, true}});
  });
  addMissing(groups, "kAchivGroup4thJulyBike", [] {
    return group("kAchivGroup4thJulyBike",
                 {{"kAchivGet24StarsIn4thJuly", 24, "Get %d stars in 4th of July Levels", nullptr, true},
                  {"kAchiv15BackFlip4thJuly", 15, "Win %d multiplayer races with 3 backflips (current: %d)",
                   nullptr, true}});
  });
}

// The group is part of a link because an achievement key alone is ambiguous: kAchivMultiplayerWins
// leads to three identifiers, one each for the easy, ninja and gold bikes. Links cover the eleven
// bikes of the base catalogue. The list is built on the first call and lives until the program
// ends, so the reference stays valid.
const std::vector<GameCenterLink>& gameCenterLinks() {
  static const std::vector<GameCenterLink> links = {
      {"kAchivGroupEasyBike", "kAchivMultiplayerWins", "grp.velkor.win5games"},
      {"kAchivGroupNinjaBike", "kAchivMultiplayerWins", "grp.velkor.win250games"},
      {"kAchivGroupPoliceBike", "kAchivNumberOfFacebookFriends", "grp.velkor.playWith5FBFriends"},
      {"kAchivGroupGhostBike", "kAchivNumberOfFacebookFriends", "grp.velkor.playWith20FBFriends"},
      {"kAchivGroupBronzeBike", "kAchivGet24StarsInDesert", "grp.velkor.24StarsDesert"},
      {"kAchivGroupBronzeBike", "kAchivGet24StarsInArctic", "grp.velkor.24StarsArctic"},
      {"kAchivGroupBronzeBike", "kAchivGet24StarsInDunes", "grp.velkor.24StarsDunes"},
      {"kAchivGroupBronzeBike", "kAchivWinConsecutiveGames", "grp.velkor.3consecutivewins"},
      {"kAchivGroupSilverBike", "kAchivGet24StarsInHills", "grp.velkor.24StarsHills"},
      {"kAchivGroupSilverBike", "kAchivGet24StarsInBeach", "grp.velkor.24StarsBeach"},
      {"kAchivGroupSilverBike", "kAchivGet24StarsInSavana", "grp.velkor.24StarsSavana"},
      {"kAchivGroupSilverBike", "kAchivWinConsecutiveGames", "grp.velkor.7consecutivewins"},
      {"kAchivGroupSilverBike", "kAchivBeatBronzeBike", "grp.velkor.beatbronzebike"},
      {"kAchivGroupGoldBike", "kAchivGet24StarsInDesert2", "grp.velkor.24StarsDesert2"},
      {"kAchivGroupGoldBike", "kAchivGet24StarsInArctic2", "grp.velkor.24StarsArctic2"},
      {"kAchivGroupGoldBike", "kAchivWinConsecutiveGames", "grp.velkor.12consecutivewins"},
      {"kAchivGroupGoldBike", "kAchivMultiplayerWins", "grp.velkor.win5000games"},
      {"kAchivGroupGoldBike", "kAchivBeatSilverBike", "grp.velkor.beatsilverbike"},
      {"kAchivGroupBeatOthersBike", "kAchivBeatNinjaBike", "grp.velkor.beatninjabike"},
      {"kAchivGroupBeatOthersBike", "kAchivBeatGhostBike", "grp.velkor.beatghostbike"},
      {"kAchivGroupBeatOthersBike", "kAchivBeatCopBike", "grp.velkor.beatcopbike"},
      {"kAchivGroupBeatOthersBike", "kAchivBeatSuperBike", "grp.velkor.beatsuperbike"},
      {"kAchivGroupRetroBike", "kAchivBackFlip", "grp.velkor.backflipandget3stars"},
      {"kAchivGroupAcrobaticBike", "kAchivWheely", "grp.velkor.100Wheelyand3stars"},
      {"kAchivGroupAcrobaticBike", "kAchivFrontFlip", "grp.velkor.2frontflipsand3stars"},
      {"kAchivGroupAcrobaticBike", "kAchivBackFlip", "grp.velkor.4backflipsand3stars"},
      {"kAchivGroupCreateGameBike", "kAchivCreateGameWithFacebook", "grp.velkor.creategameFB"},
      {"kAchivGroupCreateGameBike", "kAchivCreateRandomGame", "grp.velkor.creategameRandom"},
      {"kAchivGroupCreateGameBike", "kAchivCreateGameWithSMS", "grp.velkor.creategameSMS"},
      {"kAchivGroupCreateGameBike", "kAchivCreateGameWithEmail", "grp.velkor.creategameEmail"},
  };
  return links;
}

}  // namespace velkor
