/*
 * Pins down the binary level format by writing and reading one known 56-byte level, then a level
 * of the largest size, then damaged data. The bytes are a 40-byte header of ten big-endian words
 * followed by 16 bytes per plank. LevelExporter turns a LevelData into bytes and LevelImporter
 * returns either a level or an error whose text names the problem. The last two tests leave the
 * format aside and check how LevelData measures its extent and owns its planks.
 */
#include "common/NSStringConversion.hpp"
#include "userlevels/LevelData.hpp"
#include "userlevels/LevelExporter.hpp"
#include "userlevels/LevelImporter.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace velkor {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The braces zero the fields that aren't set here, so planks built from equal coordinates are
// equal throughout.
Tabua plank(float x1, float y1, float x2, float y2) {
  Tabua t{};
  t.x1 = x1;
  t.y1 = y1;
  t.x2 = x2;
  t.y2 = y2;
  return t;
}

// The documented example level: author 10, stars 11 / 14 / 18, start (0, 0), finish (30, 7).
LevelData exampleLevel() {
  const Tabua board = plank(-0.5f, 0.0f, 0.5f, 0.0f);
  // The star times go in as one, two, three stars (18, 14, 11), the reverse of their order in the
  // bytes, where 11 comes first. Swapping them would still compile.
  return LevelData(&board, 1, {0.0f, 0.0f}, {30.0f, 7.0f}, 10.0f, 18.0f, 14.0f, 11.0f);
}

// By offset: two words the importer ignores, then author time at 8, the times for three, two and
// one stars at 12, 16 and 20, start at 24 and finish at 32. The plank at 40 holds x1, y1, x2, y2,
// so bf000000 is -0.5 and 3f000000 is 0.5.
const Bytes kExampleBytes = NSStringConversion::decodeFromHexadecimal(
    "4210000000000005412000004130000041600000419000000000000000000000"
    "41f0000040e00000bf000000000000003f00000000000000");

// Writes the highest byte first whatever the machine's own order: 10.0f is 0x41200000 and becomes
// 41 20 00 00. The four bytes from the offset on must already exist, as indexing doesn't grow the
// vector.
void putFloat(Bytes& bytes, std::size_t offset, float value) {
  const auto word = std::bit_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(word >> (24 - 8 * i));
}

TEST(LevelFormat, WritesTheDocumentedBytesAndReadsThemBack) {
  ASSERT_EQ(kExampleBytes.size(), 56u);
  EXPECT_EQ(LevelExporter::dataFromLevel(exampleLevel()), kExampleBytes);

  const auto read = LevelImporter::levelFromData(kExampleBytes);
  // The error may be read just when the result is false, so its text is built in the failure
  // message alone.
  ASSERT_TRUE(read) << read.error().describe();
  const auto& level = read.value();
  EXPECT_EQ(level->authorBestTime(), 10.0f);
  EXPECT_EQ(level->threeStarTime(), 11.0f);
  EXPECT_EQ(level->twoStarTime(), 14.0f);
  EXPECT_EQ(level->oneStarTime(), 18.0f);
  EXPECT_EQ(level->initialPosition().x, 0.0f);
  EXPECT_EQ(level->initialPosition().y, 0.0f);
  EXPECT_EQ(level->finishFlagPosition().x, 30.0f);
  EXPECT_EQ(level->finishFlagPosition().y, 7.0f);
  ASSERT_EQ(level->numberOfBoards(), 1);
  EXPECT_EQ(level->boards()[0].x1, -0.5f);
  EXPECT_EQ(level->boards()[0].x2, 0.5f);
  EXPECT_EQ(level->boards()[0].mode, 0);  // fields the format does not carry start zeroed
  EXPECT_TRUE(level->levelId().empty());
}

TEST(LevelFormat, IgnoresTheFirstTwoHeaderWordsAndATrailingPartialRecord) {
  Bytes bytes = kExampleBytes;
  // Byte 7 is the low end of the second word, changed from 5 to 4; byte 0 lies in the first word.
  bytes[7] = 4;  // what the levels carried inside the program have
  bytes[0] = 0xde;
  // Now 66 bytes: 26 follow the header, which is one whole record of 16 and 10 left over.
  bytes.resize(bytes.size() + 10, 0xff);
  const auto level = LevelImporter::levelFromData(bytes);
  ASSERT_TRUE(level);
  EXPECT_EQ(level.value()->numberOfBoards(), 1);
  // Writing the level again gives the original bytes, so neither the altered words nor the tail
  // were kept in it.
  EXPECT_EQ(LevelExporter::dataFromLevel(*level.value()), kExampleBytes);
}

TEST(LevelFormat, RoundTripKeepsEveryBitOfAFullSizeLevel) {
  std::vector<Tabua> boards;
  // The values are picked to expose lossy handling: negative zero, subnormal numbers and steps of
  // 0.37, which floats can't hold exactly. The x values stay below 371, well inside the permitted
  // reach.
  for (int i = 0; i < LevelImporter::kMaxBoards; ++i) {
    boards.push_back(plank(i * 0.37f, -0.0f, i * 0.37f + 0.37f, std::numeric_limits<float>::denorm_min() * i));
  }
  LevelData level(boards.data(), LevelImporter::kMaxBoards, {-1.25f, 3.0f}, {369.5f, -2.0f}, 1.5f, 60.0f, 20.0f,
                  10.0f);
  const Bytes bytes = LevelExporter::dataFromLevel(level);
  ASSERT_EQ(bytes.size(), 40u + 16u * 1000u);
  const auto read = LevelImporter::levelFromData(bytes);
  ASSERT_TRUE(read);
  const auto& back = read.value();
  ASSERT_EQ(back->numberOfBoards(), 1000);
  for (int i = 0; i < 1000; ++i) {
    // Compared as bits because -0.0f == 0.0f is true, so a lost sign would pass an ordinary
    // comparison.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back->boards()[i].y1), std::bit_cast<std::uint32_t>(-0.0f));
    EXPECT_EQ(back->boards()[i].y2, boards[i].y2);
    EXPECT_EQ(back->boards()[i].x2, boards[i].x2);
  }
  EXPECT_EQ(LevelExporter::dataFromLevel(*back), bytes);
}

