// The keeper of the players' poor-player and named counters as the flow knows them: the wins a
// deleted game erased are kept per player and the player's "werased" counter in the users table is
// raised by them; the counters the synchroniser reads come back here. Only what the synchroniser
// calls is built so far.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "multiplayer/data/MultiplayerFlowDelegates.hpp"

namespace velkor {

class GameSyncronizer;

class PoorPlayerIndicatorManager final : public WinsErasedRecorder,
                                         public GameSyncronizerBadIndicatorDelegate,
                                         public GameSyncronizerIndicatorDelegate {
 public:
  static constexpr const char* kWinsErasedCounter = "werased";

  static PoorPlayerIndicatorManager& sharedPoorPlayerIndicatorManager();
  /// Unset: the application's synchroniser.
  explicit PoorPlayerIndicatorManager(GameSyncronizer* syncronizer = nullptr) : syncronizer_(syncronizer) {}

  void addWinsErased(int count, const std::string& userId) override;
  int winsErased(const std::string& userId) const;

  void handleGotBadIndicator(int value, const std::string& userId) override;
  void handleIndicatorKey(const std::string& name, int value, const std::string& userId) override;
  std::optional<int> badIndicator(const std::string& userId) const;
  std::optional<int> indicator(const std::string& name, const std::string& userId) const;

 private:
  GameSyncronizer* syncronizer_;
  mutable std::mutex lock_;
  std::map<std::string, int> winsErased_;
  std::map<std::string, int> bad_;
  std::map<std::pair<std::string, std::string>, int> indicators_;
};

}  // namespace velkor
