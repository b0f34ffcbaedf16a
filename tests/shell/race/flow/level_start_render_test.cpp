// A level start where the race draws (a GL context current): it loads the world's textures and
// builds the plank buffer itself, and the eggs it places are drawn, the caught ones faded.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/foundation/UserDefaults.hpp"
#include "platform/gl/EAGLContext.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "race/draw/EAGLView.hpp"
#include "race/draw/GameTextureManager.hpp"
#include "raceflow/session/draw/RaceDrawFixture.hpp"
#include "progress/Achievement.hpp"
#include "shell/AppRaceSession.hpp"
#include "shell/AppDelegate.hpp"
#include "support/TempDir.hpp"
#include "userlevels/EasterEgg.hpp"
#include "userlevels/EasterEggsManager.hpp"
#include "support/ReplaceableRaceServices.hpp"

namespace velkor {
namespace {

using platform::PlistValue;

class LevelStartRenderTest : public test::RaceDrawFixture {
 protected:
  test::ReplaceableRaceServices raceServices{AppDelegate::sharedInstance()};
  ScopedAppRaceSession raceSession{AppDelegate::sharedInstance(), raceServices.services()};

  void SetUp() override {
    RaceDrawFixture::SetUp();
    GameLogic::session().startAfresh();
    drawn_ = &GameLogic::race();
    AppDelegate::sharedInstance().controladorLoja() = ShopViewController();
    AppDelegate::sharedInstance().setFestOpen(false);
    glContext = platform::EAGLContext::initWithAPI(platform::kEAGLRenderingAPIOpenGLES1);
    ASSERT_TRUE(glContext);
    EAGLView::mainScreenScale() = 1.0f;
    glView.setContext(glContext);
    EasterEggsManager::Collaborators c;
    c.defaults = &defaults;
    c.easterBikeAvailability = [] { return 0; };
    c.pendingEggAchievements = [this] { return std::vector<std::shared_ptr<Achievement>>{achievement}; };
    eggs = std::make_unique<EasterEggsManager>(c);
    auto& s = raceServices.calls;
    s.records = [] { return nullptr; };
    s.easterEggs = [this]() -> EasterEggsManager& { return *eggs; };
  }
  // One frame drawn the race screen's way: into the race view's framebuffer in its own context.
  platform::Bitmap captureFrame() { return captureFrame(glView); }
  platform::Bitmap captureFrame(EAGLView& v) {
    v.setFramebuffer();
    EXPECT_EQ(v.framebufferWidth(), kWidth);
    drawRaceScene(GameLogic::race(), GameLogic::session().drawingChoices(), GameLogic::session().clock().now());
    platform::Bitmap b(kWidth, kHeight);
    std::vector<std::uint8_t> rows(b.rgba.size());
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    for (int y = 0; y < kHeight; ++y) {
      std::copy_n(rows.data() + static_cast<std::size_t>(kHeight - 1 - y) * kWidth * 4, kWidth * 4, b.row(y));
    }
    return b;
  }

  void TearDown() override {
    platform::EAGLContext::setCurrentContext(nullptr);
    GameLogic::session().startAfresh();
  }

