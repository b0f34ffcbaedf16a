// The race façade: the game's class-level race operations, each a forward to the application's
// current race session (`RaceSession`). The application sets its session once it has made it; a
// tool or a test that races through the façade sets its own for a scope (`GameLogic::UseSession`).
// Calling the façade with no session set is a wiring fault that stops the program.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "race/Moto.hpp"
#include "raceflow/session/RaceSession.hpp"
#include "raceflow/session/RaceState.hpp"

namespace velkor {

// The forward declaration is enough here because the type is only named inside a `shared_ptr` that
// is returned. A caller that looks into the result needs the full definition.
class MultiplayerAchievementsPendingResults;

// Has static members only and keeps no race state: the session is looked up anew on every forward,
// so swapping it redirects the very next call. `hasSession`, `setCurrentSession`,
// `frameVectorSize`, `physicsSubSteps` and `initialZoom` do not look it up and so work with none
// set.
class GameLogic {
 public:
  /// The current session; none set is a wiring fault and ends the program.
  static RaceSession& session();
  // Ask this first where a session may be missing, since `session()` aborts instead of answering
  // null.
  static bool hasSession();
  /// Makes `session` the one the façade forwards to (null: none); answers the one it replaces.
  static RaceSession* setCurrentSession(RaceSession* session);

  /// Sets a session for this object's lifetime, then puts back the one it replaced.
  class UseSession {
   public:
    // Installing the new session and remembering the old one is a single exchange. Scopes nest:
    // with A current, a scope for B and inside it one for C go back to B and then to A. Only the
    // address is kept, so `session` must outlive this object.
    explicit UseSession(RaceSession& session) : previous_(setCurrentSession(&session)) {}
    // Restores without looking at what is current, so overlapping scopes must end in the reverse
    // order of their start, and a session set by hand inside the scope is replaced here.
    ~UseSession() { setCurrentSession(previous_); }
    // A copy would put the old session back a second time, possibly after that session is gone.
    UseSession(const UseSession&) = delete;
    UseSession& operator=(const UseSession&) = delete;

   private:
    // Null when no session was set before; the façade then goes back to having none.
    RaceSession* previous_;
  };

  /// The current session's race record and race-end report.
  static RaceState& race() { return session().race(); }
  // `fimDaFase` resets the report when it begins, and the delayed popups of a won race still add
  // to it afterwards, so it is not complete when `fimDaFase` returns.
  static RaceEndReport& endReport() { return session().endReport(); }

  // Accessors and setters.
  static int getLevel() { return session().getLevel(); }
  static int getWorld() { return session().getWorld(); }
  // A race with a flow protocol ends through `fimDaFaseDailyTracks`, whatever its other flags say.
  static std::shared_ptr<GameFlowProtocol> getGameFlowProtocol() { return session().getGameFlowProtocol(); }
  static std::shared_ptr<LevelData> getLevelData() { return session().getLevelData(); }
  // Empty when the race has no custom level data.
  static std::string getCustomLevelId() { return session().getCustomLevelId(); }
  static std::string getCurrentLevelDescription() { return session().getCurrentLevelDescription(); }
  static void setControladorMundo(RaceWorldMenu* screen) { session().setControladorMundo(screen); }
  // Replaces the bikes alone and leaves the opponents' races as they are; the caller must keep
  // both lists in the same order. `setCorridasAdversarios` sets the two together.
  static void setMotosAdversarios(std::vector<std::optional<Moto>> bikes) { session().setMotosAdversarios(std::move(bikes)); }
  static void setCorridaMinha(std::shared_ptr<DadosCorrida> corrida) { session().setCorridaMinha(std::move(corrida)); }
  static void setCorridaMinhaAtual(std::shared_ptr<DadosCorrida> corrida) { session().setCorridaMinhaAtual(std::move(corrida)); }
  static void setCorridaMinhaBest(std::shared_ptr<DadosCorrida> corrida) { session().setCorridaMinhaBest(std::move(corrida)); }
  // Call it once the track is loaded, because the opponents' bikes are placed on its first plank.
  // It overwrites bikes given earlier through `setMotosAdversarios`.
  static void setCorridasAdversarios(std::vector<std::shared_ptr<Corrida>> races) { session().setCorridasAdversarios(std::move(races)); }
  // Fastest first, with races that carry no data at the end. The bikes are created afresh at the
  // start, so sort before the race runs, not during it.
  static void sortCorridasAdversariosByTempo() { session().sortCorridasAdversariosByTempo(); }
  // Drops the data held before, then takes this one; null leaves the race without custom data.
  static void setCustomLevelData(std::shared_ptr<LevelData> data) { session().setCustomLevelData(std::move(data)); }
  static void clearCustomLevelData() { session().clearCustomLevelData(); }
  static void clearComentariosAEnviar() { session().clearComentariosAEnviar(); }

