// The race drawing's view of the race record: which bike looks, opponents and eggs the record
// and the shop hand the scene.
#include <gtest/gtest.h>

#include <memory>

#include "progress/BikeInfo.hpp"
#include "progress/Corrida.hpp"
#include "race/draw/RaceSprites.hpp"
#include "raceflow/session/RaceDrawViewBuilder.hpp"
#include "raceflow/session/RaceDrawingChoices.hpp"
#include "raceflow/session/RaceState.hpp"
#include "userlevels/EasterEgg.hpp"

namespace velkor {
namespace {

// A shop with bike 12 and the Halloween wheels in use, counting how often the bike is asked.
class CountingChoices final : public RaceDrawingChoices {
 public:
  explicit CountingChoices(int& asked) : asked_(asked) {}
  int bikeTypeFromStoreState() const override {
    ++asked_;
    return 12;
  }
  bool useHalloweenBike() const override { return true; }

 private:
  int& asked_;
};

class RaceDrawViewTest : public ::testing::Test {
 protected:

  std::unique_ptr<RaceState> rs_ = std::make_unique<RaceState>();
  int shopAsked_ = 0;
  CountingChoices hooks_{shopAsked_};
};

TEST_F(RaceDrawViewTest, TheShopsBikeDressesThePlayerOnlyWithoutATournamentBody) {
  {
    const RaceDrawView view = raceDrawView(*rs_, hooks_, 0);
    EXPECT_FALSE(view.player.tournament);
    EXPECT_EQ(view.player.classicType, 12);
    EXPECT_EQ(view.player.wheel, sprites::wheelHalloween);
    EXPECT_EQ(shopAsked_, 1);
  }
  const SpriteCoords body = spriteRect(0, 0, 0.5f, 0.5f, 0.25f, 0.25f);
  rs_->playerBikeInfo = std::make_shared<BikeInfo>(41, &body, "t.png", std::set<int>{kBikePowerGhost}, 0.7f);
  {
    const RaceDrawView view = raceDrawView(*rs_, hooks_, 0);
    EXPECT_TRUE(view.player.tournament);
    EXPECT_TRUE(view.player.ghostPower);
    EXPECT_EQ(view.player.texture, "t.png");
    EXPECT_EQ(view.player.wheel, sprites::wheelDefault);  // a tournament bike keeps the plain wheels
    EXPECT_EQ(shopAsked_, 1);
  }
  // Without a body sprite the attempts row falls back to the shop's bike.
  rs_->playerBikeInfo = std::make_shared<BikeInfo>(41, nullptr, "t.png", std::set<int>{}, 0.7f);
  const RaceDrawView view = raceDrawView(*rs_, hooks_, 0);
  EXPECT_TRUE(view.player.tournament);
  EXPECT_FALSE(view.player.coords);
  EXPECT_EQ(view.player.classicType, 12);
  EXPECT_EQ(view.player.wheel, sprites::wheelDefault);
}

TEST_F(RaceDrawViewTest, OnlyOpponentsWithARaceAndABikeAndOnlyRealEggsAreDrawn) {
  auto race = [](int bikeType) {
    auto data = std::make_shared<DadosCorrida>(std::vector<MotoFantasma>(2), 5.0f, bikeType);
    return std::make_shared<Corrida>(Jogador{}, std::move(data));
  };
  rs_->corridasAdversarios = {race(3), std::make_shared<Corrida>(Jogador{}), race(5), race(7), nullptr};
  rs_->motosAdversarios = {Moto{}, Moto{}, std::nullopt};  // the fourth has no bike at all
  rs_->eggs = {std::make_shared<EasterEgg>(1, 1, 19, 2.0f, 3.0f, 4), nullptr};
  rs_->collectedEggs = {nullptr, std::make_shared<EasterEgg>(2, 1, 19, 5.0f, 6.0f, 1)};
  const RaceDrawView view = raceDrawView(*rs_, hooks_, 0);
  ASSERT_EQ(view.opponents.size(), 1u);
  EXPECT_EQ(view.opponents[0].moto, &*rs_->motosAdversarios[0]);
  EXPECT_EQ(view.opponents[0].bike.bikeType, 3);
  ASSERT_EQ(view.eggs.size(), 1u);
  EXPECT_EQ(view.eggs[0].x, 2.0f);
  EXPECT_EQ(view.eggs[0].look, sprites::eggLook(4));
  ASSERT_EQ(view.collectedEggs.size(), 1u);
  EXPECT_EQ(view.collectedEggs[0].y, 6.0f);
}

}  // namespace
}  // namespace velkor
