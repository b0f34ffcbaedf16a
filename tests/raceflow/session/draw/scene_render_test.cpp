// The race scene drawn offscreen at 1136 x 640, checked by pixel regions: the sky, the track
// under the bike, the bike at its chassis, a ghost at its opacity; and what the drawing decides:
// the multiplayer time limit and the end of a crash after its explosion.
#include <gtest/gtest.h>

#include "RaceDrawFixture.hpp"
#include "platform/foundation/Clock.hpp"
#include "race/draw/BikeDrawing.hpp"
#include "race/draw/FireworksEmmiter.hpp"
#include "raceflow/session/RaceDrawingChoices.hpp"
#include "race/draw/DrawingManager.hpp"
#include "race/draw/GameTextureManager.hpp"
#include "race/draw/RaceSprites.hpp"
#include "progress/BikeInfo.hpp"
#include "userlevels/EasterEgg.hpp"

namespace velkor {
namespace {

class SceneTest : public test::RaceDrawFixture {
 protected:
  void SetUp() override {
    RaceDrawFixture::SetUp();
    saved_ = race_.drawingChoices();
    race_.session().setRaceEnd([this] {
      ++raceEnds_;
      race_.race().gameState = kGameStateFinished;
    });
  }
  void TearDown() override { race_.drawingChoices() = saved_; }

