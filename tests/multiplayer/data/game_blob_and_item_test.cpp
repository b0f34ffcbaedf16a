// The stored forms of a game: the blob of the game cache, the queued-request dictionary of the
// outbox and the cloud item, with the packed ghost samples and the typed attribute readers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "common/NetworkClock.hpp"
#include "multiplayer/data/DataHelper.hpp"
#include "multiplayer/data/MultiplayerUtils.hpp"
#include "multiplayer/data/SerializedClassesHelper.hpp"
#include "platform/crypto/Compression.hpp"

namespace velkor {
namespace {

using nlohmann::json;
using platform::AttributeValue;
using S = SerializedClassesHelper;

// Seconds since the platform's reference date. The dates in the tests are chosen around it:
// 2026-05-01 lies in the past and 2030 ahead.
constexpr double kNow = 800000000.0;  // 2026-05-09

// The device clock is declared first because the network clock is built from it. It never advances
// by itself, so times can be compared exactly.
struct Clocks {
  std::shared_ptr<platform::ManualClock> device = std::make_shared<platform::ManualClock>(kNow);
  NetworkClock clock{device, nullptr};
};

// A two-turn game of "me" (the opponent) with samples, comments and every count set.
std::shared_ptr<MultiplayerGame> fullGame(double updated) {
  // Neighbouring values differ on purpose, so that two swapped fields show up in a comparison. The
  // second comment is only spaces, which the cloud item must leave out.
  auto minor = std::make_shared<GameTurn>(3, 4, 2, 12.3456f, -1.f, "you", 7, 9);
  minor->setCreatorPoints(DataPointsList{{1.239f, -0.5f, 3.f}, {2.f, 3.f, 4.f}});
  minor->setOponnentPoints(DataPointsList{{5.f, 6.f, 0.f}});
  minor->setCreatorComments("nice\nrace");
  minor->setOponnentComments("  ");
  // This turn has no creator samples and no comments, which lets the tests check how absent parts
  // are written and read.
  auto bigger = std::make_shared<GameTurn>(4, 8, 3, 0.f, 21.5f, "me", 0, 2);
  bigger->setOponnentPoints(DataPointsList{{7.f, 8.f, 0.5f}});
  return std::make_shared<MultiplayerGame>("you_me", std::make_shared<User>("you", "You Too"),
                                           std::make_shared<User>("me", "Me"), minor, bigger, false, 5, 6, true, 8,
                                           7, updated);
}

// Compares just the fields that both stored forms keep exactly. Times and samples lose digits in
// the cloud item, so each test checks those itself.
void expectSameTurn(const GameTurn& a, const GameTurn& b) {
  EXPECT_EQ(a.turn, b.turn);
  EXPECT_EQ(std::make_pair(a.getLevel(), a.getWorld()), std::make_pair(b.getLevel(), b.getWorld()));
  EXPECT_EQ(std::make_pair(a.creatorMoto(), a.oponnentMoto()), std::make_pair(b.creatorMoto(), b.oponnentMoto()));
  EXPECT_EQ(a.turnCreatorId(), b.turnCreatorId());
}

TEST(GameBlob, AWholeGameComesBackAndEmptyPartsAreNotWritten) {
  Clocks c;
  const auto game = fullGame(kNow - 60);
  const json blob = S::serializeMultiplayerGame(*game);
  // The blob goes through text and back, as it would from a file, so number formatting is tested
  // along with the fields.
  const auto back = S::deserializeMultiplayerGame(json::parse(blob.dump(2)), c.clock);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->getGameId(), "you_me");
  // The name comes back shortened: "You Too" is read as "You T.".
  EXPECT_EQ(back->creatorUser()->getName(), "You T.");
  EXPECT_FALSE(back->isUserCreator());
  EXPECT_EQ(std::make_pair(back->creatorWins(), back->oponnentWins()), std::make_pair(5, 6));
  EXPECT_EQ(std::make_pair(back->creatorVersion(), back->oponnentVersion()), std::make_pair(8, 7));
  EXPECT_EQ(back->lastUpdatedTime(), kNow - 60);
  expectSameTurn(*back->minorTurn(), *game->minorTurn());
  expectSameTurn(*back->biggerTurn(), *game->biggerTurn());
  EXPECT_EQ(back->minorTurn()->creatorPoints(), game->minorTurn()->creatorPoints());
  // Compared exactly, because the blob keeps the whole float. The cloud item would give 12.346
  // here.
  EXPECT_EQ(back->minorTurn()->creatorTime, 12.3456f);
  EXPECT_EQ(back->minorTurn()->creatorComments(), "nice\nrace");

