/*
 * Turns a result into a text identifier and looks it up in, or appends it to, a short list stored
 * per game. Ask first and record after paying: recording does not look for duplicates, and a
 * repeated entry would push out an older result.
 */
#include "worldcup/WCSoftAlreadyGivenManager.hpp"

#include <algorithm>
#include <cstdio>

#include "platform/foundation/UserDefaults.hpp"

namespace velkor {

namespace {
constexpr std::size_t kKeptPerGame = 3;
}

std::string WCSoftAlreadyGivenManager::createInteralId(int world, int level, float myTime, float otherTime) {
  char id[96];
  // World 1, level 2, times 31.5 and 30.25 give "1_2_31.50_30.25". Results that agree to the
  // printed hundredth count as the same.
  std::snprintf(id, sizeof id, "%d_%d_%.02f_%.02f", world, level, static_cast<double>(myTime),
                static_cast<double>(otherTime));
  return id;
}

bool WCSoftAlreadyGivenManager::shouldGiveCoinsToGameId(const std::string& gameId, int world, int level, float myTime,
                                                        float otherTime) const {
  const std::string id = createInteralId(world, level, myTime, otherTime);
  const auto given = defaults_.array(getUserDefaultsId(gameId));
  return std::none_of(given.begin(), given.end(), [&](const platform::PlistValue& v) { return v.stringValue() == id; });
}

void WCSoftAlreadyGivenManager::gaveCoinsToGameId(const std::string& gameId, int world, int level, float myTime,
                                                  float otherTime) {
  auto given = defaults_.array(getUserDefaultsId(gameId));
  given.emplace_back(createInteralId(world, level, myTime, otherTime));
  // Newest entries are at the back, so a fourth one drops the first. The size test keeps the
  // iterator from going before the beginning.
  if (given.size() > kKeptPerGame) given.erase(given.begin(), given.end() - kKeptPerGame);
  defaults_.set(getUserDefaultsId(gameId), platform::PlistValue(std::move(given)));
  (void)defaults_.synchronize();
}

}  // namespace velkor
