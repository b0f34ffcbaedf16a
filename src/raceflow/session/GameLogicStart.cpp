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
#include "race/LevelStart.hpp"
#include "race/TrackBuilders.hpp"
#include "race/TrackRenderPasses.hpp"
#include "race/draw/FireworksEmmiter.hpp"
#include "race/draw/RaceScene.hpp"
#include "race/draw/TrackDrawing.hpp"
#include "race/levels/BuiltInLevels.hpp"
#include "race/levels/StarTimes.hpp"
#include "raceflow/session/BestRaceMediator.hpp"
#include "raceflow/session/CurrentBikeHandling.hpp"
#include "raceflow/session/RaceSession.hpp"
#include "raceflow/session/RaceDrawViewBuilder.hpp"
#include "raceflow/session/RaceScreen.hpp"
#include "raceflow/session/GhostRecording.hpp"
#include "raceflow/session/OneTimeStartFinishLevelEventManager.hpp"
#include "raceflow/session/RaceAnalytics.hpp"
#include "raceflow/session/SpecialPackLoader.hpp"
#include "raceflow/session/RaceDrawingChoices.hpp"
#include "raceflow/session/RaceFlowServices.hpp"
#include "raceflow/session/SimpleAudioController.hpp"
#include "rankings/SinglePlayerRanking.hpp"
#include "common/ScreenSize.hpp"
#include "raceflow/session/RaceShop.hpp"
#include "userlevels/EasterEggsManager.hpp"
#include "userlevels/LevelData.hpp"

