/*
 * Checks the life of a ghost: bike poses are recorded by tenth of a second, turned into JSON and
 * back, and played again by interpolating between two frames. Recording writes into the storage of
 * a DadosCorrida held by the race state, and the frame count is set from the race time afterwards.
 * Playback takes that count and the time to choose a pair of frames and moves a Moto there. The
 * tests use straight-line motion, so an expected position can be read directly from the time or
 * the frame index.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/foundation/Json.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "platform/foundation/Clock.hpp"
#include "raceflow/session/StandaloneRaceHost.hpp"
#include "progress/DadosCorrida.hpp"
#include "raceflow/session/GhostRecording.hpp"
#include "raceflow/session/RaceDrawingChoices.hpp"
#include "progress/MotoFantasma.hpp"

namespace velkor {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

platform::Bytes bytes(const std::string& text) { return platform::bytesOf(text); }

// The count is the number of whole tenths plus 3, with the sign of the time dropped and a ceiling
// of 1200. 12.34 s has 123 tenths and gives 126; -5 gives 50 + 3 = 53; 119.71 s gives 1197 + 3 =
// 1200, and 119.8 s would give 1201 but is capped.
TEST(GhostFrames, FrameCountOfARace) {
  const std::pair<float, int> cases[] = {{12.34f, 126}, {0, 3}, {-5, 53}, {119.69f, 1199}, {119.71f, 1200},
                                         {119.8f, 1200}, {500, 1200}};
  for (const auto& [time, frames] : cases) EXPECT_EQ(GameLogic::frameVectorSize(time), frames) << time;
}

// Halves go outwards on both sides of zero: 2.345 becomes 2.35 and -0.125 becomes -0.13. The angle
// is taken from the line between the wheels, not from the chassis: from (0, 0) to (1, 1) it is π/4
// = 0.785, stored as 0.79.
TEST(GhostFrames, AFrameIsRoundedToHundredthsAwayFromZero) {
  Moto bike = iniciaMoto(false, 0, 0);
  bike.chassis().x = 2.345f;
  bike.chassis().y = -0.125f;
  bike.rearWheel() = {0, 0};
  bike.frontWheel() = {1, 1};
  const MotoFantasma frame = motoFantasmaFromMoto(bike);
  EXPECT_FLOAT_EQ(frame.position.x, 2.35f);
  EXPECT_FLOAT_EQ(frame.position.y, -0.13f);
  EXPECT_FLOAT_EQ(frame.angle, 0.79f);
}

// Holds a race state with a bike and an empty recording. The recording has to be set before the
// first recordCurrentRace, which writes into it.
class Recording : public ::testing::Test {
 protected:
  void SetUp() override {
    race_.moto = iniciaMoto(false, 0, 0);
    setCorridaMinhaAtual(race_, std::make_shared<DadosCorrida>());
  }
  /// Draws the race at 60 frames a second until `seconds`, the bike at x = race clock.
  void drive(double seconds) {
    for (int k = 0;; ++k) {
      // The last step is cut to the exact end time. For 12.34 s, frame 740 is at 12.333 and frame
      // 741 would be at 12.35, so it is drawn at 12.34 instead.
      const double t = std::min(seconds, k / 60.0);
      race_.moto.chassis().x = float(t);
      recordCurrentRace(race_, int(std::trunc(t * 10)));
      // Tested after recording, so the frame at the end time is written before the loop stops.
      if (t >= seconds) break;
    }
  }
  RaceState race_;
};

// Each slot is written when its tenth begins, and the slot after it takes the newest pose. The
// last draw, at 12.34 s, has index 123: slot 123 keeps 12.3 from the start of that tenth, while
// slot 124 gets 12.34. Slot 125, the last of the 126, stays at zero.
TEST_F(Recording, ARaceOf12_34SecondsKeeps126FramesAndEndsOnTheFinish) {
  drive(12.34);
  race_.corridaMinhaAtual->setNbFrames(GameLogic::frameVectorSize(12.34f));
  const auto& frames = race_.corridaMinhaAtual->frames();
  EXPECT_EQ(race_.corridaMinhaAtual->nbFrames(), 126);
  EXPECT_FLOAT_EQ(frames[124].position.x, 12.34f) << "the slot after the last tenth holds the end";
  EXPECT_FLOAT_EQ(frames[123].position.x, 12.3f) << "a slot keeps the first drawn frame of its tenth";
  EXPECT_FLOAT_EQ(frames[50].position.x, 5.0f);
  EXPECT_FLOAT_EQ(frames[125].position.x, 0.0f) << "nothing is written past the end";
}

TEST_F(Recording, StopsAtIndex1197SoTheStorageNeverOverflows) {
  race_.moto.chassis().x = 7;
  // Index 1198 is tried first, while slot 1198 is still zero, to show that it is refused. Index
  // 1197 is then accepted and also fills the slot after it, so 1198 is the highest slot written
  // out of 0 to 1199.
  recordCurrentRace(race_, 1198);
  EXPECT_FLOAT_EQ(race_.corridaMinhaAtual->frames()[1198].position.x, 0);
  recordCurrentRace(race_, 1197);
  EXPECT_FLOAT_EQ(race_.corridaMinhaAtual->frames()[1198].position.x, 7);
  recordCurrentRace(race_, -1);  // no harm from a clock before the start
}

TEST_F(Recording, EachNewRecordingWritesItsFirstFrame) {
  drive(0.05);  // a race that ends in its first tenth: the last index was 0
  EXPECT_EQ(race_.lastRecordedFrame, 0);
  // A new recording has to reset the last index to -1. If it stayed 0 from the short race, index 0
  // would look already recorded and the first slot of the new race would stay empty.
  setCorridaMinhaAtual(race_, std::make_shared<DadosCorrida>());
  EXPECT_EQ(race_.lastRecordedFrame, -1);
  StandaloneRaceHost host;
  platform::ManualClock clock;
  StandaloneRaceServices services;
  FixedRaceDrawingChoices drawing;
  RaceSession session(host, services.services(), drawing, clock);
  // Puts the session's record in the state a race of under a tenth leaves behind, so the reset
  // below has something to change.
  session.race().lastRecordedFrame = 0;
  session.setCorridaMinhaAtual(std::make_shared<DadosCorrida>());
  EXPECT_EQ(session.race().lastRecordedFrame, -1) << "the race session starts its recordings the same way";
  race_.moto.chassis().x = 4.2f;
  recordCurrentRace(race_, 0);
  EXPECT_FLOAT_EQ(race_.corridaMinhaAtual->frames()[0].position.x, 4.2f);
}

// From 3.1 to -3.1 the plain difference is -6.2, and its middle would be 0, an upright bike. The
// short way is only about 0.083 across π, so the middle is upside down. The wheels are checked
// because the interpolated angle shows in their places around the chassis.
TEST(GhostInterpolation, TurnsTheShortWayThroughPi) {
  Moto bike = iniciaMoto(false, 0, 0);
  atualizaMotoFromMotoFantasmas(&bike, false, {{0, 1}, 3.1f}, {{0, 1}, -3.1f}, 0.5f);
  // Half way is upside down (angle ±π): the front wheel sits behind and above the chassis.
  EXPECT_NEAR(bike.frontWheel().x, -0.17f, 1e-3);
  EXPECT_NEAR(bike.frontWheel().y, 1 + 0.32f, 1e-3);
  EXPECT_NEAR(bike.rearWheel().x, 0.2f, 1e-3);
}

// Velocity is the distance between the two frames over a tenth of a second: (2 - 1) / 0.1 = 10
// across and (2.5 - 2) / 0.1 = 5 upwards. All bodies get the same velocity, whatever the fraction.
TEST(GhostInterpolation, PositionVelocityAndSpin) {
  Moto bike = iniciaMoto(true, 0, 0);
  bike.chassis().angle = 33;
  atualizaMotoFromMotoFantasmas(&bike, true, {{1, 2}, 0}, {{2, 2.5f}, 0}, 0);
  EXPECT_FLOAT_EQ(bike.chassis().x, 1) << "fraction 0 sits exactly on the first frame";
  EXPECT_FLOAT_EQ(bike.chassis().y, 2);
  EXPECT_NEAR(bike.rearWheel().x, 1 - 0.285f, 1e-6);
  EXPECT_NEAR(bike.frontWheel().y, 2 - 0.32f, 1e-6);
  EXPECT_FLOAT_EQ(bike.chassis().angle, 33) << "the chassis keeps its own angle";
  for (const BikeBody& body : bike.bodies) {
    EXPECT_FLOAT_EQ(body.vx, 10);
    EXPECT_FLOAT_EQ(body.vy, 5);
  }
  // The wheel turn for one frame of 1/60 s, in degrees: the speed is √125 = 11.18, which gives
  // 1.863 radians or about 106.8 degrees. It is negative for a bike moving to the right.
  const double spin = std::sqrt(125.0) / 60 / 0.1 * 180 / M_PI;
  EXPECT_NEAR(bike.rearWheel().angle, -spin, 1e-3);

  // A jump of 200000 units in a tenth is a teleport: that axis gets no velocity.
  atualizaMotoFromMotoFantasmas(&bike, true, {{0, 0}, 0}, {{200000, 1}, 0}, 0.5f);
  EXPECT_FLOAT_EQ(bike.chassis().vx, 0);
  EXPECT_FLOAT_EQ(bike.chassis().vy, 10);
  // A null bike is accepted; the test passes if the call returns.
  atualizaMotoFromMotoFantasmas(nullptr, true, {}, {}, 0.5f);
}

// Frame i has x = i, so the resulting x shows which frames were mixed. At 0.55 s the tenth is 5
// and the rest is half a tenth, giving 5.5 between frames 5 and 6. From 1.0 s on there is no
// mixing and the bike stands on frame 11.
TEST(GhostPlayback, FollowsTheFramesAndRestsAtTheEnd) {
  std::vector<MotoFantasma> frames(12);
  for (int i = 0; i < 12; ++i) frames[i] = {{float(i), 0}, 0};
  DadosCorrida race(frames.data(), 12, 1.0f, 0);
  Moto bike = iniciaMoto(false, 0, 0);
  const std::pair<float, float> cases[] = {
      {0.05f, 1.5f},   // frame 0 is never read: the first tenth plays frames 1 to 2
      {0.55f, 5.5f},
      {0.95f, 9.5f},
      {1.0f, 11.0f},   // the end rests on the last recorded frame
      {30.0f, 11.0f},
  };
  for (const auto& [t, x] : cases) {
    ASSERT_TRUE(placeBikeOnRecordedRace(bike, race, t, false));
    EXPECT_NEAR(bike.chassis().x, x, 1e-4) << "t = " << t;
  }
  // A stored race shorter than its time implies stops at the frames it has.
  race.setNbFrames(5);
  ASSERT_TRUE(placeBikeOnRecordedRace(bike, race, 0.9f, false));
  EXPECT_FLOAT_EQ(bike.chassis().x, 4);
  race.setNbFrames(5000);  // a count beyond the storage is read as the storage
  ASSERT_TRUE(placeBikeOnRecordedRace(bike, race, 0.95f, false));
  EXPECT_NEAR(bike.chassis().x, 9.5f, 1e-4);
  // A single frame gives no pair to play, so the call reports false and the caller has no ghost to
  // draw.
  race.setNbFrames(1);
  EXPECT_FALSE(placeBikeOnRecordedRace(bike, race, 0.5f, false));
}

// Here the caller passes the tenth and the fraction itself. In single player a very short best
// time hides the ghost, while multiplayer does not look at that limit, so the same 0.05 s shows
// one.
TEST(GhostPlayback, BestTimeGhostShowsOnlyForARealBestTime) {
  RaceState race;
  std::vector<MotoFantasma> frames(30);
  for (int i = 0; i < 30; ++i) frames[i] = {{float(i), 0}, 0};
  race.corridaMinhaBest = std::make_shared<DadosCorrida>(frames.data(), 30, 2.0f, 0);
  race.showMyGhost = true;
  race.bestTime = 0.05f;
  EXPECT_FALSE(updateMyGhostBike(race, 0, 0.5f)) << "a best time of 0.05 s shows no ghost";
  race.isMultiplayer = true;
  EXPECT_TRUE(updateMyGhostBike(race, 0, 0.5f));
  race.isMultiplayer = false;
  race.bestTime = 2.0f;
  ASSERT_TRUE(updateMyGhostBike(race, 0, 0.5f));
  EXPECT_NEAR(race.myGhostMoto.chassis().x, 0.5f, 1e-5) << "the single-player ghost starts at frame 0";
  // The resting place follows from the 2.0 s of the race, not from the 30 stored frames: the last
  // tenth is 20 and the end lies in the slot after it, 21.
  ASSERT_TRUE(updateMyGhostBike(race, 40, 0.5f));
  EXPECT_FLOAT_EQ(race.myGhostMoto.chassis().x, 21) << "it stays at the end of its race";
  race.showMyGhost = false;
  EXPECT_FALSE(updateMyGhostBike(race, 3, 0));
}

// A frame is dropped whole when its x, y or angle is not finite, since JSON has no form for such
// numbers. Two of the five frames remain, with three numbers each, hence the 6 values. Time and
// bike type are not part of the array: the reader takes them as arguments, so 10.5 and 74 replace
// 10 and 3.
TEST(DadosCorrida, JsonRoundTripLeavesOutFramesThatAreNotFinite) {
  const MotoFantasma frames[] = {
      {{12.34f, 5.67f}, 0.5f}, {{kNaN, 1}, 0}, {{1, kInf}, 0}, {{3, 4}, -1.5f}, {{0, 0}, kNaN}};
  DadosCorrida race(frames, 5, 10, 3);
  const auto json = race.dataFrames();
  ASSERT_TRUE(json);
  const auto parsed = platform::Json::parse(platform::textOf(*json));
  ASSERT_TRUE(parsed) << "the JSON form is valid JSON";
  EXPECT_EQ(parsed->size(), 6u);
  EXPECT_NE(platform::textOf(*json).find("\n"), std::string::npos) << "one value per line";

  const DadosCorrida back = DadosCorrida::initWithJSONData(json, 10.5, 74);
  ASSERT_EQ(back.nbFrames(), 2);
  EXPECT_FLOAT_EQ(back.frames()[0].position.x, 12.34f);
  EXPECT_FLOAT_EQ(back.frames()[0].position.y, 5.67f);
  EXPECT_FLOAT_EQ(back.frames()[0].angle, 0.5f);
  EXPECT_FLOAT_EQ(back.frames()[1].angle, -1.5f);
  EXPECT_FLOAT_EQ(back.tempo(), 10.5f);
  EXPECT_EQ(back.bikeType(), 74) << "the JSON form keeps the bike type as given";

  const MotoFantasma nothing[] = {{{kNaN, 0}, 0}};
  EXPECT_FALSE(DadosCorrida(nothing, 1, 1, 0).dataFrames()) << "no valid frame, no JSON";
}

// Numbers are read in threes as x, y and angle in hundredths, so -150 is -1.5. Text that breaks
// the format gives no frames at all, even when three good numbers come before the bad part, as in
// "[1, 2, 3] x".
TEST(DadosCorrida, JsonReaderTakesOnlyFlatArraysOfFiniteNumbers) {
  const std::pair<std::string, int> cases[] = {
      {"[100, 200, 300, 400, 500, 600, 700]", 2},  // the seventh number is not a frame
      {" \n[\t1,2,3 ]\r\n", 1},
      {"[]", 0},
      {"[-1.5e2, 0.25, 1E+2]", 1},
      {"[1, 2, 1e39]", 0},      // beyond what a float holds
      {"[1, 2, \"3\"]", 0},
      {"[1, 2, [3]]", 0},
      {"[1, 2, 3", 0},
      {"[1, 2, 3] x", 0},
      {"[1, 2, NaN]", 0},
      {"[01, 2, 3]", 0},
      {"[1, 2, .5]", 0},
      {"{\"x\": 1}", 0},
      {"not json", 0},
  };
  for (const auto& [text, frames] : cases) {
    EXPECT_EQ(DadosCorrida::initWithJSONData(bytes(text), 0, 0).nbFrames(), frames) << text;
  }
  EXPECT_EQ(DadosCorrida::initWithJSONData(std::nullopt, 0, 0).nbFrames(), 0);
  const auto first = DadosCorrida::initWithJSONData(bytes("[-150, 25, 100]"), 0, 0).frames()[0];
  EXPECT_FLOAT_EQ(first.position.x, -1.5f);

  std::string big = "[";
  // 1300 frames of three numbers, 100 more than the storage holds; the surplus is dropped and the
  // rest is kept.
  for (int i = 0; i < 1300 * 3; ++i) big += (i ? ",1" : "1");
  big += "]";
  EXPECT_EQ(DadosCorrida::initWithJSONData(bytes(big), 0, 0).nbFrames(), 1200) << "capped at 1200";
  std::string huge(DadosCorrida::kMaxJsonBytes + 1, ' ');
  huge.front() = '[';
  huge.back() = ']';
  EXPECT_EQ(DadosCorrida::initWithJSONData(bytes(huge), 0, 0).nbFrames(), 0) << "too large to read";
}

// The constructor replaces bike types outside its range with 0: -1 and 74 fall out and 73 stays.
// The JSON reader does not do this, so a type can differ by the way a race was made.
TEST(DadosCorrida, BikeTypesDictionaryFormAndStorage) {
  const MotoFantasma frame{{1, 2}, 3};
  EXPECT_EQ(DadosCorrida(&frame, 1, 0, 74).bikeType(), 0);
  EXPECT_EQ(DadosCorrida(&frame, 1, 0, -1).bikeType(), 0);
  EXPECT_EQ(DadosCorrida(&frame, 1, 0, 73).bikeType(), 73);

  platform::PlistValue dict{platform::PlistValue::Dictionary{
      {"ghost_frames", platform::PlistValue(bytes("[100, 200, 300]"))},
      {"race_time", 12.5},
      {"bike", 3},
      {"player_id", "p1"}}};
  const auto ghost = DadosCorrida::ghostDataWithDictionary(dict);
  EXPECT_FLOAT_EQ(ghost->tempo(), 12.5f);
  EXPECT_EQ(ghost->bikeType(), 3);
  ASSERT_EQ(ghost->nbFrames(), 1);
  EXPECT_FLOAT_EQ(ghost->frames()[0].angle, 3);

  // A new recording starts with all 1200 slots, because the length of the race is not known until
  // it ends and recording writes by index.
  DadosCorrida recording;
  EXPECT_EQ(recording.nbFrames(), 1200);
  EXPECT_EQ(recording.frames().size(), 1200u);
  std::vector<MotoFantasma> many(1500, frame);
  recording.setFrames(many.data(), 1500);
  EXPECT_EQ(recording.nbFrames(), 1200) << "storage holds 1200 frames";
  const DadosCorrida copy = recording;
  EXPECT_EQ(copy.nbFrames(), 1200);
}

}  // namespace
}  // namespace velkor
