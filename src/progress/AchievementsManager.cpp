/*
 * Keeps the groups in memory, reads and writes their file, and passes on what achievements report.
 * Achievements call back through the mediator that adoptAll sets, so it has to run after anything
 * that creates them. Completions and saves are finished later on the main queue, and the deferred
 * blocks hold a weak pointer to alive_ to notice that the manager is gone. The groups are empty
 * until load or reset has run.
 */
#include "progress/AchievementsManager.hpp"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "platform/foundation/AtomicFile.hpp"
#include "platform/foundation/KeyedArchiver.hpp"
#include "platform/foundation/KeyedUnarchiver.hpp"

namespace velkor {

// Does not read the file; initialize does. The loop is held by reference and must outlive the
// manager.
AchievementsManager::AchievementsManager(std::filesystem::path file, platform::RunLoop& mainLoop,
                                         SaveQueue saveQueue, GameCenterReporter reportToGameCenter)
    : file_(std::move(file)),
      mainLoop_(mainLoop),
      saveQueue_(std::move(saveQueue)),
      reportToGameCenter_(std::move(reportToGameCenter)) {}

// Stops a pending save without writing it, so an owner that wants the last changes calls realSave
// first.
AchievementsManager::~AchievementsManager() {
  if (timerToSave_) timerToSave_->invalidate();
}

namespace {
// Does not own the manager, so whoever installed it must uninstall it before destroying it.
std::atomic<AchievementsManager*> gShared{nullptr};
}  // namespace

AchievementsManager* AchievementsManager::installedAchievementsManager() { return gShared.load(); }

AchievementsManager& AchievementsManager::sharedAchievementsManager() {
  AchievementsManager* manager = gShared.load();
  if (!manager) {
    std::fprintf(stderr, "achievements: no manager installed\n");
    std::abort();
  }
  return *manager;
}

AchievementsManager* AchievementsManager::setSharedAchievementsManager(AchievementsManager* manager) {
  return gShared.exchange(manager);
}

// The pointer is not owned. Pass null before the delegate goes away, as queued blocks read it when
// they run.
void AchievementsManager::setCompletedAchievementGroupDelegate(AchievementCompletedDelegate* delegate) {
  completedDelegate_ = delegate;
}

// Asking isActive for each group also lets a group become active at this moment. The shared
// pointers returned are the managed achievements themselves, so progress made on them counts.
std::vector<std::shared_ptr<Achievement>> AchievementsManager::getPendingAchievement(const std::string& key) {
  std::vector<std::shared_ptr<Achievement>> pending;
  for (const auto& group : groups_) {
    if (!group->isActive()) continue;
    for (const auto& a : group->achievementsList()) {
      if (a->achievementId() == key && !a->isCompleted()) pending.push_back(a);
    }
  }
  return pending;
}

std::shared_ptr<AchievementGroup> AchievementsManager::getAchievementGroup(const std::string& key) const {
  return findAchievementGroup(groups_, key);
}

void AchievementsManager::hasFinishedAchievement(Achievement& achievement) {
  std::shared_ptr<AchievementGroup> completed;
  for (const auto& group : groups_) {
    // hasJustCompleted gives its one true answer here, so a world group uses it up silently.
    // Groups behind the first match are not asked and keep theirs for the next call.
    if (group->hasJustCompleted() && !isWorldAchievementGroup(group->getGroupId())) {
      completed = group;
      break;
    }
  }
  std::weak_ptr<bool> alive = alive_;
  if (completed) {
    mainLoop_.queue().async([this, alive, completed] {
      if (!alive.expired() && completedDelegate_) completedDelegate_->hasCompletedAchievementGroup(*completed);
    });
  }
  // The text is copied now because the achievement is only a reference and the block runs later.
  mainLoop_.queue().async([this, alive, text = achievement.getDescription()] {
    if (!alive.expired()) showAchievement(text);
  });
}

void AchievementsManager::showAchievement(const std::string& text) {
  if (showing_) {
    achievementsToShow_.push_back(text);
    return;
  }
  showing_ = true;
  if (presenter_) {
    presenter_(text);
  } else {
    // With no presenter nothing would report the end of a banner, showing_ would stay true and
    // later texts would pile up.
    finishedShowingAchievement();
  }
}

// With A on screen and B and C waiting, the first call shows B, the second C, and the third clears
// showing_.
void AchievementsManager::finishedShowingAchievement() {
  if (achievementsToShow_.empty()) {
    showing_ = false;
    return;
  }
  // Copied before pop_front, which destroys the element.
  const std::string next = achievementsToShow_.front();
  achievementsToShow_.pop_front();
  if (presenter_) {
    presenter_(next);
  } else {
    finishedShowingAchievement();
  }
}

void AchievementsManager::save() {
  // The timer stays set until realSave clears it, so calls at 0 s and 3 s lead to one write, after
  // the 5 s are over.
  if (timerToSave_) return;
  std::weak_ptr<bool> alive = alive_;
  timerToSave_ = mainLoop_.scheduleTimer(kSaveDelay, false, [this, alive](platform::Timer&) {
    if (alive.expired()) return;
    saveQueue_([this, alive] {
      mainLoop_.queue().async([this, alive] {
        if (!alive.expired()) realSave();
      });
    });
  });
}

void AchievementsManager::reportAchievementIdentifier(const std::string& identifier, float percent) {
  if (reportToGameCenter_ && !identifier.empty()) reportToGameCenter_(identifier, percent);
}

void AchievementsManager::realSave() {
  std::lock_guard lock(mutex_);
  // An empty list is not written, so it cannot replace saved progress.
  if (!groups_.empty()) {
    platform::KeyedArchiver archiver;
    archiver.encodeObjects("allAchievementsGroups", groups_);
    const auto bytes = archiver.finish();
    if (bytes) {
      const std::string_view text(reinterpret_cast<const char*>(bytes.value().data()), bytes.value().size());
      const auto written = platform::AtomicFile::write(file_, text);
      if (!written) std::fprintf(stderr, "achievements: %s\n", written.error().describe().c_str());
    } else {
      std::fprintf(stderr, "achievements: %s\n", bytes.error().describe().c_str());
    }
  }
  // Cleared after a failed write too; otherwise save would return early from then on.
  if (timerToSave_) timerToSave_->invalidate();
  timerToSave_.reset();
}

void AchievementsManager::reset() {
  appendBaseAchievementGroups(groups_);
  migrateAchievementGroups(groups_);
  adoptAll();
  save();
}

void AchievementsManager::load() {
  std::lock_guard lock(mutex_);
  groups_.clear();
  std::error_code ec;
  if (std::filesystem::exists(file_, ec)) {
    const auto bytes = platform::AtomicFile::read(file_);
    std::optional<platform::Error> problem;
    if (!bytes) {
      problem = bytes.error();
    } else if (!bytes.value().empty()) {
      auto archive = platform::KeyedUnarchiver::open(
          platform::viewOf(bytes.value()),
          {platform::KeyedUnarchiver::allow<AchievementGroup>("AchievementGroup"),
           platform::KeyedUnarchiver::allow<Achievement>("Achievement")});
      if (!archive) {
        problem = archive.error();
      } else {
        groups_ = archive.value().decodeObjects<AchievementGroup>("allAchievementsGroups");
        // The error is checked after decoding, since decodeObjects may stop partway; the partial
        // list is then dropped.
        if (archive.value().error()) problem = archive.value().error();
      }
    }
    if (problem) {
      // Never fail the start over a damaged file: keep it for inspection and start afresh.
      groups_.clear();
      std::filesystem::path aside = file_;
      aside += ".damaged";
      std::filesystem::rename(file_, aside, ec);
      std::fprintf(stderr, "achievements: %s is unreadable (%s); moved aside, starting afresh\n",
                   file_.c_str(), problem->describe().c_str());
    }
  }
  if (groups_.empty()) {
    reset();
    return;
  }
  // Migration goes first because the achievements it adds have no mediator until adoptAll.
  migrateAchievementGroups(groups_);
  adoptAll();
  // These two are created after adoptAll, so they receive this as their mediator directly.
  if (auto easy = getAchievementGroup("kAchivGroupEasyBike"); easy && easy->achievementsList().size() == 1) {
    easy->addAchievement(std::make_shared<Achievement>(false, "kAchivLikeVelkorPage", 1, 0, this, "Like Velkor Page", true));
    easy->addAchievement(std::make_shared<Achievement>(false, "kAchivLikeDravixPage", 1, 0, this, "Like Dravix Page", true));
  }
}

void AchievementsManager::adoptAll() {
  for (const auto& group : groups_) group->performForAllAchievements([this](Achievement& a) { a.setMediator(this); });
}

// Needs the groups in place, and must run again after reset, whose new achievements carry no
// identifier.
void AchievementsManager::linkAchievementToGameCenterAchievement() {
  for (const GameCenterLink& link : gameCenterLinks()) {
    auto group = getAchievementGroup(link.group);
    if (!group) continue;
    if (auto achievement = group->getAchievement(link.achievement)) achievement->setGameCenterAchievementKey(link.identifier);
  }
}

void AchievementsManager::unlinkAchievementToGameCenterAchievement() {
  performForAllGroups([](AchievementGroup& group) {
    group.performForAllAchievements([](Achievement& a) { a.setGameCenterAchievementKey(""); });
  });
}

void AchievementsManager::performForAllGroups(const std::function<void(AchievementGroup&)>& block) {
  for (const auto& group : groups_) block(*group);
}

}  // namespace velkor