  // State machine.
  static void setGameState(int state) { session().setGameState(state); }
  // Pass the state that was left; the one entered is taken from the race, so set the state before
  // calling this. Without a race screen it does nothing.
  static void changedStateFrom(int oldState) { session().changedStateFrom(oldState); }
  static void termina() { session().termina(); }
  // True only if this call did the pausing; false means the race was already paused.
  static bool pause() { return session().pause(); }
  // The level's audio is resumed even when the race was not paused.
  static void unpause() { session().unpause(); }
  static bool isPlaying() { return session().isPlaying(); }
  static bool finishedPlaying() { return session().finishedPlaying(); }
  static bool isReadyToPlayOrPlaying() { return session().isReadyToPlayOrPlaying(); }
  // Goes to the class and not to the session, so a recording can be sized before any session
  // exists.
  static int frameVectorSize(float t) { return RaceSession::frameVectorSize(t); }
  static bool getIsMultiplayer() { return session().getIsMultiplayer(); }
  static bool getIsWatching() { return session().getIsWatching(); }
  static bool getIsCustomLevel() { return session().getIsCustomLevel(); }
  static bool isTournaments() { return session().isTournaments(); }
  static bool getIsTournaments() { return session().getIsTournaments(); }
  static bool getIsOnTournamentsPractice() { return session().getIsOnTournamentsPractice(); }

  // Frame step.
  static void runPhysics(double frameDuration) { session().runPhysics(frameDuration); }
  // Also a plain class function that needs no current session.
  static int physicsSubSteps(float dt) { return RaceSession::physicsSubSteps(dt); }
  static void interageMolaAmortecedorTempo(float dt) { session().interageMolaAmortecedorTempo(dt); }
  // The two wheel flags are handed on as raw pointers, with no null check at this level.
  static void handleColissionsOnList(float dt, bool acel, bool freando, bool* isRodaTNoChao, bool* isRodaFNoChao) { session().handleColissionsOnList(dt, acel, freando, isRodaTNoChao, isRodaFNoChao); }
  static void integraPosicaoTempo(float dt) { session().integraPosicaoTempo(dt); }
  static void gameOver(float speed) { session().gameOver(speed); }
  // Call it while the state still says playing or failed: the state decides whether the run is
  // recorded as finished and which single-player end follows.
  static void fimDaFase() { session().fimDaFase(); }

