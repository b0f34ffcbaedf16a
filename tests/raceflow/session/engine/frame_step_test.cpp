/*
 * Runs the race physics a frame at a time on small hand-built tracks and checks what it leaves in
 * the race record. A typical test lays planks, places a bike, sets the game state and calls frame,
 * which moves the manual clock and then runs the physics. Others call the contact, spring or
 * sub-step functions directly. The session and the GameLogic façade work on one shared RaceState,
 * so planks, bike and state have to be in place before the frame that is to see them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "race/BikeContacts.hpp"
#include "raceflow/session/CurrentBikeHandling.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "progress/BikeInfo.hpp"
#include "raceflow/session/engine/RaceTestSupport.hpp"

namespace velkor {
namespace {

// GoogleTest builds this fixture anew for each test, so planks, clock and bikes in use do not pass
// from one test to the next. Loops inside a test have to renew the record themselves with
// freshRace.
class FrameStepTest : public ::testing::Test, public testing::RaceFixture {
 protected:
  // Call it once per race: plank appends, so a second call would lay another floor over the first.
  // The finish at 40 lies far ahead of the bike at 0, so short runs do not end the race.
  void standOnFloor() {
    plank(-5, 0, 50, 0);
    RaceState& s = GameLogic::race();
    s.moto = iniciaMoto(false, 0, 0);
    s.finishX = 40;
    s.finishY = 0;
    s.groundContact = 1;
  }
  // The clock moves before the physics runs, so the times a frame records can be compared with
  // clock->now() afterwards.
  void frame(double seconds) {
    clock->advance(seconds);
    GameLogic::runPhysics(seconds);
  }
  static bool finite(const Moto& m) {
    for (const BikeBody& c : m.bodies) {
      // One NaN or infinity among the terms makes the whole sum non-finite, so a single check
      // covers all five.
      if (!std::isfinite(c.x + c.y + c.vx + c.vy + c.angularVelocity)) return false;
    }
    return true;
  }
};

// The three counts fit the whole part of the time divided by 0.003, plus one: 0.05 / 0.003 is
// 16.7, which gives 17, and 1/60 gives 5.6 and so 6.
TEST_F(FrameStepTest, SubStepCounts) {
  EXPECT_EQ(GameLogic::physicsSubSteps(0.003f), 2);
  EXPECT_EQ(GameLogic::physicsSubSteps(0.05f), 17);
  EXPECT_EQ(GameLogic::physicsSubSteps(1.0f / 60), 6);
}

TEST_F(FrameStepTest, FrameTimeIsClampedAndFirstFrameIsOneSixtieth) {
  standOnFloor();
  RaceState& s = GameLogic::race();
  s.gameState = kGameStatePlaying;
  // Called directly, because frame would also move the clock; even with no time passed the first
  // frame adds 1/60.
  GameLogic::runPhysics(0);
  EXPECT_FLOAT_EQ(s.raceTime, 1.0f / 60);
  frame(0.2);  // a long stall counts as 0.05
  EXPECT_FLOAT_EQ(s.raceTime, 1.0f / 60 + 0.05f);
  clock->advance(-1);  // a clock going backwards counts as 1/60
  GameLogic::runPhysics(0);
  EXPECT_FLOAT_EQ(s.raceTime, 2.0f / 60 + 0.05f);
  // The timestamp follows the clock backwards too, so the next frame is measured from the new
  // time.
  EXPECT_EQ(s.lastFrameTimestamp, clock->now());
}

TEST_F(FrameStepTest, PausedBikeStaysButTimestampRefreshes) {
  standOnFloor();
  RaceState& s = GameLogic::race();
  s.gameState = kGameStatePaused;
  const Moto before = s.moto;
  // These two frames let 3.5 seconds pass in the pause. Were the timestamp left behind, the first
  // frame after it would count as the 0.05 limit and not as 0.01.
  frame(0.5);
  frame(3.0);
  EXPECT_EQ(s.moto.chassis().y, before.chassis().y);
  EXPECT_EQ(s.raceTime, 0);
  EXPECT_EQ(s.lastFrameTimestamp, clock->now());
  s.gameState = kGameStatePlaying;
  frame(0.01);
  EXPECT_FLOAT_EQ(s.raceTime, 0.01f);  // resuming gives no long step
}

TEST_F(FrameStepTest, ContactStartsStrictlyInsideTheWheelRadius) {
  plank(-1, 0, 1, 0);
  // The wheel falls at speed 1 with its centre 0.1 above the plank, which is exactly its radius;
  // 0.0999 is the first value tried that overlaps.
  BikeBody wheel{0, 0.1f, 0, -1, 1, 0, 0};
  EXPECT_FALSE(session.handleColisionTabuaRoda(GameLogic::race().tabuas[0], wheel, 0.001f, false, false, false));
  wheel.y = 0.0999f;
  EXPECT_TRUE(session.handleColisionTabuaRoda(GameLogic::race().tabuas[0], wheel, 0.001f, false, false, false));
  EXPECT_GT(wheel.vy, -1);  // pushed out of the plank
}

TEST_F(FrameStepTest, DegenerateContactsNeverGiveNaN) {
  Tabua point;
  // A plank of no length has no direction, and dividing by its length would give NaN, so it must
  // report no contact.
  point.x1 = point.x2 = 1;
  point.y1 = point.y2 = 1;
  BikeBody wheel{1, 1, 0.5f, -1, 1, 0, 0};
  EXPECT_FALSE(session.handleColisionTabuaRoda(point, wheel, 0.001f, true, true, true));
  plank(-1, 0, 1, 0);
  BikeBody onLine{0, 0, 0.5f, -1, 1, 0, 0};  // exactly on the plank's line
  EXPECT_TRUE(session.handleColisionTabuaRoda(GameLogic::race().tabuas[0], onLine, 0.001f, true, false, false));
  EXPECT_TRUE(std::isfinite(onLine.vx + onLine.vy + onLine.angularVelocity));
  BikeBody a{0, 0, 0, 0, 1, 0, 0};
  // Two bodies in the same place leave the spring between them without a direction, the same
  // division by zero in another form.
  BikeBody b = a;
  interageMolaAmortecedor(a, b, 0.37f, 0.001f);
  EXPECT_TRUE(std::isfinite(a.vx + b.vx));
}

TEST_F(FrameStepTest, ThrottleHalfOfTheViewOnly) {
  standOnFloor();
  RaceState& s = GameLogic::race();
  s.gameState = kGameStatePlaying;
  s.touching = true;
  s.touchScreenX = 284;  // exactly half of 568: neither throttle nor brake
  for (int i = 0; i < 30; ++i) frame(1.0 / 60);
  EXPECT_NEAR(s.moto.chassis().vx, 0, 1e-3);
  EXPECT_FALSE(s.brakeUsed);
  // 400 lies in the right half of the 568 wide view, which is the throttle; half a second of it
  // must bring the speed above 1.
  s.touchScreenX = 400;
  for (int i = 0; i < 30; ++i) frame(1.0 / 60);
  EXPECT_GT(s.moto.chassis().vx, 1);
  EXPECT_TRUE(finite(s.moto));
}

TEST_F(FrameStepTest, ReverseBikeDrivesBackwardsAndNeverBrakes) {
  host.shopState.setInUse(19, true);
  standOnFloor();
  RaceState& s = GameLogic::race();
  s.gameState = kGameStatePlaying;
  s.touching = true;
  s.touchScreenX = 10;
  for (int i = 0; i < 60; ++i) frame(1.0 / 60);
  EXPECT_LT(s.moto.chassis().vx, -0.5f);
  // The left half still sets brakeUsed on this bike, although it gathers speed backwards instead
  // of stopping.
  EXPECT_TRUE(s.brakeUsed);
}

TEST_F(FrameStepTest, BrakeStopsTheBike) {
  standOnFloor();
  RaceState& s = GameLogic::race();
  s.gameState = kGameStatePlaying;
  // All bodies get the same speed, so the bike moves as a whole and its springs are not stretched
  // at the start.
  for (BikeBody& c : s.moto.bodies) c.vx = 3;
  s.touching = true;
  s.touchScreenX = 10;
  for (int i = 0; i < 120; ++i) frame(1.0 / 60);
  EXPECT_NEAR(s.moto.chassis().vx, 0, 0.2);
}

TEST_F(FrameStepTest, AllWheelBikeDrivesFrontOnlyWhileRearIsOff) {
  auto info = std::make_shared<BikeInfo>(40, nullptr, "", std::set<int>{kBikePowerAllWheel}, 1.0f);
  info->setup();
  GameLogic::race().playerBikeInfo = info;
  plank(0, 0, 2, 0);
  RaceState& s = GameLogic::race();
  s.gameState = kGameStatePlaying;
  s.moto = iniciaMoto(false, 1, -0.01f);  // wheels a little inside the radius
  s.moto.rearWheel().y = 5;            // rear wheel in the air
  bool rear = false, front = false;
  // Runs one contact pass without the rest of a frame; the two flags report which wheels touched a
  // plank.
  GameLogic::handleColissionsOnList(0.003f, true, false, &rear, &front);
  EXPECT_FALSE(rear);
  EXPECT_TRUE(front);
  EXPECT_GT(s.moto.frontWheel().vx, 0);

  // A new bike has its rear wheel back on the plank and no speed left from the first pass, so the
  // front wheel's 0 below belongs to this pass alone.
  s.moto = iniciaMoto(false, 1, -0.01f);
  rear = front = false;
  GameLogic::handleColissionsOnList(0.003f, true, false, &rear, &front);
  EXPECT_TRUE(rear && front);
  EXPECT_EQ(s.moto.frontWheel().vx, 0);  // rear on the ground: the front only rolls
  EXPECT_GT(s.moto.rearWheel().vx, 0);
}

TEST_F(FrameStepTest, RiderHittingThePlankCrashesUnlessTheBikeCannotExplode) {
  for (const bool kids : {false, true}) {
    freshRace();
    // freshRace renews the record but not the host, so the bike in use would carry over from the
    // previous round if it were not set here.
    host.shopState.setInUse(2, kids);
    plank(-5, 0, 50, 0);
    plank(0.05f, 0.2f, 0.05f, 0.6f);  // a post through the bike
    RaceState& s = GameLogic::race();
    s.moto = iniciaMoto(false, 0, 0);
    s.finishX = 40;
    s.gameState = kGameStatePlaying;
    frame(1.0 / 60);
    EXPECT_EQ(s.gameState, kids ? kGameStatePlaying : kGameStateFailed) << kids;
    EXPECT_EQ(s.crashed, !kids);
    if (!kids) {
      EXPECT_EQ(s.inicioDaExplosao, clock->now());
    }
  }
}

// Floor, post and bike are those of the crash case above, so isWatching alone keeps the race
// going.
TEST_F(FrameStepTest, WatchedRaceNeverCrashes) {
  plank(-5, 0, 50, 0);
  plank(0.05f, 0.2f, 0.05f, 0.6f);
  RaceState& s = GameLogic::race();
  s.moto = iniciaMoto(false, 0, 0);
  s.finishX = 40;
  s.isWatching = true;
  s.gameState = kGameStatePlaying;
  frame(1.0 / 60);
  EXPECT_EQ(s.gameState, kGameStatePlaying);
}

TEST_F(FrameStepTest, FinishNeedsTheChassisAboveTheFinishPoint) {
  standOnFloor();
  RaceState& s = GameLogic::race();
  s.gameState = kGameStatePlaying;
  // The bike starts at 0, already past this finish in x, so only the height decides.
  s.finishX = -1;
  s.finishY = 1;  // crossed in x, but the chassis (0.42) is below
  frame(1.0 / 60);
  EXPECT_EQ(s.gameState, kGameStatePlaying);
  s.finishY = 0.3f;
  frame(1.0 / 60);
  EXPECT_EQ(s.gameState, kGameStateFinished);
}

TEST_F(FrameStepTest, FallOutLimitDependsOnExplosionProofBikes) {
  for (const bool kids : {false, true}) {
    freshRace();
    host.shopState.setInUse(2, kids);
    plank(-5, 0, 50, 0);
    RaceState& s = GameLogic::race();
    s.moto = iniciaMoto(false, 100, -0.52f);  // beyond the track, chassis just below its lowest point
    // The finish must lie beyond the bike at 100, or the bike would already be past it in x.
    s.finishX = 400;
    s.gameState = kGameStatePlaying;
    frame(0.001);
    EXPECT_EQ(s.gameState, kids ? kGameStatePlaying : kGameStateFailed) << kids;
    EXPECT_EQ(s.crashed, !kids);
    EXPECT_EQ(s.inicioDaExplosao, 0);  // a fall starts no explosion
  }
}

TEST_F(FrameStepTest, LeanControlNeverPushesTheNoseDownOnTheGround) {
  standOnFloor();
  RaceState& s = GameLogic::race();
  s.gameState = kGameStatePlaying;
  const float forwardTilt[3] = {0, -0.5f, 0};
  // A negative second component tilts forward, a positive one back. standOnFloor has set
  // groundContact, so the first frame already starts with the bike marked as grounded.
  GameLogic::setAccel(forwardTilt);
  frame(1.0 / 60);
  const float noBrake = s.moto.frontWheel().vy;
  EXPECT_GT(noBrake, -0.2f);  // nose not pushed into the floor
  const float back[3] = {0, 0.5f, 0};
  GameLogic::setAccel(back);
  for (int i = 0; i < 10; ++i) frame(1.0 / 60);
  EXPECT_GT(s.moto.frontWheel().y, s.moto.rearWheel().y);  // tilting back lifts the nose
}

TEST_F(FrameStepTest, ANewLevelWithTheSameEndsIsNoticedAtItsStart) {
  RaceState& s = GameLogic::race();
  // Both levels have the same number of planks and the same first and last plank; only the height
  // of the middle one, from 0 to 5, differs.
  auto raceLevel = [&](float middleY) {
    s.tabuas[0] = {};
    s.tabuas[0].x1 = -5;
    s.tabuas[1] = {};
    s.tabuas[1].x1 = 0;
    s.tabuas[1].y1 = middleY;
    s.tabuas[1].x2 = 5;
    s.tabuas[1].y2 = middleY;
    s.tabuas[2] = {};
    s.tabuas[2].x1 = 5;
    s.tabuas[2].x2 = 50;
    s.numTabuas = 3;
    // Extents written by hand, as a level start may do without rebuilding the grids.
    for (int i = 0; i < 3; ++i) {
      s.tabuaMinX[i] = std::min(s.tabuas[i].x1, s.tabuas[i].x2);
      s.tabuaMaxX[i] = std::max(s.tabuas[i].x1, s.tabuas[i].x2);
    }
    // The lowest point has to follow the middle plank: at -2 the chassis rides near -1.6, which
    // would count as a fall if the limit stayed at 0.
    s.levelMinY = std::min(middleY, 0.0f);
    s.finishX = 40;
    s.moto = iniciaMoto(false, 2.5f, middleY - 0.01f);
    s.gameState = kGameStateReady;
    frame(1.0 / 60);
    s.gameState = kGameStatePlaying;
  };
  raceLevel(2);
  for (int i = 0; i < 30; ++i) frame(1.0 / 60);
  // A resting wheel has its centre one radius, 0.1, above the plank: 2.1 here and -1.9 on the
  // second level.
  EXPECT_NEAR(s.moto.rearWheel().y, 2.1f, 0.02f);  // standing on the raised middle plank
  raceLevel(-2);
  for (int i = 0; i < 30; ++i) frame(1.0 / 60);
  EXPECT_NEAR(s.moto.rearWheel().y, -1.9f, 0.02f);  // standing on the lowered one
}

TEST_F(FrameStepTest, AFullAnticlockwiseTurnIsABackFlip) {
  RaceState& s = GameLogic::race();
  s.gameState = kGameStateFailed;
  s.levelMinY = -100;
  s.finishX = 100;
  s.moto = iniciaMoto(false, 0, 0);
  // Thirteen steps of 30 degrees make 390: one full turn is counted and taken off, and 30 degrees,
  // pi / 6, remain. Both wheels are placed again before each frame, so drift from the physics does
  // not build up.
  for (int k = 1; k <= 13; ++k) {
    const double a = k * std::numbers::pi / 6;
    s.moto.rearWheel() = {0, 0, 0, 0, 1, 0, 0};
    s.moto.frontWheel() = {static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a)), 0, 0, 1, 0, 0};
    frame(1.0 / 60);
  }
  EXPECT_EQ(s.backFlips, 1);
  EXPECT_EQ(s.frontFlips, 0);
  EXPECT_NEAR(s.accumulatedRotation, std::numbers::pi / 6, 1e-5);
}

}  // namespace
}  // namespace velkor
