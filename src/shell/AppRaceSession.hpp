// The application's side of the race session: the race host over the application delegate, and
// the collaborators and drawing choices the application hands its session.
#pragma once

#include "raceflow/GameLogic.hpp"
#include "raceflow/RaceSession.hpp"
#include "common/ProcessClock.hpp"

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

/// A fresh session over the application's collaborators, made the race façade's current session
/// for this object's lifetime: a test that drives the application's screens and menus replaces
/// what it provides itself.
class ScopedAppRaceSession {
 public:
  explicit ScopedAppRaceSession(AppDelegate& app)
      : host_(app), session_(host_, appRaceFlowServices(app), appRaceDrawingHooks(app), clock_), use_(session_) {}

  RaceSession& session() { return session_; }
  RaceFlowServices& services() { return session_.services(); }
  RaceDrawingHooks& drawingHooks() { return session_.drawingHooks(); }

 private:
  AppRaceHost host_;
  ProcessClock clock_;
  RaceSession session_;
  GameLogic::UseSession use_;
};

}  // namespace velkor