  const json turn = blob["g_biggerTurn"];
  for (const char* key : {"t_creatorPoints", "t_creatorComments", "t_oponnentComments"}) {
    EXPECT_FALSE(turn.contains(key)) << key;
  }
  EXPECT_TRUE(back->biggerTurn()->creatorPoints().empty());
  EXPECT_EQ(back->biggerTurn()->creatorComments(), std::nullopt);

  MultiplayerGame oneTurn("a_b", std::make_shared<User>("a", "A"), std::make_shared<User>("b", "B"),
                          game->minorTurn(), nullptr, true, 0, 0, true, 0, 0, 0);
  const json one = S::serializeMultiplayerGame(oneTurn);
  // A missing later turn leaves no key at all, and reading the blob gives a null turn, not an
  // empty one.
  EXPECT_FALSE(one.contains("g_biggerTurn"));
  EXPECT_FALSE(S::deserializeMultiplayerGame(one, c.clock)->biggerTurn());
}

TEST(GameBlob, InvalidSamplesAreDroppedBothWaysInOrder) {
  const float inf = std::numeric_limits<float>::infinity();
  GameTurn turn(1, 1, 1, 1, 0, "me", 0, 0);
  // Of the seven samples, four have to go. NaN and the infinities are plain cases. 4e36 is finite,
  // but the packed form holds hundredths, and a hundred times 4e36 is 4e38, beyond the largest
  // float of about 3.4e38.
  turn.setCreatorPoints(DataPointsList{{1, 1, 1}, {std::nanf(""), 0, 0}, {2, 2, 2}, {0, inf, 0}, {0, 0, -inf},
                                       {4e36f, 0, 0}, {3, 3, 3}});
  const json written = S::serializeGameTurn(turn);
  EXPECT_EQ(written["t_creatorPoints"].size(), 3u);
  json tampered = written;
  // The writer has already dropped its bad samples, so new ones are put into the written form to
  // test the reader on its own. The one at index 1 shows that its neighbours keep their order.
  tampered["t_creatorPoints"].insert(tampered["t_creatorPoints"].begin() + 1,
                                     json{{"d_bikeX", 4e36}, {"d_bikeY", 0}, {"d_angularVelocity", 0}});
  tampered["t_creatorPoints"].push_back("not a sample");
  EXPECT_EQ(S::deserializeGameTurn(tampered)->creatorPoints(), (DataPointsList{{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}));
}

TEST(GameBlob, OtherPlayersWritingReadsAsMissingWhereItIsOfTheWrongKindOrSize) {
  Clocks c;
  struct Case {
    const char* blob;
    bool active;
    int creatorWins;
    double updated;
  };
  // Each unusable field falls back alone, and the rest of the game is still read. 99999999999 does
  // not fit an int and gives 0 wins. The clock stands at 2026-05-09 06:13:20, so 2026-05-01 is
  // accepted as 799286400, while an update time in 2030 is ahead and becomes 0.
  const Case cases[] = {
      {R"({"g_id":"x"})", true, 0, 0},                                                  // no g_isactive: active
      {R"({"g_isactive":false,"g_creatorWins":3})", false, 3, 0},
      {R"({"g_isactive":"no","g_creatorWins":"3"})", true, 0, 0},                       // wrong kinds
      {R"({"g_creatorWins":99999999999,"g_update_time":"2030-01-01T00:00:00Z"})", true, 0, 0},  // too big; ahead
      {R"({"g_update_time":"2026-05-01T00:00:00Z"})", true, 0, 799286400},
      {R"({"g_update_time":"yesterday","g_creatorUser":7,"g_minorTurn":[]})", true, 0, 0},
  };
  for (const Case& k : cases) {
    const auto game = S::deserializeMultiplayerGame(json::parse(k.blob), c.clock);
    ASSERT_TRUE(game) << k.blob;
    EXPECT_EQ(game->isActive(), k.active) << k.blob;
    EXPECT_EQ(game->creatorWins(), k.creatorWins) << k.blob;
    EXPECT_EQ(game->lastUpdatedTime(), k.updated) << k.blob;
    // A creator that is absent, or a number instead of an object, still yields a user with the
    // default name, so the pointer can be used without a check.
    EXPECT_EQ(game->creatorUser()->getName(), "Racing Buddy");
    EXPECT_FALSE(game->minorTurn());
  }
  // Only the outermost kind is decisive: a blob that is not an object gives no game at all.
  EXPECT_FALSE(S::deserializeMultiplayerGame(json::array(), c.clock));
}

TEST(QueuedRequestDictionary, RoundTripsAndRefusesWhatAWriteCannotUse) {
  GenericDynamoRequest request("you_me", "ABC", GenericDynamoRequest::kUpdateGame,
                               GenericDynamoRequest::Attributes{{"ltn", "3"}, {"ltccm", "hi"}}, 2);
  const auto back = S::deserializeDynamoRequest(S::serializeDynamoRequest(request));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->hashKey(), "you_me");
  EXPECT_EQ(back->rangeKey(), "ABC");
  EXPECT_EQ(back->action(), GenericDynamoRequest::kUpdateGame);
  EXPECT_EQ(back->attributtes(), request.attributtes());
  EXPECT_EQ(back->errorCount, 2);

  // The range key and the attributes are optional, so an empty one is left out of the dictionary.
  // A missing error count is read as 0, not refused.
  auto bare = S::serializeDynamoRequest(GenericDynamoRequest("u", std::nullopt, 1, std::nullopt, 0)).dictionaryValue();
  EXPECT_FALSE(bare.count("dr_rangeKey") || bare.count("dr_attrib"));
  bare.erase("dr_errorcount");
  EXPECT_EQ(S::deserializeDynamoRequest(bare)->errorCount, 0);

  using D = platform::PlistValue::Dictionary;
  // In turn: no hash key, no action, a number as hash key, text as action, and an attribute whose
  // value is a number. Where a game blob falls back to defaults, a queued request is refused
  // whole.
  for (const D& bad : {D{{"dr_action", 1}}, D{{"dr_hashKey", "u"}}, D{{"dr_hashKey", 5}, {"dr_action", 1}},
                       D{{"dr_hashKey", "u"}, {"dr_action", "1"}},
                       D{{"dr_hashKey", "u"}, {"dr_action", 1}, {"dr_attrib", D{{"ltn", 3}}}}}) {
    EXPECT_FALSE(S::deserializeDynamoRequest(bad));
  }
}

TEST(GameItem, AttributesOfAWholeGameReadBackAsTheSameGame) {
  Clocks c;
  const auto game = fullGame(kNow - 60);
  GameItemError error;
  const auto attributes = S::createDictionaryFromGame(*game, &error, c.clock);
  ASSERT_TRUE(attributes);
  const auto& a = *attributes;
  // Times are written as text with three decimals, rounded: 12.3456 becomes 12.346. The -1 of the
  // opponent's time is kept as -1.000.
  EXPECT_EQ(a.at("ltct"), "12.346");
  EXPECT_EQ(a.at("ltot"), "-1.000");
  EXPECT_EQ(a.at("md5"), MultiplayerUtils::md5FromString("you_me"));
  EXPECT_EQ(a.at("gia"), "1");
  EXPECT_EQ(a.at("uuu"), "me");
  // The item is stamped with the network clock's present time, not with the game's own update time
  // of a minute earlier.
  EXPECT_EQ(a.at("ua"), MultiplayerUtils::getStringFromTime(kNow));
  EXPECT_TRUE(a.count("opdp") && !a.count("crdp")) << "the local player is the opponent";
  EXPECT_EQ(a.at("ltccm"), "nice\nrace");
  EXPECT_FALSE(a.count("ltocm")) << "a comment of spaces is not written";
  // The later turn's creator has no samples, which is written as the word null instead of leaving
  // the attribute out.
  EXPECT_EQ(a.at("ctcd"), "null");

  platform::Item item;
  for (const auto& [name, value] : a) item[name] = AttributeValue::string(value);
  // The stamp is replaced by one five seconds old, so that the check below can tell the item's
  // time from the clock's.
  item["ua"] = AttributeValue::string(MultiplayerUtils::getStringFromTime(kNow - 5));
  // Whether the local player is the creator is not taken from the item but worked out from the id
  // passed here: the creator is "you", so "me" is the opponent.
  const auto back = S::deserializeGame(item, "me", c.clock);
  EXPECT_EQ(back->getGameId(), "you_me");
  EXPECT_FALSE(back->isUserCreator());
  EXPECT_EQ(std::make_pair(back->creatorWins(), back->oponnentWins()), std::make_pair(5, 6));
  EXPECT_EQ(std::make_pair(back->creatorVersion(), back->oponnentVersion()), std::make_pair(8, 7));
  EXPECT_EQ(back->lastUpdatedTime(), kNow - 5);
  expectSameTurn(*back->minorTurn(), *game->minorTurn());
  expectSameTurn(*back->biggerTurn(), *game->biggerTurn());
  // Packing cuts samples to hundredths, so 1.239 returns as 1.23. The other values are whole
  // hundredths and come back unchanged.
  EXPECT_EQ(back->minorTurn()->creatorPoints(), (DataPointsList{{1.23f, -0.5f, 3.f}, {2.f, 3.f, 4.f}}));
  EXPECT_EQ(back->biggerTurn()->oponnentPoints(), (DataPointsList{{7.f, 8.f, 0.5f}}));
  EXPECT_FLOAT_EQ(back->biggerTurn()->oponnentTime, 21.5f);
  EXPECT_EQ(back->minorTurn()->creatorComments(), "nice\nrace");

  const auto comments = S::createDictionaryFromGameOnlyComments(*game);
  // The comments-only form names the turn by its number and adds the one comment that has text.
  // The blank comment and the later turn, which has none, leave no trace.
  EXPECT_EQ(comments, (GenericDynamoRequest::Attributes{{"ltn", "3"}, {"ltccm", "nice\nrace"}}));
}

TEST(GameItem, AGameWithoutLaterTurnOrMatchingIdsAndItemsFromOtherPlayers) {
  Clocks c;
  auto game = fullGame(0);
  MultiplayerGame oneTurn("you_me", game->creatorUser(), game->oponnentUser(), game->minorTurn(), nullptr, true, 0,
                          0, false, 8, 8, 0);
  const auto attributes = S::createDictionaryFromGame(oneTurn, nullptr, c.clock);
  ASSERT_TRUE(attributes);
  // The later turn's attributes start with "ct". rfind with position 0 can only match at the start
  // of the name, so this checks that none of them was written.
  for (const auto& [name, value] : *attributes) EXPECT_NE(name.rfind("ct", 0), 0u) << name;
  EXPECT_TRUE(attributes->count("crdp"));

  // The id "x_me" lacks the creator's id "you". Such a game is not turned into an item, and the
  // error text names all three ids.
  MultiplayerGame stranger("x_me", game->creatorUser(), game->oponnentUser(), game->minorTurn(), nullptr, true, 0,
                           0, true, 8, 8, 0);
  GameItemError error;
  EXPECT_FALSE(S::createDictionaryFromGame(stranger, &error, c.clock));
  EXPECT_EQ(error.domain, "com.dravix.velkor.multiplayergame");
  EXPECT_EQ(error.localizedDescription, "game_id: x_me, creator_id: you, opponent_id: me");
  EXPECT_EQ(error.localizedFailureReason, "Game id does not contain creator user or opponent user id.");

  // No "gia": active; "ua" ahead: the reference date; a number that does not fit: 0; ghosts that
  // do not unpack: no samples (the turn then loads).
  const platform::Item item = {{"id", AttributeValue::string("you_me")},
                               {"cru", AttributeValue::string("you")},
                               {"cwc", AttributeValue::number("99999999999")},
                               {"ua", AttributeValue::string("2030-01-01T00:00:00Z")},
                               {"ltn", AttributeValue::string("1")},
                               {"ltct", AttributeValue::string("1e39")},
                               {"ltot", AttributeValue::string("8.5")},
                               {"ltod", AttributeValue::string("garbage")}};
  const auto back = S::deserializeGame(item, "you", c.clock);
  EXPECT_TRUE(back->isActive());
  EXPECT_TRUE(back->isUserCreator());
  EXPECT_EQ(back->lastUpdatedTime(), 0.0);
  EXPECT_EQ(back->creatorWins(), 0);
  // 1e39 is above the largest float, so the time falls back to 0 instead of becoming infinite.
  EXPECT_EQ(back->minorTurn()->creatorTime, 0.f);
  EXPECT_TRUE(back->minorTurn()->isLoading());
  // The item has no attribute of a later turn, so none is made up.
  EXPECT_FALSE(back->biggerTurn());
}

TEST(PackedGhost, HundredthsCutTowardZeroAndBack) {
  // A sample becomes three whole numbers in one flat list: 1.239 times 100 is 123.9, cut to 123,
  // then -50 and 300. Cutting toward zero is why 1.23 and not 1.24 comes back.
  const std::string packed = S::convertDataPointsArrayToData(DataPointsList{{1.239f, -0.5f, 3.f}});
  const auto bytes = DataHelper::getGZipDataFromString(packed);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->at(0), 0x1f) << "gzip, as the peer reads it";
  const auto json = platform::Compression::inflate(*bytes);
  EXPECT_EQ(json::parse(platform::textOf(*json)), json::parse("[123, -50, 300]"));
  EXPECT_EQ(S::convertStringToDataPoint(packed), (DataPointsList{{1.23f, -0.5f, 3.f}}));

