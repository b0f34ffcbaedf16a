#include <gtest/gtest.h>

#include "raceflow/ComentarioMultiplayer.hpp"

namespace velkor {
namespace {

TEST(ComentarioMultiplayer, CutsToOneHundredUnitsWithoutSplittingACharacter) {
  EXPECT_FALSE(comentarioParaEnviar(""));
  EXPECT_FALSE(comentarioParaEnviar(" \t\n "));
  EXPECT_EQ(*comentarioParaEnviar(std::string(250, 'a')), std::string(100, 'a'));
  // Two-byte characters count one unit each.
  std::string acentos;
  for (int i = 0; i < 120; ++i) acentos += "\xC3\xA9";
  EXPECT_EQ(comentarioParaEnviar(acentos)->size(), 200u);
  // A character of two units at the limit is left out whole: 99 letters, then an emoji.
  const std::string emoji = std::string(99, 'b') + "\xF0\x9F\x98\x80" + "c";
  EXPECT_EQ(*comentarioParaEnviar(emoji), std::string(99, 'b'));
  const std::string cabe = std::string(98, 'b') + "\xF0\x9F\x98\x80" + "c";
  EXPECT_EQ(*comentarioParaEnviar(cabe), std::string(98, 'b') + "\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace velkor
