// The common level start and the single-player race starts of the race façade.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "config/VelkorAnalytics.hpp"
#include "multiplayer/data/GameThreadManager.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/gl/EAGLContext.hpp"
#include "progress/BestRaceInformationManager.hpp"
#include "progress/BikeCatalogue.hpp"
#include "progress/BikeInfo.hpp"
#include "progress/BikeInfoFactory.hpp"
#include "progress/CustomBestRaceInformationManagerAccessor.hpp"
#include "progress/Records.hpp"
#include "progress/RegularBestRaceInformationManagerAccessor.hpp"
#include "race/TrackBuilders.hpp"
#include "race/TrackRenderPasses.hpp"
#include "race/draw/FireworksEmmiter.hpp"
#include "race/draw/RaceScene.hpp"
#include "race/draw/TrackDrawing.hpp"
#include "race/levels/BuiltInLevels.hpp"
#include "race/levels/StarTimes.hpp"
#include "raceflow/BestRaceMediator.hpp"
#include "raceflow/CurrentBikeHandling.hpp"
#include "raceflow/RaceSession.hpp"
#include "raceflow/RaceDrawViewBuilder.hpp"
#include "raceflow/RaceScreen.hpp"
#include "raceflow/GhostRecording.hpp"
#include "raceflow/OneTimeStartFinishLevelEventManager.hpp"
#include "raceflow/RaceAnalytics.hpp"
#include "raceflow/RaceDrawingHooks.hpp"
#include "raceflow/RaceFlowServices.hpp"
#include "raceflow/SimpleAudioController.hpp"
#include "raceflow/SpecialPackLoader.hpp"
#include "rankings/SinglePlayerRanking.hpp"
#include "shell/support/Utils.hpp"
#include "shop/ShopViewController.hpp"
#include "userlevels/EasterEggsManager.hpp"
#include "userlevels/LevelData.hpp"

