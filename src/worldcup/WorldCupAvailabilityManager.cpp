#include "worldcup/WorldCupAvailabilityManager.hpp"

namespace velkor {

WorldCupAvailabilityManager::WorldCupAvailabilityManager(Collaborators collaborators, bool firstSession)
    : c_(std::move(collaborators)), firstSession_(firstSession) {}

bool WorldCupAvailabilityManager::locked() const {
  if (disabled_) return false;
  // Until a rule is given nothing lets the player in.
  if (!unlockCriteria_) return true;
  // An install date that was never written is taken as an install now.
  const std::optional<double> installed = c_->installDate ? c_->installDate() : std::nullopt;
  return !unlockCriteria_(installed ? *installed : (c_->now ? c_->now() : 0));
}

bool WorldCupAvailabilityManager::isAvailable() const {
  if (!c_) return available_;
  const bool multiplayer = c_->multiplayerUnlocked && c_->multiplayerUnlocked();
  return timeLeft() > 0 && multiplayer && !locked();
}

double WorldCupAvailabilityManager::timeLeft() const {
  if (!c_) return timeLeft_;
  return finalDate_ - (c_->now ? c_->now() : 0);
}

void WorldCupAvailabilityManager::updateFinalDateWithFinalDateString(std::optional<double> finalDate) {
  if (finalDate) finalDate_ = *finalDate;
}

}  // namespace velkor
