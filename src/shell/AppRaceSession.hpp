// The application's side of the race session: the race host over the application delegate, and
// the collaborators and drawing choices the application hands its session.
#pragma once

#include "raceflow/GameLogicSession.hpp"

namespace velkor {

class AppDelegate;

class AppRaceHost final : public RaceHost {
 public:
  explicit AppRaceHost(AppDelegate& app) : app_(app) {}

  RaceScreen* raceScreen() override;
  ShopViewController& shop() override;
  bool isFestOpen() override;
  bool isPaidEdition() override;
  bool playSoundEffects() override;
  bool shouldShowMessageOnMultiplayer() override;
  bool extraPrecision() override;
  bool showBestTimeGhost() override;

 private:
  AppDelegate& app_;
};

/// The application's collaborators of its race starts and ends.
RaceFlowServices appRaceFlowServices(AppDelegate& app);
/// The drawing's choices as the application's shop and settings answer them.
RaceDrawingHooks appRaceDrawingHooks(AppDelegate& app);

/// A fresh session over the application's collaborators, installed in front of the application's
/// own for this object's lifetime: a tool, a benchmark or a test replaces what it provides itself.
class ScopedAppRaceSession {
 public:
  explicit ScopedAppRaceSession(AppDelegate& app)
      : host_(app), session_(host_, appRaceFlowServices(app), appRaceDrawingHooks(app)), installation_(session_) {}

  RaceFlowServices& services() { return session_.services(); }
  RaceDrawingHooks& drawingHooks() { return session_.drawingHooks(); }

 private:
  AppRaceHost host_;
  GameLogicSession session_;
  GameLogicSession::Installation installation_;
};

}  // namespace velkor
