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
#include "raceflow/BikeHandling.hpp"
#include "raceflow/GameLogic.hpp"
#include "raceflow/GameLogicSession.hpp"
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

bool tipoHog(int bikeType) {
  if (bikeType < 35 || !raceState().bikeInfoFactory) return bikeType == 12 || bikeType == 14 || bikeType == 16;
  return raceState().bikeInfoFactory->isHogBikeType(bikeType);
}

// Drawing is prepared only where the race draws: with a GL context current (headless races have none).
bool desenhoAtivo() { return platform::EAGLContext::currentContext() != nullptr; }

bool chaoSolidoPago() { return raceDrawingHooks().isPaidEdition() && raceDrawingHooks().useChaoSolido(); }

void tocaSomDoFeriado(int world) {
  if (world != 16) return;
  SimpleAudioController& audio = SimpleAudioController::getInstance();
  switch (raceFlowServices().aleatorio() % 5) {
    case 0: audio.effectCorvo(); break;
    case 1: audio.effectEvilBruxaLaugh(); break;
    case 2: audio.effectGritoHomem(); break;
    case 3: audio.effectSino(); break;
    default: audio.effectThunder(); break;
  }
}

void colocaOvos(RaceState& s) {
  RaceFlowServices& servicos = raceFlowServices();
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

void textoDeEspera(const std::string& texto) {
  if (RaceScreen* tela = raceHost().raceScreen()) tela->setStartText(texto);
}

RaceScreen* telaDaCorrida() { return raceHost().raceScreen(); }

// A single-player race on a level of a world starts: analytics count the race and open the level.
void avisaAnalyticsDaFase(const RaceState& s, int level, int world, int bike) {
  if (!s.analytics) return;
  const Records* records = raceFlowServices().records();
  s.analytics->startRaceWithType(1);
  s.analytics->startSinglePlayerLevelWithWorld(world, level, BikeCatalogue::getBikeName(bike),
                                               records ? records->melhorTempoFase(level, world) : 0.0f);
}

void avisaRankings(const std::function<void(SinglePlayerRanking&)>& aviso) {
  RaceState& s = raceState();
  if (s.allBikesRanking) aviso(*s.allBikesRanking);
  if (s.sameBikeRanking) aviso(*s.sameBikeRanking);
}

// The five points the opening view frames; the chassis and wheels follow the live bike.
void apontaPontosVisiveis(RaceState& s, Ponto pontoA, Ponto pontoB) {
  static Ponto pontos[2];
  pontos[0] = pontoA;
  pontos[1] = pontoB;
  s.pontosVisiveis[0] = &s.moto.chassi().x;
  s.pontosVisiveis[1] = &s.moto.rodaDianteira().x;
  s.pontosVisiveis[2] = &s.moto.rodaTraseira().x;
  s.pontosVisiveis[3] = &pontos[0].x;
  s.pontosVisiveis[4] = &pontos[1].x;
}

void enquadraVisaoInicial(RaceState& s) {
  float minX = 1e10f, minY = 1e10f, maxX = -1e10f, maxY = -1e10f;
  for (const float* p : s.pontosVisiveis) {
    minX = std::min(minX, p[0]);
    maxX = std::max(maxX, p[0]);
    minY = std::min(minY, p[1]);
    maxY = std::max(maxY, p[1]);
  }
  const float w = maxX - minX;
  const float h = maxY - minY;
  const float a = s.viewHeight > 0 ? s.viewWidth / s.viewHeight : 1.0f;
  const auto d = static_cast<float>(std::sqrt(static_cast<double>(h) * h + static_cast<double>(w / a) * (w / a)));
  s.zoom = GameLogic::zoomInicial(d);
  s.posicaoCamera = Ponto{(minX + maxX) / 2, (minY + maxY) / 2};
}

}  // namespace

float GameLogic::zoomInicial(float d) {
  if (d <= 1.4f) return 1.0f;
  return static_cast<float>(d / 1.94 + 0.27835051546391754 * std::exp((d - 1.4) / -0.54));
}

std::string GameLogic::expandTimePrecision(const std::string& format) {
  if (!raceHost().extraPrecision()) return format;
  std::string out = format;
  for (const std::string de : {"%.2f", "%.1f"}) {
    for (auto at = out.find(de); at != std::string::npos; at = out.find(de, at + 4)) out.replace(at, 4, "%.4f");
  }
  return out;
}

