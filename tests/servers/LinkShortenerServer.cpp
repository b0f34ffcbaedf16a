/*
 * Shortens links over HTTP on one mutex-guarded state. A POST is recorded, checked, then either
 * spends one planned failure or stores the long link under a new code that the GET handler
 * redirects from. The accessors lock the same mutex and return copies, so a test can read them
 * while handlers run. stop lets held requests go before stopping the HTTP server, and fail has to
 * be called before the POSTs it is meant for.
 */
#include "servers/LinkShortenerServer.hpp"

#include <nlohmann/json.hpp>

namespace velkor::test {

LinkShortenerServer::LinkShortenerServer(std::ostream* log) : log_(log) {
  http_.server().Post(R"(/(?!s/).*)", [this](const httplib::Request& req, httplib::Response& res) {
    const auto body = nlohmann::json::parse(req.body, nullptr, false);
    const bool json = req.get_header_value("Content-Type").rfind("application/json", 0) == 0;
    std::unique_lock lock(mutex_);
    bodies_.push_back(req.body);
    // A refused body is kept in bodies_ but not in requests_, and it uses up no planned failure.
    if (!json || !body.is_object() || !body.contains("url") || !body["url"].is_string()) {
      res.status = 400;
      res.set_content(R"({"error": "a JSON object with a url is expected"})", "application/json");
      return;
    }
    const std::string longLink = body["url"].get<std::string>();
    requests_.push_back(longLink);
    if (failures_ > 0) {
      --failures_;
      switch (failure_) {
        case Failure::NoLocation:
          res.status = 200;
          res.set_content(R"({"status": "no location today"})", "application/json");
          break;
        case Failure::ServerError:
          res.status = 503;
          res.set_content(R"({"error": "shortener unavailable"})", "application/json");
          break;
        case Failure::ShortBody:
          res.status = 200;
          res.set_content("{}", "application/json");
          break;
        case Failure::Hang:
          // The wait gives up mutex_, so other requests and the accessors go on while this one is
          // held; releasing_ is tested again on each wake-up.
          released_.wait(lock, [this] { return releasing_; });
          res.status = 504;
          break;
      }
      if (log_) *log_ << "shorten " << longLink << " failed (" << res.status << ")" << std::endl;
      return;
    }
    // Links are never removed, so the count gives unused codes: v1, then v2, even when the same
    // long link comes twice.
    const std::string code = "v" + std::to_string(links_.size() + 1);
    links_[code] = longLink;
    const std::string shortLink = http_.endpoint() + "/s/" + code;
    res.status = 201;
    res.set_header("Location", shortLink);
    res.set_content(nlohmann::json{{"short", shortLink}}.dump(), "application/json");
    if (log_) *log_ << "shorten " << longLink << " -> " << shortLink << std::endl;
  });
  http_.server().Get(R"(/s/([A-Za-z0-9]+))", [this](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex_);
    const auto found = links_.find(req.matches[1]);
    if (found == links_.end()) {
      res.status = 404;
      return;
    }
    res.status = 302;
    res.set_header("Location", found->second);
  });
}

LinkShortenerServer::~LinkShortenerServer() { stop(); }

void LinkShortenerServer::stop() {
  release();
  http_.stop();
}

void LinkShortenerServer::fail(Failure failure, int count) {
  std::lock_guard lock(mutex_);
  failure_ = failure;
  failures_ = count;
  // Clearing this lets a later Hang be held again after an earlier release.
  releasing_ = false;
}

void LinkShortenerServer::release() {
  {
    std::lock_guard lock(mutex_);
    releasing_ = true;
  }
  released_.notify_all();
}

std::vector<std::string> LinkShortenerServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<std::string> LinkShortenerServer::bodies() const {
  std::lock_guard lock(mutex_);
  return bodies_;
}

std::string LinkShortenerServer::longLinkOf(const std::string& code) const {
  std::lock_guard lock(mutex_);
  const auto found = links_.find(code);
  return found == links_.end() ? std::string() : found->second;
}

}  // namespace velkor::test
