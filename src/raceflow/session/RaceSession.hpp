// One race in any mode, owned by its session: the race record, the collaborators the race reaches
// (the host around it, the services its starts and ends use, the drawing's choices, the clock), and
// every operation of the race on them. A session is made by whoever runs the race (the application
// for its race screen, a tool, a benchmark, a test) with everything it needs handed in; the race
// façade (`GameLogic`) forwards to the application's current session. Frame by frame the session
// runs the engine's step over its own record, then the rules of the frame that are not physics:
// the multiplayer time limit, the player's ghost recording, the replayed bikes of a watched race,
// the end of a watched replay and the end of a crash once its explosion has played.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "race/Moto.hpp"
#include "raceflow/session/RaceAnalytics.hpp"
#include "raceflow/session/RaceDrawingChoices.hpp"
#include "raceflow/session/RaceEndReport.hpp"
#include "raceflow/session/RaceFlowServices.hpp"
#include "raceflow/session/RaceHost.hpp"
#include "platform/foundation/Clock.hpp"
#include "raceflow/session/RaceLevel.hpp"
#include "raceflow/session/RaceState.hpp"

namespace velkor {


class MultiplayerAchievementsPendingResults;

class RaceSession {
 public:
  /// Multiplayer and tournament races end at this frame index (119.6 s of race clock).
  static constexpr std::int32_t kTimeLimitFrame = 1196;

  /// A race over these collaborators, in the application-start state. The host, the services,
  /// the drawing choices and the clock must outlive the session.
  RaceSession(RaceHost& host, RaceFlowServices services, const RaceDrawingChoices& drawingChoices,
              const platform::Clock& clock);
  ~RaceSession();
  RaceSession(const RaceSession&) = delete;
  RaceSession& operator=(const RaceSession&) = delete;

  /// The race record.
  RaceState& race() { return race_; }
  const RaceState& race() const { return race_; }
  RaceHost& host() { return host_; }
  const RaceFlowServices& services() const { return services_; }
  const RaceDrawingChoices& drawingChoices() const { return drawingChoices_; }
  const platform::Clock& clock() const { return clock_; }
  /// What the last race end did; cleared when a race end begins.
  RaceEndReport& endReport() { return endReport_; }
  const RaceEndReport& endReport() const { return endReport_; }
  /// The race's analytics events, describing this race.
  RaceAnalytics& raceAnalytics() { return raceAnalytics_; }

  /// Starts the record afresh, as a new session has it (a tool or a test reusing a session).
  void startAfresh();

  /// What ends the race: crossing the finish, the end of a watched replay, a crash played out.
  /// The session's own race end (`fimDaFase`) unless set.
  void setRaceEnd(std::function<void()> end) { raceEnd_ = std::move(end); }

  /// One display frame: `step`, then `applyFrameRules`.
  void frame(double frameDuration);
  /// The engine's step of the frame and what the game answers to its events: the sounds, the
  /// help after an early crash, the race end at the finish, the screen's hints and comments, eggs
  /// and fireworks. `frameDuration` is the display's nominal refresh interval (it only steps the
  /// fireworks).
  void step(double frameDuration);
  /// The rules of the frame after the step.
  void applyFrameRules();

  /// Whether some opponent with a recorded race is still running at the current race time.
  static bool anyOpponentStillRunning(const RaceState& race);
  /// Whether a failed race has played its explosion out (and the crash's end is due).
  static bool crashEndDue(const RaceState& race, double now);

  /// Stars earned by the race: its `raceTime` against its `starTime1` to `starTime3`.
  int estrelasGanhas() const;

