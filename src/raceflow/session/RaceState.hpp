// The race record of one race session: every field of the race at a time, read and written
// directly by the session and the race screen; its physical part (RaceWorld) and input are what
// the engine's frame step reads. A race start overwrites what it needs; a field a start does not
// touch keeps its value from the previous race. Its session owns it, and nothing in it points
// outside the record itself.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "race/Moto.hpp"
#include "race/Ponto.hpp"
#include "race/RaceStep.hpp"
#include "race/RaceWorld.hpp"
#include "race/Tabua.hpp"
#include "progress/Corrida.hpp"
#include "progress/DadosCorrida.hpp"
#include "progress/MotoFantasma.hpp"

namespace velkor {

class BestRaceMediator;
class BikeInfo;
class BikeInfoFactory;
class EasterEgg;
class FireworksEmmiter;
class GameFlowProtocol;
class LevelData;
class RaceProtocol;
class SinglePlayerRanking;
class VelkorAnalytics;
class RaceWorldMenu;

struct RaceState : RaceWorld, RaceInput {
  // Mode and identity.
  bool isCustomLevel = false;
  std::shared_ptr<LevelData> customLevelData;
  std::shared_ptr<GameFlowProtocol> gameFlowProtocol;
  RaceWorldMenu* controladorMundo = nullptr;  // not owned
  std::shared_ptr<RaceProtocol> raceDelegate;
  bool hasOpponentGhosts = false;
  bool showMyGhost = false;
  std::int32_t attempt = 0;
  std::int32_t maxAttempts = 3;
  std::int32_t myWins = 0;
  std::int32_t myLosses = 0;
  std::int32_t lastTurnResult = 0;
  bool replaceLastResult = false;
  bool turnResultGiven = false;
  std::int32_t attemptsOnLevel = 0;

  // Clock and result.
  double levelStartTimestamp = 0;
  float bestTime = 0;
  float starTime1 = 0;
  float starTime2 = 0;
  float starTime3 = 0;
  bool timeOut = false;
  // The brake hint's animation: time of the last frame it ran, start of its step, the step (1 or
  // 2) and the step its views show.
  double hintLastCall = 0;
  double hintStepStart = 0;
  std::int32_t hintStep = 1;
  std::int32_t hintStepShown = 0;

  // Bikes and recorded races.
  Moto myGhostMoto{};
  std::int32_t myGhostBikeType = 0;
  /// The player's best-time ghost shows this frame (the race session rebuilt it).
  bool myGhostShown = false;
  std::shared_ptr<BikeInfoFactory> bikeInfoFactory;
  std::shared_ptr<BikeInfo> playerBikeInfo;
  std::shared_ptr<DadosCorrida> corridaMinha;
  std::shared_ptr<DadosCorrida> corridaMinhaAtual;
  std::shared_ptr<DadosCorrida> corridaMinhaBest;
  std::vector<std::shared_ptr<Corrida>> corridasAdversarios;
  std::array<MotoFantasma, kMaxGhostFrames> minhaCorrida{};
  std::array<MotoFantasma, kMaxGhostFrames> corridaDoAdversario{};
  std::int32_t lastRecordedFrame = -1;

  // Multiplayer comments and names.
  std::string meusComentarios;
  std::string meuNome;
  std::string minhaFoto;  // picture file of the player
  std::string comentariosAEnviar;

  // Services and collectibles.
  std::shared_ptr<VelkorAnalytics> analytics;
  std::shared_ptr<SinglePlayerRanking> allBikesRanking;
  std::shared_ptr<SinglePlayerRanking> sameBikeRanking;
  std::shared_ptr<BestRaceMediator> bestRaceMediator;
  std::vector<std::shared_ptr<EasterEgg>> eggs;
  std::vector<std::shared_ptr<EasterEgg>> collectedEggs;
  std::shared_ptr<FireworksEmmiter> fireworks;

  // Input and camera.
  // The points the opening view frames, as the level start placed them: the bike's chassis and
  // wheels, then two points of the track.
  std::array<Ponto, 5> pontosVisiveis{};

  // The frame step's plank grids, kept from frame to frame.
  RaceStep step;
};

}  // namespace velkor
