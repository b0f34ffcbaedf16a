// A fresh race session over the application's own collaborators, installed for a test's lifetime;
// the test replaces the collaborators it checks.
#pragma once

#include "raceflow/GameLogicSession.hpp"
#include "shell/AppDelegate.hpp"
#include "shell/AppRaceSession.hpp"

namespace velkor {

class AppRaceSessionForTest {
 public:
  AppRaceSessionForTest()
      : host_(AppDelegate::sharedInstance()),
        session_(host_, appRaceFlowServices(AppDelegate::sharedInstance()),
                 appRaceDrawingHooks(AppDelegate::sharedInstance())),
        installation_(session_) {}

  RaceFlowServices& services() { return session_.services(); }
  RaceDrawingHooks& drawingHooks() { return session_.drawingHooks(); }

 private:
  AppRaceHost host_;
  GameLogicSession session_;
  GameLogicSession::Installation installation_;
};

}  // namespace velkor
