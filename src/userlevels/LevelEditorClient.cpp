/*
 * Fetches shared levels and the day's featured list from the level server. A level code is hashed
 * with the salt into an id, the id becomes a URL, and the answer or failure becomes a response
 * object. A single level is fetched synchronously and blocks the caller, while the list request
 * runs on one shared queue and answers through handlers called there. An empty endpoint turns both
 * off without touching the network.
 */
#include "userlevels/LevelEditorClient.hpp"

#include <cctype>
#include <exception>
#include <memory>

#include "platform/crypto/Digest.hpp"
#include "platform/crypto/Hex.hpp"
#include "platform/foundation/OperationQueue.hpp"
#include "platform/net/HttpSession.hpp"
#include "platform/net/ServiceSettings.hpp"

namespace velkor {

namespace {

// One queue for every list request, so that a client made for one request needs no thread of
// its own that would have to outlive it.
platform::OperationQueue& listQueue() {
  static platform::OperationQueue queue("velkor.featured-levels");
  return queue;
}

}  // namespace

GetFeaturedLevelsResponse::GetFeaturedLevelsResponse(std::string_view body) : Response(200) {
  // A body that does not parse leaves the list at its initial value, although the response still
  // carries 200.
  if (auto parsed = platform::Json::parse(body)) featuredLevels_ = std::move(parsed).value();
}

std::vector<FeaturedLevel> GetFeaturedLevelsResponse::levelsOf(const platform::Json& list) {
  std::vector<FeaturedLevel> levels;
  for (const platform::Json& level : list["levels"].elements()) {
    FeaturedLevel entry{level["id"].stringValue(), level["title"].stringValue(), level["thumb_url"].stringValue()};
    // Entries without a well-formed id are dropped, since getLevelDataWithId would refuse them;
    // the others keep their order.
    if (LevelEditorClient::isLevelId(entry.id)) levels.push_back(std::move(entry));
  }
  return levels;
}

LevelEditorClient::LevelEditorClient()
    : LevelEditorClient(platform::ServiceSettings::shared().value("level_server_host"),
                        platform::ServiceSettings::shared().value("level_code_salt"),
                        platform::HttpSession::shared()) {}

// Trailing slashes are cut because the paths added later begin with one; an endpoint of "/" alone
// becomes empty and so means off. The session is kept by reference and must outlive the client and
// its queued requests.
LevelEditorClient::LevelEditorClient(std::string endpoint, std::string salt, platform::HttpSession& session)
    : endpoint_(std::move(endpoint)), salt_(std::move(salt)), session_(session) {
  while (!endpoint_.empty() && endpoint_.back() == '/') endpoint_.pop_back();
}

std::string LevelEditorClient::getLevelIdWithCode(std::string_view code) const { return getLevelIdWithCode(salt_, code); }

std::string LevelEditorClient::getLevelIdWithCode(std::string_view salt, std::string_view code) {
  // The salt comes before the code, and the code is hashed exactly as given, so a different case
  // or an extra space leads to another id. The 16 bytes of MD5 make 32 hex digits, the length
  // isLevelId demands.
  std::string id = md5Hash(std::string(salt) + std::string(code));
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF.
  for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return id;
}

std::string LevelEditorClient::md5Hash(std::string_view text) {
  return platform::Hex::encode(platform::Digest::md5(text));
}

bool LevelEditorClient::isLevelId(std::string_view id) {
  if (id.size() != 32) return false;
  for (unsigned char c : id) {
    // Digits of either case pass, though getLevelIdWithCode produces capitals.
    if (!std::isxdigit(c)) return false;
  }
  return true;
}

std::string LevelEditorClient::getLevelUrlFromId(std::string_view levelId) const {
  return endpoint_.empty() ? std::string() : endpoint_ + "/tracks/" + std::string(levelId);
}

std::string LevelEditorClient::getFeaturedLevelsUrl() const {
  return endpoint_.empty() ? std::string() : endpoint_ + "/featured/today";
}

// The id is placed in the path unchecked here; getLevelDataWithId tests it before calling.
platform::HttpRequest LevelEditorClient::getLevelRequest(std::string_view levelId) const {
  return platform::HttpRequest::get(getLevelUrlFromId(levelId), kTimeoutSeconds);
}

platform::HttpRequest LevelEditorClient::getFeaturedLevelsRequest() const {
  return platform::HttpRequest::get(getFeaturedLevelsUrl(), kTimeoutSeconds);
}

GetLevelDataResponse LevelEditorClient::getLevelDataWithCode(std::string_view code) const {
  return getLevelDataWithId(getLevelIdWithCode(code));
}

GetLevelDataResponse LevelEditorClient::getLevelDataWithId(std::string_view levelId) const {
  // The id goes into the request's path: only the server's own form of ids is sent.
  if (endpoint_.empty() || !isLevelId(levelId)) return GetLevelDataResponse(0, kLevelError);
  try {
    const platform::HttpResult result = session_.sendSynchronous(getLevelRequest(levelId));
    // A request that failed without a usable result is reported as status 0, which sets it apart
    // from a server's refusal.
    if (!result.ok()) return GetLevelDataResponse(0, kLevelError);
    const long status = result.response.status;
    if (status == 200) {
      const std::string& body = result.response.body;
      // The body is handed on byte for byte; whether it holds a level is not decided here.
      return GetLevelDataResponse(std::vector<std::uint8_t>(body.begin(), body.end()));
    }
    // 403 is treated as the answer for a level that does not exist and gets its own error; another
    // status, such as 500, is passed on with the general one.
    if (status == 403) return GetLevelDataResponse(403, kMissingLevel);
    return GetLevelDataResponse(static_cast<int>(status), kLevelError);
  } catch (const std::exception&) {
    // Standard exceptions end here as an ordinary failure, so callers need only look at the
    // response.
    return GetLevelDataResponse(0, kLevelError);
  }
}

void LevelEditorClient::getFeaturedLevelsForTodayOnSucess(FeaturedHandler onSuccess, FeaturedHandler onFailure) const {
  const bool off = endpoint_.empty();
  platform::HttpRequest request = getFeaturedLevelsRequest();
  platform::HttpSession* session = &session_;
  // The operation captures copies and the session pointer but not the client, which may be gone by
  // the time it runs.
  listQueue().addOperation([off, request = std::move(request), session, onSuccess = std::move(onSuccess),
                            onFailure = std::move(onFailure)]() mutable {
    // Being off is also answered from the queue, so the caller gets its failure the same way as
    // for a failed request.
    if (off) {
      onFailure(GetFeaturedLevelsResponse(0, kListError));
      return;
    }
    const platform::HttpResult result = session->sendSynchronous(std::move(request));
    // The empty body is sorted out before the status: a 500 with text gives kListError, a 500
    // without any gives kListDataError.
    if (result.ok() && !result.response.body.empty()) {
      if (result.response.status == 200) {
        onSuccess(GetFeaturedLevelsResponse(result.response.body));
      } else {
        onFailure(GetFeaturedLevelsResponse(0, kListError));
      }
    } else if (result.ok()) {
      onFailure(GetFeaturedLevelsResponse(0, kListDataError));
    } else if (result.error->code == platform::UrlError::kTimedOut) {
      onFailure(GetFeaturedLevelsResponse(0, kListTimeout));
    } else {
      onFailure(GetFeaturedLevelsResponse(0, kListError));
    }
  });
}

}  // namespace velkor
