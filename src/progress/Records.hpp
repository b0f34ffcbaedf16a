// The player's single-player progress over 22 worlds of 8 levels: stars, best times, unlocked
// levels and play counts, plus the flags that steer prompts. It answers every lock question of
// the menus, takes race results, feeds the star achievements, reports the two leaderboards, and
// reads and writes its array inside the save file.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "platform/foundation/PlistValue.hpp"
#include "progress/ProgressAnalytics.hpp"
#include "progress/ShopCounters.hpp"

namespace velkor {

class AchievementsManager;
namespace platform {
class GameCenter;
}

class Records {
 public:
  static constexpr int kWorlds = 22;
  static constexpr int kLevels = 8;
  static constexpr int kEntries = kWorlds * kLevels;
  static constexpr int kFileVersion = 22;
  /// The world number of the user-made levels section in the lock questions.
  static constexpr int kUserLevelsWorld = 99;
  /// What a saved file may hold; a number outside reads as a missing one. The counters stop
  /// where a total of all of them still fits an int.
  static constexpr int kMaxStars = 3;
  static constexpr float kNoBestTime = 180.0f;
  static constexpr float kFullFuel = 60.0f;
  static constexpr int kMaxCount = std::numeric_limits<int>::max() / (kEntries + 1);

  /// What the progress asks of the rest of the game; every hook may be left empty.
  struct Environment {
    ShopCounters* shop = nullptr;
    AchievementsManager* achievements = nullptr;
    ProgressAnalytics* analytics = nullptr;
    platform::GameCenter* gameCenter = nullptr;
    bool paidEdition = false;
    /// The analytics error events of bad indices (the race façade's event call).
    std::function<void(const std::string&)> errorEvent;
    /// The A/B manager's world lock (YES unless told otherwise) and test groups.
    std::function<bool()> shouldLockWorlds;
    std::function<int(const std::string& testKey)> abTestGroup;
    /// Tells the A/B manager and the retention events whether this user is new.
    std::function<void(bool)> setNewUserOfApp;
    /// Remote settings (defaults 48, 120 and 300).
    std::function<int()> festUnlockStars, festUnlockStarsHard, festUnlockMultiplayerWins;
    std::function<bool()> isMultiplayerRace;
    /// Whether the built-in level tables hold a world (defaults to the game's tables).
    std::function<bool(int world)> existeMundo;
    std::function<void()> showSkipLevelTip;
    std::function<std::uint32_t()> random;
  };

  Records();
  explicit Records(Environment environment);

  // Per level.
  int nEstrelasFase(int level, int world) const;
  void setNEstrelas(int stars, int level, int world);
  int vezesJogadasFase(int level, int world) const;
  void jogouFase(int level, int world);
  float melhorTempoFase(int level, int world) const;
  bool fezTempo(float time, int level, int world);
  bool isUnlockedFase(int level, int world) const;
  void setUnlocked(bool unlocked, int level, int world);

  // Per world and totals.
  int nEstrelasMundo(int world) const;
  int nEstrelas() const;
  int vezesJogadasMundo(int world) const;
  int vezesJogadas() const;
  int needNEstrelasToUnlockMundo(int world) const;
  bool isUnlockedMundo(int world) const;
  bool isAchievementCompleted(int world) const;

  // Modes.
  bool isMultiplayerUnlocked() const { return nEstrelas() > 8; }
  int multiplayerWins() const;
  bool isFestUnlocked() const;
  std::string festUnlockMessage() const;

  // Texts.
  int unbeatenLevels() const;
  int missing3Stars() const;
  std::string getNotificationMessage() const;
  void mostraPopUpSkipLevel();

  // Achievements and the game service.
  void verifyAchievementsOfStars();
  void verifyGotAllStarsAchievement(const std::string& key, int world);
  void reportIntScore(std::int64_t value, const std::string& leaderboard);
  void reportTotalWins(int wins);