  // Accessors and setters.
  int getLevel() { return race_.level; }
  int getWorld() { return race_.world; }
  std::shared_ptr<GameFlowProtocol> getGameFlowProtocol() { return race_.gameFlowProtocol; }
  std::shared_ptr<LevelData> getLevelData() { return race_.customLevelData; }
  /// The level id of the race's level data; empty for a built-in level.
  std::string getCustomLevelId();
  /// "Daily World - Lv. n", "Custom Level", or the world's name and the level number.
  std::string getCurrentLevelDescription();
  void setControladorMundo(RaceWorldMenu* screen) { race_.controladorMundo = screen; }
  void setMotosAdversarios(std::vector<std::optional<Moto>> motos);
  void setCorridaMinha(std::shared_ptr<DadosCorrida> corrida);
  void setCorridaMinhaAtual(std::shared_ptr<DadosCorrida> corrida);
  void setCorridaMinhaBest(std::shared_ptr<DadosCorrida> corrida);
  /// Stores the opponents and builds each one's bike at the start (none without a recorded race).
  void setCorridasAdversarios(std::vector<std::shared_ptr<Corrida>> corridas);
  /// Sorts the opponents by time: crashes and missing times after finishes, no recording last.
  void sortCorridasAdversariosByTempo();
  void setCustomLevelData(std::shared_ptr<LevelData> data);
  void clearCustomLevelData();
  void clearComentariosAEnviar();

  // State machine.
  void setGameState(int state);
  /// Runs from the first frame after a change of `gameState`.
  void changedStateFrom(int oldState);
  void termina();
  /// Pauses a race that is not paused yet; false when it already was.
  bool pause();
  /// A paused race comes back ready, waiting for a touch.
  void unpause();
  bool isPlaying() { return race_.gameState == kGameStatePlaying; }
  bool finishedPlaying() { return race_.gameState == kGameStateEnded; }
  bool isReadyToPlayOrPlaying() {
    return race_.gameState == kGameStatePlaying || race_.gameState == kGameStateReady;
  }
  /// Ghost frames a race of t seconds needs (the sign ignored), at most 1200.
  static int frameVectorSize(float t);
  bool getIsMultiplayer() { return race_.isMultiplayer; }
  bool getIsWatching() { return race_.isWatching; }
  bool getIsCustomLevel() { return race_.isCustomLevel; }
  bool isTournaments();
  bool getIsTournaments() { return isTournaments(); }
  bool getIsOnTournamentsPractice();

  // Frame step.
  /// Advances the race by the wall time since the previous frame; frameDuration is only handed on
  /// to effects that animate by the display's own frame time.
  void runPhysics(double frameDuration);
  /// Equal sub-steps of at most 0.003 s for a frame time dt.
  static int physicsSubSteps(float dt);
  void interageMolaAmortecedorTempo(float dt);
  void handleColissionsOnList(float dt, bool acel, bool freando, bool* isRodaTNoChao, bool* isRodaFNoChao);
  void integraPosicaoTempo(float dt);
  /// One body against one plank with the handling of the bike in use, and its landing sound.
  bool handleColisionTabuaRoda(Tabua plank, BikeBody& body, float dt, bool drive, bool brake, bool reverseDrive);
  /// The rider hit the track: the race fails and the explosion starts (not while watching).
  void gameOver(float speed);
  /// Every race end: the common part, then the end of the race's mode.
  void fimDaFase();

