// The single owner of every achievement group: builds the catalogue (or loads and migrates
// achievements.plist), answers look-ups by key, announces completions one banner at a time,
// tells the shop of completed bike groups, mirrors progress to the game service, and saves.
// Saves are coalesced: one 5 s timer, then a block on the suspendable work queue (so never
// during a race), which writes on the main queue.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/foundation/RunLoop.hpp"
#include "progress/AchievementsCatalogue.hpp"

namespace velkor {

class AchievementsManager final : public AchievementMediator {
 public:
  /// Hands a block to the work queue that is held while a race runs.
  using SaveQueue = std::function<void(std::function<void()> block)>;
  using GameCenterReporter = std::function<void(const std::string& identifier, float percent)>;
  /// Shows one banner; the banner calls `finishedShowingAchievement` when it is gone.
  using BannerPresenter = std::function<void(const std::string& text)>;
  static constexpr double kSaveDelay = 5.0;
  static constexpr const char* kSaveQueueName = "achievements_queue";

  AchievementsManager(std::filesystem::path file, platform::RunLoop& mainLoop, SaveQueue saveQueue,
                      GameCenterReporter reportToGameCenter);
  ~AchievementsManager() override;

  /// The application's manager (achievements.plist in Documents, saves through the work queues),
  /// as its owner installed it. Calling it with none installed is a wiring fault and aborts.
  static AchievementsManager& sharedAchievementsManager();
  /// The installed manager, or none (a tool, a test without achievements).
  static AchievementsManager* installedAchievementsManager();
  /// Installs the manager `sharedAchievementsManager` answers (none to uninstall); answers the one
  /// it replaces, so an owner that goes away can put it back.
  static AchievementsManager* setSharedAchievementsManager(AchievementsManager* manager);

  void initialize() { load(); }
  void setCompletedAchievementGroupDelegate(AchievementCompletedDelegate* delegate);
  void setBannerPresenter(BannerPresenter presenter) { presenter_ = std::move(presenter); }

  /// Every achievement of that key not yet completed, in every active group, catalogue order.
  std::vector<std::shared_ptr<Achievement>> getPendingAchievement(const std::string& key);
  std::shared_ptr<AchievementGroup> getAchievementGroup(const std::string& key) const;
  AchievementGroups& allAchievementGroups() { return groups_; }

  void hasFinishedAchievement(Achievement& achievement) override;
  void save() override;
  void reportAchievementIdentifier(const std::string& identifier, float percent) override;

  void showAchievement(const std::string& text);
  void finishedShowingAchievement();
  bool isCurrentlyShowingAnAchivementOnScreen() const { return showing_; }

  void linkAchievementToGameCenterAchievement();
  void unlinkAchievementToGameCenterAchievement();

  /// Writes at once (also when the application resigns).
  void realSave();
  void reset();
  /// Reads the file; a missing one gives the fresh catalogue, an unreadable one is moved aside
  /// (beside it, with ".damaged") and the fresh catalogue is used.
  void load();
  void performForAllGroups(const std::function<void(AchievementGroup&)>& block);
  const std::filesystem::path& filePathString() const { return file_; }
  bool isSavePending() const { return timerToSave_ != nullptr; }

 private:
  void adoptAll();

  std::filesystem::path file_;
  platform::RunLoop& mainLoop_;
  SaveQueue saveQueue_;
  GameCenterReporter reportToGameCenter_;
  BannerPresenter presenter_;
  AchievementCompletedDelegate* completedDelegate_ = nullptr;
  AchievementGroups groups_;
  std::deque<std::string> achievementsToShow_;
  bool showing_ = false;
  std::shared_ptr<platform::Timer> timerToSave_;
  std::recursive_mutex mutex_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