  // Absent and empty samples share one written form, so after reading they cannot be told apart:
  // both come back as no samples.
  EXPECT_EQ(S::convertDataPointsArrayToData(std::nullopt), "null");
  EXPECT_EQ(S::convertDataPointsArrayToData(DataPointsList{}), "null");
  EXPECT_EQ(S::convertStringToDataPoint("null"), std::nullopt);
  EXPECT_NE(S::convertDataPointsArrayToData(DataPointsList{{0, 0, 0}}), "null") << "a short ghost packs";
}

TEST(PackedGhost, GhostsBeyondWhatARaceRecordsDoNotUnpack) {
  // Produces properly compressed text around any content, so a refusal below is due to the content
  // and not to a broken wrapper.
  const auto pack = [](const std::string& text) {
    return DataHelper::getStringFromGZipData(*DataHelper::gzipData(platform::viewOf(text)));
  };
  std::string many = "[";
  for (std::size_t i = 0; i < 3 * S::kMaxSamples; ++i) many += "1,";
  // The text holds 3 * kMaxSamples numbers plus two more. Those make exactly kMaxSamples groups of
  // three, and the two left over do not count against the limit.
  EXPECT_EQ(S::convertStringToDataPoint(pack(many + "1,2]"))->size(), S::kMaxSamples) << "an incomplete group is ignored";
  // One more number completes a further group, kMaxSamples + 1 in all. The ghost is then refused
  // whole, not shortened to the limit.
  EXPECT_EQ(S::convertStringToDataPoint(pack(many + "1,2,3]")), std::nullopt);
  // A bomb: a megabyte of zeros inflated from a few kilobytes.
  EXPECT_EQ(S::convertStringToDataPoint(pack("[" + std::string(2 << 20, ' ') + "]")), std::nullopt);
  // A single entry that is not a number spoils the whole list. This is stricter than the game
  // blob, where a bad sample is dropped alone.
  EXPECT_EQ(S::convertStringToDataPoint(pack("[1, 2, \"x\"]")), std::nullopt);
  EXPECT_EQ(S::convertStringToDataPoint(pack("{}")), std::nullopt);
}

