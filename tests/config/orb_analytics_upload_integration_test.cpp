/*
 * Runs the analytics end to end over HTTP on the local machine: records are stored, staged under a
 * header, compressed and posted to a test server, whose answer decides whether the batch is
 * deleted or kept. The fixture owns the server and the HTTP client, and builds runs that send
 * through them. Uploads finish in the background, so a test waits for the session before it looks
 * at the server or the store. The last test checks the form encoding and the compression alone,
 * with no server.
 */
#include <gtest/gtest.h>

#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "AnalyticsRun.hpp"
#include "config/OrbAnalyticsHttp.hpp"
#include "config/OrbAnalyticsUploader.hpp"
#include "platform/net/HttpSession.hpp"
#include "servers/AnalyticsUploadServer.hpp"

namespace velkor {
namespace {

using nlohmann::json;

class AnalyticsUploadTest : public ::testing::Test {
 protected:
  // Started before a test body asks for the host, which includes the port.
  AnalyticsUploadTest() { server.start(); }
  // The sender is made from the fixture's client. Runs are locals of the test body, so they are
  // gone before the client is.
  std::unique_ptr<test::AnalyticsRun> run(const std::string& host) {
    return std::make_unique<test::AnalyticsRun>(orbAnalyticsSender(http), host);
  }
  // Gives the record types in the order received. A record without a type shows as "?" in a failed
  // comparison instead of throwing.
  static std::vector<std::string> kinds(const test::AnalyticsUploadServer::Upload& upload) {
    std::vector<std::string> out;
    for (const auto& r : upload.records) out.push_back(r.value("dt", "?"));
    return out;
  }

