#include "multiplayer/data/GameThreadUnit.hpp"

namespace velkor {

GameThreadUnit::GameThreadUnit() : GameThreadUnit(1.0) {}

GameThreadUnit::GameThreadUnit(double operationPriority)
    : operationQueue_("velkor.game-thread-unit", 1) {
  setOperationPriority(operationPriority);
}

void GameThreadUnit::setOperationPriority(double priority) {
  operationPriority_.store(priority < 0.0 || priority > 1.0 ? 0.2 : priority);
}

}  // namespace velkor
