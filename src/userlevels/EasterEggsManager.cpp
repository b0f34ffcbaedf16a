/*
 * Joins three sources: placements delivered by the remote settings, the player's caught and bonus
 * eggs from the user defaults, and the availability of the Easter bike. setValues turns a delivery
 * into a new list that replaces the old one whole, and the level queries filter a snapshot of it.
 * Catching an egg or earning a bonus ends in save, which also passes the total to the pending
 * achievements. The mutex covers only the list pointer, not the caught eggs or the bonus count.
 */
#include "userlevels/EasterEggsManager.hpp"

#include "config/RemoteConfig.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "progress/Achievement.hpp"
#include "progress/AchievementsManager.hpp"
#include "common/ApplicationInstance.hpp"
#include "userlevels/EasterEgg.hpp"

namespace velkor {

using platform::PlistValue;

EasterEggsManager::EasterEggsManager(Collaborators collaborators) : c_(std::move(collaborators)) {
  // Without defaults the manager still works, but in memory only.
  if (!c_.defaults) return;
  const PlistValue collected = c_.defaults->object(kCollectedEggsKey);
  if (collected.is(PlistValue::Type::Dictionary)) collectedEggs_ = collected.dictionaryValue();
  const PlistValue bonus = c_.defaults->object(kBonusEggsKey);
  bonusEggs_ = bonus.isNumber() ? static_cast<int>(bonus.intValue()) : 0;
}

EasterEggsManager& EasterEggsManager::getInstance() { return ApplicationInstance<EasterEggsManager>::get(); }

std::unique_ptr<EasterEggsManager> EasterEggsManager::makeDefault() {
  return std::make_unique<EasterEggsManager>(Collaborators{
      &platform::UserDefaults::standard(),
      [] {
        // Without an owned flag for the Easter bike the window alone decides.
        const RemoteConfig& remote = RemoteConfig::sharedInstance();
        // Hidden is tested before expired, so a bike that is both reports 2.
        if (remote.shouldHideEasterBike()) return 2;
        return remote.isEasterBikeExpired() ? 1 : 0;
      },
      [] { return AchievementsManager::sharedAchievementsManager().getPendingAchievement(kEggsAchievement); }});
}

void EasterEggsManager::save() {
  if (c_.defaults) {
    c_.defaults->set(kCollectedEggsKey, PlistValue(collectedEggs_));
    c_.defaults->set(kBonusEggsKey, PlistValue(bonusEggs_));
  }
  // The achievements get the absolute total, not an increment, so saving twice does not count an
  // egg twice.
  const int total = totalEggsCollected();
  for (const auto& achievement : c_.pendingEggAchievements()) {
    if (achievement) achievement->setNumber(total);
  }
}

bool EasterEggsManager::shouldShowEggs() const {
  // The achievements are asked only when the bike is shown.
  return c_.easterBikeAvailability() == 0 && !c_.pendingEggAchievements().empty();
}

// The collected argument is a filter: -1 takes all eggs of the level, 0 the uncaught ones, 1 the
// caught ones.
EasterEggsManager::Eggs EasterEggsManager::eggsOfLevel(int level, int world, int collected) const {
  if (!shouldShowEggs()) return {};
  Eggs out;
  // Holding the snapshot keeps this list alive through the loop even if a new one is published
  // meanwhile.
  const auto eggs = eggListSnapshot();
  for (const auto& egg : *eggs) {
    if (egg->level() != level || egg->world() != world) continue;
    if (collected >= 0 && isEggCollected(*egg) != (collected == 1)) continue;
    out.push_back(egg);
  }
  return out;
}

EasterEggsManager::Eggs EasterEggsManager::getEggsForLevel(int level, int world) const { return eggsOfLevel(level, world, -1); }
EasterEggsManager::Eggs EasterEggsManager::getEggsNotCollectedForLevel(int level, int world) const {
  return eggsOfLevel(level, world, 0);
}
EasterEggsManager::Eggs EasterEggsManager::getEggsCollectedForLevel(int level, int world) const {
  return eggsOfLevel(level, world, 1);
}

bool EasterEggsManager::eggCollectedByEggId(int eggId) const {
  // Keys are the decimal text of the id, so egg 12 is found under "12"; collectedEgg must write
  // the same form.
  const auto found = collectedEggs_.find(std::to_string(eggId));
  return found != collectedEggs_.end() && found->second.boolValue();
}

bool EasterEggsManager::isEggCollected(const EasterEgg& egg) const { return eggCollectedByEggId(egg.eggId()); }

void EasterEggsManager::collectedEgg(const std::shared_ptr<EasterEgg>& egg) {
  if (!egg) return;
  // Catching the same egg again overwrites its entry, so the total does not rise.
  collectedEggs_[std::to_string(egg->eggId())] = PlistValue(1);
  save();
}

void EasterEggsManager::increaseBonusEggs() {
  ++bonusEggs_;
  save();
}

// Every entry counts as one egg: 5 entries and 2 bonus eggs make 7.
int EasterEggsManager::totalEggsCollected() const { return static_cast<int>(collectedEggs_.size()) + bonusEggs_; }

std::shared_ptr<const EasterEggsManager::Eggs> EasterEggsManager::eggListSnapshot() const {
  std::lock_guard lock(listMutex_);
  return eggList_;
}

// The returned vector is a copy, but its eggs are shared with the list in force.
EasterEggsManager::Eggs EasterEggsManager::getAllEggs() const { return *eggListSnapshot(); }

void EasterEggsManager::updateEggsListWithList(Eggs eggs) {
  // The new list is built before the lock is taken, so readers wait only for the pointer swap.
  auto published = std::make_shared<const Eggs>(std::move(eggs));
  std::lock_guard lock(listMutex_);
  eggList_ = std::move(published);
}

void EasterEggsManager::setValues(const PlistValue& value, const std::string&) {
  // A value of the wrong type leaves the list in force, whereas an empty array replaces it with an
  // empty one.
  if (!value.is(PlistValue::Type::Array)) return;
  Eggs eggs;
  for (const PlistValue& element : value.arrayValue()) {
    if (!element.is(PlistValue::Type::Dictionary)) continue;
    if (auto egg = createEggFromDictionary(element.dictionaryValue())) eggs.push_back(std::move(egg));
  }
  updateEggsListWithList(std::move(eggs));
}

std::shared_ptr<EasterEgg> EasterEggsManager::createEggFromDictionary(const PlistValue::Dictionary& d) {
  // All five keys are checked first because the reads below need them present. The egg gets a
  // random look, so each delivery draws the looks anew.
  for (const char* key : {"l", "w", "px", "py", "id"}) {
    if (!d.contains(key)) return nullptr;
  }
  return std::make_shared<EasterEgg>(static_cast<int>(d.at("id").intValue()), static_cast<int>(d.at("l").intValue()),
                                     static_cast<int>(d.at("w").intValue()), d.at("px").floatValue(),
                                     d.at("py").floatValue());
}

}  // namespace velkor