  // Race starts (bodies in src/raceflow/GameLogicStart*.cpp).
  static void inicia() { session().inicia(); }
  static void carregaFaseMultOuSingleLoadingTexture(bool loadTextures, std::shared_ptr<LevelData> data) { session().carregaFaseMultOuSingleLoadingTexture(loadTextures, std::move(data)); }
  // A separate overload, not a default argument, so the session can tell "no data given" from a
  // null `data`.
  static void carregaFaseMultOuSingleLoadingTexture(bool loadTextures) { session().carregaFaseMultOuSingleLoadingTexture(loadTextures); }
  static void carregaFaseForMultiplayer() { session().carregaFaseForMultiplayer(); }
  static void carregaFaseForSinglePlayerReplay() { session().carregaFaseForSinglePlayerReplay(); }
  static float initialZoom(float d) { return RaceSession::initialZoom(d); }
  static void carregaFase(int level, int world) { session().carregaFase(level, world); }
  // `data` is moved through, so a caller that still needs the level must pass a copy of its
  // pointer.
  static void carregaFase(int level, int world, std::shared_ptr<LevelData> data) { session().carregaFase(level, world, std::move(data)); }
  static void carregaFaseCustom(std::shared_ptr<LevelData> data) { session().carregaFaseCustom(std::move(data)); }
  static void carregaFaseWithData(std::shared_ptr<LevelData> data, std::shared_ptr<GameFlowProtocol> flow) { session().carregaFaseWithData(std::move(data), std::move(flow)); }
  // The extra flag makes this a different overload from the one with data alone; it is passed to
  // the session unchanged.
  static void carregaFaseCustom(std::shared_ptr<LevelData> data, bool isRealCustomLevel) { session().carregaFaseCustom(std::move(data), isRealCustomLevel); }
  // Also the path by which a failed single-player race restarts and a watched single-player replay
  // runs again.
  static void recarregaFase() { session().recarregaFase(); }
  static void addPreviousBestTimeIfAvailableOnInitialScreen() { session().addPreviousBestTimeIfAvailableOnInitialScreen(); }
  static void carregaGhostCustomLevel() { session().carregaGhostCustomLevel(); }
  static void configureSinglePlayerGhost(float bestTime, std::shared_ptr<DadosCorrida> overallBest, std::shared_ptr<DadosCorrida> currentBest) { session().configureSinglePlayerGhost(bestTime, std::move(overallBest), std::move(currentBest)); }
  static std::string expandTimePrecision(const std::string& format) { return session().expandTimePrecision(format); }
  // This is the type stamped on the player's recording when a race is finished.
  static int bikeTypeFromStoreState() { return session().bikeTypeFromStoreState(); }
  // `nosPontos` comes as a bare pointer without a length. Strings and counts come in pairs, the
  // player's own before the opponent's; since both halves have the same type, swapped arguments
  // still compile.
  static void carregaMultiplayerFase(int level, int world, bool comFantasma, const MotoFantasma* nosPontos, float tempo, const std::string& meuNome, const std::string& nomeAdversario, int motoAdversaria, const std::string& minhaFoto, const std::string& fotoAdversario, int minhasVitorias, int minhasDerrotas, const std::string& meusComentarios, const std::string& adversarioComentarios) { session().carregaMultiplayerFase(level, world, comFantasma, nosPontos, tempo, meuNome, nomeAdversario, motoAdversaria, minhaFoto, fotoAdversario, minhasVitorias, minhasDerrotas, meusComentarios, adversarioComentarios); }
  // Unlike `carregaMultiplayerFase`, this takes both recordings, both times and both bike types,
  // again with the player's own value first in each pair. Nothing but the order tells the two
  // sides apart.
  static void carregaWatchMultiplayerFase(int level, int world, const MotoFantasma* minhaCorrida, const MotoFantasma* corridaAdversario, float meuTempo, float tempoAdversario, const std::string& meuNome, const std::string& nomeAdversario, int minhaMoto, int motoAdversaria, const std::string& minhaFoto, const std::string& fotoAdversario, int minhasVitorias, int minhasDerrotas, const std::string& meusComentarios, const std::string& adversarioComentarios) { session().carregaWatchMultiplayerFase(level, world, minhaCorrida, corridaAdversario, meuTempo, tempoAdversario, meuNome, nomeAdversario, minhaMoto, motoAdversaria, minhaFoto, fotoAdversario, minhasVitorias, minhasDerrotas, meusComentarios, adversarioComentarios); }
  static void carregaWatchSingleplayerFase(int level, int world, const MotoFantasma* corrida, float tempo, const std::string& nome, int moto, const std::string& foto) { session().carregaWatchSingleplayerFase(level, world, corrida, tempo, nome, moto, foto); }
  // The shared pointers are moved on, while `ghosts` is passed by reference and the caller's
  // vector is left alone.
  static void loadGame(int level, int world, std::shared_ptr<BikeInfoFactory> factory, std::shared_ptr<BikeInfo> playerBikeInfo, std::shared_ptr<DadosCorrida> playerGhost, const std::vector<std::shared_ptr<DadosCorrida>>& ghosts, std::shared_ptr<RaceProtocol> delegate) { session().loadGame(level, world, std::move(factory), std::move(playerBikeInfo), std::move(playerGhost), ghosts, std::move(delegate)); }
  // Has the same parameter list as `loadGame`, so a caller can switch between racing and watching
  // without rearranging its arguments.
  static void watchReplayForLevel(int level, int world, std::shared_ptr<BikeInfoFactory> factory, std::shared_ptr<BikeInfo> playerBikeInfo, std::shared_ptr<DadosCorrida> playerGhost, const std::vector<std::shared_ptr<DadosCorrida>>& ghosts, std::shared_ptr<RaceProtocol> delegate) { session().watchReplayForLevel(level, world, std::move(factory), std::move(playerBikeInfo), std::move(playerGhost), ghosts, std::move(delegate)); }
  static void resignMultiplayer() { session().resignMultiplayer(); }
  static void setMeusComentarios(const std::string& comentarios) { session().setMeusComentarios(comentarios); }

