#include "raceflow/GameLogicSession.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace velkor {
namespace {

struct Installed {
  std::mutex mutex;
  GameLogicSession* application = nullptr;
  // Innermost last; a scope may end out of order when sessions of unrelated owners overlap.
  std::vector<GameLogicSession*> scoped;
};

Installed& installed() {
  static Installed slots;
  return slots;
}

}  // namespace

GameLogicSession& GameLogicSession::current() {
  Installed& in = installed();
  std::lock_guard lock(in.mutex);
  if (!in.scoped.empty()) return *in.scoped.back();
  if (in.application) return *in.application;
  std::fputs("velkor: the race was used with no race session installed\n", stderr);
  std::abort();
}

bool GameLogicSession::hasCurrent() {
  Installed& in = installed();
  std::lock_guard lock(in.mutex);
  return !in.scoped.empty() || in.application;
}

GameLogicSession* GameLogicSession::setApplicationSession(GameLogicSession* session) {
  Installed& in = installed();
  std::lock_guard lock(in.mutex);
  return std::exchange(in.application, session);
}

GameLogicSession::Installation::Installation(GameLogicSession& session) : session_(&session) {
  Installed& in = installed();
  std::lock_guard lock(in.mutex);
  in.scoped.push_back(session_);
}

GameLogicSession::Installation::~Installation() {
  Installed& in = installed();
  std::lock_guard lock(in.mutex);
  const auto it = std::find(in.scoped.rbegin(), in.scoped.rend(), session_);
  if (it != in.scoped.rend()) in.scoped.erase(std::next(it).base());
}

RaceFlowServices& raceFlowServices() { return GameLogicSession::current().services(); }

RaceDrawingHooks& raceDrawingHooks() { return GameLogicSession::current().drawingHooks(); }

}  // namespace velkor
