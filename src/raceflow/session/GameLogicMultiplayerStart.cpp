// The race starts against another player's recording: a multiplayer turn and its replay, a
// friend's replay, a tournament race and a finished tournament's replay.
#include "config/VelkorAnalytics.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "multiplayer/data/MultiplayerUtils.hpp"
#include "progress/BikeCatalogue.hpp"
#include "progress/BikeInfo.hpp"
#include "progress/BikeInfoFactory.hpp"
#include "raceflow/session/RaceSession.hpp"
#include "raceflow/session/RaceScreen.hpp"
#include "raceflow/session/GhostRecording.hpp"
#include "raceflow/session/RaceFlowServices.hpp"

namespace velkor {

namespace {

// A recorded race handed in as a bare frame buffer carries the buffer's full size.
std::shared_ptr<DadosCorrida> raceFromFrames(const MotoFantasma* frames, float tempo, int bikeType) {
  // Without frames the race still carries its time and bike type, so a result can be compared even
  // when there is nothing to play back.
  if (!frames) return std::make_shared<DadosCorrida>(nullptr, 0, tempo, bikeType);
  // The buffer must really hold kMaxGhostFrames entries whatever the time is, because that full
  // count is passed on with the pointer.
  return std::make_shared<DadosCorrida>(frames, kMaxGhostFrames, tempo, bikeType);
}

void showWaitingText(RaceHost& host, const std::string& text) {
  if (RaceScreen* screen = host.raceScreen()) screen->setStartText(text);
}

void hideZoomAndShopButtons(RaceHost& host) {
  if (RaceScreen* screen = host.raceScreen()) {
    screen->setZoomAndShopButtons(false, false);
    screen->setRetryButtonShown(false);
  }
}

// The base is 3 for a multiplayer turn and 1 for a tournament race, so an extra chance makes them
// 4 and 2. Missing bike info adds nothing.
int attemptsWithExtraChance(const RaceState& s, int base) {
  const auto& info = s.playerBikeInfo;
  return base + (info && bikeInfo_isExtraChance(info.get()) ? 1 : 0);
}

// Order is kept, and each ghost gets an empty player, since only the recordings are supplied.
std::vector<std::shared_ptr<Corrida>> ghostRaces(const std::vector<std::shared_ptr<DadosCorrida>>& ghosts) {
  std::vector<std::shared_ptr<Corrida>> races;
  for (const auto& g : ghosts) races.push_back(std::make_shared<Corrida>(Jogador{}, g));
  return races;
}

}  // namespace

// Sets up this player's own turn. The session fields are filled first and the level is loaded
// after them; comments and screen texts follow the load.
void RaceSession::carregaMultiplayerFase(int level, int world, bool comFantasma, const MotoFantasma* nosPontos,
                                       float tempo, const std::string& meuNome, const std::string& nomeAdversario,
                                       int motoAdversaria, const std::string& minhaFoto,
                                       const std::string& fotoAdversario, int minhasVitorias, int minhasDerrotas, const std::string& meusComentarios,
                                       const std::string& adversarioComentarios) {
  RaceState& s = race_;
  s.bikeInfoFactory = std::make_shared<BikeInfoFactory>();
  // Bike info left from an earlier race, such as a tournament, must not carry over into this turn.
  s.playerBikeInfo.reset();
  if (s.analytics) {
    s.analytics->startRaceWithType(2);
    s.analytics->startMultiplayerRaceWithWorld(world, level, BikeCatalogue::getBikeName(bikeTypeFromStoreState()), 0);
  }
  s.maxAttempts = attemptsWithExtraChance(race_, 3);
  // A new turn adds a result; only attemptRetryMultiplayerGame turns this on, to replace the one
  // already sent.
  s.replaceLastResult = false;
  clearComments();
  setCorridasAdversarios({});
  std::vector<std::shared_ptr<Corrida>> opponents;
  // The opponent is listed even when there is no recording, so the name, photo and comments are
  // available. The race inside is then null, and the end of the turn reports the race as sent
  // instead of won or lost.
  opponents.push_back(std::make_shared<Corrida>(Jogador{nomeAdversario, adversarioComentarios, fotoAdversario},
                                                comFantasma ? raceFromFrames(nosPontos, tempo, motoAdversaria)
                                                            : nullptr));
  s.corridasAdversarios = std::move(opponents);
  s.level = level;
  s.world = world;
  setCorridaMinhaAtual(std::make_shared<DadosCorrida>());
  s.meuNome = meuNome;
  s.myGhostBikeType = bikeTypeFromStoreState();
  s.hasOpponentGhosts = comFantasma;
  s.isMultiplayer = true;
  s.isWatching = false;
  s.attempt = 1;
  s.minhaFoto = minhaFoto;
  // These start from the caller's totals, and fimDaFaseMultiplayer adds this turn's win or loss to
  // them.
  s.myWins = minhasVitorias;
  s.myLosses = minhasDerrotas;
  clearComentariosAEnviar();
  carregaFaseForMultiplayer();
  // The opponents' bikes stand on the loaded level's first plank.
  sortCorridasAdversariosByTempo();
  setMeusComentarios(meusComentarios);
  showCommentsIfNeeded();
  hideZoomAndShopButtons(host_);
  showWaitingText(host_, (comFantasma ? "Racing against " : "Recording race for ") + nomeAdversario);
}

// Loads both recordings of a finished turn for viewing. No new time is measured against the old
// one: the result comes again from the two recorded times.
void RaceSession::carregaWatchMultiplayerFase(int level, int world, const MotoFantasma* minhaCorrida,
                                            const MotoFantasma* corridaAdversario, float meuTempo,
                                            float tempoAdversario, const std::string& meuNome,
                                            const std::string& nomeAdversario, int minhaMoto, int motoAdversaria,
                                            const std::string& minhaFoto, const std::string& fotoAdversario,
                                            int minhasVitorias,
                                            int minhasDerrotas, const std::string& meusComentarios,
                                            const std::string& adversarioComentarios) {
  RaceState& s = race_;
  s.bikeInfoFactory = std::make_shared<BikeInfoFactory>();
  s.playerBikeInfo.reset();
  if (s.analytics) s.analytics->startMultiplayerReplayWithWorld(world, level, BikeCatalogue::getBikeName(minhaMoto), 0);
  s.replaceLastResult = false;
  clearComments();
  // The viewer's own race goes into corridaMinha, which is also where the backflip count of the
  // watched result reads its frames.
  setCorridaMinha(raceFromFrames(minhaCorrida, meuTempo, minhaMoto));
  s.corridasAdversarios = {std::make_shared<Corrida>(Jogador{nomeAdversario, adversarioComentarios, fotoAdversario},
                                                     raceFromFrames(corridaAdversario, tempoAdversario,
                                                                     motoAdversaria))};
  setCorridaMinhaAtual(std::make_shared<DadosCorrida>());
  // The recorded time becomes bestTime with its sign, so a failed turn arrives negative and is
  // shown as a failure again. With isWatching set, the end of the race does not overwrite it.
  s.bestTime = meuTempo;
  s.meuNome = meuNome;
  s.myGhostBikeType = minhaMoto;
  s.hasOpponentGhosts = true;
  s.level = level;
  s.world = world;
  s.isMultiplayer = true;
  s.isWatching = true;
  s.attempt = 1;
  s.minhaFoto = minhaFoto;
  clearComentariosAEnviar();
  carregaFaseForMultiplayer();
  sortCorridasAdversariosByTempo();
  setMeusComentarios(meusComentarios);
  showCommentsIfNeeded();
  s.myWins = minhasVitorias;
  s.myLosses = minhasDerrotas;
  showWaitingText(host_, "Watching result");
  hideZoomAndShopButtons(host_);
}

// The recording to watch is placed in the opponents' list, so it plays as a ghost although the
// race is not multiplayer. It has its own loader, and a touch in the ready state starts it.
void RaceSession::carregaWatchSingleplayerFase(int level, int world, const MotoFantasma* corrida, float tempo,
                                             const std::string& nome, int moto, const std::string& foto) {
  RaceState& s = race_;
  s.replaceLastResult = false;
  clearComments();
  s.corridasAdversarios = {std::make_shared<Corrida>(Jogador{nome, "", foto}, raceFromFrames(corrida, tempo, moto))};
  setCorridaMinhaAtual(std::make_shared<DadosCorrida>());
  s.hasOpponentGhosts = true;
  s.isMultiplayer = false;
  s.isWatching = true;
  s.attempt = 1;
  s.level = level;
  s.world = world;
  carregaFaseForSinglePlayerReplay();
  sortCorridasAdversariosByTempo();
  showWaitingText(host_, "Watching " + MultiplayerUtils::adjustName(nome) + " replay");
  if (RaceScreen* screen = host_.raceScreen()) screen->setSecondStartText("Touch to start");
  hideZoomAndShopButtons(host_);
}

// Starts a tournament race. The unnamed recording parameter is not used; the opponents come from
// ghosts alone. The bike is the one in playerBikeInfo, not the one chosen in the store.
void RaceSession::loadGame(int level, int world, std::shared_ptr<BikeInfoFactory> factory,
                         std::shared_ptr<BikeInfo> playerBikeInfo, std::shared_ptr<DadosCorrida>,
                         const std::vector<std::shared_ptr<DadosCorrida>>& ghosts,
                         std::shared_ptr<RaceProtocol> delegate) {
  RaceState& s = race_;
  if (s.analytics) s.analytics->startRaceWithType(3);
  s.bikeInfoFactory = std::move(factory);
  s.playerBikeInfo = std::move(playerBikeInfo);
  // Holding a delegate is what sends the end of this race to raceFinishedWithTime instead of the
  // multiplayer flow and its end panel.
  s.raceDelegate = std::move(delegate);
  s.myGhostBikeType = bikeInfo_type(s.playerBikeInfo.get());
  // Marked as multiplayer so that it shares the multiplayer loading and input rules, although its
  // result goes elsewhere.
  s.isMultiplayer = true;
  s.attempt = 1;
  s.maxAttempts = attemptsWithExtraChance(race_, 1);
  s.isWatching = false;
  s.brakeUsed = false;
  clearComments();
  auto races = ghostRaces(ghosts);
  // The best recording of an earlier race is dropped, so it cannot be reported as this race's
  // result.
  s.corridaMinhaBest.reset();
  s.showMyGhost = false;
  // Decided before the placeholder below is added, so a race with no ghosts is not treated as
  // having one.
  s.hasOpponentGhosts = !races.empty();
  // The list always holds at least one opponent, here a player without a recording, even when no
  // ghosts were given.
  if (races.empty()) races.push_back(std::make_shared<Corrida>(Jogador{}));
  s.corridasAdversarios = std::move(races);
  s.level = level;
  s.world = world;
  carregaFaseForMultiplayer();
  sortCorridasAdversariosByTempo();
  setCorridaMinhaAtual(std::make_shared<DadosCorrida>());
  showWaitingText(host_, "Touch to start");
}

// Shows a finished tournament race from the recordings passed in. No placeholder opponent is added
// here, so an empty ghosts list stays empty.
void RaceSession::watchReplayForLevel(int level, int world, std::shared_ptr<BikeInfoFactory> factory,
                                    std::shared_ptr<BikeInfo> playerBikeInfo, std::shared_ptr<DadosCorrida> playerGhost,
                                    const std::vector<std::shared_ptr<DadosCorrida>>& ghosts,
                                    std::shared_ptr<RaceProtocol> delegate) {
  RaceState& s = race_;
  s.bikeInfoFactory = std::move(factory);
  s.playerBikeInfo = std::move(playerBikeInfo);
  // With a delegate set, the end of the replay also reports through raceFinishedWithTime and
  // returns before the watched-result handling.
  s.raceDelegate = std::move(delegate);
  s.replaceLastResult = false;
  clearComments();
  if (playerGhost) {
    setCorridaMinha(playerGhost);
    s.showMyGhost = true;
  }
  s.corridasAdversarios = ghostRaces(ghosts);
  // The time comes from the player's recording, sign included, and is 0 when there is none.
  s.bestTime = playerGhost ? playerGhost->tempo() : 0;
  s.myGhostBikeType = bikeInfo_type(s.playerBikeInfo.get());
  s.hasOpponentGhosts = true;
  s.level = level;
  s.world = world;
  s.isMultiplayer = true;
  s.isWatching = true;
  s.attempt = 1;
  clearComentariosAEnviar();
  carregaFaseForMultiplayer();
  sortCorridasAdversariosByTempo();
  showWaitingText(host_, "Watching result");
  hideZoomAndShopButtons(host_);
}

// Gives up the remaining attempts of a paused turn and hands over the best one so far.
void RaceSession::resignMultiplayer() {
  const RaceState& s = race_;
  const RaceScreen* screen = host_.raceScreen();
  // With no race screen there can be no end panel, which counts as no result shown yet.
  const bool noResult = !screen || !screen->endPanelShown();
  // At least one attempt must be used up, because the first one is what fills bestTime. The end
  // panel must not be up either, since by then the turn has already been handed over.
  if (s.attempt <= 1 || s.isWatching || !s.isMultiplayer || s.gameState != kGameStatePaused || !noResult) return;
  const MotoFantasma* frames = s.corridaMinhaBest ? s.corridaMinhaBest->frames().data() : nullptr;
  // After a first attempt that failed at 12 s, pausing the second and resigning sends -12, so the
  // turn counts as a failure. replaceLastResult is passed along, so resigning a retried turn still
  // replaces the earlier result.
  services_.modes.multiplayerFlow().finishedRaceWithBestTime(s.bestTime, frames, frameVectorSize(s.bestTime),
                                                                s.myGhostBikeType, s.comentariosAEnviar,
                                                                s.replaceLastResult);
}

}  // namespace velkor