namespace velkor {

namespace {

// Types below 35 are answered from the fixed list 12, 14 and 16; from 35 up the factory decides.
// Without a factory the list answers for those too, so type 14 gives true and type 40 gives false.
bool tipoHog(const RaceState& s, int bikeType) {
  if (bikeType < 35 || !s.bikeInfoFactory) return bikeType == 12 || bikeType == 14 || bikeType == 16;
  return s.bikeInfoFactory->isHogBikeType(bikeType);
}

// Drawing is prepared only where the race draws: with a GL context current (headless races have none).
bool desenhoAtivo() { return platform::EAGLContext::currentContext() != nullptr; }

bool chaoSolidoPago(RaceDrawingHooks& hooks) { return hooks.isPaidEdition() && hooks.useChaoSolido(); }

// Plays one of five sounds at a start in world 16 and nothing elsewhere. The default branch takes
// whatever remainder is not 0 to 3.
void tocaSomDoFeriado(RaceFlowServices& servicos, int world) {
  if (world != 16) return;
  SimpleAudioController& audio = SimpleAudioController::getInstance();
  switch (servicos.aleatorio() % 5) {
    case 0: audio.effectCorvo(); break;
    case 1: audio.effectEvilBruxaLaugh(); break;
    case 2: audio.effectGritoHomem(); break;
    case 3: audio.effectSino(); break;
    default: audio.effectThunder(); break;
  }
}

// In a versus race the eggs are drawn by chance on the first attempt only; later attempts keep
// that draw, because the level start does not clear the eggs for them. A single-player race on a
// level that is not a user's gets its uncollected eggs, with the collected ones kept apart.
void colocaOvos(RaceState& s, RaceFlowServices& servicos) {
  if (s.isMultiplayer && s.attempt == 1 && !s.isWatching) {
    if (servicos.percentil() < servicos.percentageToShowEggOnMultiplayer()) {
      s.eggs = servicos.easterEggs().getEggsForLevel(s.level, s.world);
    }
    s.collectedEggs.clear();
  }
  if (!s.isMultiplayer && !s.isCustomLevel) {
    EasterEggsManager& ovos = servicos.easterEggs();
    s.eggs = ovos.getEggsNotCollectedForLevel(s.level, s.world);
    s.collectedEggs = ovos.getEggsCollectedForLevel(s.level, s.world);
  }
}

void textoDeEspera(RaceHost& host, const std::string& texto) {
  if (RaceScreen* tela = host.raceScreen()) tela->setStartText(texto);
}

// A single-player race on a level of a world starts: analytics count the race and open the level.
void avisaAnalyticsDaFase(const RaceState& s, const Records* records, int level, int world, int bike) {
  if (!s.analytics) return;
  s.analytics->startRaceWithType(1);
  s.analytics->startSinglePlayerLevelWithWorld(world, level, BikeCatalogue::getBikeName(bike),
                                               records ? records->melhorTempoFase(level, world) : 0.0f);
}

// Either ranking may be absent. When both are present the same notice goes to both, so the
// callback must not use up what it captures.
void avisaRankings(RaceState& s, const std::function<void(SinglePlayerRanking&)>& aviso) {
  if (s.allBikesRanking) aviso(*s.allBikesRanking);
  if (s.sameBikeRanking) aviso(*s.sameBikeRanking);
}

// The five points the opening view frames: the bike where it starts and two points of the track.
void apontaPontosVisiveis(RaceState& s, Ponto pontoA, Ponto pontoB) {
  const auto ponto = [](const BikeBody& b) { return Ponto{b.x, b.y}; };
  s.pontosVisiveis = {ponto(s.moto.chassi()), ponto(s.moto.rodaDianteira()), ponto(s.moto.rodaTraseira()), pontoA,
                      pontoB};
}

// Centres the camera on the box around the five points and picks the zoom from its diagonal, with
// the width first divided by the aspect ratio so that both sides count in screen heights. A box 6
// wide and 4 high on a 2:1 view gives sqrt(4² + 3²) = 5, and zoomInicial(5) is about 2.58. A view
// height of zero falls back to a ratio of 1.
void enquadraVisaoInicial(RaceState& s) {
  float minX = 1e10f, minY = 1e10f, maxX = -1e10f, maxY = -1e10f;
  for (const Ponto& p : s.pontosVisiveis) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  const float w = maxX - minX;
  const float h = maxY - minY;
  const float a = s.viewHeight > 0 ? s.viewWidth / s.viewHeight : 1.0f;
  const auto d = static_cast<float>(std::sqrt(static_cast<double>(h) * h + static_cast<double>(w / a) * (w / a)));
  s.zoom = RaceSession::zoomInicial(d);
  s.posicaoCamera = Ponto{(minX + maxX) / 2, (minY + maxY) / 2};
}

}  // namespace

// Small boxes keep a zoom of 1. Beyond 1.4 the zoom approaches d / 1.94, and the decaying term
// makes the two parts meet smoothly: at 1.4 it is 0.7216 + 0.2784 = 1, with a slope of 1 / 1.94 -
// 0.27835 / 0.54 = 0. Changing one constant alone would make the zoom jump or kink there.
float RaceSession::zoomInicial(float d) {
  if (d <= 1.4f) return 1.0f;
  return static_cast<float>(d / 1.94 + 0.27835051546391754 * std::exp((d - 1.4) / -0.54));
}

// With extra precision on, "%.1fs" becomes "%.4fs". Old and new specifiers are both four
// characters long, so the search can resume at at + 4 and the text keeps its length.
std::string RaceSession::expandTimePrecision(const std::string& format) {
  if (!host_.extraPrecision()) return format;
  std::string out = format;
  for (const std::string de : {"%.2f", "%.1f"}) {
    for (auto at = out.find(de); at != std::string::npos; at = out.find(de, at + 4)) out.replace(at, 4, "%.4f");
  }
  return out;
}

// The order of the table is a precedence, not a numeric order: the first kind in use wins, so with
// 4 and 1 both in use the answer is 4. If the shop has none of them in use, the type comes from
// playerBikeInfo, or is 0 when that is empty too. A new kind must be added here to be found
// through the shop.
int RaceSession::bikeTypeFromStoreState() {
  static constexpr int kOrdem[] = {4,  5,  6,  2,  3,  1,  10, 11, 12, 13, 7,  8,  9,  14, 15, 16, 17, 18,
                                   19, 20, 73, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33, 32, 34};
  const ShopViewController& loja = host_.shop();
  for (const int kind : kOrdem) {
    if (loja.isInUse(kind)) return kind;
  }
  const RaceState& s = race_;
  return s.playerBikeInfo ? bikeInfo_type(s.playerBikeInfo.get()) : 0;
}

// A multiplayer race stops after the drawing set-up, so the load events and jogouFase are for
// single player. The level start calls this only when loadTextures is true, so a retry through
// recarregaFase does not reach them.
void RaceSession::inicia() {
  RaceState& s = race_;
  // Textures, the fixed drawing state and the world's images; the background texture ends bound.
  if (desenhoAtivo()) startRaceDrawing(s, drawingHooks_);
  if (s.isMultiplayer) return;
  if (s.world < 3) {
    raceAnalytics_.eventoFlurryEMF("Load");
  } else {
    raceAnalytics_.eventoFlurryEM("Load");
  }
  if (Records* records = services_.records()) records->jogouFase(s.level, s.world);
}

// The start shared by the other load methods. They must set level, world and the multiplayer,
// watching and custom flags beforehand, because eggs, planks, star times and buttons are chosen
// from them. Best times, ghosts, the waiting text and the flow protocol must be set afterwards,
// since this start resets what they write to.
void RaceSession::carregaFaseMultOuSingleLoadingTexture(bool loadTextures, std::shared_ptr<LevelData> data) {
  RaceState& s = race_;
  RaceFlowServices& servicos = services_;
  // Null data leaves any stored level data in place; the overload without data clears it first for
  // that reason.
  if (data) setCustomLevelData(data);
  if (!isTournaments()) {
    s.bikeInfoFactory = std::make_shared<BikeInfoFactory>();
    s.playerBikeInfo.reset();
  }
  // Later attempts of a multiplayer race skip this block, so they keep their textures and best
  // time. In single player -1 stands until configureSinglePlayerGhost finds a best run, which is
  // why that has to run after this start.
  if (s.attempt == 1 || !s.isMultiplayer) {
    if (loadTextures) inicia();
    if (!s.isWatching) s.bestTime = -1;
  }
  // The level is loaded but a new race screen's context has none of its drawing state.
  if (desenhoAtivo() && !RaceScene::drawingReadyForCurrentContext()) startRaceDrawing(s, drawingHooks_);
  // From the second multiplayer attempt on, the eggs drawn for the first one stay.
  if (!(s.isMultiplayer && s.attempt >= 2)) {
    s.eggs.clear();
    s.collectedEggs.clear();
    s.fireworks.reset();
  }
  if (!isTournaments()) {
    colocaOvos(s, services_);
    if (s.world == 22) {
      const bool telaGrande = Utils::isFourInchDisplay() || Utils::isIpad();
      s.fireworks = std::make_shared<FireworksEmmiter>(telaGrande ? 10 : 4, telaGrande ? 30 : 15, 5,
                                                       s.viewWidth / s.viewHeight);
    }
  }
  s.crashSpeed = 0;
  SimpleAudioController& audio = SimpleAudioController::getInstance();
  // Balances the onLevelPaused call that recarregaFase makes before it comes here.
  audio.onLevelUnpaused();
  audio.updateEngineSoundByState(0);
  s.zoomToWholeLevel = false;
  GameThreadManager::sharedGameThreadManager().isGoingToGame();
  s.wheelieWholeRace = true;
  s.accumulatedRotation = 0;
  s.frontFlips = 0;
  s.backFlips = 0;
  setGameState(kGameStateReady);
  s.levelStartTimestamp = clock_.now();
  // The first frame of a race is a whole first frame, however long the menus, a pause or the end
  // panel kept the race screen from drawing before this start.
  s.lastFrameTimestamp = 0;
  s.engineSoundState = 0;
  s.raceTime = 0;

  if (RaceScreen* tela = host_.raceScreen()) {
    tela->setRetryButtonShown(false);
    tela->showStartTexts();
    tela->hideEndPanel();
    tela->removeStampOfSpecialOffer();
    tela->setMultiplayerEndPanelShown(false);
    // Versus and watched races hide both buttons. Elsewhere the zoom button shows, and the shop
    // button shows only for test group 0.
    const bool semZoom = s.isMultiplayer || s.isWatching;
    const bool shopHidden = semZoom || servicos.abTestGroup("kABTest_inGameShopButtonTest") != 0;
    tela->setZoomAndShopButtons(!semZoom, !shopHidden);
    if (!semZoom) tela->enableZoomOff();
  }

  // Provisional values: enquadraVisaoInicial replaces both once the bike and the track are in
  // place.
  s.zoom = 1.8f;
  s.posicaoCamera = Ponto{0, 0};
  const std::shared_ptr<LevelData>& d = data;
  if (d) {
    // A negative count becomes 0 and a count over kMaxPlanks is cut to it, so the copy below stays
    // bounded; planks past the limit are dropped.
    s.numTabuas = std::clamp(d->numberOfBoards(), 0, kMaxPlanks);
    s.numTabuasRender = 0;
    s.finishX = d->finishFlagPosition().x;
    s.finishY = d->finishFlagPosition().y;
    std::copy_n(d->boards(), s.numTabuas, s.tabuas.begin());
    // In these two worlds the drawing gets its own copy of the planks, all in mode 1. The copy is
    // cut first and rendered after, and the cut receives the count by pointer, so the render calls
    // must read numTabuasRender after it. The planks the bike rides on stay as loaded. Other
    // worlds with level data have no render planks.
    if (s.world == 11 || s.world == 12) {
      s.numTabuasRender = s.numTabuas;
      for (int i = 0; i < s.numTabuas; ++i) {
        s.tabuasRender[static_cast<std::size_t>(i)] = s.tabuas[static_cast<std::size_t>(i)];
        s.tabuasRender[static_cast<std::size_t>(i)].mode = 1;
      }
      picotaTabuas(&s.numTabuasRender, s.tabuasRender.data());
      renderTabuas(s.numTabuasRender, s.tabuasRender.data());
      renderSolo(s.numTabuasRender, s.tabuasRender.data());
    }
  } else {
    iniciaTabuasDaFase(s.tabuas.data(), &s.numTabuas, s.tabuasRender.data(), &s.numTabuasRender, &s.finishX,
                       &s.finishY, s.level, s.world);
  }
  // The bounds are computed from the planks, so this has to follow whichever branch filled them.
  calculaLimitesDasTabuas();
  // A built-in level on solid ground draws from its render planks; everything else from the buffer.
  const bool soloDasTabuasRender = chaoSolidoPago(drawingHooks_) && !s.isCustomLevel && !d;
  if (desenhoAtivo() && !soloDasTabuasRender) buildTabuasVertexBuffer(s.tabuas.data(), s.numTabuas, 1.8f);

  // A level without planks starts at the origin.
  const Tabua vazia{};
  const Tabua& primeira = s.numTabuas > 0 ? s.tabuas[0] : vazia;
  const Tabua& ultima = s.numTabuas > 0 ? s.tabuas[static_cast<std::size_t>(s.numTabuas - 1)] : vazia;
  // A watched multiplayer race shows a recorded run, so the bike's style comes from the ghost's
  // type instead of the shop.
  const bool hog = (s.isMultiplayer && s.isWatching) ? tipoHog(s, s.myGhostBikeType) : isHogStyleBike(s, host_.shop());
  // Without level data the bike starts half a unit along x from the first plank's first point: x1
  // = 2 puts it at 2.5.
  const Ponto inicio = d ? d->initialPosition() : Ponto{primeira.x1 + 0.5f, primeira.y1};
  s.moto = iniciaMoto(hog, inicio.x, inicio.y);

  if (d) {
    s.starTime1 = d->oneStarTime();
    s.starTime2 = d->twoStarTime();
    s.starTime3 = d->threeStarTime();
  } else {
    const StarTimes t = scaledBuiltInStarTimes(s.world, s.level);
    s.starTime1 = t.oneStar;
    s.starTime2 = t.twoStars;
    s.starTime3 = t.threeStars;
  }

  // Solid ground takes its far point from the last plank of the first half of the render list:
  // with 8 planks that is index 3. The guard of at least 2 keeps the index from going below 0.
  if (chaoSolidoPago(drawingHooks_) && s.numTabuasRender >= 2) {
    const Tabua& inicioSolo = s.tabuasRender[0];
    const Tabua& fimSolo = s.tabuasRender[static_cast<std::size_t>(s.numTabuasRender / 2 - 1)];
    apontaPontosVisiveis(s, Ponto{inicioSolo.x1, inicioSolo.y1}, Ponto{fimSolo.x1, fimSolo.y1});
  } else {
    apontaPontosVisiveis(s, Ponto{ultima.x1, ultima.y1}, Ponto{primeira.x1, primeira.y1});
  }
  // Needs the bike and the visible points set above, and overwrites the provisional zoom and
  // camera.
  enquadraVisaoInicial(s);
  s.groundContact = 1.0f;
  s.crashed = false;
  s.turnResultGiven = false;
  s.timeOut = false;
  // With no best run the type is 0, which tipoHog answers with false.
  s.myGhostMoto = iniciaMoto(tipoHog(s, s.corridaMinhaBest ? s.corridaMinhaBest->bikeType() : 0), primeira.x1 + 0.5f,
                             primeira.y1);
  // Starting a level, not finishing it, unlocks the next one: starting level 3 unlocks 4. The
  // limit of 7 makes 8 the last level unlocked this way.
  if (s.level >= 1 && s.level <= 7 && s.world >= 1 && !s.isCustomLevel && !s.isMultiplayer) {
    if (Records* records = servicos.records()) records->setUnlocked(true, s.level + 1, s.world);
  }
  if (RaceScreen* tela = host_.raceScreen()) {
    tela->setBotaoPauseHidden(s.isWatching);
    // Blanked here so that a level without a best run shows no time left over from the one before;
    // configureSinglePlayerGhost writes the new one later.
    tela->setSecondStartText("");
  }
  audio.updateEngineSoundByState(0);
  tocaSomDoFeriado(services_, s.world);
  // Drops the previous race's protocol. A caller that has one, such as carregaFaseWithData, must
  // assign it after the start.
  s.gameFlowProtocol.reset();
}

// Starts a race straight from a RaceLevel. It goes round the shared start, so this body touches no
// race screen, sound, records, eggs or rankings, and the bike stands exactly at nivel.inicio, with
// no half-unit shift. The view keeps a zoom of 1.8 centred on that point instead of framing the
// track.
void RaceSession::startLevelForEngine(const RaceLevel& nivel, int world, int level, float viewWidth,
                                      float viewHeight) {
  startAfresh();
  Utils::setScreenSize(viewWidth, viewHeight);

  RaceState& s = race_;
  s.world = world;
  s.level = level;
  s.viewWidth = viewWidth;
  s.viewHeight = viewHeight;
  // Counts are cut to kMaxPlanks before each copy, so a longer level loses its last planks.
  s.numTabuas = static_cast<std::int32_t>(std::min<std::size_t>(nivel.tabuas.size(), kMaxPlanks));
  std::copy_n(nivel.tabuas.begin(), s.numTabuas, s.tabuas.begin());
  s.numTabuasRender = static_cast<std::int32_t>(std::min<std::size_t>(nivel.tabuasRender.size(), kMaxPlanks));
  std::copy_n(nivel.tabuasRender.begin(), s.numTabuasRender, s.tabuasRender.begin());
  s.finishX = nivel.chegada.x;
  s.finishY = nivel.chegada.y;
  s.starTime1 = nivel.starTimes[0];
  s.starTime2 = nivel.starTimes[1];
  s.starTime3 = nivel.starTimes[2];
  calculaLimitesDasTabuas();
  s.moto = iniciaMoto(isHogStyleBike(s, host_.shop()), nivel.inicio.x, nivel.inicio.y);
  s.wheelieWholeRace = true;
  s.groundContact = 1.0f;
  s.zoom = 1.8f;
  s.posicaoCamera = nivel.inicio;
  s.levelStartTimestamp = clock_.now();
  s.gameState = kGameStateReady;
}

// The start of a built-in level. The stored data has to be cleared here, as passing null does not
// do it, and a later recarregaFase would otherwise load the old custom level.
void RaceSession::carregaFaseMultOuSingleLoadingTexture(bool loadTextures) {
  race_.isCustomLevel = false;
  clearCustomLevelData();
  carregaFaseMultOuSingleLoadingTexture(loadTextures, nullptr);
}

// Worlds 11, 12 and those above 14 take their track from the special pack. If the loader returns
// nothing, the start falls back to the built-in path.
void RaceSession::carregaFaseForMultiplayer() {
  const RaceState& s = race_;
  if (s.world == 11 || s.world == 12 || s.world > 14) {
    if (auto data = SpecialPackLoader::loadTrackForWorld(s.world, s.level)) {
      carregaFaseMultOuSingleLoadingTexture(true, std::move(data));
      return;
    }
  }
  carregaFaseMultOuSingleLoadingTexture(true);
}

// The local pointer keeps the level data alive while the start stores it again.
void RaceSession::carregaFaseForSinglePlayerReplay() {
  if (auto data = race_.customLevelData) {
    carregaFaseMultOuSingleLoadingTexture(true, std::move(data));
  } else {
    carregaFaseMultOuSingleLoadingTexture(true);
  }
}

void RaceSession::carregaFase(int level, int world) {
  RaceState& s = race_;
  s.bikeInfoFactory = std::make_shared<BikeInfoFactory>();
  // Cleared before the bike is looked up, so when the shop has no bike in use the lookup below
  // gives 0, not the bike of an earlier race.
  s.playerBikeInfo.reset();
  const int bike = bikeTypeFromStoreState();
  avisaAnalyticsDaFase(s, services_.records(), level, world, bike);
  avisaRankings(s, [&](SinglePlayerRanking& r) { r.startSinglePlayerRace(world, level, bike); });
  avisaRankings(s, [](SinglePlayerRanking& r) { r.raceStarted(); });
  // Has to be compared before level and world are overwritten. Starting the same level again keeps
  // attemptsOnLevel, which the brake hint reads, and passes false for loadTextures; a different
  // level resets the count and loads its textures.
  const bool outroNivel = level != s.level || world != s.world;
  if (outroNivel) s.attemptsOnLevel = 0;
  s.brakeUsed = false;
  s.level = level;
  s.world = world;
  clearCustomLevelData();
  clearComments();
  s.isMultiplayer = false;
  s.isWatching = false;
  carregaFaseMultOuSingleLoadingTexture(outroNivel);
  // Comes after the level start, which resets the best time and blanks the second start text that
  // this call may fill.
  addPreviousBestTimeIfAvailableOnInitialScreen();
  setCorridaMinhaAtual(std::make_shared<DadosCorrida>());
  OneTimeStartFinishLevelEventManager::instance().startedLevel(level, world);
  textoDeEspera(host_, "Touch to start");
}

// A numbered level whose track comes from data. Level and world are kept, so best times are looked
// up by them and not by the level id.
void RaceSession::carregaFase(int level, int world, std::shared_ptr<LevelData> data) {
  RaceState& s = race_;
  s.level = level;
  s.world = world;
  avisaAnalyticsDaFase(s, services_.records(), level, world, bikeTypeFromStoreState());
  carregaFaseCustom(std::move(data), false);
}

// Level 0 marks a race outside the numbered levels: recarregaFase then reports a user-created
// race, and the best-time lookup by world and level is skipped.
void RaceSession::carregaFaseCustom(std::shared_ptr<LevelData> data) {
  race_.level = 0;
  race_.world = 0;
  carregaFaseCustom(std::move(data), true);
}

void RaceSession::carregaFaseWithData(std::shared_ptr<LevelData> data, std::shared_ptr<GameFlowProtocol> flow) {
  race_.level = 0;
  race_.world = 0;
  carregaFaseCustom(std::move(data), false);
  // Assigned last, because the level start resets this field.
  race_.gameFlowProtocol = std::move(flow);
}

// Shared by three kinds of race. A user's level and an unnumbered one (level and world 0) look up
// their ghost by level id; a numbered one looks it up by world and level.
void RaceSession::carregaFaseCustom(std::shared_ptr<LevelData> data, bool isRealCustomLevel) {
  RaceState& s = race_;
  s.isMultiplayer = false;
  s.isWatching = false;
  // Set before the level start, which chooses the eggs by it: a user level never gets eggs, also
  // on its first start after a built-in race.
  s.isCustomLevel = isRealCustomLevel;
  const int bike = bikeTypeFromStoreState();
  // Read before the data is moved into the level start below, after which the pointer is empty.
  const std::string id = data ? data->levelId() : std::string();
  avisaRankings(s, [&](SinglePlayerRanking& r) { r.startUserCreatedRace(id, bike); });
  carregaFaseMultOuSingleLoadingTexture(true, std::move(data));
  setCorridaMinhaAtual(std::make_shared<DadosCorrida>());
  // carregaGhostCustomLevel does not turn the ghost off itself, so without this line a level with
  // no best run would keep the previous race's setting.
  s.showMyGhost = false;
  if (isRealCustomLevel) {
    textoDeEspera(host_, "Racing Custom Level");
    carregaGhostCustomLevel();
    return;
  }
  if (s.level != 0 || s.world != 0) {
    textoDeEspera(host_, "Touch to start");
    addPreviousBestTimeIfAvailableOnInitialScreen();
  } else {
    carregaGhostCustomLevel();
    textoDeEspera(host_, "Touch to start");
  }
}

// A retry of the current level without reloading textures. Multiplayer, tournament and watched
// races end after the reset; a single-player race also gets its best time, a new run record and
// fresh notices to analytics and rankings, as each retry counts as a race of its own.
void RaceSession::recarregaFase() {
  RaceState& s = race_;
  SimpleAudioController::getInstance().onLevelPaused();
  carregaFaseMultOuSingleLoadingTexture(false, s.customLevelData);
  if (s.isMultiplayer || isTournaments() || s.isWatching) return;
  addPreviousBestTimeIfAvailableOnInitialScreen();
  setCorridaMinhaAtual(std::make_shared<DadosCorrida>());
  const int bike = bikeTypeFromStoreState();
  // Level 0 means there is no numbered level to report, so the level id identifies the race.
  if (s.level == 0) {
    if (s.analytics) {
      s.analytics->startRaceWithType(1);
      s.analytics->startUserCreatedLevelWithSource(0, BikeCatalogue::getBikeName(bike));
    }
    const std::string id = s.customLevelData ? s.customLevelData->levelId() : std::string();
    avisaRankings(s, [&](SinglePlayerRanking& r) { r.startUserCreatedRace(id, bike); });
  } else {
    avisaAnalyticsDaFase(s, services_.records(), s.level, s.world, bike);
    avisaRankings(s, [&](SinglePlayerRanking& r) { r.startSinglePlayerRace(s.world, s.level, bike); });
  }
}

void RaceSession::addPreviousBestTimeIfAvailableOnInitialScreen() {
  RaceState& s = race_;
  auto acessor = std::make_shared<RegularBestRaceInformationManagerAccessor>(s.world, s.level,
                                                                             services_.bestRaces());
  // The mediator is replaced before the early return, so multiplayer and level 0 races get one
  // too, though no ghost is set up for them.
  s.bestRaceMediator = std::make_shared<BestRaceMediator>(acessor, s.allBikesRanking, s.sameBikeRanking,
                                                          bikeTypeFromStoreState());
  if (s.isMultiplayer || s.level == 0) return;
  const Records* records = services_.records();
  const float melhor = records ? records->melhorTempoFase(s.level, s.world) : 0;
  s.showMyGhost = false;
  configureSinglePlayerGhost(melhor, s.bestRaceMediator->overallBest(), s.bestRaceMediator->currentBest());
}

// Without level data it returns at once and leaves the ghost and opponents as they are. The
// mediator is local: s.bestRaceMediator is not changed here.
void RaceSession::carregaGhostCustomLevel() {
  RaceState& s = race_;
  if (!s.customLevelData) return;
  auto acessor = std::make_shared<CustomBestRaceInformationManagerAccessor>(
      CustomLevelKey{s.customLevelData->levelId()}, services_.bestRaces());
  BestRaceMediator mediador(acessor, s.allBikesRanking, s.sameBikeRanking, bikeTypeFromStoreState());
  configureSinglePlayerGhost(mediador.overallBestTime(), mediador.overallBest(), mediador.currentBest());
}

// Sets up the best time, the player's ghost and the run to race against. overallBest drives the
// text and the ghost, while currentBest becomes the sole opponent.
void RaceSession::configureSinglePlayerGhost(float bestTime, std::shared_ptr<DadosCorrida> overallBest,
                                           std::shared_ptr<DadosCorrida> currentBest) {
  RaceState& s = race_;
  setCorridaMinhaBest(overallBest);
  float b = bestTime;
  // A recorded run's own time wins over the one passed in: with bestTime 31.5 and a run of 30.2
  // the screen shows "Best time: 30.2s".
  if (overallBest && overallBest->tempo() > 0) b = overallBest->tempo();
  // The time must lie above 0.1 and below 120, and a run must exist. Otherwise text, best time and
  // ghost settings stay as they were, even if the records hold a time.
  if (overallBest && static_cast<double>(b) > 0.1 && b < 120.0f) {
    if (RaceScreen* tela = host_.raceScreen()) {
      char texto[64];
      std::snprintf(texto, sizeof texto, expandTimePrecision("Best time: %.1fs").c_str(), static_cast<double>(b));
      tela->setSecondStartText(texto);
    }
    s.bestTime = b;
    s.showMyGhost = host_.showBestTimeGhost();
    s.myGhostBikeType = overallBest->bikeType();
  }
  std::vector<std::shared_ptr<Corrida>> oponentes;
  if (currentBest) oponentes.push_back(std::make_shared<Corrida>(Jogador{}, currentBest));
  // Called with an empty list too, so that opponents of an earlier race do not stay.
  setCorridasAdversarios(std::move(oponentes));
}

}  // namespace velkor
