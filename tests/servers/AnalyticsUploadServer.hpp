// A small stand-in for the analytics service: it takes the gzip uploads at
// "/api/v2/applications/<key>/uploads" and the install attributions at "/fb_install/<key>",
// keeps each with its headers and its gunzipped records (one JSON object a line), and answers
// with the statuses it was told (200 by default). With a log stream it prints every upload.
// Runs in-process in tests, or by hand (velkor-analytics-upload-server).
#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/LocalHttpServer.hpp"

namespace velkor::test {

class AnalyticsUploadServer {
 public:
  struct Upload {
    std::string applicationKey;
    std::string host;
    std::map<std::string, std::string> headers;
    /// The body as received, and its text once gunzipped.
    std::size_t bodySize = 0;
    std::string text;
    std::vector<nlohmann::json> records;
    int answered = 0;
  };
  struct Attribution {
    std::string applicationKey;
    std::map<std::string, std::string> form;
    std::string body;
    int answered = 0;
  };

  /// `log`: where each upload is printed; none prints nothing.
  explicit AnalyticsUploadServer(std::ostream* log = nullptr);
  void start() { http_.start(); }
  void stop() { http_.stop(); }
  int port() const { return http_.port(); }
  /// "http://localhost:PORT": the analytics host setting that points the game here.
  std::string host() const { return "http://localhost:" + std::to_string(port()); }

  /// The statuses of the next uploads (then 200 again); a body to answer with.
  void answerUploads(std::vector<int> statuses, std::string body = "");
  void answerAttributions(std::vector<int> statuses);

  std::vector<Upload> uploads() const;
  std::vector<Attribution> attributions() const;

 private:
  mutable std::mutex mutex_;
  LocalHttpServer http_;
  std::ostream* log_;
  std::deque<int> uploadStatuses_;
  std::deque<int> attributionStatuses_;
  std::string uploadBody_;
  std::vector<Upload> uploads_;
  std::vector<Attribution> attributions_;
};

}  // namespace velkor::test
