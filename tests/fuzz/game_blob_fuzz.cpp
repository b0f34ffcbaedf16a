// Fuzz target for the stored rows of the game cache and the outbox: any text is read as a game
// blob (a record, or none when it is not an object) and every rule of the game is asked of it;
// any bytes are read as an outbox row (a queued write, or unreadable). Nothing may fail otherwise.
#include <cstdlib>
#include <string>

#include "multiplayer/data/MultiplayerDBManager.hpp"
#include "multiplayer/data/SerializedClassesHelper.hpp"
#include "platform/foundation/Json.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velkor;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (const auto parsed = platform::Json::parse(text)) {
    if (const auto game = SerializedClassesHelper::deserializeMultiplayerGame(parsed->raw())) {
      const int state = game->getCurrentState();
      if (state < 0 || state > 3) std::abort();
      (void)game->shoudUseMinorTurn();
      (void)game->isLoading();
      (void)game->getMyTurns();
      (void)game->getMyPoints();
      // What is read writes back and reads again as the same counts.
      const auto again = SerializedClassesHelper::deserializeMultiplayerGame(
          SerializedClassesHelper::serializeMultiplayerGame(*game));
      if (!again || again->creatorWins() != game->creatorWins() || again->getCurrentState() != state) std::abort();
    }
  }
  std::string problem;
  const auto request = MultiplayerDBManager::unarchiveRequest({data, size}, &problem);
  if (!request && problem.empty()) std::abort();
  return 0;
}
