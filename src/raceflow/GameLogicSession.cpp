/*
 * Keeps the session that the race's free functions reach. Writers change the application slot or
 * the scoped list under one mutex, then recompute a single atomic pointer that readers load
 * without locking. The release store pairs with the acquire load, so a reader on another thread
 * sees what was written before the installation. The slots hold plain pointers: a session must
 * outlive its time in them.
 */
#include "raceflow/GameLogicSession.hpp"

#include <algorithm>
#include <atomic>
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
  /// The session `current()` answers; the race asks for it many times a frame, so without a lock.
  std::atomic<GameLogicSession*> answer = nullptr;

  // Call it with the mutex held, after every change to either slot.
  void update() { answer.store(scoped.empty() ? application : scoped.back(), std::memory_order_release); }
};

Installed& installed() {
  static Installed slots;
  return slots;
}

}  // namespace

GameLogicSession& GameLogicSession::current() {
  if (GameLogicSession* session = installed().answer.load(std::memory_order_acquire)) return *session;
  std::fputs("velkor: the race was used with no race session installed\n", stderr);
  std::abort();
}

bool GameLogicSession::hasCurrent() { return installed().answer.load(std::memory_order_acquire) != nullptr; }

GameLogicSession* GameLogicSession::setApplicationSession(GameLogicSession* session) {
  Installed& in = installed();
  std::lock_guard lock(in.mutex);
  GameLogicSession* previous = std::exchange(in.application, session);
  in.update();
  return previous;
}

GameLogicSession::Installation::Installation(GameLogicSession& session) : session_(&session) {
  Installed& in = installed();
  std::lock_guard lock(in.mutex);
  in.scoped.push_back(session_);
  in.update();
}

GameLogicSession::Installation::~Installation() {
  Installed& in = installed();
  std::lock_guard lock(in.mutex);
  // Searching from the back removes the newest entry when one session is installed twice. A
  // reverse iterator's base lies one past its element, hence std::next before base.
  const auto it = std::find(in.scoped.rbegin(), in.scoped.rend(), session_);
  if (it != in.scoped.rend()) in.scoped.erase(std::next(it).base());
  in.update();
}

RaceFlowServices& raceFlowServices() { return GameLogicSession::current().services(); }

RaceDrawingHooks& raceDrawingHooks() { return GameLogicSession::current().drawingHooks(); }

}  // namespace velkor
