// The band crossing fix finds the planks a band may cross through a grid; it must give exactly the
// drawing copy that testing every earlier plank gives, on every level the game carries and on
// runs built to make bands cross.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "race/TrackBuilders.hpp"
#include "race/TrackRenderPasses.hpp"
#include "race/levels/BuiltInLevels.hpp"
#include "raceflow/session/SpecialPackLoader.hpp"
#include "userlevels/LevelData.hpp"

namespace velkor {
namespace {

void renderEveryRun(std::vector<Tabua>& planks, CrossingSearch search) {
  std::int32_t i = 0;
  const auto count = static_cast<std::int32_t>(planks.size());
  while (i < count) {
    const std::int32_t n = runLength(planks.data() + i, count - i);
    renderTabuasConexas(n, planks.data() + i, search);
    i += n;
  }
}

// The drawing copy of the planks, cut into pieces, as a level start makes it.
std::vector<Tabua> piecesOf(const Tabua* planks, std::int32_t count) {
  std::vector<Tabua> pieces(kMaxPlanks);
  std::copy_n(planks, count, pieces.begin());
  std::int32_t n = count;
  picotaTabuas(&n, pieces.data());
  pieces.resize(static_cast<std::size_t>(n));
  return pieces;
}

// Returns how many band edges the fix shortened, so a case can show it exercised the fix.
int expectSameBands(const std::vector<Tabua>& pieces, const std::string& what) {
  std::vector<Tabua> grid = pieces;
  std::vector<Tabua> every = pieces;
  renderEveryRun(grid, CrossingSearch::Grid);
  renderEveryRun(every, CrossingSearch::EveryPlank);
  int shortened = 0;
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    EXPECT_EQ(std::memcmp(&grid[k], &every[k], sizeof(Tabua)), 0) << what << ", piece " << k;
    const Tabua& t = every[k];
    if (std::hypot(t.startBand2X - t.startBand1X, t.startBand2Y - t.startBand1Y) < 0.15f) ++shortened;
  }
  return shortened;
}

TEST(CrossingSearchTest, GridGivesTheSameBandsOnEveryLevelCarried) {
  std::vector<Tabua> planks(kMaxPlanks), render(kMaxPlanks);
  std::size_t longest = 0;
  for (int world : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14}) {
    for (int level = 1; level <= 8; ++level) {
      std::int32_t n = 0, nr = 0;
      float fx = 0, fy = 0;
      iniciaTabuasDaFase(planks.data(), &n, render.data(), &nr, &fx, &fy, level, world);
      const std::vector<Tabua> pieces = piecesOf(planks.data(), n);
      longest = std::max(longest, pieces.size());
      expectSameBands(pieces, "world " + std::to_string(world) + " level " + std::to_string(level));
    }
  }
  EXPECT_GT(longest, 500u);  // the largest levels run far past the size the grid is used from
  for (int world : {11, 12, 15, 16, 17, 18, 19, 20, 21, 22}) {
    for (int level = 1; level <= 8; ++level) {
      const std::shared_ptr<LevelData> track = SpecialPackLoader::loadTrackForWorld(world, level);
      ASSERT_TRUE(track);
      expectSameBands(piecesOf(track->boards(), track->numberOfBoards()),
                      "pack world " + std::to_string(world) + " level " + std::to_string(level));
    }
  }
}

// One long run folded into hairpins closer than a band is thick, so most bands cross the leg
// beside them, and a spiral whose turns close in: the fix moves corners again and again.
TEST(CrossingSearchTest, GridGivesTheSameBandsWhereBandsCross) {
  std::vector<Ponto> points{{0, 0}};
  for (int leg = 0; leg < 12; ++leg) {
    const float dir = leg % 2 == 0 ? 1.0f : -1.0f;
    for (int k = 0; k < 10; ++k) points.push_back({0.4f * dir, 0.013f * static_cast<float>(k % 3)});
    points.push_back({0.05f * dir, -0.21f});
  }
  std::vector<Tabua> hairpins(points.size() - 1);
  fazTabuas(static_cast<int>(hairpins.size()), hairpins.data(), points.data(), static_cast<int>(hairpins.size()));
  EXPECT_GT(expectSameBands(hairpins, "hairpins"), 20);

  std::vector<Tabua> spiral(kMaxPlanks);
  std::int32_t count = 0;
  const Ponto start[2] = {{0, 0}, {0.3f, 0}};
  adicionaTabuas(1, &count, spiral.data(), start);
  for (int turn = 0; turn < 6; ++turn) {
    Tabua reference{};
    reference.x2 = 0.3f;
    adicionaCirculo(40, &count, spiral.data(), &reference, 3.0f - 0.45f * static_cast<float>(turn), 6.2832f);
  }
  spiral.resize(static_cast<std::size_t>(count));
  expectSameBands(piecesOf(spiral.data(), count), "spiral");
}

// Random runs that fold back on themselves with sharp joints, whose mitred corners reach up to a
// unit from the line: where a too-short reach would miss a crossing in the middle of a long edge.
TEST(CrossingSearchTest, GridGivesTheSameBandsOnFoldedRandomRuns) {
  std::mt19937 random(1234);
  std::uniform_real_distribution<float> turn(-2.9f, 2.9f);
  std::uniform_real_distribution<float> length(0.05f, 0.6f);
  int shortened = 0;
  for (int run = 0; run < 150; ++run) {
    std::vector<Ponto> points{{0, 0}};
    float angle = 0;
    for (int k = 0; k < 90; ++k) {
      angle += turn(random);
      const float l = length(random);
      points.push_back({l * std::cos(angle), l * std::sin(angle)});
    }
    std::vector<Tabua> planks(points.size() - 1);
    fazTabuas(static_cast<int>(planks.size()), planks.data(), points.data(), static_cast<int>(planks.size()));
    planks[static_cast<std::size_t>(run) % planks.size()].mode = 1;  // some bands thinner
    shortened += expectSameBands(planks, "random run " + std::to_string(run));
  }
  EXPECT_GT(shortened, 100);
}

}  // namespace
}  // namespace velkor