int GameLogic::bikeTypeFromStoreState() {
  static constexpr int kOrdem[] = {4,  5,  6,  2,  3,  1,  10, 11, 12, 13, 7,  8,  9,  14, 15, 16, 17, 18,
                                   19, 20, 73, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33, 32, 34};
  const ShopViewController& loja = raceHost().shop();
  for (const int kind : kOrdem) {
    if (loja.isInUse(kind)) return kind;
  }
  const RaceState& s = raceState();
  return s.playerBikeInfo ? bikeInfo_type(s.playerBikeInfo.get()) : 0;
}

void GameLogic::inicia() {
  RaceState& s = raceState();
  // Textures, the fixed drawing state and the world's images; the background texture ends bound.
  if (desenhoAtivo()) startRaceDrawing(s, raceDrawingHooks());
  if (s.isMultiplayer) return;
  if (s.world < 3) {
    RaceAnalytics::shared().eventoFlurryEMF("Load");
  } else {
    RaceAnalytics::shared().eventoFlurryEM("Load");
  }
  if (Records* records = raceFlowServices().records()) records->jogouFase(s.level, s.world);
}

void GameLogic::carregaFaseMultOuSingleLoadingTexture(bool loadTextures, std::shared_ptr<LevelData> data) {
  RaceState& s = raceState();
  RaceFlowServices& servicos = raceFlowServices();
  if (data) setCustomLevelData(data);
  if (!isTournaments()) {
    s.bikeInfoFactory = std::make_shared<BikeInfoFactory>();
    s.playerBikeInfo.reset();
  }
  if (s.attempt == 1 || !s.isMultiplayer) {
    if (loadTextures) inicia();
    if (!s.isWatching) s.bestTime = -1;
  }
  // The level is loaded but a new race screen's context has none of its drawing state.
  if (desenhoAtivo() && !RaceScene::drawingReadyForCurrentContext()) startRaceDrawing(s, raceDrawingHooks());
  if (!(s.isMultiplayer && s.attempt >= 2)) {
    s.eggs.clear();
    s.collectedEggs.clear();
    s.fireworks.reset();
  }
  if (!isTournaments()) {
    colocaOvos(s);
    if (s.world == 22) {
      const bool telaGrande = Utils::isFourInchDisplay() || Utils::isIpad();
      s.fireworks = std::make_shared<FireworksEmmiter>(telaGrande ? 10 : 4, telaGrande ? 30 : 15, 5,
                                                       s.viewWidth / s.viewHeight);
    }
  }
  s.crashSpeed = 0;
  SimpleAudioController& audio = SimpleAudioController::getInstance();
  audio.onLevelUnpaused();
  audio.updateEngineSoundByState(0);
  s.zoomToWholeLevel = false;
  GameThreadManager::sharedGameThreadManager().isGoingToGame();
  s.wheelieWholeRace = true;
  s.accumulatedRotation = 0;
  s.frontFlips = 0;
  s.backFlips = 0;
  setGameState(kGameStateReady);
  s.levelStartTimestamp = platform::Clock::shared().now();
  // The first frame of a race is a whole first frame, however long the menus, a pause or the end
  // panel kept the race screen from drawing before this start.
  s.lastFrameTimestamp = 0;
  s.engineSoundState = 0;
  s.raceTime = 0;

  if (RaceScreen* tela = telaDaCorrida()) {
    tela->setRetryButtonShown(false);
    tela->showStartTexts();
    tela->hideEndPanel();
    tela->removeStampOfSpecialOffer();
    tela->setMultiplayerEndPanelShown(false);
    const bool semZoom = s.isMultiplayer || s.isWatching;
    const bool shopHidden = semZoom || servicos.abTestGroup("kABTest_inGameShopButtonTest") != 0;
    tela->setZoomAndShopButtons(!semZoom, !shopHidden);
    if (!semZoom) tela->enableZoomOff();
  }

  s.zoom = 1.8f;
  s.posicaoCamera = Ponto{0, 0};
  const std::shared_ptr<LevelData>& d = data;
  if (d) {
    s.numTabuas = std::clamp(d->numberOfBoards(), 0, kMaxPlanks);
    s.numTabuasRender = 0;
    s.finishX = d->finishFlagPosition().x;
    s.finishY = d->finishFlagPosition().y;
    std::copy_n(d->boards(), s.numTabuas, s.tabuas.begin());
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
  calculaLimitesDasTabuas();
  // A built-in level on solid ground draws from its render planks; everything else from the buffer.
  const bool soloDasTabuasRender = chaoSolidoPago() && !s.isCustomLevel && !d;
  if (desenhoAtivo() && !soloDasTabuasRender) buildTabuasVertexBuffer(s.tabuas.data(), s.numTabuas, 1.8f);

  // A level without planks starts at the origin.
  const Tabua vazia{};
  const Tabua& primeira = s.numTabuas > 0 ? s.tabuas[0] : vazia;
  const Tabua& ultima = s.numTabuas > 0 ? s.tabuas[static_cast<std::size_t>(s.numTabuas - 1)] : vazia;
  const bool hog = (s.isMultiplayer && s.isWatching) ? tipoHog(s.myGhostBikeType) : isHogStyleBike();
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

  if (chaoSolidoPago() && s.numTabuasRender >= 2) {
    const Tabua& inicioSolo = s.tabuasRender[0];
    const Tabua& fimSolo = s.tabuasRender[static_cast<std::size_t>(s.numTabuasRender / 2 - 1)];
    apontaPontosVisiveis(s, Ponto{inicioSolo.x1, inicioSolo.y1}, Ponto{fimSolo.x1, fimSolo.y1});
  } else {
    apontaPontosVisiveis(s, Ponto{ultima.x1, ultima.y1}, Ponto{primeira.x1, primeira.y1});
  }
  enquadraVisaoInicial(s);
  s.groundContact = 1.0f;
  s.crashed = false;
  s.turnResultGiven = false;
  s.timeOut = false;
  s.myGhostMoto = iniciaMoto(tipoHog(s.corridaMinhaBest ? s.corridaMinhaBest->bikeType() : 0), primeira.x1 + 0.5f,
                             primeira.y1);
  if (s.level >= 1 && s.level <= 7 && s.world >= 1 && !s.isCustomLevel && !s.isMultiplayer) {
    if (Records* records = servicos.records()) records->setUnlocked(true, s.level + 1, s.world);
  }
  if (RaceScreen* tela = telaDaCorrida()) {
    tela->setBotaoPauseHidden(s.isWatching);
    tela->setSecondStartText("");
  }
  audio.updateEngineSoundByState(0);
  tocaSomDoFeriado(s.world);
  s.gameFlowProtocol.reset();
}

void GameLogic::carregaFaseMultOuSingleLoadingTexture(bool loadTextures) {
  raceState().isCustomLevel = false;
  clearCustomLevelData();
  carregaFaseMultOuSingleLoadingTexture(loadTextures, nullptr);
}

void GameLogic::carregaFaseForMultiplayer() {
  const RaceState& s = raceState();
  if (s.world == 11 || s.world == 12 || s.world > 14) {
    if (auto data = SpecialPackLoader::loadTrackForWorld(s.world, s.level)) {
      carregaFaseMultOuSingleLoadingTexture(true, std::move(data));
      return;
    }
  }
  carregaFaseMultOuSingleLoadingTexture(true);
}

void GameLogic::carregaFaseForSinglePlayerReplay() {
  if (auto data = raceState().customLevelData) {
    carregaFaseMultOuSingleLoadingTexture(true, std::move(data));
  } else {
    carregaFaseMultOuSingleLoadingTexture(true);
  }
}

void GameLogic::carregaFase(int level, int world) {
  RaceState& s = raceState();
  s.bikeInfoFactory = std::make_shared<BikeInfoFactory>();
  s.playerBikeInfo.reset();
  const int bike = bikeTypeFromStoreState();
  avisaAnalyticsDaFase(s, level, world, bike);
  avisaRankings([&](SinglePlayerRanking& r) { r.startSinglePlayerRace(world, level, bike); });
  avisaRankings([](SinglePlayerRanking& r) { r.raceStarted(); });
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
  addPreviousBestTimeIfAvailableOnInitialScreen();
  setCorridaMinhaAtual(std::make_shared<DadosCorrida>());
  OneTimeStartFinishLevelEventManager::instance().startedLevel(level, world);
  textoDeEspera("Touch to start");
}

void GameLogic::carregaFase(int level, int world, std::shared_ptr<LevelData> data) {
  RaceState& s = raceState();
  s.level = level;
  s.world = world;
  avisaAnalyticsDaFase(s, level, world, bikeTypeFromStoreState());
  carregaFaseCustom(std::move(data), false);
}

void GameLogic::carregaFaseCustom(std::shared_ptr<LevelData> data) {
  raceState().level = 0;
  raceState().world = 0;
  carregaFaseCustom(std::move(data), true);
}

void GameLogic::carregaFaseWithData(std::shared_ptr<LevelData> data, std::shared_ptr<GameFlowProtocol> flow) {
  raceState().level = 0;
  raceState().world = 0;
  carregaFaseCustom(std::move(data), false);
  raceState().gameFlowProtocol = std::move(flow);
}

void GameLogic::carregaFaseCustom(std::shared_ptr<LevelData> data, bool isRealCustomLevel) {
  RaceState& s = raceState();
  s.isMultiplayer = false;
  s.isWatching = false;
  // Set before the level start, which chooses the eggs by it: a user level never gets eggs, also
  // on its first start after a built-in race.
  s.isCustomLevel = isRealCustomLevel;
  const int bike = bikeTypeFromStoreState();
  const std::string id = data ? data->levelId() : std::string();
  avisaRankings([&](SinglePlayerRanking& r) { r.startUserCreatedRace(id, bike); });
  carregaFaseMultOuSingleLoadingTexture(true, std::move(data));
  setCorridaMinhaAtual(std::make_shared<DadosCorrida>());
  s.showMyGhost = false;
  if (isRealCustomLevel) {
    textoDeEspera("Racing Custom Level");
    carregaGhostCustomLevel();
    return;
  }
  if (s.level != 0 || s.world != 0) {
    textoDeEspera("Touch to start");
    addPreviousBestTimeIfAvailableOnInitialScreen();
  } else {
    carregaGhostCustomLevel();
    textoDeEspera("Touch to start");
  }
}

void GameLogic::recarregaFase() {
  RaceState& s = raceState();
  SimpleAudioController::getInstance().onLevelPaused();
  carregaFaseMultOuSingleLoadingTexture(false, s.customLevelData);
  if (s.isMultiplayer || isTournaments() || s.isWatching) return;
  addPreviousBestTimeIfAvailableOnInitialScreen();
  setCorridaMinhaAtual(std::make_shared<DadosCorrida>());
  const int bike = bikeTypeFromStoreState();
  if (s.level == 0) {
    if (s.analytics) {
      s.analytics->startRaceWithType(1);
      s.analytics->startUserCreatedLevelWithSource(0, BikeCatalogue::getBikeName(bike));
    }
    const std::string id = s.customLevelData ? s.customLevelData->levelId() : std::string();
    avisaRankings([&](SinglePlayerRanking& r) { r.startUserCreatedRace(id, bike); });
  } else {
    avisaAnalyticsDaFase(s, s.level, s.world, bike);
    avisaRankings([&](SinglePlayerRanking& r) { r.startSinglePlayerRace(s.world, s.level, bike); });
  }
}

void GameLogic::addPreviousBestTimeIfAvailableOnInitialScreen() {
  RaceState& s = raceState();
  auto acessor = std::make_shared<RegularBestRaceInformationManagerAccessor>(s.world, s.level,
                                                                             raceFlowServices().bestRaces());
  s.bestRaceMediator = std::make_shared<BestRaceMediator>(acessor, s.allBikesRanking, s.sameBikeRanking,
                                                          bikeTypeFromStoreState());
  if (s.isMultiplayer || s.level == 0) return;
  const Records* records = raceFlowServices().records();
  const float melhor = records ? records->melhorTempoFase(s.level, s.world) : 0;
  s.showMyGhost = false;
  configureSinglePlayerGhost(melhor, s.bestRaceMediator->overallBest(), s.bestRaceMediator->currentBest());
}

void GameLogic::carregaGhostCustomLevel() {
  RaceState& s = raceState();
  if (!s.customLevelData) return;
  auto acessor = std::make_shared<CustomBestRaceInformationManagerAccessor>(
      CustomLevelKey{s.customLevelData->levelId()}, raceFlowServices().bestRaces());
  BestRaceMediator mediador(acessor, s.allBikesRanking, s.sameBikeRanking, bikeTypeFromStoreState());
  configureSinglePlayerGhost(mediador.overallBestTime(), mediador.overallBest(), mediador.currentBest());
}

void GameLogic::configureSinglePlayerGhost(float bestTime, std::shared_ptr<DadosCorrida> overallBest,
                                           std::shared_ptr<DadosCorrida> currentBest) {
  RaceState& s = raceState();
  setCorridaMinhaBest(overallBest);
  float b = bestTime;
  if (overallBest && overallBest->tempo() > 0) b = overallBest->tempo();
  if (overallBest && static_cast<double>(b) > 0.1 && b < 120.0f) {
    if (RaceScreen* tela = telaDaCorrida()) {
      char texto[64];
      std::snprintf(texto, sizeof texto, expandTimePrecision("Best time: %.1fs").c_str(), static_cast<double>(b));
      tela->setSecondStartText(texto);
    }
    s.bestTime = b;
    s.showMyGhost = raceHost().showBestTimeGhost();
    s.myGhostBikeType = overallBest->bikeType();
  }
  std::vector<std::shared_ptr<Corrida>> oponentes;
  if (currentBest) oponentes.push_back(std::make_shared<Corrida>(Jogador{}, currentBest));
  setCorridasAdversarios(std::move(oponentes));
}

}  // namespace velkor