  // Race starts (bodies in src/raceflow/GameLogicStart*.cpp).
  /// Drawing set-up of a new level; outside multiplayer also the "Load" event and a play counted.
  void inicia();
  /// The common level start: track, bike, star times, opening view; leaves the race ready.
  void carregaFaseMultOuSingleLoadingTexture(bool loadTextures, std::shared_ptr<LevelData> data);
  void carregaFaseMultOuSingleLoadingTexture(bool loadTextures);
  void carregaFaseForMultiplayer();
  void carregaFaseForSinglePlayerReplay();
  /// The opening zoom for a box diagonal d (in view heights).
  static float initialZoom(float d);
  void carregaFase(int level, int world);
  void carregaFase(int level, int world, std::shared_ptr<LevelData> data);
  void carregaFaseCustom(std::shared_ptr<LevelData> data);
  void carregaFaseWithData(std::shared_ptr<LevelData> data, std::shared_ptr<GameFlowProtocol> flow);
  void carregaFaseCustom(std::shared_ptr<LevelData> data, bool isRealCustomLevel);
  void recarregaFase();
  /// The level start of a race run for the engine alone (tools, benchmarks, tests): the record
  /// starts afresh, then the level goes in as a level start leaves it for the engine (planks,
  /// extents, bike, star times), ready and waiting for a touch, with no screen, sound, eggs or
  /// records involved.
  void startLevelForEngine(const RaceLevel& nivel, int world, int level, float viewWidth, float viewHeight);
  void addPreviousBestTimeIfAvailableOnInitialScreen();
  void carregaGhostCustomLevel();
  void configureSinglePlayerGhost(float bestTime, std::shared_ptr<DadosCorrida> overallBest,
                                         std::shared_ptr<DadosCorrida> currentBest);
  /// A time format made more precise ("%.2f" and "%.1f" become "%.4f") when the player asked for
  /// extra precision.
  std::string expandTimePrecision(const std::string& format);
  /// The bike type of the bike in use in the shop.
  int bikeTypeFromStoreState();
  void carregaMultiplayerFase(int level, int world, bool comFantasma, const MotoFantasma* nosPontos,
                                     float tempo, const std::string& meuNome, const std::string& nomeAdversario,
                                     int motoAdversaria, const std::string& minhaFoto,
                                     const std::string& fotoAdversario, int minhasVitorias, int minhasDerrotas,
                                     const std::string& meusComentarios, const std::string& adversarioComentarios);
  void carregaWatchMultiplayerFase(int level, int world, const MotoFantasma* minhaCorrida,
                                          const MotoFantasma* corridaAdversario, float meuTempo,
                                          float tempoAdversario, const std::string& meuNome,
                                          const std::string& nomeAdversario, int minhaMoto, int motoAdversaria,
                                          const std::string& minhaFoto, const std::string& fotoAdversario,
                                          int minhasVitorias, int minhasDerrotas, const std::string& meusComentarios,
                                          const std::string& adversarioComentarios);
  void carregaWatchSingleplayerFase(int level, int world, const MotoFantasma* corrida, float tempo,
                                           const std::string& nome, int moto, const std::string& foto);
  void loadGame(int level, int world, std::shared_ptr<BikeInfoFactory> factory,
                       std::shared_ptr<BikeInfo> playerBikeInfo, std::shared_ptr<DadosCorrida> playerGhost,
                       const std::vector<std::shared_ptr<DadosCorrida>>& ghosts,
                       std::shared_ptr<RaceProtocol> delegate);
  void watchReplayForLevel(int level, int world, std::shared_ptr<BikeInfoFactory> factory,
                                  std::shared_ptr<BikeInfo> playerBikeInfo, std::shared_ptr<DadosCorrida> playerGhost,
                                  const std::vector<std::shared_ptr<DadosCorrida>>& ghosts,
                                  std::shared_ptr<RaceProtocol> delegate);
  void resignMultiplayer();
  void setMeusComentarios(const std::string& comentarios) { race_.meusComentarios = comentarios; }

  // The race screen in a race's first moments (bodies in src/raceflow/session/GameLogicRaceHints.cpp).
  /// Hides both comment bubbles.
  void clearComments();
  /// Fills and shows a comment bubble, when the player lets multiplayer messages show.
  void setFirstComment(const std::string& text, const std::string& image, const std::string& name);
  void setSecondComment(const std::string& text, const std::string& image, const std::string& name);
  /// The opponent's and the player's comments of a versus race, in the bubbles they belong in.
  void showCommentsIfNeeded();
  /// Fades the bubbles out over the race's first half second.
  void updateCommentsViewByTime(double t);
  /// The brake hint is due: ready on world 1 level 8 after three failures without braking.
  bool shouldDoAnimationOfHintBreaks();
  /// One frame of the brake hint: a finger up, then pressing with a fading glow and a stop sign.
  void doAnimationHintUseBreaks();