TEST(DataHelper, TypedReadersAndEmptiness) {
  using V = DataHelper::Value;
  EXPECT_EQ(DataHelper::getInt(V(AttributeValue::string("12"))), 12);
  EXPECT_EQ(DataHelper::getInt(std::nullopt), 0);
  // 3000000000 is above the int maximum of 2147483647 and reads as 0, the same answer as for a
  // missing value or a set.
  EXPECT_EQ(DataHelper::getInt(V(AttributeValue::number("3000000000"))), 0);
  EXPECT_EQ(DataHelper::getInt(V(AttributeValue::stringSet({"1"}))), 0);
  EXPECT_EQ(DataHelper::getString(V(AttributeValue::number("7.5"))), "7.5");
  EXPECT_EQ(DataHelper::getString(std::nullopt), std::nullopt);
  EXPECT_TRUE(DataHelper::getBool(V(AttributeValue::string("1"))));
  EXPECT_FALSE(DataHelper::getBool(V(AttributeValue::string("0"))));
  EXPECT_FLOAT_EQ(DataHelper::getFloat(V(AttributeValue::string("-2.25"))), -2.25f);
  EXPECT_TRUE(DataHelper::isEmpty(std::nullopt));
  EXPECT_TRUE(DataHelper::isEmpty(" \t "));
  // Spaces and tabs count as empty, but a line break counts as content.
  EXPECT_FALSE(DataHelper::isEmpty(" \n "));
}