  FixedRaceDrawingChoices saved_;
  int raceEnds_ = 0;
};

TEST_F(SceneTest, SkyAboveTrackUnderTheBikeAndTheBikeOnItsChassis) {
  loadBuiltIn(1, 1);
  const platform::Bitmap withBike = frame();
  // The desert sky at the top: a light blue.
  for (int x : {20, 560, 1100}) {
    const auto p = withBike.pixel(x, 10);
    EXPECT_GT(p[2], p[0] + 40) << x;
    EXPECT_GT(p[2], 180) << x;
  }
  RaceState& rs = race_.race();
  rs.gameState = kGameStateEnded;  // the bike is not drawn in state 0
  const platform::Bitmap noBike = frame();
  const auto [cx, cy] = pixelOf(rs.moto.chassis().x, rs.moto.chassis().y - 0.05f);
  EXPECT_GT(difference(withBike, noBike, cx, cy, 3), 40.0);
  const auto [wx, wy] = pixelOf(rs.moto.rearWheel().x, rs.moto.rearWheel().y);
  EXPECT_GT(difference(withBike, noBike, wx, wy, 3), 40.0);
  EXPECT_EQ(difference(withBike, noBike, 40, 40, 20), 0.0);
  // The plank band just under the start point, between the wheels.
  const Tabua& first = rs.tabuas[0];
  const auto [tx, ty] = pixelOf(first.x1 + 0.5f, first.y1 - 0.038f);
  const int saved = rs.numTabuas;
  rs.numTabuas = 0;
  trackDrawingState().tabuasVertexBuffer = 0;
  const platform::Bitmap noTrack = frame();
  rs.numTabuas = saved;
  EXPECT_GT(difference(noBike, noTrack, tx, ty, 1), 30.0);
}

TEST_F(SceneTest, AGhostFarFromThePlayerIsDrawnAtHalfOpacity) {
  loadBuiltIn(1, 1);
  RaceState& rs = race_.race();
  rs.gameState = kGameStateEnded;
  const platform::Bitmap background = frame();
  Moto ghost = rs.moto;
  for (BikeBody& b : ghost.bodies) b.x += 1.5f;  // beyond the fading distance
  const auto [gx, gy] = pixelOf(ghost.chassis().x - 0.01f, ghost.chassis().y - 0.05f);
  frame();
  drawMoto(raceDrawView(rs, race_.drawingChoices(), race_.clock().now()), ghost, {0, classicBikeLook(0)}, true);  // single player: 0.5
  const platform::Bitmap halfway = gl_.read();
  frame();
  glColor4f(1, 1, 1, 1);
  // The player's own classic bike, opaque.
  drawMoto(raceDrawView(rs, race_.drawingChoices(), race_.clock().now()), ghost, 0.0f, false, false, 0.0);
  const platform::Bitmap opaque = gl_.read();
  ASSERT_GT(difference(opaque, background, gx, gy, 1), 40.0);
  for (int c = 0; c < 3; ++c) {
    const int expected = (background.pixel(gx, gy)[c] + opaque.pixel(gx, gy)[c]) / 2;
    EXPECT_NEAR(halfway.pixel(gx, gy)[c], expected, 3) << "channel " << c;
  }
}

TEST_F(SceneTest, APlayerBikeWithTheGhostPowerIsDrawnAt06Opacity) {
  loadBuiltIn(1, 1);
  RaceState& rs = race_.race();
  const SpriteCoords& coords = sprites::classicBikeSprite(73).coords();
  auto bike = [&](std::set<int> powers) {
    return std::make_shared<BikeInfo>(41, &coords, "texture_1_G.png", std::move(powers), 0.684f);
  };
  rs.gameState = kGameStateEnded;
  const platform::Bitmap background = frame();
  rs.gameState = kGameStateReady;
  rs.playerBikeInfo = bike({});
  const platform::Bitmap opaque = frame();
  rs.playerBikeInfo = bike({kBikePowerGhost});
  const platform::Bitmap ghosted = frame();
  rs.playerBikeInfo = nullptr;
  const auto [x, y] = pixelOf(rs.moto.chassis().x - 0.01f, rs.moto.chassis().y - 0.05f);
  ASSERT_GT(difference(opaque, background, x, y, 1), 40.0);
  for (int c = 0; c < 3; ++c) {
    const double expected = 0.6 * opaque.pixel(x, y)[c] + 0.4 * background.pixel(x, y)[c];
    EXPECT_NEAR(ghosted.pixel(x, y)[c], expected, 3.0) << "channel " << c;
  }
}

TEST_F(SceneTest, MultiplayerRacesEndAtFrame1196WithoutAnExplosion) {
  loadBuiltIn(1, 1);
  RaceState& rs = race_.race();
  rs.isMultiplayer = true;
  rs.maxAttempts = 3;
  rs.attempt = 1;
  rs.gameState = kGameStatePlaying;
  rs.raceTime = 119.59f;
  frame();
  EXPECT_EQ(rs.gameState, kGameStatePlaying);
  EXPECT_FALSE(rs.timeOut);
  EXPECT_EQ(raceEnds_, 0);
  rs.raceTime = 119.6f;
  frame();
  EXPECT_TRUE(rs.timeOut);
  EXPECT_TRUE(rs.crashed);
  EXPECT_EQ(raceEnds_, 1);  // no explosion was started: the race ends on the first failed frame
  frame();
  frame();
  EXPECT_EQ(raceEnds_, 1);
}

TEST_F(SceneTest, SinglePlayerRacesHaveNoTimeLimit) {
  loadBuiltIn(1, 1);
  RaceState& rs = race_.race();
  rs.gameState = kGameStatePlaying;
  rs.raceTime = 150.0f;
  frame();
  EXPECT_EQ(rs.gameState, kGameStatePlaying);
  EXPECT_FALSE(rs.timeOut);
}

TEST_F(SceneTest, ACrashShowsItsExplosionFor08SecondsThenEndsTheRaceOnce) {
  loadBuiltIn(1, 1);
  RaceState& rs = race_.race();
  platform::ManualClock& manual = race_.clock();
  rs.gameState = kGameStateEnded;
  const platform::Bitmap calm = frame();
  rs.gameState = kGameStateFailed;
  rs.crashed = true;
  rs.inicioDaExplosao = manual.now();
  const auto [cx, cy] = pixelOf(rs.moto.chassis().x, rs.moto.chassis().y);
  for (double t : {0.0, 0.1, 0.4, 0.79}) {
    manual.setNow(rs.inicioDaExplosao + t);
    const platform::Bitmap exploding = frame();
    EXPECT_EQ(raceEnds_, 0) << t;
    // over the fireball's whole heart, not a few pixels that may happen to match the bike's colours
    EXPECT_GT(difference(exploding, calm, cx, cy, 8), 20.0) << t;
  }
  manual.setNow(rs.inicioDaExplosao + 0.8);
  frame();
  EXPECT_EQ(raceEnds_, 1);
  frame();
  frame();
  EXPECT_EQ(raceEnds_, 1);
}

TEST_F(SceneTest, ALevelWithoutADrawingCopyIsDrawnFromThePhysicsPlanks) {
  race_.drawingChoices().paidEdition = true;
  race_.drawingChoices().solidGround = true;
  loadBuiltIn(1, 1);
  RaceState& rs = race_.race();
  rs.gameState = kGameStateEnded;
  rs.numTabuasRender = 0;
  const platform::Bitmap drawn = frame();
  const int saved = rs.numTabuas;
  rs.numTabuas = 0;
  trackDrawingState().tabuasVertexBuffer = 0;
  const platform::Bitmap nothing = frame();
  rs.numTabuas = saved;
  const auto [tx, ty] = pixelOf(rs.tabuas[0].x1 + 0.5f, rs.tabuas[0].y1 - 0.038f);
  EXPECT_GT(difference(drawn, nothing, tx, ty, 1), 30.0);
}

TEST_F(SceneTest, EggsShowUnlessTheViewIsZoomedOutToTheWholeLevel) {
  loadBuiltIn(1, 1);
  RaceState& rs = race_.race();
  rs.gameState = kGameStateEnded;
  const float ex = rs.moto.chassis().x + 1.0f, ey = rs.moto.chassis().y + 0.5f;
  for (float zoom : {2.49f, 2.5f}) {
    rs.zoom = zoom;
    rs.eggs.clear();
    const platform::Bitmap without = frame();
    rs.eggs = {std::make_shared<EasterEgg>(1, 1, 1, ex, ey, 0)};
    const platform::Bitmap with = frame();
    const auto [x, y] = pixelOf(ex, ey);
    if (zoom < 2.5f) {
      EXPECT_GT(difference(with, without, x, y, 2), 30.0);
    } else {
      EXPECT_EQ(difference(with, without, x, y, 10), 0.0);
    }
  }
}

TEST_F(SceneTest, World22ShowsItsFireworksInTheSky) {
  loadBuiltIn(1, 1);
  RaceState& rs = race_.race();
  rs.world = 22;
  startRaceDrawing(rs, race_.drawingChoices());  // the night-sky atlas
  rs.gameState = kGameStateEnded;
  const platform::Bitmap dark = frame();
  std::srand(3);
  rs.fireworks = std::make_shared<FireworksEmmiter>(10, 30, 5, 568.0f / 320.0f);
  for (int i = 0; i < 60 * 3; ++i) rs.fireworks->updatePhysics(1.0 / 60);  // past the first bursts
  const platform::Bitmap lit = frame();
  int bright = 0;
  for (int y = 0; y < kHeight / 2; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const auto p = lit.pixel(x, y), q = dark.pixel(x, y);
      if (p[0] > q[0] + 60 && p[1] > q[1] + 60) ++bright;
    }
  EXPECT_GT(bright, 200);
}

// The background leaves out what lies under the hills, skips the clear where it covers the view
// and draws the plain sky as shaded quads, against the clear colour and every layer drawn whole
// from the texture. A pixel counts as off by more than 3 levels in a channel (the shaded sky
// follows the texture's rows to within one level, and filtering rounds once more); fewer than one
// pixel in 2000 may be off (the seams left under the hills' edges).
TEST_F(SceneTest, TheTrimmedBackgroundLooksLikeEveryLayerDrawnWhole) {
  for (int world : {1, 2, 6, 16, 22}) {
    loadBuiltIn(1, 1);
    RaceState& rs = race_.race();
    rs.world = world;
    startRaceDrawing(rs, race_.drawingChoices());
    const std::string atlas = getBackgroundImageName(raceDrawSetup(rs, race_.drawingChoices()));
    ASSERT_EQ(trackDrawingState().hillProfiles.count(atlas), 1u);
    int plainColumns = 0;
    for (const auto& column : trackDrawingState().skyProfiles.at(atlas).columns) plainColumns += column.plainFrom < 0.9f;
    if (world == 1 || world == 2) {  // day skies with small suns and clouds
      EXPECT_GE(plainColumns, kSkyColumns / 2) << "world " << world;
    }
    for (float zoom : {1.0f, 1.8f, 6.0f, 25.0f}) {
      rs.zoom = zoom;
      rs.posicaoCamera = {rs.moto.chassis().x + 3.7f * zoom, rs.moto.chassis().y + (zoom > 2 ? zoom : 0.0f)};
      gl_.makeCurrent();
      glViewport(0, 0, kWidth, kHeight);
      // Whatever a skipped clear would have left shows as magenta.
      glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT);
      glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
      RaceScene::drawSetup(rs);
      drawBackground(raceDrawView(rs, race_.drawingChoices(), race_.clock().now()));
      const platform::Bitmap trimmed = gl_.read();
      RaceScene::drawSetup(rs);
      glClear(GL_COLOR_BUFFER_BIT);
      drawLastBackground(rs);
      drawPeriodicPlane(rs, sprites::farHills, 16.0f, 2.87890625f);
      drawPeriodicPlane(rs, sprites::nearHills, world == 22 ? 8.0f : 6.0f, 2.87890625f);
      const platform::Bitmap whole = gl_.read();
      int off = 0;
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
          const auto p = trimmed.pixel(x, y), q = whole.pixel(x, y);
          for (int c = 0; c < 3; ++c) off += std::abs(int(p[c]) - int(q[c])) > 3;
        }
      EXPECT_LT(off, kWidth * kHeight / 2000) << "world " << world << " zoom " << zoom;
    }
  }
}

