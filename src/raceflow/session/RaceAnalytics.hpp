// The race façade's general analytics event call: an event name sent to the analytics service
// client with ten context parameters about the player and the race at that moment, and the
// plain events of the pause screen and the application's lifecycle. Also where the application
// hands the race its analytics object and its two single-player rankings.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/PlistValue.hpp"

namespace velkor {

class GameAnalytics;
class Records;
class RaceShop;
class SinglePlayerRanking;
class VelkorAnalytics;
struct RaceState;

class RaceAnalytics {
 public:
  struct Sources {
    GameAnalytics* analytics = nullptr;
    /// The race the events describe; none answers an empty race.
    std::function<RaceState*()> race;
    /// The progress and the shop of the run; either may be missing (before the deferred start).
    std::function<const Records*()> records;
    std::function<const RaceShop*()> shop;
  };

  explicit RaceAnalytics(Sources sources);
  /// The application's race analytics: the process-wide analytics service, describing the race
  /// of the race façade's current session (a race session has its own over its own race). The
  /// application tells it where the progress and the shop are with `setSources`.
  static RaceAnalytics& shared();
  void setSources(Sources sources) { sources_ = std::move(sources); }

  /// The count bucket of `n`: "0", "1", "2 - 4" … ">= 10000".
  static std::string stringWithN(int n);
  platform::PlistValue::Dictionary parametros() const;

  void eventoFlurryE(const std::string& name);
  void eventoFlurryMFE(const std::string& text);
  void eventoFlurryEMF(const std::string& text);
  void eventoFlurryEM(const std::string& text);

  void sendRetryEvent() { eventoFlurryE("mandou sendRetryEvent"); }
  void sendGoMenuEvent() { eventoFlurryE("mandou sendGoMenuEvent"); }
  void sendPauseEvent();
  void sendTerminateEvent();
  void sendSkipEvent() {}

  void setAnalytics(std::shared_ptr<VelkorAnalytics> analytics);
  void setSinglePlayerAllBikesRanking(std::shared_ptr<SinglePlayerRanking> ranking);
  void setSinglePlayerSameBikeRanking(std::shared_ptr<SinglePlayerRanking> ranking);

 private:
  RaceState* race() const { return sources_.race ? sources_.race() : nullptr; }
  Sources sources_;
};

}  // namespace velkor