  // Race ends (bodies in src/raceflow/GameLogicEnd*.cpp).
  void fimDaFaseMultiplayer();
  /// Achievements of a watched turn, found by replaying the player's recording (back flips).
  std::shared_ptr<MultiplayerAchievementsPendingResults> getAchievementsFromMultiplayerReplayWithResult(int r);
  void fimDaFaseCustomLevel();
  void fimDaFaseDailyTracks();
  void fimDaFaseWatchSinglePlayer();
  void commomFimDaFaseSinglePlayer();
  void showFimDaFasePopups(int stars);
  void skipWatch();
  /// While a replay is watched: reloads the level, so the replay starts again.
  void replayWatchSinglePlayer();
  void replayWatchMultiplayer();
  /// Shows the race result panel again after a replay's result.
  void returnFimDaFaseSinglePlayer();
  /// After the last level of worlds 1 to 9, arms the world menu's unlock animation of the next
  /// world when that world was never played; otherwise disarms it.
  void checkIfHasToPrepareForUnlockedNextWorldAnimation();
  void multiplayerRetry();
  /// The World Cup coins of a multiplayer result, paid once per result while the event is on.
  void setupSoftCurrencyOnMultiplayerPopupSoftCurrencyGot(int coins);
  /// Refreshes the retries in stock shown on the multiplayer panel.
  void updateFimDaFaseMultiplayer();
  /// Spends a bought retry and races the turn again from its first attempt.
  void attemptRetryMultiplayerGame();
  /// Leaves the multiplayer panel for the multiplayer flow.
  void multiplayerNext();
  void addOneToAchievementByKey(const std::string& key);
  void resetAchievementByKey(const std::string& key);
  void setNumberForAchievementList(int number, const std::string& key);

  // Input.
  void setAccel(const float* reading);
  void touchesBeganAt(int x, int y) { touchesMovedAt(x, y); }
  void touchesMovedAt(int x, int y);
  /// A race key held: the input as a touch on the side of its pedal.
  void pedalDown(RacePedal pedal);
  void touchesEnded() {
    race_.touching = false;
    race_.pedal = RacePedal::None;
  }
  void toggleZoomToWholeLevel() { race_.zoomToWholeLevel = !race_.zoomToWholeLevel; }

  // Camera.
  /// Eases the camera and zoom towards the bike (or the whole level) by the frame time dt.
  void stepCamera(float dt);

  /// Per-plank x extents and the level's bounds, as a level start computes them; also rebuilds
  /// the plank grids of the frame step.
  void computePlankBounds();
  /// Rebuilds the grids the contacts and the crash test use to skip distant planks. The frame
  /// step notices a new level by its plank count and end records; a caller that edits planks in
  /// place calls this.
  void rebuildPlankGrids();
  /// With false the frame step examines every plank, as the grids stand in for; for checking that
  /// both give the same race.
  void setUsePlankGrids(bool usa);

  // A touch or a race key: the waiting texts go, and a race waiting in the ready state starts.
  void prepareTouch();
  void handleTouch();

 private:
  void endRace();
  // Parts of the race ends.
  void finishRecording(RaceState& s);
  void showUserLevelButtons();
  void prepareSinglePlayerPanel();
  void endSinglePlayerCompleted(RaceState& s);
  void endSinglePlayerFailed(RaceState& s);

  RaceHost& host_;
  RaceFlowServices services_;
  const RaceDrawingChoices& drawingChoices_;
  const platform::Clock& clock_;
  // The record is large (its plank and ghost-frame arrays): it lives on the heap, reached through
  // one reference fixed for the session's life, so the step sees the same world every frame.
  std::unique_ptr<RaceState> ownedRace_;
  RaceState& race_;
  RaceEndReport endReport_;
  RaceAnalytics raceAnalytics_;
  std::function<void()> raceEnd_;
  // Work a race end schedules on the main queue checks this first: the session may be gone.
  std::shared_ptr<RaceSession*> self_;
};

}  // namespace velkor