TEST(LevelFormat, RefusesDataThatCannotBeRaced) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    Bytes bytes;
    const char* mentions;
  };
  // Spoils one field of a copy of the valid example, so a refusal can come from that field alone.
  auto withFloat = [](std::size_t offset, float value) {
    Bytes bytes = kExampleBytes;
    putFloat(bytes, offset, value);
    return bytes;
  };
  // Sized for 1001 records, one more than the limit; zero is a valid coordinate, so the count is
  // what fails.
  Bytes tooMany(40 + 16 * 1001, 0);
  // The third column is a piece of the error text that must appear, which shows that the data was
  // refused for the expected reason. Lengths come first: 39 bytes miss the header by one, and 50
  // hold a header and 10 bytes, too few for a plank.
  const Case cases[] = {
      {"empty", {}, "0 bytes"},
      {"one byte short of the header", Bytes(kExampleBytes.begin(), kExampleBytes.begin() + 39), "39 bytes"},
      {"header only", Bytes(kExampleBytes.begin(), kExampleBytes.begin() + 40), "no plank"},
      {"header and a partial record", Bytes(kExampleBytes.begin(), kExampleBytes.begin() + 50), "no plank"},
      {"1001 planks", tooMany, "1001 planks"},
      {"author time NaN", withFloat(8, nan), "author best time"},
      {"one-star time infinite", withFloat(20, inf), "one-star time"},
      {"finish y infinite", withFloat(36, -inf), "finish y"},
      {"plank start NaN", withFloat(40, nan), "plank 0"},
      {"plank end infinite", withFloat(52, inf), "plank 0"},
      {"start x past the reach of any level", withFloat(24, 1e29f), "start x at byte 24 is"},
      {"finish y past the reach of any level", withFloat(36, -100001.0f), "beyond the ±100000"},
      {"plank end past the reach of any level", withFloat(52, 2.5e5f), "plank 0 at byte 40 has a coordinate of 250000"},
  };
  // The edge of the reach is still a level.
  EXPECT_TRUE(LevelImporter::levelFromData(withFloat(52, -LevelImporter::kMaxCoordinate)));
  for (const Case& c : cases) {
    const auto read = LevelImporter::levelFromData(c.bytes);
    // Asserted, not just expected, because the next lines read the error, which a successful
    // result doesn't have.
    ASSERT_FALSE(read) << c.name;
    EXPECT_EQ(read.error().where, "level data");
    EXPECT_NE(read.error().message.find(c.mentions), std::string::npos) << c.name << ": " << read.error().message;
  }
}

TEST(LevelData, ExtentRunsOverPlanksAndFinishButNotTheStart) {
  // The second plank runs from right to left, so the smallest x, -3, is an x2: both ends have to
  // be looked at. The start at -10 lies further left and would win if it counted.
  const Tabua boards[] = {plank(2.0f, 0.0f, 5.0f, 1.0f), plank(5.0f, 1.0f, -3.0f, 0.0f)};
  const LevelData level(boards, 2, {-10.0f, 0.0f}, {4.0f, 0.0f}, 0, 0, 0, 0);
  EXPECT_EQ(level.getLatestX(), 5.0f);
  EXPECT_EQ(level.getSmallestX(), -3.0f);

  // Without planks the finish alone sets both limits, and a null pointer is accepted with a count
  // of zero.
  const LevelData noPlanks(nullptr, 0, {-10.0f, 0.0f}, {7.5f, 0.0f}, 0, 0, 0, 0);
  EXPECT_EQ(noPlanks.getLatestX(), 7.5f);
  EXPECT_EQ(noPlanks.getSmallestX(), 7.5f);
}

TEST(LevelData, KeepsItsOwnCopyAndACountThatMatchesIt) {
  Tabua boards[] = {plank(0, 0, 1, 0), plank(1, 0, 2, 0)};
  LevelData level(boards, 2, {0, 0}, {2, 0}, 0, 0, 0, 0);
  // Changing the caller's array after construction must not reach the level, which lets callers
  // pass a local plank.
  boards[0].x1 = 99.0f;
  EXPECT_EQ(level.boards()[0].x1, 0.0f);

  // Growing keeps the two existing planks and adds zeroed ones, so index 3 is readable; a negative
  // count becomes zero, here and in the constructor.
  level.setNumberOfBoards(4);
  ASSERT_EQ(level.numberOfBoards(), 4);
  EXPECT_EQ(level.boards()[1].x2, 2.0f);
  EXPECT_EQ(level.boards()[3].x2, 0.0f);
  level.setNumberOfBoards(-5);
  EXPECT_EQ(level.numberOfBoards(), 0);

  const LevelData negative(boards, -1, {0, 0}, {0, 0}, 0, 0, 0, 0);
  EXPECT_EQ(negative.numberOfBoards(), 0);
}

}  // namespace
}  // namespace velkor
