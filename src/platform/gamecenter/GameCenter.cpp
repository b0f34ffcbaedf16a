/*
 * Holds one local player's identity, achievement percents and scores behind mutex_, and rewrites
 * the whole property list after a successful report, reset or sign-in. Reports and resets need
 * authenticate to have succeeded first; that state is not stored, so a new run starts signed out.
 * Calls that take a completion check and change under the lock, then release it and run the
 * completion on the caller's thread, so a completion may call back into the object.
 */
#include "platform/gamecenter/GameCenter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/crypto/Hex.hpp"
#include "platform/crypto/SecureRandom.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/Paths.hpp"
#include "platform/foundation/PropertyList.hpp"

namespace velkor::platform {

namespace {

std::string defaultAlias() {
  const char* user = std::getenv("USER");
  return user && *user ? user : "Player";
}

}  // namespace

GameCenter::GameCenter(std::filesystem::path file) : file_(std::move(file)) {
  std::error_code ec;
  if (std::filesystem::exists(file_, ec)) {
    auto loaded = PropertyList::readFile(file_);
    if (loaded && loaded->is(PlistValue::Type::Dictionary)) {
      const PlistValue& root = *loaded;
      player_.playerID = root["playerID"].stringValue();
      player_.alias = root["alias"].stringValue();
      for (const auto& [id, percent] : root["achievements"].dictionaryValue()) {
        const double p = percent.doubleValue();
        // clamp would let a NaN through, so non-finite percents are dropped first; a stored 130 is
        // read as 100.
        if (std::isfinite(p)) achievements_[id] = std::clamp(p, 0.0, 100.0);
      }
      for (const auto& [id, entry] : root["scores"].dictionaryValue()) {
        scores_[id] = {entry["best"].intValue(), entry["latest"].intValue(), entry["date"].doubleValue()};
      }
    } else {
      // Keep what was there for inspection, and start again rather than fail the game.
      std::filesystem::path aside = file_;
      aside += ".damaged";
      // Passing ec keeps a failed rename from throwing out of the constructor.
      std::filesystem::rename(file_, aside, ec);
      std::fprintf(stderr, "gamecenter: %s unreadable (%s); set aside\n", file_.c_str(),
                   loaded ? "not a dictionary" : loaded.error().describe().c_str());
    }
  }
  // A new id lives only in memory until saveLocked first writes it, which a successful
  // authenticate asks for.
  if (player_.playerID.empty()) player_.playerID = "L:" + Hex::encode(SecureRandom::bytes(8));
  if (player_.alias.empty()) player_.alias = defaultAlias();
}

// Never deleted, so it stays usable in code that runs during static destruction.
GameCenter& GameCenter::shared() {
  static GameCenter* instance =
      new GameCenter(Paths::shared().root() / "Library" / "GameCenter" / "gamecenter.plist");
  return *instance;
}

void GameCenter::authenticate(const Completion& done) {
  std::optional<Error> error;
  {
    std::lock_guard lock(mutex_);
    if (!available_) {
      player_.authenticated = false;
      error = Error{"GameCenter.authenticate", "the game service is not available"};
    } else {
      player_.authenticated = true;
      saveLocked();
    }
  }
  if (done) done(error);
}

// Switching off signs the player out; switching on does not sign them in again, which takes
// another authenticate.
void GameCenter::setAvailable(bool available) {
  std::lock_guard lock(mutex_);
  available_ = available;
  if (!available) player_.authenticated = false;
}

GameCenter::LocalPlayer GameCenter::localPlayer() const {
  std::lock_guard lock(mutex_);
  return player_;
}

// Reads player_ without locking, so the caller must hold mutex_ already.
std::optional<Error> GameCenter::refuseUnlessSignedIn(const char* operation) const {
  if (player_.authenticated) return std::nullopt;
  return Error{operation, "the local player is not signed in"};
}

void GameCenter::reportAchievement(const std::string& identifier, double percent,
                                   const Completion& done) {
  std::optional<Error> error;
  {
    std::lock_guard lock(mutex_);
    error = refuseUnlessSignedIn("GameCenter.reportAchievement");
    if (!error && (identifier.empty() || !std::isfinite(percent))) {
      error = Error{"GameCenter.reportAchievement", "no achievement id or no percent"};
    }
    if (!error) {
      // An id not seen before starts at 0. With 40 held, a report of 25 leaves 40 and one of 130
      // stores 100.
      double& held = achievements_[identifier];
      held = std::max(held, std::clamp(percent, 0.0, 100.0));
      saveLocked();
    }
  }
  if (done) done(error);
}

double GameCenter::achievementPercent(const std::string& identifier) const {
  std::lock_guard lock(mutex_);
  const auto found = achievements_.find(identifier);
  return found == achievements_.end() ? 0 : found->second;
}

// Takes no lock itself, since achievementPercent locks the non-recursive mutex.
bool GameCenter::isAchievementCompleted(const std::string& identifier) const {
  return achievementPercent(identifier) >= 100.0;
}

std::map<std::string, double> GameCenter::achievements() const {
  std::lock_guard lock(mutex_);
  return achievements_;
}

void GameCenter::resetAchievements(const Completion& done) {
  std::optional<Error> error;
  {
    std::lock_guard lock(mutex_);
    error = refuseUnlessSignedIn("GameCenter.resetAchievements");
    if (!error) {
      // Clearing is the one way a held percent is lost; scores are left alone.
      achievements_.clear();
      saveLocked();
    }
  }
  if (done) done(error);
}

void GameCenter::reportScore(std::int64_t value, const std::string& leaderboard,
                             const Completion& done) {
  std::optional<Error> error;
  {
    std::lock_guard lock(mutex_);
    error = refuseUnlessSignedIn("GameCenter.reportScore");
    if (!error && leaderboard.empty()) error = Error{"GameCenter.reportScore", "no leaderboard id"};
    if (!error) {
      // Seeding best with the first value keeps a first score of -5 as best, where a default of 0
      // would beat it. Reporting 50 and then 30 leaves best 50 and latest 30.
      auto [entry, fresh] = scores_.try_emplace(leaderboard, Score{value, value, 0});
      if (!fresh) entry->second.best = std::max(entry->second.best, value);
      entry->second.latest = value;
      entry->second.date = Clock::shared().now();
      saveLocked();
    }
  }
  if (done) done(error);
}

std::optional<GameCenter::Score> GameCenter::score(const std::string& leaderboard) const {
  std::lock_guard lock(mutex_);
  const auto found = scores_.find(leaderboard);
  if (found == scores_.end()) return std::nullopt;
  return found->second;
}

// The caller holds mutex_, also during the disk write, so readers wait for it. A failed write is
// only printed: the change stays in memory, the completion gets no error, and the next save writes
// everything again.
void GameCenter::saveLocked() {
  PlistValue root{PlistValue::Dictionary{}};
  root["playerID"] = player_.playerID;
  root["alias"] = player_.alias;
  PlistValue& achievements = root["achievements"];
  achievements.dictionary();
  for (const auto& [id, percent] : achievements_) achievements[id] = percent;
  PlistValue& scores = root["scores"];
  scores.dictionary();
  for (const auto& [id, s] : scores_) {
    scores[id] = PlistValue::Dictionary{{"best", PlistValue(s.best)},
                                        {"latest", PlistValue(s.latest)},
                                        {"date", s.date}};
  }
  const auto written = PropertyList::writeFile(file_, root, PropertyList::Format::Xml);
  if (!written) std::fprintf(stderr, "gamecenter: %s\n", written.error().describe().c_str());
}

}  // namespace velkor::platform