  test::TempDir dir;
  platform::UserDefaults defaults{dir / "defaults.plist"};
  std::shared_ptr<Achievement> achievement =
      std::make_shared<Achievement>(false, "kAchivGetEasterEggs", 26, 0, nullptr, "Get %d Eggs");
  std::unique_ptr<EasterEggsManager> eggs;
  std::shared_ptr<platform::EAGLContext> glContext;
  EAGLView glView{kWidth, kHeight};
};

TEST_F(LevelStartRenderTest, LevelStartPreparesTheDrawingAndDrawsItsEggsCaughtOnesFaded) {
  // Where the bike stands at the start of world 1 level 1, from a start without drawing.
  GameLogic::carregaFase(1, 1);
  EXPECT_EQ(trackDrawingState().tabuasVertexBuffer, 0u) << "no context, nothing to draw into";
  const float bx = GameLogic::race().moto.chassis().x, by = GameLogic::race().moto.chassis().y;
  eggs->setValues(PlistValue(PlistValue::Array{
                      PlistValue::Dictionary{{"id", 1}, {"w", 1}, {"l", 1}, {"px", bx + 0.9}, {"py", by + 0.45}},
                      PlistValue::Dictionary{{"id", 2}, {"w", 1}, {"l", 1}, {"px", bx + 1.5}, {"py", by + 0.45}}}),
                  "EasterEggs");
  eggs->collectedEgg(eggs->getAllEggs().back());

  glView.setFramebuffer();  // the race screen's context current, as when a level list starts a race
  GameLogic::carregaFase(1, 2);  // another level: textures load
  GameLogic::carregaFase(1, 1);
  EXPECT_TRUE(GameTextureManager::getInstance().hasTexture(kTextureBackground));
  EXPECT_NE(trackDrawingState().tabuasVertexBuffer, 0u);
  EXPECT_GT(trackDrawingState().tabuasVertexCount, 0);
  ASSERT_EQ(GameLogic::race().eggs.size(), 1u);
  ASSERT_EQ(GameLogic::race().collectedEggs.size(), 1u);

  RaceState& rs = GameLogic::race();
  rs.zoom = 1.0f;
  rs.posicaoCamera = Ponto{bx + 1.0f, by + 0.3f};
  const platform::Bitmap withEggs = captureFrame();
  const auto eggsBefore = rs.eggs;
  const auto collected = rs.collectedEggs;
  rs.eggs.clear();
  rs.collectedEggs.clear();
  const platform::Bitmap withoutEggs = captureFrame();
  const auto [x1, y1] = pixelOf(bx + 0.9f, by + 0.45f);
  const auto [x2, y2] = pixelOf(bx + 1.5f, by + 0.45f);
  EXPECT_GT(difference(withEggs, withoutEggs, x1, y1, 10), 20.0);
  // Each egg picks its look at random, so the faded one is measured against itself drawn live.
  rs.eggs = collected;
  const platform::Bitmap caughtDrawnLive = captureFrame();
  rs.eggs.clear();
  const double live = difference(caughtDrawnLive, withoutEggs, x2, y2, 10);
  const double cleared = difference(withEggs, withoutEggs, x2, y2, 10);
  EXPECT_GT(cleared, 3.0);
  EXPECT_LT(cleared, live * 0.5) << "a caught egg is drawn at 0.3 opacity";

  rs.eggs = eggsBefore;
  rs.collectedEggs = collected;
  rs.zoom = 2.5f;  // zoomed out this far the eggs are not drawn
  const platform::Bitmap far = captureFrame();
  rs.eggs.clear();
  rs.collectedEggs.clear();
  const auto [x3, y3] = pixelOf(bx + 0.9f, by + 0.45f);
  EXPECT_LT(difference(far, captureFrame(), x3, y3, 6), 0.5);
}

TEST_F(LevelStartRenderTest, ASecondRaceScreenOnTheSameLevelDrawsItLikeTheFirst) {
  glView.setFramebuffer();
  GameLogic::carregaFase(1, 1);
  const platform::Bitmap first = captureFrame();
  ASSERT_GT(difference(first, platform::Bitmap(kWidth, kHeight), kWidth / 2, kHeight / 2, 20), 20.0)
      << "the first screen draws the level";
  // The first race screen closes with its context; the next one, on the same level, has its own.
  glView.setContext(nullptr);
  glContext.reset();
  auto secondContext = platform::EAGLContext::initWithAPI(platform::kEAGLRenderingAPIOpenGLES1);
  ASSERT_TRUE(secondContext);
  EAGLView secondView{kWidth, kHeight};
  secondView.setContext(secondContext);
  secondView.setFramebuffer();
  GameLogic::carregaFase(1, 1);
  const platform::Bitmap second = captureFrame(secondView);
  const int points[][2] = {{kWidth / 4, kHeight / 4}, {kWidth / 2, kHeight / 2}, {kWidth * 3 / 4, kHeight * 3 / 4}};
  for (const auto& p : points) {
    EXPECT_LT(difference(first, second, p[0], p[1], 20), 1.0) << p[0] << "," << p[1];
  }
  // The same level again in the same context needs no new set-up, and still draws.
  GameLogic::carregaFase(1, 1);
  EXPECT_LT(difference(first, captureFrame(secondView), kWidth / 2, kHeight / 2, 20), 1.0);
  platform::EAGLContext::setCurrentContext(nullptr);
}

}  // namespace
}  // namespace velkor
