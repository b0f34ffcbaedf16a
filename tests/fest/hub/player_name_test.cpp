// The tournament player's name rules and the name field's typing rule.
#include <gtest/gtest.h>

#include "fest/hub/FestPlayerName.hpp"

namespace velkor {
namespace {

// Checks the finished name and the typing rule apart: a finished name is trimmed before it is
// judged, with nullopt meaning accepted, while an edit is judged from the current text and the
// piece being typed. The full message texts are compared, so a new wording has to be changed here
// too.
TEST(FestPlayerName, TheFirstBrokenRuleNamesTheMessage) {
  const std::string shortName = "Your name must have at least three characters";
  const std::string special = "Special characters are not allowed. Please fix it and try again";
  const std::string longName = "Your name must have up to 20 characters";
  struct Case {
    std::string typed;
    std::optional<std::string> error;
  };
  // Length is counted after trimming: " ab " leaves two characters, and the 26 letters lose only
  // their line break.
  for (const Case& c : std::vector<Case>{{" ab ", shortName},
                                         {"abc", std::nullopt},
                                         {std::string(20, 'x'), std::nullopt},
                                         {std::string(26, 'x') + "\n", longName},
                                         {"Jo_e", special},
                                         {"Zo\xC3\xAB", special},
                                         {"Ann 2", std::nullopt},
                                         {"Ann \xD9\xA2", std::nullopt},  // an Arabic-Indic two
                                         {"\xC2\xA0 Bo\xE3\x80\x80", shortName},  // wide spaces trimmed
                                         {"a b", std::nullopt},
                                         {"ab$", special}}) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(FestPlayerName::error(FestPlayerName::trimmed(c.typed)), c.error);
  }
  EXPECT_EQ(FestPlayerName::trimmed("\t Ann 2 \n"), "Ann 2");
}

TEST(FestPlayerName, TheFieldRefusesATwentyFirstCharacterButNotALineBreak) {
  const std::string twenty(20, 'x');
  EXPECT_TRUE(FestPlayerName::acceptsEdit(std::string(19, 'x'), "y"));
  EXPECT_FALSE(FestPlayerName::acceptsEdit(twenty, "y"));
  EXPECT_TRUE(FestPlayerName::acceptsEdit(twenty, "y\n"));
  // Nineteen letters plus the two units make 21, one over the limit, though a reader sees 20
  // characters.
  EXPECT_FALSE(FestPlayerName::acceptsEdit(std::string(19, 'x'), "\xF0\x9F\x98\x80")) << "two UTF-16 units";
}

}  // namespace
}  // namespace velkor
