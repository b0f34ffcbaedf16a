/*
 * Checks the conversion of dates, held as seconds since 2001-01-01 00:00:00 UTC, to text and
 * calendar fields and back. The UTC tests use fixed tables, while the LocalZone tests switch the
 * time zone of the whole process and put it back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/DateFormatter.hpp"

namespace velkor::platform {
namespace {

// 20 years with 5 leap days make 7305 days, and 7305 * 86400 = 631152000.
constexpr double k2021 = 631152000.0;  // 2021-01-01 00:00:00 UTC, a Friday

// Runs a test in a chosen local time zone (POSIX rules, so no zone database is needed).
class LocalZone : public ::testing::Test {
 protected:
  // The C library takes up a changed TZ when tzset is called, so both calls are needed.
  void use(const char* tz) {
    ::setenv("TZ", tz, 1);
    ::tzset();
  }
  // The value is copied because setenv may invalidate the pointer from getenv. If TZ was not set,
  // saved_ stays empty and TearDown removes the variable again.
  void SetUp() override {
    if (const char* old = std::getenv("TZ")) saved_ = old;
  }
  void TearDown() override {
    if (saved_) ::setenv("TZ", saved_->c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
  }

 private:
  std::optional<std::string> saved_;
};

TEST(DateFormatter, FormatsAndParsesFixedPatternsInUtc) {
  struct Case {
    const char* pattern;
    double date;
    const char* text;
  };
  // Every row is formatted and then parsed back, so a date may not hold anything its pattern
  // drops. For example, 3723 seconds are 1 h 2 min 3 s, and 40 days after 1 January is 10
  // February.
  const Case cases[] = {
      {"yyyy-MM-dd'T'HH:mm:ss'Z'", k2021, "2021-01-01T00:00:00Z"},
      {"yyyy-MM-dd HH:mm:ss", 0.0, "2001-01-01 00:00:00"},
      {"EEE, dd MMM yyyy HH:mm:ss Z", k2021 + 3723, "Fri, 01 Jan 2021 01:02:03 +0000"},
      {"EEEE d MMMM yy", k2021 + 40 * 86400, "Wednesday 10 February 21"},
      {"h:mm a", 13 * 3600 + 5 * 60, "1:05 PM"},
      {"hh:mm a", 0.0, "12:00 AM"},
      {"HH:mm:ss.SSS", 3.25, "00:00:03.250"},
      {"yyyyMMdd", k2021 - 86400, "20201231"},
      {"'it''s' yyyy", k2021, "it's 2021"},
  };
  for (const auto& c : cases) {
    DateFormatter f(c.pattern, TimeZoneKind::Utc);
    EXPECT_EQ(f.format(c.date), c.text) << c.pattern;
    auto parsed = f.parse(c.text);
    ASSERT_TRUE(parsed.ok()) << c.pattern << ": " << parsed.error().describe();
    // Patterns without a date part parse onto the reference day, like the formatter's own input.
    EXPECT_DOUBLE_EQ(*parsed, c.date) << c.pattern;
  }
}

TEST(DateFormatter, RejectsTextThatDoesNotMatch) {
  DateFormatter iso("yyyy-MM-dd'T'HH:mm:ss'Z'", TimeZoneKind::Utc);
  // Parsing is strict: no carrying over of fields, no missing digits, no text left at the end. 29
  // February is refused for 2021 but accepted below for the leap year 2020.
  for (const char* bad : {"", "2021-13-01T00:00:00Z", "2021-02-29T00:00:00Z", "2021-01-01T24:00:00Z",
                          "2021-01-01T00:00:00", "2021-01-01T00:00:00Zjunk", "21-01-01T00:00:00Z",
                          "2021-1-01T00:00:00Z", "abcd-01-01T00:00:00Z"}) {
    auto r = iso.parse(bad);
    EXPECT_FALSE(r.ok()) << bad;
  }
  EXPECT_TRUE(iso.parse("2020-02-29T23:59:59Z").ok());
  // An offset in the text wins over the formatter's own zone: 02:00 at +0200 is 00:00 UTC.
  auto offset = DateFormatter("yyyy-MM-dd HH:mm Z", TimeZoneKind::Utc).parse("2021-01-01 02:00 +0200");
  ASSERT_TRUE(offset.ok());
  EXPECT_DOUBLE_EQ(*offset, k2021);
}

TEST_F(LocalZone, LocalTimeFollowsTheZoneAndItsClockChanges) {
  // POSIX rules count hours west of UTC as positive, so 3 means an offset of -10800 seconds.
  use("BRT3");  // three hours behind UTC all year
  DateFormatter local("dd/MM/yyyy HH:mm", TimeZoneKind::Local);
  EXPECT_EQ(local.format(k2021), "31/12/2020 21:00");
  EXPECT_DOUBLE_EQ(local.parse("31/12/2020 21:00").value(), k2021);
  EXPECT_EQ(Calendar::local().offsetFromUtc(k2021), -3 * 3600);
  EXPECT_EQ(DateFormatter("Z", TimeZoneKind::Local).format(k2021), "-0300");

  // M3.2.0 is the second Sunday in March, M11.1.0 the first Sunday in November.
  use("EST5EDT,M3.2.0,M11.1.0");  // clocks go forward on 2021-03-14
  const Calendar cal = Calendar::local();
  DateComponents noon;
  noon.year = 2021;
  noon.month = 3;
  noon.day = 13;
  noon.hour = 12;
  const double before = cal.date(noon).value();
  const double after = cal.addingDays(before, 1);
  // Noon on the 13th is 17:00 UTC and noon on the 14th is 16:00 UTC, so adding 86400 seconds would
  // land on 13:00.
  EXPECT_DOUBLE_EQ(after - before, 23 * 3600.0) << "the same wall time a day later";
  EXPECT_EQ(cal.components(after).hour, 12);
  // Counts calendar days, not blocks of 24 hours: 23 hours divided by 24 would round down to 0.
  EXPECT_EQ(cal.daysBetween(before, after), 1);
  EXPECT_EQ(cal.daysBetween(after, before), -1);
  EXPECT_EQ(cal.components(cal.startOfDay(after)).hour, 0);
  EXPECT_EQ(cal.weekday(after), 1) << "a Sunday";
}

TEST(Calendar, ComponentsRoundTripAndOutOfRangeFieldsCarryOver) {
  const Calendar utc = Calendar::utc();
  const DateComponents ref = utc.components(0.0);
  EXPECT_EQ(ref.year, 2001);
  // Weekdays run from 1 for Sunday, so Monday is 2 and Friday is 6.
  EXPECT_EQ(ref.weekday, 2) << "2001-01-01 was a Monday";
  const DateComponents c = utc.components(k2021 + 0.5);
  EXPECT_EQ(c.weekday, 6);
  EXPECT_DOUBLE_EQ(c.fraction, 0.5);
  EXPECT_DOUBLE_EQ(utc.date(c).value(), k2021 + 0.5);

  DateComponents overflow;
  overflow.year = 2020;
  overflow.month = 13;
  overflow.day = 1;
  EXPECT_DOUBLE_EQ(utc.date(overflow).value(), k2021);
  // Day 0 is the day before the 1st, so 0 March 2021 becomes 28 February.
  DateComponents dayZero;
  dayZero.year = 2021;
  dayZero.month = 3;
  dayZero.day = 0;
  EXPECT_EQ(utc.components(utc.date(dayZero).value()).day, 28);
  EXPECT_EQ(utc.daysBetween(0.0, k2021), 7305);
}

}  // namespace
}  // namespace velkor::platform
