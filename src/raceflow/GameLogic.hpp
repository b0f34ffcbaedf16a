// The race façade: class-level operations over the one race state record (`raceState()`). Every
// mode starts, runs, pauses and ends its race through it; the race screen and the other subsystems
// ask it about the race.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "race/Moto.hpp"
#include "raceflow/RaceState.hpp"

namespace velkor {

class MultiplayerAchievementsPendingResults;

class GameLogic {
 public:
  // Accessors and setters.
  static int getLevel() { return raceState().level; }
  static int getWorld() { return raceState().world; }
  static std::shared_ptr<GameFlowProtocol> getGameFlowProtocol() { return raceState().gameFlowProtocol; }
  static std::shared_ptr<LevelData> getLevelData() { return raceState().customLevelData; }
  /// The level id of the race's level data; empty for a built-in level.
  static std::string getCustomLevelId();
  /// "Daily World - Lv. n", "Custom Level", or the world's name and the level number.
  static std::string getCurrentLevelDescription();
  static void setControladorMundo(RaceWorldMenu* screen) { raceState().controladorMundo = screen; }
  static void setMotosAdversarios(std::vector<std::optional<Moto>> motos);
  static void setCorridaMinha(std::shared_ptr<DadosCorrida> corrida);
  static void setCorridaMinhaAtual(std::shared_ptr<DadosCorrida> corrida);
  static void setCorridaMinhaBest(std::shared_ptr<DadosCorrida> corrida);
  /// Stores the opponents and builds each one's bike at the start (none without a recorded race).
  static void setCorridasAdversarios(std::vector<std::shared_ptr<Corrida>> corridas);
  /// Sorts the opponents by time: crashes and missing times after finishes, no recording last.
  static void sortCorridasAdversariosByTempo();
  static void setCustomLevelData(std::shared_ptr<LevelData> data);
  static void clearCustomLevelData();
  static void clearComentariosAEnviar();

  // State machine.
  static void setGameState(int state);
  /// Runs from the first frame after a change of `gameState`.
  static void changedStateFrom(int oldState);
  static void termina();
  /// Pauses a race that is not paused yet; false when it already was.
  static bool pause();
  /// A paused race comes back ready, waiting for a touch.
  static void unpause();
  static bool isPlaying() { return raceState().gameState == kGameStatePlaying; }
  static bool finishedPlaying() { return raceState().gameState == kGameStateEnded; }
  static bool isReadyToPlayOrPlaying() {
    return raceState().gameState == kGameStatePlaying || raceState().gameState == kGameStateReady;
  }
  /// Ghost frames a race of t seconds needs (the sign ignored), at most 1200.
  static int frameVectorSize(float t);
  static bool getIsMultiplayer() { return raceState().isMultiplayer; }
  static bool getIsWatching() { return raceState().isWatching; }
  static bool getIsCustomLevel() { return raceState().isCustomLevel; }
  static bool isTournaments();
  static bool getIsTournaments() { return isTournaments(); }
  static bool getIsOnTournamentsPractice();

  // Frame step.
  /// Advances the race by the wall time since the previous frame; frameDuration is only handed on
  /// to effects that animate by the display's own frame time.
  static void runPhysics(double frameDuration);
  /// Equal sub-steps of at most 0.003 s for a frame time dt.
  static int numeroDeSubPassos(float dt);
  static void interageMolaAmortecedorTempo(float dt);
  static void handleColissionsOnList(float dt, bool acel, bool freando, bool* isRodaTNoChao, bool* isRodaFNoChao);
  static void integraPosicaoTempo(float dt);
  /// The rider hit the track: the race fails and the explosion starts (not while watching).
  static void gameOver(float speed);
  /// Every race end: the common part, then the end of the race's mode.
  static void fimDaFase();

  // Race starts (bodies in src/raceflow/GameLogicStart*.cpp).
  /// Drawing set-up of a new level; outside multiplayer also the "Load" event and a play counted.
  static void inicia();
  /// The common level start: track, bike, star times, opening view; leaves the race ready.
  static void carregaFaseMultOuSingleLoadingTexture(bool loadTextures, std::shared_ptr<LevelData> data);
  static void carregaFaseMultOuSingleLoadingTexture(bool loadTextures);
  static void carregaFaseForMultiplayer();
  static void carregaFaseForSinglePlayerReplay();
  /// The opening zoom for a box diagonal d (in view heights).
  static float zoomInicial(float d);
  static void carregaFase(int level, int world);
  static void carregaFase(int level, int world, std::shared_ptr<LevelData> data);
  static void carregaFaseCustom(std::shared_ptr<LevelData> data);
  static void carregaFaseWithData(std::shared_ptr<LevelData> data, std::shared_ptr<GameFlowProtocol> flow);
  static void carregaFaseCustom(std::shared_ptr<LevelData> data, bool isRealCustomLevel);
  static void recarregaFase();
  static void addPreviousBestTimeIfAvailableOnInitialScreen();
  static void carregaGhostCustomLevel();
  static void configureSinglePlayerGhost(float bestTime, std::shared_ptr<DadosCorrida> overallBest,
                                         std::shared_ptr<DadosCorrida> currentBest);
  /// A time format made more precise ("%.2f" and "%.1f" become "%.4f") when the player asked for
  /// extra precision.
  static std::string expandTimePrecision(const std::string& format);
  /// The bike type of the bike in use in the shop.
  static int bikeTypeFromStoreState();
  static void carregaMultiplayerFase(int level, int world, bool comFantasma, const MotoFantasma* nosPontos,
                                     float tempo, const std::string& meuNome, const std::string& nomeAdversario,
                                     int motoAdversaria, const std::string& minhaFoto,
                                     const std::string& fotoAdversario, int minhasVitorias, int minhasDerrotas,
                                     const std::string& meusComentarios, const std::string& adversarioComentarios);
  static void carregaWatchMultiplayerFase(int level, int world, const MotoFantasma* minhaCorrida,
                                          const MotoFantasma* corridaAdversario, float meuTempo,
                                          float tempoAdversario, const std::string& meuNome,
                                          const std::string& nomeAdversario, int minhaMoto, int motoAdversaria,
                                          const std::string& minhaFoto, const std::string& fotoAdversario,
                                          int minhasVitorias, int minhasDerrotas, const std::string& meusComentarios,
                                          const std::string& adversarioComentarios);
  static void carregaWatchSingleplayerFase(int level, int world, const MotoFantasma* corrida, float tempo,
                                           const std::string& nome, int moto, const std::string& foto);
  static void loadGame(int level, int world, std::shared_ptr<BikeInfoFactory> factory,
                       std::shared_ptr<BikeInfo> playerBikeInfo, std::shared_ptr<DadosCorrida> playerGhost,
                       const std::vector<std::shared_ptr<DadosCorrida>>& ghosts,
                       std::shared_ptr<RaceProtocol> delegate);
  static void watchReplayForLevel(int level, int world, std::shared_ptr<BikeInfoFactory> factory,
                                  std::shared_ptr<BikeInfo> playerBikeInfo, std::shared_ptr<DadosCorrida> playerGhost,
                                  const std::vector<std::shared_ptr<DadosCorrida>>& ghosts,
                                  std::shared_ptr<RaceProtocol> delegate);
  static void resignMultiplayer();
  static void setMeusComentarios(const std::string& comentarios) { raceState().meusComentarios = comentarios; }