TEST_F(SceneTest, TheSolidGroundInOneDrawCallIsThePicturePlankByPlank) {
  race_.drawingChoices().paidEdition = true;
  race_.drawingChoices().solidGround = true;
  loadBuiltIn(1, 1);
  const RaceState& rs = race_.race();
  ASSERT_TRUE(GameTextureManager::getInstance().bindTexture(kTextureSolidGround));
  auto ground = [&](bool onePerPlank) {
    gl_.makeCurrent();
    glViewport(0, 0, kWidth, kHeight);
    glClear(GL_COLOR_BUFFER_BIT);
    RaceScene::drawSetup(rs);
    glScalef(1.0f / rs.zoom, 1.0f / rs.zoom, 1.0f);
    glTranslatef(-rs.posicaoCamera.x, -rs.posicaoCamera.y, 0.0f);
    if (!onePerPlank) {
      drawTerraSemStencil(rs.tabuasRender.data(), rs.numTabuasRender);
      return gl_.read();
    }
    glDisable(GL_BLEND);
    for (std::int32_t i = 0; i < rs.numTabuasRender; ++i) {
      const Tabua& p = rs.tabuasRender[static_cast<std::size_t>(i)];
      if (p.mode != 0 || !(p.x1 < p.x2)) continue;
      const float xy[8] = {p.x1, p.y1, p.groundLeftX, p.groundLeftY, p.x2, p.y2, p.groundRightX, p.groundRightY};
      float uv[8];
      for (int v = 0; v < 8; v += 2) {
        uv[v] = xy[v] / 3.0f;
        uv[v + 1] = 2.0f * xy[v + 1] / 3.0f;
      }
      glVertexPointer(2, GL_FLOAT, 0, xy);
      glTexCoordPointer(2, GL_FLOAT, 0, uv);
      glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    glEnable(GL_BLEND);
    return gl_.read();
  };
  const platform::Bitmap batched = ground(false), pieces = ground(true);
  EXPECT_FALSE(test::regionIs(pieces, 0, 0, kWidth, kHeight, {255, 255, 255}));  // the ground is drawn
  EXPECT_EQ(batched.rgba, pieces.rgba);
}

TEST_F(SceneTest, MissingImagesAreReportedOnceAndDrawnAsNothing) {
  loadBuiltIn(1, 1);
  RaceState& rs = race_.race();
  const SpriteCoords body = spriteRect(0, 0, 0.99f, 0.99f, 0.5f, 0.4f);
  rs.playerBikeInfo = std::make_shared<BikeInfo>(40, &body, "no_such_bike.png", std::set<int>{}, 0.684f);
  // The atlas is gone too.
  DrawingManager::getInstance().deleteTexture(getBackgroundImageName(raceDrawSetup(rs, race_.drawingChoices())));
  ::testing::internal::CaptureStderr();
  frame();
  const platform::Bitmap image = frame();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("no_such_bike.png"), std::string::npos);
  EXPECT_EQ(err.find("no_such_bike.png"), err.rfind("no_such_bike.png"));
  EXPECT_TRUE(test::regionIs(image, 0, 0, kWidth, kHeight, {255, 255, 255}));  // only the clear colour
  rs.playerBikeInfo = nullptr;
}

}  // namespace
}  // namespace velkor
