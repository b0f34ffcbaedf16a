// The session behind the race façade's class methods: the host the races ask about the game
// around them, the collaborators a race start and end reach, and the drawing's choices. The
// application makes one over its own managers and hands it in at start-up; a tool or a test makes
// a fresh one and installs it for as long as it runs, in front of the application's.
#pragma once

#include <utility>

#include "raceflow/RaceDrawingHooks.hpp"
#include "raceflow/RaceFlowServices.hpp"
#include "raceflow/RaceHost.hpp"

namespace velkor {

class GameLogicSession {
 public:
  GameLogicSession(RaceHost& host, RaceFlowServices services, RaceDrawingHooks drawingHooks = {})
      : host_(&host), services_(std::move(services)), drawingHooks_(std::move(drawingHooks)) {}
  GameLogicSession(const GameLogicSession&) = delete;
  GameLogicSession& operator=(const GameLogicSession&) = delete;

  RaceHost& host() { return *host_; }
  RaceFlowServices& services() { return services_; }
  RaceDrawingHooks& drawingHooks() { return drawingHooks_; }

  /// The installed session: the innermost one installed for a scope, else the application's.
  /// Calling it with neither is a wiring fault and ends the program.
  static GameLogicSession& current();
  /// Whether some session is installed.
  static bool hasCurrent();

  /// The application's session, answering whenever no scope has installed its own; null removes
  /// it. Answers the one it replaces.
  static GameLogicSession* setApplicationSession(GameLogicSession* session);

  /// Installs a session in front of the application's for this object's lifetime.
  class Installation {
   public:
    explicit Installation(GameLogicSession& session);
    ~Installation();
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

   private:
    GameLogicSession* session_;
  };

 private:
  RaceHost* host_;
  RaceFlowServices services_;
  RaceDrawingHooks drawingHooks_;
};

/// The installed session's host.
inline RaceHost& raceHost() { return GameLogicSession::current().host(); }

}  // namespace velkor