  // The race screen in a race's first moments (bodies in src/raceflow/GameLogicRaceHints.cpp).
  /// Hides both comment bubbles.
  static void clearComments();
  /// Fills and shows a comment bubble, when the player lets multiplayer messages show.
  static void setFirstComment(const std::string& text, const std::string& image, const std::string& name);
  static void setSecondComment(const std::string& text, const std::string& image, const std::string& name);
  /// The opponent's and the player's comments of a versus race, in the bubbles they belong in.
  static void showCommentsIfNeeded();
  /// Fades the bubbles out over the race's first half second.
  static void updateCommentsViewByTime(double t);
  /// The brake hint is due: ready on world 1 level 8 after three failures without braking.
  static bool shouldDoAnimationOfHintBreaks();
  /// One frame of the brake hint: a finger up, then pressing with a fading glow and a stop sign.
  static void doAnimationHintUseBreaks();

  // Race ends (bodies in src/raceflow/GameLogicEnd*.cpp).
  static void fimDaFaseMultiplayer();
  /// Achievements of a watched turn, found by replaying the player's recording (back flips).
  static std::shared_ptr<MultiplayerAchievementsPendingResults> getAchievementsFromMultiplayerReplayWithResult(int r);
  static void fimDaFaseCustomLevel();
  static void fimDaFaseDailyTracks();
  static void fimDaFaseWatchSinglePlayer();
  static void commomFimDaFaseSinglePlayer();
  static void showFimDaFasePopups(int stars);
  static void skipWatch();
  /// While a replay is watched: reloads the level, so the replay starts again.
  static void replayWatchSinglePlayer();
  static void replayWatchMultiplayer();
  /// Shows the race result panel again after a replay's result.
  static void returnFimDaFaseSinglePlayer();
  /// After the last level of worlds 1 to 9, arms the world menu's unlock animation of the next
  /// world when that world was never played; otherwise disarms it.
  static void checkIfHasToPrepareForUnlockedNextWorldAnimation();
  static void multiplayerRetry();
  /// The World Cup coins of a multiplayer result, paid once per result while the event is on.
  static void setupSoftCurrencyOnMultiplayerPopupSoftCurrencyGot(int coins);
  /// Refreshes the retries in stock shown on the multiplayer panel.
  static void updateFimDaFaseMultiplayer();
  /// Spends a bought retry and races the turn again from its first attempt.
  static void attemptRetryMultiplayerGame();
  /// Leaves the multiplayer panel for the multiplayer flow.
  static void multiplayerNext();
  static void addOneToAchievementByKey(const std::string& key);
  static void resetAchievementByKey(const std::string& key);
  static void setNumberForAchievementList(int number, const std::string& key);

  // Input.
  static void setAccel(const float* reading);
  static void touchesBeganAt(int x, int y) { touchesMovedAt(x, y); }
  static void touchesMovedAt(int x, int y);
  /// A race key held: the input as a touch on the side of its pedal.
  static void pedalDown(RacePedal pedal);
  static void touchesEnded() {
    raceState().touching = false;
    raceState().pedal = RacePedal::None;
  }
  static void toggleZoomToWholeLevel() { raceState().zoomToWholeLevel = !raceState().zoomToWholeLevel; }

  // Camera.
  /// Eases the camera and zoom towards the bike (or the whole level) by the frame time dt.
  static void atualizaCamera(float dt);

  /// Per-plank x extents and the level's bounds, as a level start computes them; also rebuilds
  /// the plank grids of the frame step.
  static void calculaLimitesDasTabuas();
  /// Rebuilds the grids the contacts and the crash test use to skip distant planks. The frame
  /// step notices a new level by its plank count and end records; a caller that edits planks in
  /// place calls this.
  static void reconstroiIndicesDasTabuas();
  /// With false the frame step examines every plank, as the grids stand in for; for checking that
  /// both give the same race.
  static void setUsaGradesDeTabuas(bool usa);

 private:
  // A touch or a race key: the waiting texts go, and a race waiting in the ready state starts.
  static void preparaToque(RaceState& s);
  static void tocou(RaceState& s);
};

}  // namespace velkor