namespace velkor {

namespace {

// Types below 35, and every type while no factory exists, are judged by the fixed list: 14 is a
// hog, while 40 without a factory is not.
bool isHogType(const RaceState& s, int bikeType) {
  if (bikeType < 35 || !s.bikeInfoFactory) return bikeType == 12 || bikeType == 14 || bikeType == 16;
  return s.bikeInfoFactory->isHogBikeType(bikeType);
}

// Drawing is prepared only where the race draws: with a GL context current (headless races have none).
bool drawingActive() { return platform::EAGLContext::currentContext() != nullptr; }

bool paidSolidGround(const RaceDrawingChoices& hooks) { return hooks.isPaidEdition() && hooks.useChaoSolido(); }

void playHolidaySound(const RaceFlowServices& services, int world) {
  if (world != 16) return;
  SimpleAudioController& audio = SimpleAudioController::getInstance();
  switch (services.chance.randomNumber() % 5) {
    case 0: audio.effectCorvo(); break;
    case 1: audio.effectEvilBruxaLaugh(); break;
    case 2: audio.effectGritoHomem(); break;
    case 3: audio.effectSino(); break;
    default: audio.effectThunder(); break;
  }
}

// Relies on the caller having emptied both lists, except on later multiplayer attempts, which keep
// the eggs drawn on the first one. Multiplayer draws a lot once, so a lost draw leaves the race
// without eggs. Single player splits the level's eggs into those still to find and those already
// collected, and a user level gets neither.
void placeEggs(RaceState& s, const RaceFlowServices& services) {
  if (s.isMultiplayer && s.attempt == 1 && !s.isWatching) {
    if (services.chance.percentile() < services.rewards.percentageToShowEggOnMultiplayer()) {
      s.eggs = services.rewards.easterEggs().getEggsForLevel(s.level, s.world);
    }
    s.collectedEggs.clear();
  }
  if (!s.isMultiplayer && !s.isCustomLevel) {
    EasterEggsManager& eggs = services.rewards.easterEggs();
    s.eggs = eggs.getEggsNotCollectedForLevel(s.level, s.world);
    s.collectedEggs = eggs.getEggsCollectedForLevel(s.level, s.world);
  }
}

void showWaitingText(RaceHost& host, const std::string& text) {
  if (RaceScreen* screen = host.raceScreen()) screen->setStartText(text);
}

// A single-player race on a level of a world starts: analytics count the race and open the level.
void reportLevelAnalytics(const RaceState& s, const Records* records, int level, int world, int bike) {
  if (!s.analytics) return;
  s.analytics->startRaceWithType(1);
  s.analytics->startSinglePlayerLevelWithWorld(world, level, BikeCatalogue::getBikeName(bike),
                                               records ? records->melhorTempoFase(level, world) : 0.0f);
}

// Either ranking may be absent, so each is tested on its own and the notice runs zero, one or two
// times.
void notifyRankings(RaceState& s, const std::function<void(SinglePlayerRanking&)>& notice) {
  if (s.allBikesRanking) notice(*s.allBikesRanking);
  if (s.sameBikeRanking) notice(*s.sameBikeRanking);
}

// The five points the opening view frames: the bike where it starts and two points of the track.
void pointVisiblePoints(RaceState& s, Ponto pointA, Ponto pointB) {
  const auto ponto = [](const BikeBody& b) { return Ponto{b.x, b.y}; };
  s.pontosVisiveis = {ponto(s.moto.chassis()), ponto(s.moto.frontWheel()), ponto(s.moto.rearWheel()), pointA,
                      pointB};
}

void frameInitialView(RaceState& s) {
  float minX = 1e10f, minY = 1e10f, maxX = -1e10f, maxY = -1e10f;
  for (const Ponto& p : s.pontosVisiveis) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  const float w = maxX - minX;
  const float h = maxY - minY;
  // A view height of zero, as before any layout, would divide by zero, so a square view is
  // assumed.
  const float a = s.viewHeight > 0 ? s.viewWidth / s.viewHeight : 1.0f;
  const auto d = static_cast<float>(std::sqrt(static_cast<double>(h) * h + static_cast<double>(w / a) * (w / a)));
  s.zoom = RaceSession::initialZoom(d);
  s.posicaoCamera = Ponto{(minX + maxX) / 2, (minY + maxY) / 2};
}

}  // namespace

// The two branches meet at d = 1.4, where 1.4 / 1.94 + 0.27835 is 1, so the zoom doesn't jump. The
// exponential part then dies away quickly and the result approaches d / 1.94: d = 5 gives about
// 2.58. Changing one constant alone breaks the join.
float RaceSession::initialZoom(float d) {
  if (d <= 1.4f) return 1.0f;
  return static_cast<float>(d / 1.94 + 0.27835051546391754 * std::exp((d - 1.4) / -0.54));
}

// Turns "%.1fs" into "%.4fs" when the host wants extra precision, and otherwise returns the format
// untouched. Both patterns and the replacement are four characters long, so the search can resume
// at + 4 without skipping text.
std::string RaceSession::expandTimePrecision(const std::string& format) {
  if (!host_.extraPrecision()) return format;
  std::string out = format;
  for (const std::string pattern : {"%.2f", "%.1f"}) {
    for (auto at = out.find(pattern); at != std::string::npos; at = out.find(pattern, at + 4)) out.replace(at, 4, "%.4f");
  }
  return out;
}

// The position in kOrder decides, not the number: with 1 and 4 both in use the answer is 4. Only
// when no listed bike is in use does playerBikeInfo count, and without that the type is 0. Callers
// that depend on a special bike must therefore set playerBikeInfo beforehand.
int RaceSession::bikeTypeFromStoreState() {
  static constexpr int kOrder[] = {4,  5,  6,  2,  3,  1,  10, 11, 12, 13, 7,  8,  9,  14, 15, 16, 17, 18,
                                   19, 20, 73, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33, 32, 34};
  const BikesInUse bikes = host_.shop().bikesInUse();
  for (const int kind : kOrder) {
    if (bikes.isInUse(kind)) return kind;
  }
  const RaceState& s = race_;
  return s.playerBikeInfo ? bikeInfo_type(s.playerBikeInfo.get()) : 0;
}

void RaceSession::inicia() {
  RaceState& s = race_;
  // Textures, the fixed drawing state and the world's images; the background texture ends bound.
  if (drawingActive()) startRaceDrawing(s, drawingChoices_);
  // Multiplayer starts get the drawing set up but send no load event and leave the records alone.
  if (s.isMultiplayer) return;
  if (s.world < 3) {
    raceAnalytics_.eventoFlurryEMF("Load");
  } else {
    raceAnalytics_.eventoFlurryEM("Load");
  }
  if (Records* records = services_.progress.records()) records->jogouFase(s.level, s.world);
}

// The start shared by all the loaders here. The mode flags, level, world and attempt must already
// be set, because eggs, textures, star times, unlocking and the screen's buttons are chosen from
// them. With data the track comes from it; with null the built-in track of level and world is
// built. Ghosts, rankings and the new recording are left to the callers, which add them before or
// after.
void RaceSession::carregaFaseMultOuSingleLoadingTexture(bool loadTextures, std::shared_ptr<LevelData> data) {
  RaceState& s = race_;
  const RaceFlowServices& services = services_;
  // A null pointer does not clear data stored by an earlier race, so a loader that switches to a
  // built-in level has to call clearCustomLevelData itself.
  if (data) setCustomLevelData(data);
  // Outside tournaments the bike information is rebuilt for each start and playerBikeInfo is
  // dropped, so a bike type that rests on it must be read before this point.
  if (!isTournaments()) {
    s.bikeInfoFactory = std::make_shared<BikeInfoFactory>();
    s.playerBikeInfo.reset();
  }
  // A repeated multiplayer attempt skips this block and so keeps its textures and best time.
  // Elsewhere -1 marks that no best time is known until the ghost setup supplies one.
  if (s.attempt == 1 || !s.isMultiplayer) {
    if (loadTextures) inicia();
    if (!s.isWatching) s.bestTime = -1;
  }
  // The level is loaded but a new race screen's context has none of its drawing state.
  if (drawingActive() && !RaceScene::drawingReadyForCurrentContext()) startRaceDrawing(s, drawingChoices_);
  // Must run before placeEggs, which does not clear the lists in every case.
  if (!(s.isMultiplayer && s.attempt >= 2)) {
    s.eggs.clear();
    s.collectedEggs.clear();
    s.fireworks.reset();
  }
  if (!isTournaments()) {
    placeEggs(s, services_);
    if (s.world == 22) {
      const bool bigScreen = ScreenSize::isFourInchDisplay() || ScreenSize::isIpad();
      s.fireworks = std::make_shared<FireworksEmmiter>(bigScreen ? 10 : 4, bigScreen ? 30 : 15, 5,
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
  s.levelStartTimestamp = clock_.now();
  // The first frame of a race is a whole first frame, however long the menus, a pause or the end
  // panel kept the race screen from drawing before this start.
  s.lastFrameTimestamp = 0;
  s.engineSoundState = 0;
  s.raceTime = 0;

  if (RaceScreen* screen = host_.raceScreen()) {
    screen->setRetryButtonShown(false);
    screen->showStartTexts();
    screen->hideEndPanel();
    screen->removeStampOfSpecialOffer();
    screen->setMultiplayerEndPanelShown(false);
    const bool noZoom = s.isMultiplayer || s.isWatching;
    // The shop button needs more than the zoom button: a single-player race and test group 0.
    // Multiplayer and watched races show neither.
    const bool shopHidden = noZoom || services.chance.abTestGroup("kABTest_inGameShopButtonTest") != 0;
    screen->setZoomAndShopButtons(!noZoom, !shopHidden);
    if (!noZoom) screen->enableZoomOff();
  }

  s.zoom = 1.8f;
  s.posicaoCamera = Ponto{0, 0};
  const std::shared_ptr<LevelData>& d = data;
  if (d) {
    // The count comes from the level data, so it is limited before the copy below. With more than
    // kMaxPlanks boards only the first kMaxPlanks are taken, and a negative count becomes an empty
    // track.
    s.numTabuas = std::clamp(d->numberOfBoards(), 0, kMaxPlanks);
    s.numTabuasRender = 0;
    s.finishX = d->finishFlagPosition().x;
    s.finishY = d->finishFlagPosition().y;
    std::copy_n(d->boards(), s.numTabuas, s.tabuas.begin());
    // Of the levels that bring their own data, just these two worlds get render planks, made as
    // copies of the real ones in mode 1. The originals stay unchanged for the race itself.
    if (s.world == 11 || s.world == 12) {
      s.numTabuasRender = s.numTabuas;
      for (int i = 0; i < s.numTabuas; ++i) {
        s.tabuasRender[static_cast<std::size_t>(i)] = s.tabuas[static_cast<std::size_t>(i)];
        s.tabuasRender[static_cast<std::size_t>(i)].mode = 1;
      }
      // The count is passed by address because the cutting may change it, so the two calls below
      // must come afterwards and read the new value.
      picotaTabuas(&s.numTabuasRender, s.tabuasRender.data());
      renderTabuas(s.numTabuasRender, s.tabuasRender.data());
      renderSolo(s.numTabuasRender, s.tabuasRender.data());
    }
  } else {
    iniciaTabuasDaFase(s.tabuas.data(), &s.numTabuas, s.tabuasRender.data(), &s.numTabuasRender, &s.finishX,
                       &s.finishY, s.level, s.world);
  }
  computePlankBounds();
  // A built-in level on solid ground draws from its render planks; everything else from the buffer.
  const bool solidGroundUnderPlanks = paidSolidGround(drawingChoices_) && !s.isCustomLevel && !d;
  if (drawingActive() && !solidGroundUnderPlanks) buildTabuasVertexBuffer(s.tabuas.data(), s.numTabuas, 1.8f);

  // A level without planks starts at the origin.
  const Tabua blank{};
  const Tabua& first = s.numTabuas > 0 ? s.tabuas[0] : blank;
  const Tabua& last = s.numTabuas > 0 ? s.tabuas[static_cast<std::size_t>(s.numTabuas - 1)] : blank;
  // A watched multiplayer race shows someone's recorded bike, so its shape follows the ghost's
  // type; in every other case the bikes in use in the shop decide.
  const bool hog = (s.isMultiplayer && s.isWatching) ? isHogType(s, s.myGhostBikeType) : isHogStyleBike(s, host_.shop().bikesInUse());
  // Without a start position of its own, a track starts the bike half a unit to the right of its
  // first plank's beginning: x1 = 2 gives 2.5.
  const Ponto startPoint = d ? d->initialPosition() : Ponto{first.x1 + 0.5f, first.y1};
  s.moto = iniciaMoto(hog, startPoint.x, startPoint.y);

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

  // On paid solid ground the view is framed by the render planks. The end point is the last plank
  // of the first half: 10 planks give index 4, and 2 give index 0. Fewer than two would make the
  // index negative, hence the check.
  if (paidSolidGround(drawingChoices_) && s.numTabuasRender >= 2) {
    const Tabua& groundStart = s.tabuasRender[0];
    const Tabua& groundEnd = s.tabuasRender[static_cast<std::size_t>(s.numTabuasRender / 2 - 1)];
    pointVisiblePoints(s, Ponto{groundStart.x1, groundStart.y1}, Ponto{groundEnd.x1, groundEnd.y1});
  } else {
    pointVisiblePoints(s, Ponto{last.x1, last.y1}, Ponto{first.x1, first.y1});
  }
  // Replaces the provisional zoom of 1.8 and the camera at the origin, and needs the bike already
  // placed, since three of the five points are its parts.
  frameInitialView(s);
  s.groundContact = 1.0f;
  s.crashed = false;
  s.turnResultGiven = false;
  s.timeOut = false;
  s.myGhostMoto = iniciaMoto(isHogType(s, s.corridaMinhaBest ? s.corridaMinhaBest->bikeType() : 0), first.x1 + 0.5f,
                             first.y1);
  // Starting a level opens the next one in the same world: level 3 opens 4, and level 8 opens
  // nothing. User levels and multiplayer races leave the records as they are.
  if (s.level >= 1 && s.level <= 7 && s.world >= 1 && !s.isCustomLevel && !s.isMultiplayer) {
    if (Records* records = services.progress.records()) records->setUnlocked(true, s.level + 1, s.world);
  }
  if (RaceScreen* screen = host_.raceScreen()) {
    screen->setBotaoPauseHidden(s.isWatching);
    screen->setSecondStartText("");
  }
  audio.updateEngineSoundByState(0);
  playHolidaySound(services_, s.world);
  s.gameFlowProtocol.reset();
}

// Takes planks, start, finish and star times from a ready level, without the shared start above
// and so without its screen texts, eggs, sounds and unlocking. The star times are copied here
// because they are not among the values handed to putLevelIntoWorld.
void RaceSession::startLevelForEngine(const RaceLevel& nivel, int world, int level, float viewWidth,
                                      float viewHeight) {
  startAfresh();
  ScreenSize::set(viewWidth, viewHeight);

  RaceState& s = race_;
  putLevelIntoWorld(s, s.step, {nivel.tabuas, nivel.tabuasRender, nivel.startPoint, nivel.finishPoint}, world, level,
                    isHogStyleBike(s, host_.shop().bikesInUse()), viewWidth, viewHeight);
  s.starTime1 = nivel.starTimes[0];
  s.starTime2 = nivel.starTimes[1];
  s.starTime3 = nivel.starTimes[2];
  s.levelStartTimestamp = clock_.now();
}

// Forgets any custom track first, so that null data really means the built-in track and a later
// retry does not bring the old one back.
void RaceSession::carregaFaseMultOuSingleLoadingTexture(bool loadTextures) {
  race_.isCustomLevel = false;
  clearCustomLevelData();
  carregaFaseMultOuSingleLoadingTexture(loadTextures, nullptr);
}

void RaceSession::carregaFaseForMultiplayer() {
  const RaceState& s = race_;
  // These worlds are looked up in the special packs first; if no track is found there, the
  // built-in loader takes over.
  if (s.world == 11 || s.world == 12 || s.world > 14) {
    if (auto data = SpecialPackLoader::loadTrackForWorld(s.world, s.level)) {
      carregaFaseMultOuSingleLoadingTexture(true, std::move(data));
      return;
    }
  }
  carregaFaseMultOuSingleLoadingTexture(true);
}

void RaceSession::carregaFaseForSinglePlayerReplay() {
  if (auto data = race_.customLevelData) {
    carregaFaseMultOuSingleLoadingTexture(true, std::move(data));
  } else {
    carregaFaseMultOuSingleLoadingTexture(true);
  }
}

// The order matters. The festival bike is set before the bike type is read, and analytics and
// rankings receive that type before the shared start drops playerBikeInfo. The ghost and the empty
// recording come after the start, when level, world and flags describe the new race.
void RaceSession::carregaFase(int level, int world) {
  // A special pack's level is a track of its own, loaded as the pack's menu loads it; the
  // built-in steps hold nothing for those worlds.
  if (!isBuiltInWorld(world)) {
    if (auto track = SpecialPackLoader::loadTrackForWorld(world, level)) {
      carregaFase(level, world, std::move(track));
      return;
    }
  }
  RaceState& s = race_;
  s.bikeInfoFactory = std::make_shared<BikeInfoFactory>(services_.modes.festBikePowers());
  s.playerBikeInfo = services_.modes.chosenFestBikeInfo();
  const int bike = bikeTypeFromStoreState();
  reportLevelAnalytics(s, services_.progress.records(), level, world, bike);
  notifyRankings(s, [&](SinglePlayerRanking& r) { r.startSinglePlayerRace(world, level, bike); });
  notifyRankings(s, [](SinglePlayerRanking& r) { r.raceStarted(); });
  // Compared before level and world are overwritten. Starting the same level again keeps
  // attemptsOnLevel, which the brake hint tests, and skips loading the textures; any change of
  // level or world resets the count and loads them.
  const bool otherLevel = level != s.level || world != s.world;
  if (otherLevel) s.attemptsOnLevel = 0;
  s.brakeUsed = false;
  s.level = level;
  s.world = world;
  clearCustomLevelData();
  clearComments();
  s.isMultiplayer = false;
  s.isWatching = false;
  carregaFaseMultOuSingleLoadingTexture(otherLevel);
  addPreviousBestTimeIfAvailableOnInitialScreen();
  setCorridaMinhaAtual(std::make_shared<DadosCorrida>());
  OneTimeStartFinishLevelEventManager::instance().startedLevel(level, world);
  showWaitingText(host_, "Touch to start");
}

// For a pack's track: level and world stay set, so best times are looked up by them, and passing
// false keeps it from being treated as a user level.
void RaceSession::carregaFase(int level, int world, std::shared_ptr<LevelData> data) {
  RaceState& s = race_;
  s.level = level;
  s.world = world;
  reportLevelAnalytics(s, services_.progress.records(), level, world, bikeTypeFromStoreState());
  carregaFaseCustom(std::move(data), false);
}

// Level 0 in world 0 marks a track without a place in the built-in worlds; retries and ghost
// lookups test for it.
void RaceSession::carregaFaseCustom(std::shared_ptr<LevelData> data) {
  race_.level = 0;
  race_.world = 0;
  carregaFaseCustom(std::move(data), true);
}

// The flow is stored last because the shared start resets gameFlowProtocol, so setting it earlier
// would lose it.
void RaceSession::carregaFaseWithData(std::shared_ptr<LevelData> data, std::shared_ptr<GameFlowProtocol> flow) {
  race_.level = 0;
  race_.world = 0;
  carregaFaseCustom(std::move(data), false);
  race_.gameFlowProtocol = std::move(flow);
}

void RaceSession::carregaFaseCustom(std::shared_ptr<LevelData> data, bool isRealCustomLevel) {
  RaceState& s = race_;
  s.isMultiplayer = false;
  s.isWatching = false;
  // Set before the level start, which chooses the eggs by it: a user level never gets eggs, also
  // on its first start after a built-in race.
  s.isCustomLevel = isRealCustomLevel;
  const int bike = bikeTypeFromStoreState();
  // The id is read now because data is moved into the level start below and is null afterwards.
  const std::string id = data ? data->levelId() : std::string();
  notifyRankings(s, [&](SinglePlayerRanking& r) { r.startUserCreatedRace(id, bike); });
  carregaFaseMultOuSingleLoadingTexture(true, std::move(data));
  setCorridaMinhaAtual(std::make_shared<DadosCorrida>());
  s.showMyGhost = false;
  if (isRealCustomLevel) {
    showWaitingText(host_, "Racing Custom Level");
    carregaGhostCustomLevel();
    return;
  }
  // A track with a level and world takes its best race from the regular store; one without them is
  // looked up by its level id, like a user level.
  if (s.level != 0 || s.world != 0) {
    showWaitingText(host_, "Touch to start");
    addPreviousBestTimeIfAvailableOnInitialScreen();
  } else {
    carregaGhostCustomLevel();
    showWaitingText(host_, "Touch to start");
  }
}

// Restarts the current race without loading textures. Passing the stored customLevelData repeats a
// pack's or user's track, and null repeats the built-in one. Multiplayer, tournament and watched
// races stop after the reload, while the others also get a new recording, ghost, analytics and
// ranking start.
void RaceSession::recarregaFase() {
  RaceState& s = race_;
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
    notifyRankings(s, [&](SinglePlayerRanking& r) { r.startUserCreatedRace(id, bike); });
  } else {
    reportLevelAnalytics(s, services_.progress.records(), s.level, s.world, bike);
    notifyRankings(s, [&](SinglePlayerRanking& r) { r.startSinglePlayerRace(s.world, s.level, bike); });
  }
}

// The mediator is rebuilt even for multiplayer and level 0, which then leave before the ghost is
// touched. For the rest it must exist before the last line reads the best races from it.
void RaceSession::addPreviousBestTimeIfAvailableOnInitialScreen() {
  RaceState& s = race_;
  auto accessor = std::make_shared<RegularBestRaceInformationManagerAccessor>(s.world, s.level,
                                                                             services_.progress.bestRaces());
  s.bestRaceMediator = std::make_shared<BestRaceMediator>(accessor, s.allBikesRanking, s.sameBikeRanking,
                                                          bikeTypeFromStoreState());
  if (s.isMultiplayer || s.level == 0) return;
  const Records* records = services_.progress.records();
  const float best = records ? records->melhorTempoFase(s.level, s.world) : 0;
  s.showMyGhost = false;
  configureSinglePlayerGhost(best, s.bestRaceMediator->overallBest(), s.bestRaceMediator->currentBest());
}

// Uses a mediator that lives only for this call, so race_.bestRaceMediator is not changed. Without
// custom data there is no id to look up and the ghost stays as it was.
void RaceSession::carregaGhostCustomLevel() {
  RaceState& s = race_;
  if (!s.customLevelData) return;
  auto accessor = std::make_shared<CustomBestRaceInformationManagerAccessor>(
      CustomLevelKey{s.customLevelData->levelId()}, services_.progress.bestRaces());
  BestRaceMediator mediator(accessor, s.allBikesRanking, s.sameBikeRanking, bikeTypeFromStoreState());
  configureSinglePlayerGhost(mediator.overallBestTime(), mediator.overallBest(), mediator.currentBest());
}

// The overall best becomes the player's ghost, and the current bike's best becomes the sole
// opponent. Passing no current best empties the opponent list, so none remain from an earlier
// race.
void RaceSession::configureSinglePlayerGhost(float bestTime, std::shared_ptr<DadosCorrida> overallBest,
                                           std::shared_ptr<DadosCorrida> currentBest) {
  RaceState& s = race_;
  setCorridaMinhaBest(overallBest);
  float b = bestTime;
  // The recording's own time wins over the passed one, so text and ghost agree: a stored 35.2 with
  // a recording of 34.8 shows 34.8. Without a recording, or with a time outside 0.1 to 120,
  // neither text nor bestTime is changed.
  if (overallBest && overallBest->tempo() > 0) b = overallBest->tempo();
  if (overallBest && static_cast<double>(b) > 0.1 && b < 120.0f) {
    if (RaceScreen* screen = host_.raceScreen()) {
      char text[64];
      std::snprintf(text, sizeof text, expandTimePrecision("Best time: %.1fs").c_str(), static_cast<double>(b));
      screen->setSecondStartText(text);
    }
    s.bestTime = b;
    s.showMyGhost = host_.showBestTimeGhost();
    s.myGhostBikeType = overallBest->bikeType();
  }
  std::vector<std::shared_ptr<Corrida>> opponents;
  if (currentBest) opponents.push_back(std::make_shared<Corrida>(Jogador{}, currentBest));
  setCorridasAdversarios(std::move(opponents));
}

}  // namespace velkor