  test::AnalyticsUploadServer server;
  platform::HttpSession http;
};

TEST_F(AnalyticsUploadTest, TheFirstUploadOfAFreshInstallationCarriesItsHeadersAndRecords) {
  auto r = run(server.host());
  r->launch(true);
  r->analytics->record("StartLevel", platform::PlistValue::Dictionary{{"LevelDesc", 0}});
  r->analytics->sessionDidEnterBackground();
  r->session->waitUntilIdle();
  const auto uploads = server.uploads();
  ASSERT_EQ(uploads.size(), 2u) << "the launch's upload and the background's";
  EXPECT_EQ(kinds(uploads[0]), (std::vector<std::string>{"h", "s"}));
  // The close record is absent because it waits in its slot until a later session opens.
  EXPECT_EQ(kinds(uploads[1]), (std::vector<std::string>{"h", "e", "f"}));
  EXPECT_EQ(uploads[1].records[0].at("seq"), 2);
  const auto& up = uploads[0];
  EXPECT_EQ(up.applicationKey, "org-velkor-game");
  // Finding the text at position 0 means the host starts with it. The application key is the
  // subdomain, and the port after it differs between runs.
  EXPECT_EQ(up.host.rfind("org-velkor-game.localhost:", 0), 0u) << up.host;
  EXPECT_EQ(up.headers.at("Content-Type"), "application/x-gzip");
  EXPECT_EQ(up.headers.at("Content-Encoding"), "gzip");
  EXPECT_EQ(up.headers.at("x-client-version"), "iOS_2.1.19");
  EXPECT_EQ(up.headers.at("x-install-id"), r->defaults->string(OrbAnalyticsSession::kInstallIdKey));
  EXPECT_EQ(up.headers.at("x-upload-time"),
            std::to_string(static_cast<long>(test::AnalyticsRun::kStart + platform::kReferenceDateUnixOffset)));
  // The server keeps the unpacked text. Compressing it again with the same function gives the same
  // length, which the header must state instead of the length of the text.
  const auto gzip = OrbAnalyticsUploader::gzipDeflatedDataWithData(up.text);
  ASSERT_TRUE(gzip);
  EXPECT_EQ(up.headers.at("Content-Length"), std::to_string(gzip->size())) << "the gzip body's length";
  // Nothing was on the pasteboard, so no attribution is pending and the header is left out.
  EXPECT_FALSE(up.headers.count("ll-first-session"));
  ASSERT_FALSE(up.records.empty());
  const json& header = up.records[0];
  EXPECT_EQ(header.at("seq"), 1);
  EXPECT_EQ(header.at("dt"), "h");
  EXPECT_EQ(header.at("attrs").at("au"), "org-velkor-game");
  EXPECT_EQ(header.at("attrs").at("lv"), "iOS_2.1.19");
  EXPECT_FALSE(header.at("attrs").contains("adid"));
  EXPECT_EQ(header.at("attrs").at("wmac").get<std::string>().size(), 40u);
  EXPECT_EQ(header.at("ids").at("activation_date"), "2026-03-01");
  EXPECT_EQ(r->records().size(), 0u) << "accepted batches are deleted";
}

TEST_F(AnalyticsUploadTest, AnUpgradedPlayersFirstBatchIsNumberedTwo) {
  auto r = run(server.host());
  r->launch(false);
  r->analytics->sessionDidEnterBackground();
  r->session->waitUntilIdle();
  ASSERT_FALSE(server.uploads().empty());
  // The same batch after launch(true) is numbered 1.
  EXPECT_EQ(server.uploads()[0].records.at(0).at("seq"), 2);
}

TEST_F(AnalyticsUploadTest, AServerErrorKeepsTheBatchAndARefusalDeletesIt) {
  auto r = run(server.host());
  // Answers are used up in order: the launch's upload gets 503, the background's gets 404.
  server.answerUploads({503, 404});
  r->launch(true);  // the launch's upload: 503, kept
  r->analytics->record("Second", std::nullopt);
  r->analytics->sessionDidEnterBackground();  // 404: both batches sent, then deleted
  r->session->waitUntilIdle();
  auto uploads = server.uploads();
  ASSERT_EQ(uploads.size(), 2u);
  EXPECT_EQ(uploads[0].answered, 503);
  std::vector<int> sequences;
  for (const auto& rec : uploads[1].records) {
    // One header opens each batch, so their numbers show which batches were sent and in what
    // order.
    if (rec.value("dt", "") == "h") sequences.push_back(rec.at("seq"));
  }
  EXPECT_EQ(sequences, (std::vector<int>{1, 2})) << "the kept batch goes first";
  EXPECT_TRUE(r->records().empty());

  r->analytics->sessionDidEnterForeground();  // continues within the time-out: nothing new to send but the flow
  r->analytics->sessionDidEnterBackground();
  r->session->waitUntilIdle();
  // Counted once the session is idle, so that an upload still on its way is not mistaken for one
  // caused by the call below.
  const std::size_t count = server.uploads().size();
  r->session->upload();
  r->session->waitUntilIdle();
  EXPECT_EQ(server.uploads().size(), count) << "nothing pending sends nothing";
}

TEST_F(AnalyticsUploadTest, NoServerLosesNothing) {
  std::string downHost;
  {
    // Started and stopped, so that its port is closed (a bound socket never served would
    // accept connections and leave them hanging).
    test::AnalyticsUploadServer gone;
    gone.start();
    gone.stop();
    downHost = gone.host();
  }
  auto r = run(downHost);
  r->launch(true);
  r->analytics->record("Offline", std::nullopt);
  r->analytics->finishSession();
  r->session->waitUntilIdle();
  EXPECT_FALSE(r->records().empty());
  // Set before the new run, which then sends to the working server what the first run could not
  // deliver.
  r->setHost(server.host());
  r->newRun();
  r->launch(false);
  const auto uploads = server.uploads();
  // The kept batches and the new one travel together in a single request.
  ASSERT_EQ(uploads.size(), 1u);
  std::vector<std::string> names;
  int headers = 0;
  for (const auto& rec : uploads[0].records) {
    if (rec.value("dt", "") == "e") names.push_back(rec.at("n"));
    // The comparison counts as 0 or 1, so this adds one for each header record.
    headers += rec.value("dt", "") == "h";
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Offline"}));
  EXPECT_EQ(headers, 3) << "the launch's batch, the quit's batch and this run's";
  EXPECT_TRUE(r->records().empty());
}

TEST_F(AnalyticsUploadTest, AnUploadHostThatNeverAnswersHoldsBackNoEventAndNoQuit) {
  // A socket that listens and never reads: the connection is accepted and the upload hangs.
  const int silent = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // The port stays zero, which lets the system pick a free one. It is read back after the bind to
  // build the host's address.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // Nothing here calls accept: the system completes the connections by itself and holds them in
  // the backlog, so the client connects and then waits for an answer.
  ASSERT_EQ(::listen(silent, 8), 0);
  ::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);
  auto r = run("http://localhost:" + std::to_string(ntohs(address.sin_port)));
  r->analytics->setFlurryID("test-key");
  // Called directly instead of through launch(), after which other tests read the server's uploads
  // without any further wait. Here the upload never finishes.
  r->analytics->startSessionWithFirstSession(true);  // its upload goes out and gets no answer
  ASSERT_TRUE(r->session->waitForCriticalWork(20));
  r->analytics->record("StartRace", std::nullopt);
  r->analytics->record("WonLevel", std::nullopt);
  r->analytics->finishSession();
  // Shows that the upload really is unfinished. Otherwise the wait below would prove nothing about
  // a hanging host.
  EXPECT_TRUE(r->session->isSending()) << "the launch's upload is still out";
  // The quit's wait is for the store alone: it ends although the upload never does.
  ASSERT_TRUE(r->session->waitForCriticalWork(20));
  std::vector<std::string> stored;
  bool closed = false;
  {
    // Read through a separate connection, because the run is still alive with its upload out. The
    // block closes it before the next run starts.
    platform::Database db(r->storeFile());
    platform::Statement st = db.prepare("SELECT blob_string FROM events ORDER BY event_id");
    while (st.step() == platform::Statement::Step::Row) {
      const json record = json::parse(st.text(0));
      if (record.value("dt", "") == "e") stored.push_back(record.at("n"));
    }
    platform::Statement close = db.prepare("SELECT queued_close_event_blob FROM orb_analytics_info");
    // The slot counts as filled only if the row exists and its text is not empty.
    closed = close.step() == platform::Statement::Step::Row && !close.text(0).empty();
  }
  EXPECT_EQ(stored, (std::vector<std::string>{"StartRace", "WonLevel"}));
  EXPECT_TRUE(closed) << "the close record is stored";
  // The host goes away; what it never took is sent by the next run.
  ::close(silent);
  r->setHost(server.host());
  r->newRun();
  r->launch(false);
  std::vector<std::string> sent;
  for (const auto& upload : server.uploads()) {
    for (const auto& record : upload.records) {
      if (record.value("dt", "") == "e") sent.push_back(record.at("n"));
    }
  }
  // Names are gathered over all uploads, so an event sent twice would make this list longer and
  // fail the comparison.
  EXPECT_EQ(sent, (std::vector<std::string>{"StartRace", "WonLevel"}));
}

TEST_F(AnalyticsUploadTest, TheAttributionIsPostedUntilAccepted) {
  auto r = run(server.host());
  r->pasteboard->setString("fb_app_attribution", "campaign=spring & co");
  // The first post is refused with 500, so the attribution stays pending and goes out again when
  // the session enters the background. The 200 then settles it.
  server.answerAttributions({500, 200});
  r->launch(true);
  auto attributions = server.attributions();
  ASSERT_EQ(attributions.size(), 1u);
  EXPECT_EQ(attributions[0].form.at("fb_attrib_first"), "campaign=spring & co");
  EXPECT_FALSE(attributions[0].form.at("fb_attrib_first_date").empty());
  EXPECT_EQ(attributions[0].form.at("install_id"), r->defaults->string(OrbAnalyticsSession::kInstallIdKey));
  // The form holds decoded values, so the escaping can be seen only in the raw body.
  EXPECT_EQ(attributions[0].body.find("spring & co"), std::string::npos) << "values are escaped";
  r->analytics->sessionDidEnterBackground();
  r->session->waitUntilIdle();
  EXPECT_EQ(server.attributions().size(), 2u);
  r->analytics->sessionDidEnterForeground();
  r->session->waitUntilIdle();
  EXPECT_EQ(server.attributions().size(), 2u) << "accepted: not posted again";
  // The header stays on for the rest of the run, even on uploads made after the attribution was
  // accepted.
  for (const auto& up : server.uploads()) EXPECT_EQ(up.headers.at("ll-first-session"), "true");
  r->newRun();
  r->launch(false);
  r->analytics->sessionDidEnterBackground();
  r->session->waitUntilIdle();
  EXPECT_FALSE(server.uploads().back().headers.count("ll-first-session")) << "the next run has none pending";
}

TEST_F(AnalyticsUploadTest, AResponseBodyReachesTheCallback) {
  auto r = run(server.host());
  server.answerUploads({200}, "{\"ok\":true}");
  r->launch(true);
  platform::PlistValue::Dictionary got;
  // The store and the uploader are used on the session's queue, as the session itself does. The
  // block queues the upload, and the callback fills the dictionary through a reference, so the
  // test must wait until idle before reading it.
  r->session->queue().sync([&] {
    r->session->db()->addEventWithBlobString("{\"dt\":\"e\"}\n");
    std::int64_t row = 0;
    // 50 is clear of the number the launch's own batch took. The row it returns is what staging
    // needs to attach the event to this header.
    r->session->db()->addHeaderWithSequenceNumber(50, "{\"seq\":50}\n", &row);
    r->session->db()->stageEventsForUpload(row);
    r->session->uploader().uploaderWithApplicationKey("org-velkor-game", false, "id", "lv",
                                                      [&](const platform::PlistValue::Dictionary& d) { got = d; });
  });
  r->session->waitUntilIdle();
  ASSERT_TRUE(got.count(OrbAnalyticsUploader::kResponseBodyKey));
  EXPECT_EQ(got.at(OrbAnalyticsUploader::kResponseBodyKey).stringValue(), "{\"ok\":true}");
}

TEST(OrbAnalyticsUploader, FormsAndGzip) {
  // A space becomes %20 and not a plus sign, and the & and = inside a value are escaped so that
  // they cannot split the form. Letters, digits and - _ . ~ pass unchanged.
  EXPECT_EQ(OrbAnalyticsUploader::formBody({{"a b", "x&y=z"}, {"plain", "Az09-_.~"}}), "a%20b=x%26y%3Dz&plain=Az09-_.~");
  // Empty input gives an empty result, not a gzip wrapper around nothing.
  EXPECT_EQ(OrbAnalyticsUploader::gzipDeflatedDataWithData(""), "");
  const auto packed = OrbAnalyticsUploader::gzipDeflatedDataWithData(std::string(50000, 'a'));
  ASSERT_TRUE(packed);
  // A gzip stream starts with the bytes 1f 8b. The cast is needed because plain char may be
  // signed, and 0x8b would then compare as a negative number.
  EXPECT_EQ(static_cast<unsigned char>((*packed)[0]), 0x1f);
  EXPECT_EQ(static_cast<unsigned char>((*packed)[1]), 0x8b);
}

}  // namespace
}  // namespace velkor
