// The race screen's frame tick and the headless runner drive the same race session: a level run
// through both, with the same input on the same clock, passes through the same state every frame,
// its crashes, restarts and finish included.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/foundation/Clock.hpp"
#include "progress/BestRaceInformationManager.hpp"
#include "raceflow/GameLogic.hpp"
#include "raceflow/HeadlessRaceFlow.hpp"
#include "shell/AppRaceSession.hpp"
#include "raceflow/screen/RaceScreenTestSupport.hpp"
#include "shell/AppDelegate.hpp"
#include "shop/ShopViewController.hpp"
#include "support/SourceTree.hpp"
#include "support/TempDir.hpp"
#include "userlevels/MyTracksManager.hpp"

namespace velkor {
namespace {

// What the two runs are compared by after each frame. The values are copied, so later frames do
// not change a stored one.
struct Quadro {
  Moto moto;
  float raceTime;
  std::int32_t gameState;
  float zoom;
  Ponto camera;
  std::int32_t lastRecordedFrame;
  std::int32_t engineSoundState;
  bool crashed;
};

Quadro fotografa() {
  const RaceState& s = GameLogic::race();
  // The values are matched to Quadro's fields by position, so a new field needs its value at the
  // same place here, and a comparison in iguais to have any effect.
  return {s.moto, s.raceTime, s.gameState, s.zoom, s.posicaoCamera, s.lastRecordedFrame, s.engineSoundState, s.crashed};
}

// Exact equality on floating-point values is intended: both runs should do the same arithmetic,
// and a tolerance would hide the frame where they first part.
bool operator==(const BikeBody& a, const BikeBody& b) {
  return a.x == b.x && a.y == b.y && a.vx == b.vx && a.vy == b.vy && a.angulo == b.angulo &&
         a.velocidadeAngular == b.velocidadeAngular;
}

bool iguais(const Quadro& a, const Quadro& b) {
  for (int i = 0; i < 3; ++i) {
    if (!(a.moto.corpos[i] == b.moto.corpos[i])) return false;
  }
  return a.raceTime == b.raceTime && a.gameState == b.gameState && a.zoom == b.zoom && a.camera.x == b.camera.x &&
         a.camera.y == b.camera.y && a.lastRecordedFrame == b.lastRecordedFrame &&
         a.engineSoundState == b.engineSoundState && a.crashed == b.crashed;
}

// With a screen, the start and end of a touch go through its touch handler; without one they go
// straight to GameLogic. Moves and tilts go to GameLogic in both cases.
void aplica(const ScriptedInput& e, GameViewController* tela) {
  switch (e.kind) {
    case ScriptedInput::Kind::Touch:
      if (tela) {
        tela->raceViewTouch(1, e.x, e.y, platform::TouchEvent::Phase::Began);
      } else {
        GameLogic::touchesBeganAt(e.x, e.y);
      }
      break;
    case ScriptedInput::Kind::Move: GameLogic::touchesMovedAt(e.x, e.y); break;
    case ScriptedInput::Kind::End:
      if (tela) {
        tela->raceViewTouch(1, e.x, e.y, platform::TouchEvent::Phase::Ended);
      } else {
        GameLogic::touchesEnded();
      }
      break;
    case ScriptedInput::Kind::Tilt: {
      const float leitura[3] = {0, e.tilt, 0};
      GameLogic::setAccel(leitura);
      break;
    }
  }
}

class SharedSessionFramesTest : public ::testing::Test {
 protected:
  ScopedAppRaceSession raceSession{AppDelegate::sharedInstance()};

  SharedSessionFramesTest() : bests(dir.path() / "Documents") {
    // The initializer list has already given bests a path inside this folder, so the folder is
    // made here, before any race runs. Best races therefore stay in the temporary directory, and
    // records are not saved at all.
    std::filesystem::create_directories(dir.path() / "Documents");
    RaceFlowServices& s = raceSession.services();
    s.records = [] { return nullptr; };
    s.bestRaces = [this]() -> BestRaceInformationManager& { return bests; };
    s.myTracks = [this]() -> MyTracksManager& { return tracks; };
    s.saveRecords = [] {};
    s.percentil = [] { return 99; };
  }

  static constexpr double kDt = 1.0 / 60.0;

