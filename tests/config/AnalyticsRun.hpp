// One run of the game's analytics over a temporary data root: the session with its store, the
// recording service client, the return-rate manager and the façade, on a manual clock. A new run
// keeps the files; a reinstall empties the data root but its keychain.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/GameAnalytics.hpp"
#include "config/OrbAnalyticsSession.hpp"
#include "config/OrbUserRetentionManager.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/sqlite/Database.hpp"
#include "platform/system/AnalyticsServiceClient.hpp"
#include "platform/system/Keychain.hpp"
#include "platform/system/Pasteboard.hpp"
#include "support/TempDir.hpp"

namespace velkor::test {

class AnalyticsRun {
 public:
  /// 2026-03-01 12:00:00 UTC, as reference-date seconds.
  static constexpr double kStart = 1772366400.0 - platform::kReferenceDateUnixOffset;

  explicit AnalyticsRun(OrbAnalyticsSend send = {}, std::string host = "") : send_(std::move(send)), host_(std::move(host)) {
    start();
  }
  ~AnalyticsRun() { stop(); }

  /// Ends this run (its queued work done) and starts the next over the same files.
  void newRun() {
    if (session) session->waitUntilIdle();
    stop();
    start();
  }
  /// The application deleted and installed again: only the keychain is left.
  void reinstall() {
    if (session) session->waitUntilIdle();
    stop();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(root.path())) {
      if (entry.path().filename() != "Keychain") std::filesystem::remove_all(entry.path(), ec);
    }
    start();
  }

  /// The upload host of the next run.
  void setHost(std::string host) { host_ = std::move(host); }
  std::filesystem::path storeFile() const {
    return root / "Library" / "Application Support" / ".orbanalytics" / "orbanalytics.sqlite";
  }
  /// Every record in the store, oldest first, parsed.
  std::vector<nlohmann::json> records() {
    session->waitUntilIdle();
    std::vector<nlohmann::json> out;
    platform::Database db(storeFile());
    platform::Statement st = db.prepare("SELECT blob_string FROM events ORDER BY event_id");
    while (st.step() == platform::Statement::Step::Row) out.push_back(nlohmann::json::parse(st.text(0)));
    return out;
  }
  /// The records of one kind ("s", "e", "c", "f", "o").
  std::vector<nlohmann::json> records(const std::string& kind) {
    std::vector<nlohmann::json> out;
    for (auto& r : records()) {
      if (r.value("dt", "") == kind) out.push_back(r);
    }
    return out;
  }
  std::vector<std::string> eventNames() {
    std::vector<std::string> out;
    for (auto& r : records("e")) out.push_back(r.at("n"));
    return out;
  }
  /// The start of a run: key, first-session flag, the session started (and, when asked, the
  /// installation considered for the return-rate events, which sends "ReturnRate_Init").
  void launch(bool firstSession = true, bool considerRetention = false) {
    analytics->setFlurryID("test-key");
    analytics->recoverableUserAttributesOnReinstall({"trnID"});
    analytics->startSessionWithFirstSession(firstSession);
    if (considerRetention) analytics->considerUserForRetention(firstSession);
    session->waitUntilIdle();
    session->openSessionQueue().sync([] {});
  }

  TempDir root;
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(kStart, 0);
  std::unique_ptr<platform::UserDefaults> defaults;
  std::unique_ptr<platform::Keychain> keychain;
  std::unique_ptr<platform::Pasteboard> pasteboard;
  platform::RecordingAnalyticsServiceClient service;
  std::unique_ptr<OrbAnalyticsSession> session;
  std::unique_ptr<GameAnalytics> analytics;
  std::unique_ptr<OrbUserRetentionManager> retention;

 private:
  void start() {
    defaults = std::make_unique<platform::UserDefaults>(root / "Preferences" / "velkor.plist");
    keychain = std::make_unique<platform::Keychain>(root / "Keychain");
    pasteboard = std::make_unique<platform::Pasteboard>(root / "Pasteboards");
    OrbAnalyticsSession::Environment env;
    env.folders = {root / "Library" / "Application Support", root / "Library" / "Caches"};
    env.defaults = defaults.get();
    env.keychain = keychain.get();
    env.pasteboard = pasteboard.get();
    env.clock = clock.get();
    env.bundleIdentifier = "org.velkor.game";
    env.shortVersion = "1.0";
    env.upload = {host_, false};
    env.send = send_;
    session = std::make_unique<OrbAnalyticsSession>(std::move(env));
    analytics = std::make_unique<GameAnalytics>(defaults.get());
    retention = std::make_unique<OrbUserRetentionManager>(*analytics, *defaults, *clock, "1.0");
    analytics->setBackEnds({&service, session.get(), retention.get()});
    service.take();
  }
  void stop() {
    retention.reset();
    analytics.reset();
    session.reset();
    if (defaults) (void)defaults->synchronize();
    defaults.reset();
  }

  OrbAnalyticsSend send_;
  std::string host_;
};

}  // namespace velkor::test
