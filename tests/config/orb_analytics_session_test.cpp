/*
 * Checks how an analytics session opens, continues, closes and stores its records, by reading the
 * store back. Each test drives its own AnalyticsRun, whose clock moves only when the test advances
 * it, so durations and dates come out exact. The session works on its own queue, so the helpers
 * either wait until it is idle or read from that queue. A close record first waits in a slot of
 * the info table and joins the events when a later session opens.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "AnalyticsRun.hpp"
#include "config/OrbAnalyticsDatabase.hpp"

namespace velkor {
namespace {

using nlohmann::json;

// Waits for the session's writes to finish before reading the file through a second connection. A
// missing row and a null slot both come back as no value.
std::optional<std::string> queuedClose(test::AnalyticsRun& run) {
  run.session->waitUntilIdle();
  platform::Database db(run.storeFile());
  platform::Statement st = db.prepare("SELECT queued_close_event_blob FROM orb_analytics_info");
  if (st.step() != platform::Statement::Step::Row || st.isNull(0)) return std::nullopt;
  return st.text(0);
}

// Reads on the session's queue, so the lookup does not run beside the session's own use of the
// database. The call returns after the block has run, which keeps the reference to the local value
// valid.
std::optional<std::string> identifier(test::AnalyticsRun& run, const std::string& key) {
  std::optional<std::string> value;
  run.session->queue().sync([&] { value = run.session->db()->valueForIdentifier(key); });
  return value;
}

TEST(OrbAnalyticsSession, ALaunchOpensASessionAndOnlyOpenSessionsStoreEvents) {
  test::AnalyticsRun run;
  // No session is open yet, so this event is dropped. So is the one with an empty name below,
  // which leaves the open record and "Tapped".
  run.session->tagEvent("too early");
  run.launch();
  run.session->tagEvent("Tapped", platform::PlistValue::Dictionary{{"count", 3}, {"what", "play"}});
  run.session->tagEvent("");
  const auto records = run.records();
  ASSERT_EQ(records.size(), 2u);
  const json& open = records[0];
  EXPECT_EQ(open.at("dt"), "s");
  EXPECT_EQ(open.at("nth"), 1);
  EXPECT_EQ(open.at("dd"), "1");
  EXPECT_EQ(open.at("sl"), "0");
  // The clock counts from the platform's reference date, and the offset turns that into whole Unix
  // seconds.
  EXPECT_EQ(open.at("ct"), static_cast<std::int64_t>(test::AnalyticsRun::kStart + platform::kReferenceDateUnixOffset));
  const json& event = records[1];
  EXPECT_EQ(event.at("n"), "Tapped");
  // An event names its session by repeating the identifier of the open record.
  EXPECT_EQ(event.at("su"), open.at("u"));
  EXPECT_EQ(event.at("au"), "org-velkor-game");
  EXPECT_EQ(event.at("v"), "0.00");
  EXPECT_FALSE(event.contains("sv"));
  // Attribute values are stored as text, so the integer 3 comes back as "3".
  EXPECT_EQ(event.at("attrs"), (json{{"count", "3"}, {"what", "play"}}));
  EXPECT_EQ(identifier(run, "activation_date"), "2026-03-01");
  EXPECT_TRUE(identifier(run, "fiu"));

  run.analytics->sessionDidEnterBackground();
  run.session->tagEvent("after closing");
  EXPECT_EQ(run.eventNames(), (std::vector<std::string>{"Tapped"}));
}

TEST(OrbAnalyticsSession, BackWithinTheTimeOutContinuesAndLaterOpensANewSession) {
  test::AnalyticsRun run;
  run.launch();
  run.session->tagScreen("Title");
  run.analytics->sessionDidEnterBackground();
  const std::optional<std::string> firstClose = queuedClose(run);
  ASSERT_TRUE(firstClose);
  // Ten seconds away still continues the session, while the twenty seconds further down open a new
  // one: the time-out lies between.
  run.clock->advance(10);
  run.analytics->sessionDidEnterForeground();
  EXPECT_EQ(run.records("s").size(), 1u) << "continued: no new open record";
  EXPECT_TRUE(run.records("f").empty()) << "the flow record of the absence is deleted";

  run.clock->advance(5);
  run.analytics->sessionDidEnterBackground();
  const std::optional<std::string> secondClose = queuedClose(run);
  ASSERT_TRUE(secondClose);
  EXPECT_NE(*secondClose, *firstClose) << "the next close replaces the slot";
  const json close = json::parse(*secondClose);
  EXPECT_EQ(close.at("cta"), 5) << "only the time in the foreground";
  // 10 seconds away and 5 in the foreground make 15 since the session opened, of which only the 5
  // count as active.
  EXPECT_EQ(close.at("ctl"), 15);
  EXPECT_EQ(close.at("fl"), json::array({"Title"}));
  // The close is still in its slot and not yet among the events.
  EXPECT_TRUE(run.records("c").empty());

  run.clock->advance(20);
  run.analytics->sessionDidEnterForeground();
  const auto records = run.records();
  std::vector<std::string> kinds;
  for (const auto& r : records) kinds.push_back(r.at("dt"));
  // Guards the indexing from the end below, which would wrap around on a shorter list.
  ASSERT_GE(kinds.size(), 3u);
  const auto opens = run.records("s");
  ASSERT_EQ(opens.size(), 2u);
  EXPECT_EQ(opens[1].at("nth"), 2);
  // Seconds from one session's start to the next: 10 + 5 + 20.
  EXPECT_EQ(opens[1].at("sl"), "35");
  EXPECT_FALSE(opens[1].contains("dd")) << "the same day";
  // The old session's close comes into the events just before the new open record.
  EXPECT_EQ(kinds[kinds.size() - 2], "c");
  EXPECT_EQ(kinds.back(), "s");
  // The close carries the identifier of the first session, although it is stored when the second
  // one opens.
  EXPECT_EQ(records[records.size() - 2].at("su"), opens[0].at("u"));
  EXPECT_FALSE(queuedClose(run));
}

TEST(OrbAnalyticsSession, DaysOfUseCountOnlyTheFirstSessionOfANewDay) {
  test::AnalyticsRun run;
  run.launch();
  run.analytics->finishSession();
  // One full day, so the next launch falls on a new date and the days of use go from 1 to 2. The
  // store is kept, so the session number goes on to 2 as well.
  run.clock->advance(86400);
  run.newRun();
  run.launch(false);
  const auto opens = run.records("s");
  ASSERT_EQ(opens.size(), 2u);
  EXPECT_EQ(opens[1].at("dd"), "2");
  EXPECT_EQ(opens[1].at("nth"), 2);
  EXPECT_EQ(identifier(run, "dd"), "2");
}

TEST(OrbAnalyticsSession, NamesAreEscapedInRecordsAndFlows) {
  test::AnalyticsRun run;
  run.launch();
  // A quote, a newline, a backslash and a control character, which JSON allows inside a string
  // only when escaped. A missing escape would make the record unparsable or change the name.
  const std::string name = "say \"go\"\nnow\\\x01";
  run.session->tagEvent(name);
  run.session->upload();  // stages the flow of the session
  run.session->waitUntilIdle();
  const auto events = run.records("e");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].at("n"), name);
  const auto flows = run.records("f");
  ASSERT_EQ(flows.size(), 1u);
  EXPECT_EQ(flows[0].at("nw"), json::array({json{{"e", name}}}));
  EXPECT_EQ(flows[0].at("od"), json::array());
}

TEST(OrbAnalyticsSession, APurchaseAddsToTheCumulativeValue) {
  test::AnalyticsRun run;
  run.launch();
  // The event reports the total from before the purchase, 2.00. The price is added afterwards, and
  // 2.00 + 1.50 leaves 3.50 in the store.
  run.session->setValueForIdentifier("sv", "2.00");
  run.session->sendItemPurchased("velkorfree.bike", 1.5, "EUR");
  const auto events = run.records("e");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].at("n"), "iap");
  EXPECT_EQ(events[0].at("sv"), "2.00");
  EXPECT_EQ(events[0].at("v"), "1.50");
  // The attribute keeps the short form "1.5", while the event's own value has two decimals.
  EXPECT_EQ(events[0].at("attrs"), (json{{"i", "velkorfree.bike"}, {"lc", "EUR"}, {"v", "1.5"}}));
  EXPECT_EQ(identifier(run, "sv"), "3.50");
}

TEST(OrbAnalyticsSession, AReinstallBringsTheIdentifiersBackFromTheKeychain) {
  test::AnalyticsRun run;
  run.launch();
  run.analytics->setUserAttributes({{"trnID", "player-7"}, {"email", "a@b.c"}});
  run.session->sendItemPurchased("velkorfree.bike", 0.99, "EUR");
  run.analytics->sessionDidEnterBackground();  // the staging copies the identifiers
  run.session->waitUntilIdle();
  // Taken before the reinstall, to compare with the identifiers the new installation ends up with.
  const std::string installId = run.defaults->string(OrbAnalyticsSession::kInstallIdKey);
  const auto activation = identifier(run, "activation_date");
  const auto fiu = identifier(run, "fiu");

  // Three days later, so an activation date made afresh would differ from the restored one.
  run.clock->advance(3 * 86400);
  run.reinstall();
  run.launch(true);
  EXPECT_FALSE(run.session->isInstallUser());
  EXPECT_EQ(identifier(run, "activation_date"), activation);
  EXPECT_EQ(identifier(run, "fiu"), fiu);
  EXPECT_EQ(identifier(run, "trnID"), "player-7");
  EXPECT_EQ(identifier(run, "sv"), "0.99");
  EXPECT_EQ(identifier(run, "dd"), "1") << "restored; the new store knows no earlier session";
  EXPECT_FALSE(identifier(run, "email")) << "not one of the recoverable keys";
  EXPECT_NE(run.defaults->string(OrbAnalyticsSession::kInstallIdKey), installId);
}

TEST(OrbAnalyticsSession, AnExistingPlayersFirstAccessIsDatedAtTheEpoch) {
  test::AnalyticsRun run;
  run.launch(false);
  EXPECT_EQ(identifier(run, "activation_date"), "1970-01-01");
}

TEST(OrbAnalyticsSession, AStoreAboveTheLimitOpensNoSession) {
  test::AnalyticsRun run;
  { OrbAnalyticsDatabase({run.root / "Library" / "Application Support", run.root / "none"}, run.pasteboard.get()); }
  // One byte above the limit. The store was created and closed by the line before, so the launch
  // finds a valid but oversized file and stores neither an open record nor the event.
  std::filesystem::resize_file(run.storeFile(), OrbAnalyticsSession::kMaximumStoreSize + 1);
  run.launch();
  run.session->tagEvent("lost");
  EXPECT_TRUE(run.records().empty());
}

TEST(OrbAnalyticsSession, OptingOutClosesAndRecordsIt) {
  test::AnalyticsRun run;
  run.launch();
  run.session->setOptIn(false);
  run.session->tagEvent("dropped");
  run.analytics->sessionDidEnterForeground();
  const auto records = run.records();
  // The open record and the opt-out record: the event tagged afterwards was dropped.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].at("dt"), "o");
  EXPECT_EQ(records[1].at("out"), true);
  EXPECT_TRUE(run.records("s").size() == 1u) << "an opted-out user gets no new session";
}

TEST(OrbAnalyticsSession, CustomDimensionsEndTheRecordsEscaped) {
  test::AnalyticsRun run;
  // Set before any session exists, and still present in the open record of the later launch. Index
  // 12 is outside the ten slots and has no effect.
  run.session->setCustomDimension(2, std::string("a\"b"));
  run.session->setCustomDimension(12, std::string("ignored"));
  run.launch();
  EXPECT_EQ(run.session->customDimension(2), "a\"b");
  EXPECT_EQ(run.records("s").at(0).at("c2"), "a\"b");
}

}  // namespace
}  // namespace velkor
