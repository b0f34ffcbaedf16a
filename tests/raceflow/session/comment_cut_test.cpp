#include <gtest/gtest.h>

#include "raceflow/session/MultiplayerComment.hpp"

namespace velkor {
namespace {

TEST(MultiplayerComment, CutsToOneHundredUnitsWithoutSplittingACharacter) {
  EXPECT_FALSE(commentToSend(""));
  EXPECT_FALSE(commentToSend(" \t\n "));
  EXPECT_EQ(*commentToSend(std::string(250, 'a')), std::string(100, 'a'));
  // Two-byte characters count one unit each.
  std::string accents;
  for (int i = 0; i < 120; ++i) accents += "\xC3\xA9";
  EXPECT_EQ(commentToSend(accents)->size(), 200u);
  // A character of two units at the limit is left out whole: 99 letters, then an emoji.
  const std::string emoji = std::string(99, 'b') + "\xF0\x9F\x98\x80" + "c";
  EXPECT_EQ(*commentToSend(emoji), std::string(99, 'b'));
  const std::string fits = std::string(98, 'b') + "\xF0\x9F\x98\x80" + "c";
  EXPECT_EQ(*commentToSend(fits), std::string(98, 'b') + "\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace velkor