TEST(DataHelper, Latin1TextCarriesEveryByteAndInflationTakesOnlyGzipOrZlib) {
  platform::Bytes all;
  // The counter is an int because an 8-bit one would wrap from 255 to 0 and never end the loop.
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<std::uint8_t>(b));
  // Each byte travels as the character of the same number, so values from 128 up must survive
  // being written as two bytes of UTF-8. A character numbered above 255 has no byte to return to
  // and makes the conversion fail.
  EXPECT_EQ(DataHelper::getGZipDataFromString(DataHelper::getStringFromGZipData(all)), all);
  EXPECT_EQ(DataHelper::getGZipDataFromString("\xe2\x82\xac"), std::nullopt) << "beyond Latin-1";

  const platform::Bytes text(all.begin() + 32, all.begin() + 127);
  const auto gz = DataHelper::gzipData(text);
  ASSERT_TRUE(gz);
  EXPECT_EQ(DataHelper::gzipInflate(*gz), text);
  const platform::Bytes zlib = {0x78, 0x9c, 0x4b, 0x04, 0x00, 0x00, 0x62, 0x00, 0x62};  // "a"
  EXPECT_EQ(DataHelper::gzipInflate(zlib), platform::Bytes{'a'});
  EXPECT_EQ(DataHelper::gzipInflate(platform::viewOf("plain text")), std::nullopt);
  // Empty input is not treated alike both ways: inflating nothing gives empty bytes, while
  // compressing nothing gives no result, so callers of gzipData() have to check before using it.
  EXPECT_EQ(DataHelper::gzipInflate(platform::Bytes{}), platform::Bytes{});
  EXPECT_EQ(DataHelper::gzipData(platform::Bytes{}), std::nullopt);
}

}  // namespace
}  // namespace velkor
