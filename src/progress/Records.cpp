/*
 * Keeps per-level tables of stars, times, fuel, locks and play counts, and derives from them the
 * totals, lock answers, prompts and scores. A level and world pair is checked and turned into one
 * table position first, so a bad pair reads as a default or changes nothing. Work that belongs
 * elsewhere goes through the pointers and hooks of env_, with a fallback where one is empty.
 * Either reset or inicia has to run before the tables mean anything; inicia turns to reset when
 * its array is unusable, and serialize writes the positions that inicia reads.
 */
#include "progress/Records.hpp"

#include <algorithm>
#include <cstdio>

#include "platform/foundation/RandomSource.hpp"
#include "platform/gamecenter/GameCenter.hpp"
#include "race/levels/BuiltInLevels.hpp"
#include "progress/AchievementsManager.hpp"

namespace velkor {

namespace {

using platform::PlistValue;

constexpr const char* kTotalStarsLeaderboard = "grp.velkor.totalstars";
constexpr const char* kGlobalWinsLeaderboard = "grp.velkor.globalwins";

// The format must hold exactly one %d. Text beyond 159 characters is cut off rather than written
// past the buffer.
std::string withNumber(const char* format, int n) {
  char text[160];
  std::snprintf(text, sizeof text, format, n);
  return text;
}

bool isNumber(const PlistValue& v) { return v.isNumber(); }

// Totals are summed wide and answered clamped, so no table contents can wrap them.
int clampedTotal(std::int64_t sum) {
  return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A counter stops at the most a save may hold, so what is saved always reads back.
void countUp(int& counter) {
  // kMaxCount is 2147483647 / 177 = 12132675, so even 176 counters at the cap add up to
  // 2135350800, which still fits an int.
  if (counter < Records::kMaxCount) ++counter;
}

/// Stars each world asks for; 0 for worlds that are always open.
int starsForWorld(int world) {
  // Entry 0 is padding so that the world number indexes the table directly: world 5 asks for 60
  // stars. Worlds from 14 up fall through to 0.
  static const int kStars[] = {0, 0, 12, 28, 44, 60, 84, 108, 132, 156, 180, 204, 228, 66};
  if (world >= 1 && world <= 13) return kStars[world];
  return 0;
}

const char* unlockGroupForWorld(int world) {
  // Entry 0 belongs to world 4 and entry 8 to world 12. A null answer tells isAchievementCompleted
  // that the world has no achievement to wait for.
  static const char* const kGroups[] = {"kAchivGroupUnlockHills",   "kAchivGroupUnlockBeach",
                                        "kAchivGroupUnlockSavana",  "kAchivGroupUnlockDesert2",
                                        "kAchivGroupUnlockArctic2", "kAchivGroupUnlockDunes2",
                                        "kAchivGroupUnlockHills2",  "kAchivGroupUnlockBeach2",
                                        "kAchivGroupUnlockSavanna2"};
  return world >= 4 && world <= 12 ? kGroups[world - 4] : nullptr;
}

}  // namespace

Records::Records() : Records(Environment{}) {}

// The pointers in the environment are borrowed: they are not freed here and have to outlive this
// object. The paid edition flag is copied too, and no method changes it afterwards.
Records::Records(Environment environment) : env_(std::move(environment)) {}

void Records::error(const std::string& message) const {
  // The hook replaces the analytics event, so a message goes out once at most; with neither of
  // them it is dropped.
  if (env_.errorEvent) {
    env_.errorEvent(message);
  } else if (env_.analytics) {
    env_.analytics->logEvent(message, {});
  }
}

// Levels and worlds count from 1 and the table runs world by world: level 3 of world 2 is 1 * 8 +
// 2 = 10. This order is also the order inside the saved arrays, so changing it or kLevels would
// assign stored progress to other levels.
int Records::quietIndex(int level, int world) {
  if (level < 1 || level > kLevels || world < 1 || world > kWorlds) return -1;
  return (world - 1) * kLevels + (level - 1);
}

// The level is checked first, so when both numbers are bad only the level is reported. Each
// message needs one %d for withNumber.
int Records::index(int level, int world, const char* levelMessage, const char* worldMessage) const {
  if (level < 1 || level > kLevels) {
    error(withNumber(levelMessage, level));
    return -1;
  }
  if (world < 1 || world > kWorlds) {
    error(withNumber(worldMessage, world));
    return -1;
  }
  return quietIndex(level, world);
}

int Records::nEstrelasFase(int level, int world) const {
  const int i = index(level, world, "Erro: Index fase %d is out of range (nEstrelasFase)",
                      "Erro: Index mundo %d is out of range (nEstrelasFase)");
  return i < 0 ? 0 : nEstrelas_[i];
}

void Records::setNEstrelas(int stars, int level, int world) {
  const int i = index(level, world, "Erro: Index fase %d is out of range (setNEstrelas)",
                      "Erro: Index mundo %d is out of range (setNEstrelas)");
  if (i < 0) return;
  // Only a rise clears the count of plays since the last star; it must be compared before the new
  // value replaces the old one.
  if (stars > nEstrelas_[i]) vezesJogadasDesdeUltimaEstrela_[i] = 0;
  // The value is stored as given, even when lower than before. Callers keep it from 0 to
  // kMaxStars, since inicia skips anything else when the save is read back.
  nEstrelas_[i] = stars;
}

int Records::vezesJogadasFase(int level, int world) const {
  const int i = index(level, world, "Erro: Index fase %d is out of range (vezesJogadasFase)",
                      "Erro: Index mundo %d is out of range (vezesJogadasFase)");
  return i < 0 ? 0 : vezesJogadas_[i];
}

void Records::jogouFase(int level, int world) {
  const int i = index(level, world, "Erro: Index fase %d is out of range (jogouFase)",
                      "Erro: Index mundo %d is out of range (jogouFase)");
  if (i < 0) return;
  const bool multiplayer = env_.isMultiplayerRace && env_.isMultiplayerRace();
  // Tested before this play is counted, so the tip first comes up on the seventh call for a level
  // still without stars. Multiplayer races count as plays but do not bring it up.
  if (vezesJogadas_[i] >= 6 && nEstrelas_[i] == 0 && !multiplayer) mostraPopUpSkipLevel();
  countUp(vezesJogadas_[i]);
}

// Shows the tip once until inicia or reset clears the flag. The flag is set even when no hook is
// there to show it.
void Records::mostraPopUpSkipLevel() {
  if (mostrouPopupSkipLevel_) return;
  mostrouPopupSkipLevel_ = true;
  if (env_.showSkipLevelTip) env_.showSkipLevelTip();
}

float Records::melhorTempoFase(int level, int world) const {
  const int i = quietIndex(level, world);
  // An invalid pair answers 100 without a report, which differs from kNoBestTime, the 180 that
  // reset stores for a level with no time.
  return i < 0 ? 100.0f : melhorTempo_[i];
}

bool Records::fezTempo(float time, int level, int world) {
  const int i = quietIndex(level, world);
  // Written with negated comparisons so that a NaN time is refused as well. An equal time is no
  // record, and zero or less is never taken. Entries start at 0, which nothing can beat, until
  // reset or a load fills them.
  if (i < 0 || !(melhorTempo_[i] > time) || !(time > 0)) return false;
  melhorTempo_[i] = time;
  return true;
}

bool Records::isUnlockedFase(int level, int world) const {
  // Answered before the index check, so in the paid edition even an invalid pair is unlocked and
  // goes unreported.
  if (env_.paidEdition) return true;
  const int i = index(level, world, "Erro: Index fase %d is out of range (isUnlockedFase)",
                      "Erro: Index mundo %d is out of range (isUnlockedFase)");
  return i >= 0 && unlocked_[i];
}

void Records::setUnlocked(bool unlocked, int level, int world) {
  const int i = index(level, world, "Erro: Index fase %d is out of range (setUnlockede)",
                      "Erro: Index mundo %d is out of range (setUnlocked)");
  if (i >= 0) unlocked_[i] = unlocked;
}

float Records::bestFuelOfLevel(int level, int world) const {
  const int i = quietIndex(level, world);
  return i < 0 ? 0.0f : melhorCombustivel_[i];
}

int Records::playsSinceLastStarOfLevel(int level, int world) const {
  const int i = quietIndex(level, world);
  return i < 0 ? 0 : vezesJogadasDesdeUltimaEstrela_[i];
}

int Records::nEstrelasMundo(int world) const {
  // Returns 0 quietly for worlds without a table, which lets isUnlockedMundo ask about
  // kUserLevelsWorld without an error event.
  if (world < 1 || world > kWorlds) return 0;
  std::int64_t sum = 0;
  for (int level = 1; level <= kLevels; ++level) sum += nEstrelas_[quietIndex(level, world)];
  return clampedTotal(sum);
}

int Records::nEstrelas() const {
  // The shop's bonus counts like earned stars, so it helps open worlds and modes. Stars from
  // worlds 13 and up stay out of this total, though nEstrelasMundo still answers for them.
  std::int64_t sum = env_.shop ? env_.shop->estrelasBonus() : 0;
  for (int world = 1; world <= 12; ++world) sum += nEstrelasMundo(world);
  return clampedTotal(sum);
}

int Records::vezesJogadasMundo(int world) const {
  if (world < 1 || world > kWorlds) return 0;
  std::int64_t sum = 0;
  for (int level = 1; level <= kLevels; ++level) sum += vezesJogadas_[quietIndex(level, world)];
  return clampedTotal(sum);
}

int Records::vezesJogadas() const {
  std::int64_t sum = 0;
  for (int world = 1; world <= 21; ++world) sum += vezesJogadasMundo(world);
  return clampedTotal(sum);
}

int Records::needNEstrelasToUnlockMundo(int world) const {
  // World 99 lies outside the tables, so it has to be answered before the range check.
  if (world == kUserLevelsWorld) return 24;
  if (world < 1 || world > kWorlds) {
    error(withNumber("Erro: Index mundo %d is out of range (needNEstrelas)", world));
    return 0;
  }
  return starsForWorld(world);
}

bool Records::isAchievementCompleted(int world) const {
  const char* key = unlockGroupForWorld(world);
  if (!key) return true;
  // Without an achievements manager, or with an unknown group, a world from 4 to 12 counts as not
  // completed.
  auto group = env_.achievements ? env_.achievements->getAchievementGroup(key) : nullptr;
  return group && group->isCompleted();
}

// The checks run from the most generous to the strictest. With world locks on, an unplayed world 5
// needs both its achievement group and 60 stars; with locks off, the 60 stars are enough. The
// section for user levels has no achievement group and needs 24 stars, in the paid edition too.
bool Records::isUnlockedMundo(int world) const {
  if (env_.paidEdition && world != kUserLevelsWorld) return true;
  if ((world < 1 || world > kWorlds) && world != kUserLevelsWorld) {
    error(withNumber("Erro: Index mundo %d is out of range (isUnlockedMundo)", world));
    // A bad world number is reported but answered as open.
    return true;
  }
  if (world == 1) return true;
  // A world that has been played stays open, whatever the star total or the achievements say
  // later.
  if (vezesJogadasMundo(world) > 0) return true;
  const bool lockWorlds = env_.shouldLockWorlds ? env_.shouldLockWorlds() : true;
  if (lockWorlds && !isAchievementCompleted(world)) return false;
  return nEstrelas() >= needNEstrelasToUnlockMundo(world);
}

int Records::multiplayerWins() const {
  if (!env_.achievements) return 0;
  const auto pending = env_.achievements->getPendingAchievement("kAchivMultiplayerWins");
  // Only the first pending achievement is read; when none is pending the answer is 0.
  return pending.empty() ? 0 : pending.front()->getNumber();
}

bool Records::isFestUnlocked() const {
  const int group = env_.abTestGroup ? env_.abTestGroup("kABTest_fest_hard_unlock") : 0;
  // Groups 0 and 1 share the easy rule, and a missing test hook counts as group 0. Any other group
  // needs the stars and the multiplayer wins together. festUnlockMessage repeats these limits and
  // defaults, so change both at once.
  if (group == 0 || group == 1) return nEstrelas() >= remote(env_.festUnlockStars, 48);
  return nEstrelas() >= remote(env_.festUnlockStarsHard, 120) &&
         multiplayerWins() >= remote(env_.festUnlockMultiplayerWins, 300);
}

std::string Records::festUnlockMessage() const {
  const int group = env_.abTestGroup ? env_.abTestGroup("kABTest_fest_hard_unlock") : 0;
  if (group == 0 || group == 1) {
    const int stars = remote(env_.festUnlockStars, 48);
    // An empty text means that the star goal has been reached.
    return nEstrelas() < stars ? withNumber("Get %d stars in Single Player to unlock Bike Tournaments!", stars) : "";
  }
  const int stars = remote(env_.festUnlockStarsHard, 120);
  const int wins = remote(env_.festUnlockMultiplayerWins, 300);
  // Only the goals still short are named. With 100 stars and 10 wins under the defaults, the text
  // asks for 120 stars and 300 victories, joined by "and"; with 130 stars it asks for the
  // victories alone.
  const bool starsShort = nEstrelas() < stars;
  std::string text = "Get ";
  if (starsShort) text += withNumber("%d stars in Single Player ", stars);
  if (multiplayerWins() < wins) {
    if (starsShort) text += "and ";
    text += withNumber("%d victories in Multiplayer ", wins);
  }
  return text + "to unlock Bike Tournaments!";
}

int Records::unbeatenLevels() const {
  int worlds = 0;
  for (int w = 1; w <= kWorlds; ++w) {
    // Keeps the highest world number that exists, not a count of worlds, so a gap below it is
    // still included in the levels.
    if (env_.existeMundo ? env_.existeMundo(w) : existeMundo(w)) worlds = w;
  }
  int done = 0;
  // Each comparison adds 1 or 0. With world 12 as the last one and 90 levels holding a star, the
  // answer is 96 - 90 = 6.
  for (int i = 0; i < worlds * kLevels; ++i) done += nEstrelas_[i] >= 1;
  return worlds * kLevels - done;
}

int Records::missing3Stars() const {
  int worlds = 0;
  for (int w = 1; w <= kWorlds; ++w) {
    if (env_.existeMundo ? env_.existeMundo(w) : existeMundo(w)) worlds = w;
  }
  int done = 0;
  // Same walk as unbeatenLevels, but a level is done only with 3 stars.
  for (int i = 0; i < worlds * kLevels; ++i) done += nEstrelas_[i] >= 3;
  return worlds * kLevels - done;
}

// Missing levels come first; the 3 star goal is mentioned only once every counted level has a
// star. One missing level has its own wording because the other text is plural.
std::string Records::getNotificationMessage() const {
  const int u = unbeatenLevels();
  if (u == 1) return "Let's beat the only level that is missing!";
  if (u >= 2) return withNumber("Let's beat the %d levels that are missing!", u);
  const int m = missing3Stars();
  if (m == 1) return "Let's get 3 stars on the only level that is missing to clear the game!!";
  if (m >= 2) return withNumber("Let's get 3 stars on the %d levels that are missing!", m);
  return "Let's race!";
}

void Records::verifyAchievementsOfStars() {
  const int stars = nEstrelas();
  if (env_.achievements) {
    // Hands over the whole total, shop bonus included, rather than the stars gained since the last
    // call, so calling this again does not add anything twice.
    for (auto& a : env_.achievements->getPendingAchievement("kAchivGetStars")) a->setNumber(stars);
  }
  reportIntScore(stars, kTotalStarsLeaderboard);
  // Pairs each achievement key with the world whose stars feed it. These per-world numbers leave
  // out the shop's bonus.
  static const std::pair<const char*, int> kWorldKeys[] = {
      {"kAchivGet24StarsInDesert", 1},       {"kAchivGet24StarsInArctic", 2},   {"kAchivGet24StarsInDunes", 3},
      {"kAchivGet24StarsInHills", 4},        {"kAchivGet24StarsInBeach", 5},    {"kAchivGet24StarsInSavana", 6},
      {"kAchivGet24StarsInDesert2", 7},      {"kAchivGet24StarsInArctic2", 8},  {"kAchivGetStarsInHalloween", 16},
      {"kAchivGet24StarsInThanksgiving", 17}, {"kAchivGet24StarsInXmas", 18},   {"kAchivGet24StarsInEaster", 19},
      {"kAchivGet24StarsInBowl", 21},        {"kAchivGet24StarsIn4thJuly", 22}};
  for (const auto& [key, world] : kWorldKeys) verifyGotAllStarsAchievement(key, world);
}

void Records::verifyGotAllStarsAchievement(const std::string& key, int world) {
  if (!env_.achievements) return;
  const int stars = nEstrelasMundo(world);
  for (auto& a : env_.achievements->getPendingAchievement(key)) a->setNumber(stars);
}

void Records::reportIntScore(std::int64_t value, const std::string& leaderboard) {
  if (env_.gameCenter) env_.gameCenter->reportScore(value, leaderboard);
}

void Records::reportTotalWins(int wins) { reportIntScore(wins, kGlobalWinsLeaderboard); }

bool Records::shouldShowNewOnSpecialTracksPack() const {
  // True as long as at least one of worlds 15, 16, 17, 18, 20, 21 and 22 has never been played.
  return shouldShowNewOnSpecialTracks() || shouldShowNewOnHalloween() || shouldShowNewOnThanksgiving() ||
         shouldShowNewOnHoliday3() || shouldShowNewOnHoliday4() || shouldShowNewOnBikeBowl() ||
         shouldShowNewOn4thJuly();
}

// Stores the table flat, all 176 entries in quietIndex order, which is the order
// objectTo2DIntArray reads back.
PlistValue Records::allocObjectWith2DIntArrray(const std::array<int, kEntries>& table) {
  return PlistValue::Array(table.begin(), table.end());
}

PlistValue Records::allocObjectWith2DFloatArrray(const std::array<float, kEntries>& table) {
  return PlistValue::Array(table.begin(), table.end());
}

PlistValue Records::allocObjectWith2DBoolArrray(const std::array<bool, kEntries>& table) {
  return PlistValue::Array(table.begin(), table.end());
}

void Records::objectTo2DIntArray(const PlistValue& array, std::array<int, kEntries>& table, int lo, int hi) {
  if (!array.is(PlistValue::Type::Array)) return;
  // Stops at the shorter of the two: a short array leaves the remaining entries alone, and extra
  // items are ignored.
  for (int i = 0; i < kEntries && i < static_cast<int>(array.size()); ++i) {
    if (const auto v = array.at(i).integerIn(lo, hi)) table[i] = static_cast<int>(*v);
  }
}

void Records::objectTo2DFloatArray(const PlistValue& array, std::array<float, kEntries>& table, float lo,
                                   float hi) {
  if (!array.is(PlistValue::Type::Array)) return;
  for (int i = 0; i < kEntries && i < static_cast<int>(array.size()); ++i) {
    if (const auto v = array.at(i).realIn(lo, hi)) table[i] = static_cast<float>(*v);
  }
}

void Records::objectTo2DBoolArray(const PlistValue& array, std::array<bool, kEntries>& table) {
  if (!array.is(PlistValue::Type::Array)) return;
  for (int i = 0; i < kEntries && i < static_cast<int>(array.size()); ++i) {
    if (isNumber(array.at(i))) table[i] = array.at(i).boolValue();
  }
}

void Records::inicia(const PlistValue& array) {
  // Positions 0 to 10 are the least a usable save holds. Anything shorter starts the progress
  // afresh and reports it, rather than loading half of it.
  if (!array.is(PlistValue::Type::Array) || array.size() < 11) {
    reset();
    error("Erro: Resetou inesperadamente");
    return;
  }
  // A number out of its range reads as a missing one: the field keeps what it had.
  objectTo2DIntArray(array.at(0), nEstrelas_, 0, kMaxStars);
  objectTo2DFloatArray(array.at(1), melhorTempo_, 0.0f, kNoBestTime);
  objectTo2DFloatArray(array.at(2), melhorCombustivel_, 0.0f, kFullFuel);
  objectTo2DBoolArray(array.at(3), unlocked_);
  objectTo2DIntArray(array.at(4), vezesJogadas_, 0, kMaxCount);
  objectTo2DIntArray(array.at(5), vezesJogadasDesdeUltimaEstrela_, 0, kMaxCount);
  if (const auto n = array.at(6).integerIn(0, kMaxCount)) nActive_ = static_cast<int>(*n);
  // Counts this load as well: a stored 4 becomes 5. reset starts at 1 for the same reason.
  countUp(nActive_);
  // Read before the shop and primeiraVezNaVersao12 are called, as both use the version that wrote
  // the file.
  if (const auto v = array.at(7).integerIn(0, std::numeric_limits<int>::max())) ultimaVersaoJogada_ = static_cast<int>(*v);
  if (isNumber(array.at(8))) shouldAskRating_ = array.at(8).boolValue();
  if (isNumber(array.at(9))) mostrouPopupGameCenter_ = array.at(9).boolValue();
  // Position 10 is deliberately not read, so the skip tip can appear again after each load.
  mostrouPopupSkipLevel_ = false;
  if (array.size() >= 12 && env_.shop && array.at(11).is(PlistValue::Type::Array)) {
    env_.shop->inicia(array.at(11).arrayValue(), ultimaVersaoJogada_);
  }
  if (env_.setNewUserOfApp) env_.setNewUserOfApp(false);
  // A save with fewer than 13 items has no test group yet, so one is drawn. With 13 items, a group
  // other than 0 or 1 keeps the current value.
  if (array.size() < 13) {
    primeiraVezNaVersao12();
  } else if (const auto group = array.at(12).integerIn(0, 1)) {
    testGroupNotifications_ = static_cast<int>(*group);
  }
}

// inicia finds the items by position, 0 to 12 in this order. Removing or moving one would shift
// the others into the wrong fields, so new items belong at the end.
PlistValue Records::serialize() const {
  PlistValue::Array out;
  out.push_back(allocObjectWith2DIntArrray(nEstrelas_));
  out.push_back(allocObjectWith2DFloatArrray(melhorTempo_));
  out.push_back(allocObjectWith2DFloatArrray(melhorCombustivel_));
  out.push_back(allocObjectWith2DBoolArrray(unlocked_));
  out.push_back(allocObjectWith2DIntArrray(vezesJogadas_));
  out.push_back(allocObjectWith2DIntArrray(vezesJogadasDesdeUltimaEstrela_));
  out.push_back(nActive_);
  // Stores the version of the running code, not ultimaVersaoJogada_, so that the next load sees
  // who wrote the file.
  out.push_back(kFileVersion);
  out.push_back(shouldAskRating_);
  out.push_back(mostrouPopupGameCenter_);
  out.push_back(mostrouPopupSkipLevel_);
  // An empty array holds position 11 when there is no shop, keeping the test group at 12.
  out.push_back(env_.shop ? PlistValue(env_.shop->toArray()) : PlistValue(PlistValue::Array{}));
  out.push_back(testGroupNotifications_);
  return out;
}

void Records::reset() {
  if (env_.setNewUserOfApp) env_.setNewUserOfApp(true);
  if (env_.analytics) env_.analytics->sendEvent("firstInstall", {{"version", kFileVersion}});
  nEstrelas_.fill(0);
  unlocked_.fill(false);
  vezesJogadas_.fill(0);
  vezesJogadasDesdeUltimaEstrela_.fill(0);
  resetMelhorTempo();
  resetMelhorCombustivel();
  nActive_ = 1;
  shouldAskRating_ = true;
  mostrouPopupGameCenter_ = false;
  mostrouPopupSkipLevel_ = false;
  // Comes before primeiraVezNaVersao12, which asks the shop for gasto and should see the state
  // after its reset.
  if (env_.shop) env_.shop->reset();
  primeiraVezNaVersao12();
}

void Records::primeiraVezNaVersao12() {
  // Only reports the contradiction; the steps below run all the same.
  if (ultimaVersaoJogada_ >= 12) error("Erro: Achou que era primeira vez que jogava versao 12");
  if (env_.shop && env_.shop->gasto() < 1) env_.shop->setComprouNoAds(false);
  const std::uint32_t draw =
      env_.random ? env_.random() : static_cast<std::uint32_t>(platform::RandomSource::shared().next());
  // One draw in 200 lands in group 1: a draw of 400 does, 401 does not. The result is saved, so
  // later loads keep the group.
  testGroupNotifications_ = draw % 200 == 0 ? 1 : 0;
  if (testGroupNotifications_ == 1 && env_.analytics) {
    env_.analytics->sendEvent("AB test: Notification grupo B (nao usa)", {});
  }
}

}  // namespace velkor