  // Plays the script without a screen and takes a snapshot after each frame. The number of
  // snapshots returned, not the number of frames asked for, sets the length of the screen's run.
  std::vector<Quadro> semTela(const std::vector<ScriptedInput>& entradas, int quadros) {
    GameLogic::session().startAfresh();
    AppDelegate::sharedInstance().controladorLoja() = ShopViewController();
    std::vector<Quadro> q;
    HeadlessRaceFlow corrida;
    corrida.setFrameObserver([&] { q.push_back(fotografa()); });
    GameLogic::carregaFase(1, 1);
    corrida.run(entradas, quadros, kDt, 3);
    return q;
  }

  // The screen's frames, the input counted from each level start as the runner counts it.
  std::vector<Quadro> naTela(const std::vector<ScriptedInput>& entradas, std::size_t quadros) {
    // The shop lives in the shared delegate, so it is reset as in semTela; otherwise the second
    // run could start with what the first one left there.
    AppDelegate::sharedInstance().controladorLoja() = ShopViewController();
    auto relogio = std::make_shared<platform::ManualClock>(1000000.0, 0.0);
    platform::Clock::setShared(relogio);
    test::RaceScreenTest t;
    t.show();
    GameLogic::session().startAfresh();
    GameLogic::carregaFase(1, 1);
    std::vector<Quadro> q;
    // No level start has this value, so the first pass through the loop sets up the counters like
    // any restart.
    double inicio = -1;
    std::int64_t quadroDoNivel = 0;
    std::size_t proxima = 0;
    for (std::size_t k = 0; k < quadros; ++k) {
      // A changed start time means the level was loaded again, for instance after a crash. The
      // frame count and the script then begin anew, so an entry for frame 40 is applied on the
      // 40th frame of every attempt.
      if (GameLogic::race().levelStartTimestamp != inicio) {
        inicio = GameLogic::race().levelStartTimestamp;
        quadroDoNivel = 0;
        proxima = 0;
      }
      // Time is computed from the level start rather than added up, so rounding does not build up:
      // frame 30 is the start plus 30 / 60 = 0.5 s.
      relogio->setNow(inicio + static_cast<double>(quadroDoNivel) * kDt);
      while (proxima < entradas.size() && entradas[proxima].frame <= quadroDoNivel) {
        // Input is applied before the frame that should see it. An entry whose frame has already
        // passed is skipped, not applied late.
        if (entradas[proxima].frame == quadroDoNivel) aplica(entradas[proxima], t.screen.get());
        ++proxima;
      }
      ++quadroDoNivel;
      // The driver's own time keeps climbing across restarts, while the clock above follows the
      // current level.
      t.driver.refresh(static_cast<double>(k + 1) * kDt);
      q.push_back(fotografa());
    }
    platform::Clock::setShared(nullptr);
    return q;
  }

  // Declared before bests, whose path lies inside it, so it is created first and removed last.
  test::TempDir dir;
  BestRaceInformationManager bests;
  MyTracksManager tracks;
};

TEST_F(SharedSessionFramesTest, ScreenAndHeadlessRunnerPassThroughTheSameFrames) {
  std::ifstream arquivo(test::sourceDir() / "tests" / "data" / "runs" / "1-1.txt");
  std::ostringstream gravado;
  gravado << arquivo.rdbuf();
  const struct {
    const char* nome;
    // A std::string rather than a pointer, because gravado.str() returns a temporary that would be
    // gone after this initializer.
    std::string roteiro;
  } casos[] = {
      {"stored finish", gravado.str()},
      {"crash and restarts", "40 touch 500 100\n0 tilt 0.5\n"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    std::vector<ScriptedInput> entradas;
    std::string erro;
    ASSERT_TRUE(readInputScript(caso.roteiro, &entradas, &erro)) << erro;
    const auto esperado = semTela(entradas, 1200);
    // Guards against a run that ends almost at once, which would leave hardly anything to compare.
    ASSERT_GT(esperado.size(), 100u);
    const auto visto = naTela(entradas, esperado.size());
    ASSERT_EQ(visto.size(), esperado.size());
    for (std::size_t k = 0; k < esperado.size(); ++k) {
      // Stops at the first differing frame, since the frames after it would mostly differ as a
      // consequence.
      ASSERT_TRUE(iguais(visto[k], esperado[k]))
          << "frame " << k << ": state " << visto[k].gameState << " vs " << esperado[k].gameState << ", time "
          << visto[k].raceTime << " vs " << esperado[k].raceTime << ", chassis x " << visto[k].moto.chassi().x
          << " vs " << esperado[k].moto.chassi().x;
    }
  }
}

}  // namespace
}  // namespace velkor
