// Fuzz target for the cloud item of a game as another player's device wrote it: any JSON item is
// read into a game, whose rules are then asked and whose item is built again. Nothing may fail.
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "multiplayer/data/SerializedClassesHelper.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velkor;
  const nlohmann::json answer = nlohmann::json::parse(std::string(reinterpret_cast<const char*>(data), size), nullptr,
                                                      false, true);
  if (answer.is_discarded() || !answer.is_object()) return 0;
  const platform::Item item = platform::itemFromJson(answer);
  const auto game = SerializedClassesHelper::deserializeGame(item, "me");
  if (!game) std::abort();
  const int state = game->getCurrentState();
  if (state < 0 || state > 3) std::abort();
  (void)game->isLoading();
  (void)game->isNewGame();
  GameItemError error;
  (void)SerializedClassesHelper::createDictionaryFromGame(*game, &error);
  (void)SerializedClassesHelper::createDictionaryFromGameOnlyComments(*game);
  return 0;
}
