/*
 * Checks the small text and screen helpers with fixed inputs: three ways to write a length of
 * time, the time left until a date, English ordinals and the device tests that depend on the
 * screen size. All are static calls, and only the screen size is kept between them.
 */
#include <gtest/gtest.h>

#include "common/NSDateMissingFunctions.hpp"
#include "common/NSNumberOrdinalize.hpp"
#include "common/Utils.hpp"

using velkor::NSDateMissingFunctions;
using velkor::NSNumberOrdinalize;
using velkor::Utils;

TEST(TimeTexts, ShortAndClockTextsOfEveryUnitRange) {
  struct Case {
    double seconds;
    const char* shortText;
    const char* clock;
    const char* nonZeroUnits;
  };
  // The three texts treat zeros differently. For 86525 seconds the short text keeps "0h", the
  // clock writes "00", and the last leaves the unit out. Fractions are cut off, and negative times
  // read as zero.
  const Case cases[] = {
      {93784, "1d 2h 3m 4s", "1d 02:03:04s", "1d 2h 3m 4s"},
      {86525, "1d 0h 2m 5s", "1d 00:02:05s", "1d 2m 5s"},
      {86400, "1d 0h 0m 0s", "1d 00:00:00s", "1d"},
      {3605, "1h 0m 5s", "01:00:05s", "1h 5s"},
      {3600.9, "1h 0m 0s", "01:00:00s", "1h"},
      {125, "2m 5s", "00:02:05s", "2m 5s"},
      {120, "2m 0s", "00:02:00s", "2m"},
      {59, "59s", "00:00:59s", "59s"},
      {0, "0s", "00:00:00s", "0s"},
      {-5, "0s", "00:00:00s", "0s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(Utils::getFormattedTimeLeft(c.seconds), c.shortText);
    EXPECT_EQ(Utils::formatTimeAsPrettyString(c.seconds), c.clock);
    EXPECT_EQ(NSDateMissingFunctions::formatTimeAsPrettyString(c.seconds), c.nonZeroUnits);
  }
}

TEST(TimeTexts, TimeLeftOfADateCountsOnlyTheFuture) {
  EXPECT_EQ(NSDateMissingFunctions::timeLeftString(99, 100), "0s");
  EXPECT_EQ(NSDateMissingFunctions::timeLeftString(100, 100), "0s");
  // The half second is dropped, leaving 3605 seconds: one hour and five seconds, without the empty
  // minutes.
  EXPECT_EQ(NSDateMissingFunctions::timeLeftString(100 + 3605.5, 100), "1h 5s");
  // The very same instant counts as future, although no time is left.
  EXPECT_TRUE(NSDateMissingFunctions::future(100, 100));
  EXPECT_TRUE(NSDateMissingFunctions::past(99, 100));
}

TEST(Ordinals, EnglishSuffixesIncludingTheTeens) {
  // 11, 12 and 13 take "th" in every hundred, so 111 differs from 101.
  const std::pair<unsigned long, const char*> cases[] = {
      {0, "0th"},     {1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},     {10, "10th"},
      {11, "11th"},   {12, "12th"},   {13, "13th"},   {20, "20th"},   {21, "21st"},   {22, "22nd"},
      {101, "101st"}, {111, "111th"}, {112, "112th"}, {113, "113th"}, {1002, "1002nd"},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(NSNumberOrdinalize::ordinalize(n), text) << n;
}

TEST(Screen, TabletAndFourInchTests) {
  Utils::setScreenSize(1024, 768);
  EXPECT_TRUE(Utils::isIpad());
  EXPECT_FALSE(Utils::isFourInchDisplay());
  EXPECT_EQ(Utils::scaleRatio(), 1.0f);
  EXPECT_EQ(Utils::deviceSuffix(), "iPad");
  // Held upright, the same display must still be recognised.
  Utils::setScreenSize(320, 568);
  EXPECT_TRUE(Utils::isFourInchDisplay());
  EXPECT_GT(Utils::getScreenHeight(), Utils::getScreenWidth());
  EXPECT_EQ(Utils::deviceSuffix(), "Iphone5");
  Utils::setScreenSize(480, 320);
  EXPECT_FALSE(Utils::isFourInchDisplay());
  EXPECT_EQ(Utils::deviceSuffix(), "");
  // Puts the shared size back for the tests that follow.
  Utils::setScreenSize(568, 320);
}