  // The race screen in a race's first moments (bodies in src/raceflow/session/GameLogicRaceHints.cpp).
  static void clearComments() { session().clearComments(); }
  static void setFirstComment(const std::string& text, const std::string& image, const std::string& name) { session().setFirstComment(text, image, name); }
  static void setSecondComment(const std::string& text, const std::string& image, const std::string& name) { session().setSecondComment(text, image, name); }
  static void showCommentsIfNeeded() { session().showCommentsIfNeeded(); }
  static void updateCommentsViewByTime(double t) { session().updateCommentsViewByTime(t); }
  static bool shouldDoAnimationOfHintBreaks() { return session().shouldDoAnimationOfHintBreaks(); }
  static void doAnimationHintUseBreaks() { session().doAnimationHintUseBreaks(); }

  // Race ends (bodies in src/raceflow/GameLogicEnd*.cpp).
  static void fimDaFaseMultiplayer() { session().fimDaFaseMultiplayer(); }
  static std::shared_ptr<MultiplayerAchievementsPendingResults> getAchievementsFromMultiplayerReplayWithResult(int r) { return session().getAchievementsFromMultiplayerReplayWithResult(r); }
  static void fimDaFaseCustomLevel() { session().fimDaFaseCustomLevel(); }
  static void fimDaFaseDailyTracks() { session().fimDaFaseDailyTracks(); }
  static void fimDaFaseWatchSinglePlayer() { session().fimDaFaseWatchSinglePlayer(); }
  static void commomFimDaFaseSinglePlayer() { session().commomFimDaFaseSinglePlayer(); }
  // Returns before any popup is up: the work is queued on the main queue and runs about 0.4
  // seconds later.
  static void showFimDaFasePopups(int stars) { session().showFimDaFasePopups(stars); }
  // Ends the race through `fimDaFase`, but only while a replay is being watched; otherwise it does
  // nothing.
  static void skipWatch() { session().skipWatch(); }
  static void replayWatchSinglePlayer() { session().replayWatchSinglePlayer(); }
  static void replayWatchMultiplayer() { session().replayWatchMultiplayer(); }
  static void returnFimDaFaseSinglePlayer() { session().returnFimDaFaseSinglePlayer(); }
  // Records its answer both ways, so a call that finds nothing to animate clears a request made
  // earlier.
  static void checkIfHasToPrepareForUnlockedNextWorldAnimation() { session().checkIfHasToPrepareForUnlockedNextWorldAnimation(); }
  // Ends the turn as a game over at speed 0, unless its result was already given.
  static void multiplayerRetry() { session().multiplayerRetry(); }
  static void setupSoftCurrencyOnMultiplayerPopupSoftCurrencyGot(int coins) { session().setupSoftCurrencyOnMultiplayerPopupSoftCurrencyGot(coins); }
  static void updateFimDaFaseMultiplayer() { session().updateFimDaFaseMultiplayer(); }
  static void attemptRetryMultiplayerGame() { session().attemptRetryMultiplayerGame(); }
  static void multiplayerNext() { session().multiplayerNext(); }
  // Applies to the pending achievements under `key`; with none pending, nothing changes.
  static void addOneToAchievementByKey(const std::string& key) { session().addOneToAchievementByKey(key); }
  static void resetAchievementByKey(const std::string& key) { session().resetAchievementByKey(key); }
  // Replaces the stored number where `addOneToAchievementByKey` raises it, so pass the total and
  // not the increase.
  static void setNumberForAchievementList(int number, const std::string& key) { session().setNumberForAchievementList(number, key); }

  // Input.
  static void setAccel(const float* reading) { session().setAccel(reading); }
  static void touchesBeganAt(int x, int y) { session().touchesBeganAt(x, y); }
  static void touchesMovedAt(int x, int y) { session().touchesMovedAt(x, y); }
  static void pedalDown(RacePedal pedal) { session().pedalDown(pedal); }
  static void touchesEnded() { session().touchesEnded(); }
  static void toggleZoomToWholeLevel() { session().toggleZoomToWholeLevel(); }

  // Camera.
  static void stepCamera(float dt) { session().stepCamera(dt); }

  // There is no track argument, so the right session must be current before this is called.
  static void computePlankBounds() { session().computePlankBounds(); }
  static void rebuildPlankGrids() { session().rebuildPlankGrids(); }
  static void setUsePlankGrids(bool enabled) { session().setUsePlankGrids(enabled); }
};

}  // namespace velkor