  // "New" markers of the special worlds: the world has never been played.
  bool shouldShowNewOnSpecialTracksPack() const;
  bool shouldShowNewOnSpecialTracks() const { return vezesJogadasMundo(15) == 0; }
  bool shouldShowNewOnHalloween() const { return vezesJogadasMundo(16) == 0; }
  bool shouldShowNewOnThanksgiving() const { return vezesJogadasMundo(17) == 0; }
  bool shouldShowNewOnHoliday3() const { return vezesJogadasMundo(18) == 0; }
  bool shouldShowNewOnEaster() const { return vezesJogadasMundo(19) == 0; }
  bool shouldShowNewOnHoliday4() const { return vezesJogadasMundo(20) == 0; }
  bool shouldShowNewOnBikeBowl() const { return vezesJogadasMundo(21) == 0; }
  bool shouldShowNewOn4thJuly() const { return vezesJogadasMundo(22) == 0; }

  // Lifecycle.
  /// Loads the save file's progress array. Items of the wrong kind (and entries of the wrong
  /// kind inside the per-level arrays) are skipped, leaving what was there.
  void inicia(const platform::PlistValue& array);
  platform::PlistValue serialize() const;
  void reset();
  void primeiraVezNaVersao12();
  void resetMelhorTempo() { melhorTempo_.fill(kNoBestTime); }
  void resetMelhorCombustivel() { melhorCombustivel_.fill(kFullFuel); }

  bool shouldAskRating() const { return shouldAskRating_; }
  void setShouldAskRating(bool ask) { shouldAskRating_ = ask; }
  int nActive() const { return nActive_; }
  int testGroupNotifications() const { return testGroupNotifications_; }
  int ultimaVersaoJogada() const { return ultimaVersaoJogada_; }
  bool mostrouPopupSkipLevel() const { return mostrouPopupSkipLevel_; }
  bool mostrouPopupGameCenter() const { return mostrouPopupGameCenter_; }
  float bestFuelOfLevel(int level, int world) const;
  int playsSinceLastStarOfLevel(int level, int world) const;

  // Conversions of the per-level tables to and from their stored arrays.
  static platform::PlistValue allocObjectWith2DIntArrray(const std::array<int, kEntries>& table);
  static platform::PlistValue allocObjectWith2DFloatArrray(const std::array<float, kEntries>& table);
  static platform::PlistValue allocObjectWith2DBoolArrray(const std::array<bool, kEntries>& table);
  /// An entry that is not a number from `lo` to `hi` keeps the value it had, as a missing one does.
  static void objectTo2DIntArray(const platform::PlistValue& array, std::array<int, kEntries>& table,
                                 int lo = std::numeric_limits<int>::min(), int hi = std::numeric_limits<int>::max());
  static void objectTo2DFloatArray(const platform::PlistValue& array, std::array<float, kEntries>& table,
                                   float lo = std::numeric_limits<float>::lowest(),
                                   float hi = std::numeric_limits<float>::max());
  static void objectTo2DBoolArray(const platform::PlistValue& array, std::array<bool, kEntries>& table);

 private:
  /// The table index of (level, world), or −1 after reporting the bad one of the two.
  int index(int level, int world, const char* levelMessage, const char* worldMessage) const;
  static int quietIndex(int level, int world);
  void error(const std::string& message) const;
  int remote(const std::function<int()>& setting, int fallback) const { return setting ? setting() : fallback; }

  Environment env_;
  std::array<int, kEntries> nEstrelas_{};
  std::array<float, kEntries> melhorTempo_{};
  std::array<float, kEntries> melhorCombustivel_{};
  std::array<bool, kEntries> unlocked_{};
  std::array<int, kEntries> vezesJogadas_{};
  std::array<int, kEntries> vezesJogadasDesdeUltimaEstrela_{};
  int nActive_ = 0;
  int ultimaVersaoJogada_ = 0;
  bool shouldAskRating_ = false;
  bool mostrouPopupGameCenter_ = false;
  bool mostrouPopupSkipLevel_ = false;
  int testGroupNotifications_ = 0;
};

}  // namespace velkor
