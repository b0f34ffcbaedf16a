/*
 * Checks the race session without the app around it: bike handling, race states, opponent order,
 * touches, the camera and the plank lookup. The RaceEngineTest cases mostly write fields of
 * GameLogic::race() directly, call into GameLogic and read the same state back, with RaceFixture
 * supplying the session, the host and a clock that can be moved by hand. A screen is lent to the
 * host as a plain pointer and has to be taken back before it goes out of scope. The PlankIndexTest
 * cases need no session; they compare lookups over seeded random planks with a direct search or a
 * fresh answer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "multiplayer/data/GameThreadManager.hpp"
#include "raceflow/session/CurrentBikeHandling.hpp"
#include "raceflow/session/engine/RaceTestSupport.hpp"
#include "race/PlankIndex.hpp"
#include "race/TrackBuilders.hpp"
#include "progress/BikeCatalogue.hpp"
#include "progress/BikeInfo.hpp"
#include "progress/BikeInfoFactory.hpp"
#include "raceflow/session/GameFlowProtocol.hpp"
#include "raceflow/screens/GameViewController.hpp"
#include "rankings/SinglePlayerRanking.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "shop/OfferBikeManager.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

// The leading :: on the first base is needed: inside velkor, plain testing names velkor::testing,
// where RaceFixture lives.
class RaceEngineTest : public ::testing::Test, public testing::RaceFixture {
 protected:
  StandaloneRaceShop& shop() { return host.shopState; }
};

// Each property has its own order of precedence when several bikes are in use. With 11 and 14, the
// tilt sensitivity is 11's 1.5 while power and gravity are 14's; with 14 and 2, 14's gravity of -6
// beats 2's -3, yet 2 still adds the helmet. The numbers scale from the plain bike: type 23 has 44
// * 2.2 = 96.8 power, and 16 * 1.6 = 25.6 acceleration.
TEST_F(RaceEngineTest, ClassicBikeHandlingTable) {
  struct Case {
    std::vector<int> flags;
    float power, accel, brakeV, grav, sens;
    bool helmet, hog, noExplode, reverse;
  } cases[] = {
      {{}, 44, 16, 12, -4, 1, false, false, false, false},
      {{1, 14}, 132, 32, 24, -6, 2, true, true, true, false},  // first row wins the numbers
      {{2}, 44, 16, 12, -3, 1, true, false, true, false},
      {{14}, 154, 40, 24, -6, 2, false, true, true, false},
      {{14, 2}, 154, 40, 24, -6, 2, true, true, true, false},  // kids mode after the ultra bike
      {{22}, 132, 32, 24, -5.8f, 1, false, false, false, false},
      {{23}, 96.8f, 25.6f, 19.2f, -5, 1, false, false, false, false},
      {{28}, 70.4f, 20.8f, 15.6f, -4.5f, 1, false, false, false, false},
      {{33}, 61.6f, 19.2f, 14.4f, -4.3f, 1, false, false, false, false},
      {{24}, 52.8f, 17.6f, 13.2f, -4.2f, 1, false, false, false, false},
      {{11, 14}, 154, 40, 24, -6, 1.5f, false, true, true, false},
      {{73}, 44, 16, 12, -4, 1.5f, false, false, false, false},
      {{15}, 44, 16, 12, -4, 1, true, false, true, false},
      {{3}, 44, 16, 12, -4, 1, false, false, true, false},
      {{12}, 44, 16, 12, -4, 1, false, true, false, false},
      {{16}, 44, 16, 12, -4, 1, false, true, false, false},
      {{19}, 44, 16, 12, -4, 1, false, false, false, true},
  };
  for (const Case& c : cases) {
    // Bikes set in use add up, so each row starts from a new shop.
    shop() = StandaloneRaceShop();
    for (int f : c.flags) shop().setInUse(f, true);
    SCOPED_TRACE(::testing::PrintToString(c.flags));
    EXPECT_EQ(power(session.race(), host.shopState.bikes), c.power);
    EXPECT_EQ(acceleration(session.race(), host.shopState.bikes), c.accel);
    EXPECT_EQ(brake(session.race(), host.shopState.bikes), c.brakeV);
    EXPECT_EQ(gravity(session.race(), host.shopState.bikes), c.grav);
    EXPECT_EQ(tiltSensitivity(session.race(), host.shopState.bikes), c.sens);
    EXPECT_EQ(hasUnbreakableHelmet(session.race(), host.shopState.bikes), c.helmet);
    EXPECT_EQ(isHogStyleBike(session.race(), host.shopState.bikes), c.hog);
    EXPECT_EQ(doesNotExplode(session.race(), host.shopState.bikes), c.noExplode);
    EXPECT_EQ(isReverseBike(session.race(), host.shopState.bikes), c.reverse);
    EXPECT_FALSE(isAllWheelBike(session.race(), host.shopState.bikes));
  }
}

// Type 14 stays in use in the shop, which by itself would give a hog-style bike with 154 power.
// Those answers must disappear once playerBikeInfo is set. The expected figures are read from the
// same BikeInfo, so the test holds if its numbers are retuned.
TEST_F(RaceEngineTest, BikeInfoAnswersOverTheShop) {
  shop().setInUse(14, true);
  auto ghost = std::make_shared<BikeInfo>(40, nullptr, "", std::set<int>{kBikePowerGhost}, 1.0f);
  ghost->setup();
  GameLogic::race().playerBikeInfo = ghost;
  EXPECT_TRUE(doesNotExplode(session.race(), host.shopState.bikes));
  EXPECT_FALSE(hasUnbreakableHelmet(session.race(), host.shopState.bikes));
  EXPECT_FALSE(isHogStyleBike(session.race(), host.shopState.bikes));
  EXPECT_EQ(power(session.race(), host.shopState.bikes), static_cast<float>(bikeInfo_power(ghost.get())));
  EXPECT_EQ(gravity(session.race(), host.shopState.bikes), static_cast<float>(bikeInfo_gravity(ghost.get())));
}

TEST_F(RaceEngineTest, PauseUnpauseAndTermina) {
  struct Counter : SinglePlayerRanking {
    int started = 0, interrupted = 0;
    void raceStarted() override { ++started; }
    void raceInterrupted() override { ++interrupted; }
  };
  auto all = std::make_shared<Counter>();
  auto same = std::make_shared<Counter>();
  RaceState& s = GameLogic::race();
  s.allBikesRanking = all;
  s.sameBikeRanking = same;
  s.gameState = kGameStatePlaying;
  // The return value tells whether this call paused the race, so the second call gives false even
  // though it notifies both rankings again.
  EXPECT_TRUE(GameLogic::pause());
  EXPECT_EQ(s.gameState, kGameStatePaused);
  EXPECT_FALSE(GameThreadManager::sharedGameThreadManager().isInGame());
  EXPECT_FALSE(GameLogic::pause());  // already paused: still tells the rankings
  EXPECT_EQ(all->interrupted, 2);
  EXPECT_EQ(same->interrupted, 2);
  // Unpausing goes to ready, not straight to playing: the race waits for a touch.
  GameLogic::unpause();
  EXPECT_EQ(s.gameState, kGameStateReady);
  EXPECT_TRUE(GameThreadManager::sharedGameThreadManager().isInGame());
  s.gameState = kGameStateFinished;
  GameLogic::unpause();  // not paused: state kept, rankings told anyway
  EXPECT_EQ(s.gameState, kGameStateFinished);
  EXPECT_EQ(all->started, 2);
  GameLogic::termina();
  EXPECT_EQ(s.gameState, kGameStateEnded);
  GameLogic::termina();
  EXPECT_EQ(s.gameState, kGameStateEnded);
}

TEST_F(RaceEngineTest, LevelDescriptionByMode) {
  struct FlowLog : GameFlowProtocol {
    int getLevelNumber() override { return 4; }
    int getStarsByFinishedWithTime(float) override { return 0; }
    float getTimeForOneStar() override { return 0; }
    float getTimeForTwoStars() override { return 0; }
    float getTimeForThreeStars() override { return 0; }
    void retry() override {}
    void menu() override {}
    void next() override {}
  };
  RaceState& s = GameLogic::race();
  s.world = 2;
  s.level = 3;
  EXPECT_EQ(GameLogic::getCurrentLevelDescription(), BikeCatalogue::getWorldName(2) + " - Lv. 3");
  // The fields set so far stay set, so each step also checks precedence: a custom level hides
  // world and level, and a flow protocol hides both, using its own level number 4 instead of the 3
  // in the state.
  s.isCustomLevel = true;
  EXPECT_EQ(GameLogic::getCurrentLevelDescription(), "Custom Level");
  s.gameFlowProtocol = std::make_shared<FlowLog>();
  EXPECT_EQ(GameLogic::getCurrentLevelDescription(), "Daily World - Lv. 4");
  EXPECT_EQ(GameLogic::getCustomLevelId(), "");
}

// Ten frames per second of race, cut to a whole number, plus 3, and at most 1200. 10.05 s gives
// 100 + 3 = 103, and 119.8 s gives 1198 + 3 = 1201, held at 1200. A negative time counts by its
// size, so -1 gives 10 + 3 = 13.
TEST_F(RaceEngineTest, FrameVectorSize) {
  EXPECT_EQ(GameLogic::frameVectorSize(0), 3);
  EXPECT_EQ(GameLogic::frameVectorSize(-1), 13);
  EXPECT_EQ(GameLogic::frameVectorSize(119.8f), 1200);
  EXPECT_EQ(GameLogic::frameVectorSize(500), 1200);
  EXPECT_EQ(GameLogic::frameVectorSize(10.05f), 103);
}

// The list goes in out of order, with the race lacking data first, so that one has to travel the
// whole way to the end. The start point lies 0.5 past the left end of the plank, here at 2 + 0.5 =
// 2.5.
TEST_F(RaceEngineTest, OpponentsSortByTimeWithCrashesAndMissingRacesLast) {
  plank(2, 1, 10, 1);
  auto opponentRace = [](float time, int bike) {
    return std::make_shared<Corrida>(Jogador{}, std::make_shared<DadosCorrida>(nullptr, 0, time, bike));
  };
  auto noData = std::make_shared<Corrida>(Jogador{"none", ""});
  GameLogic::setCorridasAdversarios(
      {noData, opponentRace(-5, 0), opponentRace(100, 14), opponentRace(0, 0), opponentRace(30, 0)});
  GameLogic::sortCorridasAdversariosByTempo();
  const RaceState& s = GameLogic::race();
  ASSERT_EQ(s.corridasAdversarios.size(), 5u);
  EXPECT_EQ(s.corridasAdversarios[0]->dadosCorrida()->tempo(), 30);
  EXPECT_EQ(s.corridasAdversarios[1]->dadosCorrida()->tempo(), 100);
  EXPECT_EQ(s.corridasAdversarios[2]->dadosCorrida()->tempo(), -5);  // a crash after 5 s sorts as 117
  EXPECT_EQ(s.corridasAdversarios[3]->dadosCorrida()->tempo(), 0);   // no time sorts as 122
  EXPECT_FALSE(s.corridasAdversarios[4]->temDadosCorrida());
  // motosAdversarios runs parallel to the sorted races: the type 14 bike is at index 1 beside its
  // 100 s race, and a race without data keeps an empty slot so the indexes still match.
  ASSERT_EQ(s.motosAdversarios.size(), 5u);
  EXPECT_FALSE(s.motosAdversarios[4].has_value());
  // The hog-style bike of type 14 stands with its rear wheel 0.285 behind the start.
  EXPECT_FLOAT_EQ(s.motosAdversarios[1]->rearWheel().x, 2.5f - 0.285f);
  EXPECT_FLOAT_EQ(s.motosAdversarios[0]->rearWheel().x, 2.5f - 0.2f);
  EXPECT_FLOAT_EQ(s.motosAdversarios[0]->chassis().y, 1.42f);
}

TEST_F(RaceEngineTest, OutOfRangeBikeTypesStandAsTheNormalBike) {
  plank(0, 0, 10, 0);
  GameLogic::race().bikeInfoFactory = std::make_shared<BikeInfoFactory>();
  auto opponentRace = [](int bike) {
    return std::make_shared<Corrida>(Jogador{}, std::make_shared<DadosCorrida>(nullptr, 0, 10.0f, bike));
  };
  // The first three types are out of range, below and above, and get the normal rear wheel offset
  // of 0.2. Type 16 is valid and hog-style, which shows that the factory route still tells bikes
  // apart.
  GameLogic::setCorridasAdversarios({opponentRace(-1), opponentRace(74), opponentRace(1000), opponentRace(16)});
  const RaceState& s = GameLogic::race();
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(s.motosAdversarios[i]->rearWheel().x, 0.5f - 0.2f) << i;
  EXPECT_FLOAT_EQ(s.motosAdversarios[3]->rearWheel().x, 0.5f - 0.285f);
  shop().setInUse(-1, true);  // the shop ignores types it does not have
  shop().setInUse(500, true);
  EXPECT_FALSE(shop().isInUse(-1));
  EXPECT_FALSE(shop().isInUse(500));
}

// Readings on y are held to the range -0.5 to 0.5; x is stored as it came, 0.9 included.
TEST_F(RaceEngineTest, TiltIsClampedAndOnlyYCounts) {
  const float strongTilt[3] = {0.9f, 0.8f, -3};
  GameLogic::setAccel(strongTilt);
  EXPECT_EQ(GameLogic::race().accel[1], 0.5f);
  EXPECT_EQ(GameLogic::race().accel[0], 0.9f);
  const float weakTilt[3] = {0, -0.7f, 0};
  GameLogic::setAccel(weakTilt);
  EXPECT_EQ(GameLogic::race().accel[1], -0.5f);
}

TEST_F(RaceEngineTest, FirstTouchStartsTheRaceAndShowsTheRetryButton) {
  GameViewController screen;
  // screen is a local, so host.screen must be cleared again before the test returns.
  host.screen = &screen;
  RaceState& s = GameLogic::race();
  s.gameState = kGameStateReady;
  s.zoomToWholeLevel = true;
  GameLogic::touchesBeganAt(10, 20);
  EXPECT_EQ(s.gameState, kGameStatePlaying);
  EXPECT_FALSE(s.zoomToWholeLevel);
  EXPECT_TRUE(screen.waitingText.hidden);
  EXPECT_TRUE(screen.btnInGameShop.hidden);
  EXPECT_FALSE(screen.viewBtnRetry.hidden);
  EXPECT_FALSE(screen.zoomOffEnabled());
  EXPECT_EQ(s.touchScreenX, 10);
  GameLogic::touchesEnded();
  EXPECT_FALSE(s.touching);
  // A crashed attempt starts straight into the failed state.
  s.gameState = kGameStateReady;
  s.crashed = true;
  // A moving finger can start an attempt too, not only a new touch.
  GameLogic::touchesMovedAt(300, 20);
  EXPECT_EQ(s.gameState, kGameStateFailed);
  host.screen = nullptr;
}

TEST_F(RaceEngineTest, MultiplayerIgnoresTouchesForHalfASecond) {
  RaceState& s = GameLogic::race();
  s.isMultiplayer = true;
  s.gameState = kGameStateReady;
  s.levelStartTimestamp = clock->now();
  // The limit itself is still ignored: at 0.5 s the race stays ready and at 0.51 s it starts. The
  // finger is recorded as down in both cases, so an ignored touch still sets touching.
  clock->advance(0.5);
  GameLogic::touchesBeganAt(400, 100);
  EXPECT_EQ(s.gameState, kGameStateReady);
  EXPECT_TRUE(s.touching);
  clock->advance(0.01);
  GameLogic::touchesBeganAt(400, 100);
  EXPECT_EQ(s.gameState, kGameStatePlaying);
}

// The hook works on changes between gameState and lastSeenGameState, so every state set here needs
// a runPhysics call before the next one or it would go unseen. A step of 0 s is enough for that.
// Going to ready brings the offer, going to playing removes it, and a multiplayer race gets none.
TEST_F(RaceEngineTest, StateChangeHookOffersAndRemovesTheBike) {
  test::TempDir dir;
  platform::UserDefaults defaults(dir.path() / "defaults.plist");
  // An offer that is due from the first failure.
  OfferBikeManager offers(defaults, false, {}, {0, 0, 0, 0});
  GameLogic::race().level = 1;
  GameLogic::race().world = 1;
  offers.failedLevel(1, 1);
  GameViewController::Collaborators c;
  // An empty context lets the screen load without any OpenGL behind it.
  c.makeContext = [] { return std::shared_ptr<platform::EAGLContext>(); };
  c.offerBikes = &offers;
  GameViewController screen(c);
  screen.loadViewIfNeeded();
  host.screen = &screen;
  RaceState& s = GameLogic::race();
  s.gameState = kGameStatePlaying;
  s.lastSeenGameState = kGameStateFailed;
  GameLogic::runPhysics(0);
  s.gameState = kGameStateReady;
  GameLogic::runPhysics(0);
  EXPECT_TRUE(screen.bikeOfferShown());
  s.gameState = kGameStatePlaying;
  GameLogic::runPhysics(0);
  EXPECT_FALSE(screen.bikeOfferShown());
  s.isMultiplayer = true;
  s.gameState = kGameStateReady;
  GameLogic::runPhysics(0);
  EXPECT_FALSE(screen.bikeOfferShown());
  host.screen = nullptr;
}

// Eases the camera long enough to settle on its target.
void settle(int frames, float dt) {
  // Each step covers only part of the remaining distance, so a target is reached over many frames;
  // 600 frames at 1/60 s are 10 s of easing.
  for (int i = 0; i < frames; ++i) GameLogic::stepCamera(dt);
}

TEST_F(RaceEngineTest, CameraZoomTargetsWidenWithSpeed) {
  RaceState& s = GameLogic::race();
  s.gameState = kGameStatePlaying;
  // A level bottom this low keeps the camera's floor limit out of the way.
  s.levelMinY = -100;
  s.moto = iniciaMoto(false, 0, 0);
  settle(600, 1.0f / 60);
  EXPECT_NEAR(s.zoom, 1.5f, 1e-4);
  // The camera aims at the mean x of the three bodies, the wheels being at -0.2 and 0.17, plus a
  // look-ahead of 1.17 times the zoom, here 1.17 * 1.5 = 1.755.
  EXPECT_NEAR(s.posicaoCamera.x, s.moto.chassis().x / 3 + (-0.2f + 0.17f) / 3 + 1.17f * 1.5f, 1e-3);  // 4-inch look-ahead
  for (BikeBody& c : s.moto.bodies) c.vx = 6;
  settle(600, 1.0f / 60);
  EXPECT_NEAR(s.zoom, 2.0f, 1e-4);
  Utils::setScreenSize(1024, 768);
  settle(600, 1.0f / 60);
  EXPECT_NEAR(s.zoom, 2.3f, 1e-4);
}

TEST_F(RaceEngineTest, CameraFloorAndWholeLevelView) {
  RaceState& s = GameLogic::race();
  s.gameState = kGameStatePaused;  // slower rates, same targets
  s.levelMinY = 0;
  s.moto = iniciaMoto(false, 0, -5);  // falling far below the track
  settle(2000, 1.0f / 60);
  // The zoom is half the height of the view, so the camera's y minus the zoom is its lower edge.
  EXPECT_NEAR(s.posicaoCamera.y - s.zoom, -0.2f, 1e-3);  // bottom of the view 0.2 below the track
  s.zoomToWholeLevel = true;
  s.levelMinX = 0;
  s.levelMaxX = 20;
  s.levelMinY = 0;
  s.levelMaxY = 3;
  s.viewWidth = 480;
  s.viewHeight = 320;
  settle(3000, 1.0f / 60);
  // The width decides here. The view is 320 / 480 = 2/3 as high as it is wide, so the zoom is 20 *
  // 2 / 3 / 1.94, about 6.87. That shows about 20.6 across, slightly more than the 20 of the
  // level, and the camera stands in the middle at 10.
  EXPECT_NEAR(s.zoom, 20.0f * 2 / 3 / 1.94f, 1e-3);
  EXPECT_NEAR(s.posicaoCamera.x, 10, 1e-3);
}

// Candidates may include planks that turn out too far away; what must not happen is a near one
// missing. The order matters because list order is what a walk over all planks would give, and no
// index may repeat even when several points reach the same plank.
TEST(PlankIndexTest, CandidatesCoverEveryPlankNearAPointInListOrder) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> pos(-10, 60);
  std::uniform_real_distribution<float> alt(-5, 5);
  std::uniform_real_distribution<float> len(-3, 3);
  std::vector<Tabua> tabuas(400);
  for (Tabua& t : tabuas) {
    t.x1 = pos(rng);
    // The length can be negative, so a plank may run right to left; the band check below therefore
    // needs min and max.
    t.y1 = alt(rng);
    t.x2 = t.x1 + len(rng);
    t.y2 = t.y1 + len(rng);
  }
  PlankIndex grid(0.1f, 0.1f, 0.5f);
  PlankIndex band(0.38f, INFINITY, 1.0f);
  grid.build(tabuas.data(), 400);
  band.build(tabuas.data(), 400);
  std::vector<std::int32_t> out, outX;
  for (int k = 0; k < 3000; ++k) {
    const float xs[3] = {pos(rng), pos(rng), pos(rng)};
    const float ys[3] = {alt(rng), alt(rng), alt(rng)};
    out.clear();
    outX.clear();
    grid.candidates(xs, ys, 3, out);
    // Only the first point is asked about and y is left out, so the band check further down uses
    // xs[0] alone.
    band.candidates(xs, nullptr, 1, outX);
    EXPECT_TRUE(std::is_sorted(out.begin(), out.end()));
    EXPECT_EQ(std::adjacent_find(out.begin(), out.end()), out.end());
    for (int i = 0; i < 400; ++i) {
      const Tabua& t = tabuas[static_cast<std::size_t>(i)];
      bool near = false;
      for (int p = 0; p < 3; ++p) {
        const Ponto c = projecaoPontoTabua(t, xs[p], ys[p]);
        near |= std::hypot(c.x - xs[p], c.y - ys[p]) < 0.1;
      }
      if (near) {
        EXPECT_TRUE(std::binary_search(out.begin(), out.end(), i)) << i;
      }
      const bool inBand = static_cast<double>(xs[0]) > std::min(t.x1, t.x2) - 0.38 &&
                           static_cast<double>(xs[0]) < std::max(t.x1, t.x2) + 0.38;
      if (inBand) {
        EXPECT_TRUE(std::binary_search(outX.begin(), outX.end(), i)) << i;
      }
    }
  }
  EXPECT_TRUE(grid.isCurrent(tabuas.data(), 400));
  tabuas[399].x1 += 100;  // a different level: noticed by its last record
  EXPECT_FALSE(grid.isCurrent(tabuas.data(), 400));
}

// A remembered answer must be the fresh answer: points walking across cell edges, leaving the
// grid, turning NaN, and a rebuilt grid with other planks.
TEST(PlankIndexTest, RememberedCandidatesMatchFreshOnesAlongAWalk) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> pos(-12, 62), alt(-6, 6), len(-3, 3), jitter(-0.04f, 0.04f);
  auto planks = [&] {
    std::vector<Tabua> tabuas(300);
    for (Tabua& t : tabuas) {
      t.x1 = pos(rng);
      t.y1 = alt(rng);
      t.x2 = t.x1 + len(rng);
      t.y2 = t.y1 + len(rng);
    }
    return tabuas;
  };
  std::vector<Tabua> tabuas = planks();
  PlankIndex grid(0.1f, 0.1f, 0.5f);
  PlankIndex band(0.38f, INFINITY, 1.0f);
  grid.build(tabuas.data(), 300);
  band.build(tabuas.data(), 300);
  // A Query carries the last answer from one call to the next, so each index has its own.
  PlankIndex::Query cg, cf;
  std::vector<std::int32_t> buffer;
  float xs[3] = {-12.5f, -12.0f, -11.7f}, ys[3] = {0, 0.3f, 0.5f};
  for (int k = 0; k < 20000; ++k) {
    for (int p = 0; p < 3; ++p) {
      // Steps average about 0.04 and never go left, so the points cross every cell edge on their
      // way and leave the planks at the right end after some 2000 steps. The random jumps below
      // bring them back in.
      xs[p] += std::fabs(jitter(rng)) * 2;
      ys[p] += jitter(rng);
    }
    // 997 and 991 coincide only at k = 0 within this loop, where the jump replaces the NaN, so
    // other NaN steps do reach the lookup.
    if (k % 997 == 0) xs[k % 3] = NAN;
    if (k % 991 == 0) xs[k % 3] = pos(rng);
    // The queries are kept on purpose: an answer remembered from the old planks must not survive
    // the rebuild.
    if (k == 10000) {
      tabuas = planks();
      grid.build(tabuas.data(), 300);
      band.build(tabuas.data(), 300);
    }
    const auto remembered = grid.near(xs, ys, 3, cg);
    // Copied out before the next lookup, so the comparison does not depend on how long the
    // returned range stays valid.
    const std::vector<std::int32_t> a(remembered.begin(), remembered.end());
    const auto fresh = grid.near(xs, ys, 3, buffer);
    ASSERT_EQ(a, std::vector<std::int32_t>(fresh.begin(), fresh.end())) << "step " << k;
    const auto rememberedX = band.near(xs, nullptr, 1, cf);
    const std::vector<std::int32_t> b(rememberedX.begin(), rememberedX.end());
    const auto freshX = band.near(xs, nullptr, 1, buffer);
    ASSERT_EQ(b, std::vector<std::int32_t>(freshX.begin(), freshX.end())) << "step " << k;
    // A NaN would stay NaN however much is added to it, so the point is put back among the planks
    // after its one lookup.
    for (float& x : xs) {
      if (!std::isfinite(x)) x = pos(rng);
    }
  }
}

}  // namespace
}  // namespace velkor
