/*
 * Talks to the Graph host for logins and Graph requests, and holds the active session whose token
 * those requests carry. Addresses come from graphUrl, which yields nothing while the service is
 * off, so both request paths test it before they send. Answers pass through answerError first and
 * are read as JSON after that. Handlers get their result through the run loop's queue, also when
 * no transfer was started.
 */
#include "platform/facebook/FacebookClient.hpp"

#include <nlohmann/json.hpp>

#include "platform/net/PercentEncoding.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "platform/net/Url.hpp"
#include "platform/system/Keychain.hpp"

namespace velkor::platform {

namespace {

// The message of a Graph error answer ({"error": {"message": …}}), else a generic one.
std::string graphMessage(const std::string& body, long status) {
  // Parsing with exceptions off turns a body that isn't JSON into a discarded value. That is not
  // an object, so an HTML error page, for example, ends in the generic message below.
  const auto json = nlohmann::json::parse(body, nullptr, false);
  if (json.is_object()) {
    const auto error = json.find("error");
    if (error != json.end() && error->is_object()) {
      const auto message = error->find("message");
      if (message != error->end() && message->is_string()) return message->get<std::string>();
    }
  }
  return "The Graph host answered " + std::to_string(status);
}

// Gives the error of a finished transfer, or none for a status from 200 to 299. A transfer error
// is looked at first and keeps its own code in urlErrorCode; otherwise the HTTP status travels in
// the error, which requestToken later uses to tell refusals apart.
std::optional<FacebookError> answerError(const HttpResult& result) {
  if (result.error) {
    FacebookError error = FacebookError::layer(FacebookError::kTransferFailed, result.error->message);
    error.urlErrorCode = result.error->code;
    return error;
  }
  const long status = result.response.status;
  if (status < 200 || status > 299) {
    return FacebookError::layer(FacebookError::kGraphError, graphMessage(result.response.body, status), status);
  }
  return std::nullopt;
}

}  // namespace

// A null confirmation is replaced by the alert one, so confirmation() can dereference its pointer
// without a test. The keychain, the loop and a given HTTP session are not owned and must outlive
// the client.
FacebookClient::FacebookClient(Settings settings, Keychain& keychain, HttpSession* http, RunLoop& loop,
                               std::shared_ptr<FacebookLoginConfirmation> confirmation)
    : settings_(std::move(settings)),
      tokenCache_(keychain),
      http_(http),
      loop_(loop),
      confirmation_(confirmation ? std::move(confirmation) : std::make_shared<AlertLoginConfirmation>()) {
  // A trailing "/" would double every path's first one.
  while (!settings_.graphHost.empty() && settings_.graphHost.back() == '/') settings_.graphHost.pop_back();
}

FacebookClient& FacebookClient::shared() {
  // Created once on the first call and never deleted, so answers that arrive late, even during
  // exit, still find a living client.
  static auto* client = new FacebookClient(settingsFrom(ServiceSettings::shared()), Keychain::shared(), nullptr,
                                           RunLoop::main(), nullptr);
  return *client;
}

FacebookClient::Settings FacebookClient::settingsFrom(const ServiceSettings& settings) {
  return Settings{settings.value("facebook_graph_host"), settings.value("facebook_app_id"),
                  settings.value("facebook_account")};
}

bool FacebookClient::isServiceOn() const {
  return !settings_.graphHost.empty() && Url::isAllowed(settings_.graphHost);
}

std::optional<std::string> FacebookClient::graphUrl(std::string_view path, std::string_view query) const {
  if (!isServiceOn()) return std::nullopt;
  std::string url = settings_.graphHost;
  std::size_t start = 0;
  // Walks the path segment by segment and drops empty ones, so "/me//feed" and "me/feed/" both add
  // "/me/feed" to the host. Encoding each segment alone keeps the separating slashes as they are.
  // A trailing slash leaves start equal to the path's size, where substr is still valid and gives
  // an empty segment.
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string_view segment = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
    if (!segment.empty()) url += "/" + percentEncode(segment);
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  if (!query.empty()) url += "?" + std::string(query);
  return url;
}

// The session is made while activeMutex_ is held, so two threads asking at once get the same one.
// The mutex isn't recursive: the FacebookSession constructor must not call back into activeSession
// or setActiveSession.
std::shared_ptr<FacebookSession> FacebookClient::activeSession() {
  std::lock_guard lock(activeMutex_);
  if (!active_) active_ = makeSession("", {}, "");
  return active_;
}

// Setting a null session is allowed; the next activeSession call then makes a new default one.
void FacebookClient::setActiveSession(std::shared_ptr<FacebookSession> session) {
  std::lock_guard lock(activeMutex_);
  active_ = std::move(session);
}

std::shared_ptr<FacebookSession> FacebookClient::makeSession(const std::string& appId,
                                                             const std::vector<std::string>& permissions,
                                                             const std::string& suffix) {
  return std::make_shared<FacebookSession>(*this, appId.empty() ? settings_.appId : appId, permissions, suffix);
}

bool FacebookClient::openActiveSession(const std::vector<std::string>& permissions, bool allowLoginUI,
                                       FacebookSession::StateHandler handler) {
  auto session = makeSession("", permissions, "");
  // This test comes before the new session is made active, so a call that returns false leaves the
  // former active session in place.
  if (session->state() != FacebookSessionState::CreatedTokenLoaded && !allowLoginUI) return false;
  // Made active before open, so code that runs as a result of opening already finds this session
  // through activeSession.
  setActiveSession(session);
  session->open(FacebookLoginBehavior::Default, std::move(handler));
  return true;
}

std::shared_ptr<HttpTask> FacebookClient::startGraphRequest(const std::string& path, const Parameters& parameters,
                                                            const std::string& method, GraphHandler handler) {
  auto session = activeSession();
  const std::string query = formEncode(parameters);
  // GET and DELETE carry the parameters in the address; other methods send the same encoded text
  // as a form body.
  const bool inQuery = method == "GET" || method == "DELETE";
  const auto url = graphUrl(path, inQuery ? query : std::string_view());
  if (!session->isOpen() || !url) {
    // Queued instead of called directly, so the handler doesn't run before this method has
    // returned. The nullptr below tells the caller there is no transfer to hold on to.
    loop_.queue().async([handler] {
      if (handler) handler(Json(), FacebookError::layer(FacebookError::kSessionNotOpen, "The session is not open"));
    });
    return nullptr;
  }
  HttpRequest request;
  request.method = method;
  request.url = *url;
  request.timeout = kTimeout;
  request.cachePolicy = CachePolicy::ReloadIgnoringLocalCacheData;
  request.storeInCache = false;
  // The token travels in a header, so no address that might be shown or kept carries it.
  request.headers.add("Authorization", "Bearer " + session->accessToken());
  if (!inQuery) {
    request.body = query;
    request.headers.add("Content-Type", "application/x-www-form-urlencoded");
  }
  return http().send(
      std::move(request),
      [handler](HttpResult result) {
        if (!handler) return;
        if (auto error = answerError(result)) {
          handler(Json(), error);
          return;
        }
        // A successful status with an unreadable body is still an error to the caller, and it
        // keeps the status, such as 200, for diagnosis.
        auto parsed = Json::parse(result.response.body);
        if (!parsed) {
          handler(Json(), FacebookError::layer(FacebookError::kBadAnswer, "The Graph answer is not JSON",
                                               result.response.status));
          return;
        }
        handler(parsed.value(), std::nullopt);
      },
      loop_.queue());
}

// Asks the login endpoint for a token and reports each failure after sending as kLoginFailed, with
// the reason in failureReason where one is set. The handler is called without a test for an empty
// function, so callers must pass a real one.
void FacebookClient::requestToken(const std::string& appId, const std::vector<std::string>& permissions,
                                  const std::string& currentToken, TokenHandler handler) {
  const auto url = graphUrl("login");
  if (!url) {
    loop_.queue().async([handler] { handler(std::nullopt, FacebookError::layer(FacebookError::kServiceOff, "The social host is off")); });
    return;
  }
  std::string asked;
  // Joins the permissions with commas and no trailing one: "a" and "b" become "a,b", and an empty
  // list gives an empty text.
  for (const auto& permission : permissions) asked += (asked.empty() ? "" : ",") + permission;
  HttpRequest request = HttpRequest::post(*url, formEncode({{"account", settings_.account}, {"app_id", appId}, {"permissions", asked}}));
  request.timeout = kTimeout;
  request.storeInCache = false;
  request.cachePolicy = CachePolicy::ReloadIgnoringLocalCacheData;
  request.headers.add("Content-Type", "application/x-www-form-urlencoded");
  if (!currentToken.empty()) request.headers.add("Authorization", "Bearer " + currentToken);
  // Taken before sending and captured by value, so the time the transfer takes isn't added to the
  // token's life.
  const double now = this->now();
  http().send(
      std::move(request),
      [handler, now](HttpResult result) {
        if (auto error = answerError(result)) {
          // The code is rewritten to kLoginFailed, but urlErrorCode from answerError stays, and
          // hasInnerError marks that a transfer error lies beneath.
          if (error->code == FacebookError::kTransferFailed) {
            error->code = FacebookError::kLoginFailed;
            error->failureReason = FacebookError::kReasonLoginFailed;
            error->hasInnerError = true;
          } else if (error->code == FacebookError::kGraphError) {
            // A refused account means this game may not log it in; other refusals are plain failures.
            const bool refused = error->httpStatus == 401 || error->httpStatus == 403;
            error->code = FacebookError::kLoginFailed;
            error->failureReason =
                refused ? FacebookError::kReasonSystemLoginDisallowed : FacebookError::kReasonLoginFailed;
          }
          handler(std::nullopt, error);
          return;
        }
        const auto json = nlohmann::json::parse(result.response.body, nullptr, false);
        // For an answer that isn't an object, end() is a placeholder; the test below checks
        // is_object first, so token is not dereferenced then.
        const auto token = json.is_object() ? json.find("access_token") : json.end();
        if (!json.is_object() || token == json.end() || !token->is_string() || token->get<std::string>().empty()) {
          handler(std::nullopt, FacebookError::layer(FacebookError::kLoginFailed, "The login answer holds no token",
                                                     result.response.status));
          return;
        }
        FacebookTokenInformation info;
        info.token = token->get<std::string>();
        info.refreshDate = now;
        const auto expires = json.find("expires_in");
        // The lifetime is in seconds from the request, one hour when the answer gives no number.
        // With now at 1000, an expires_in of 7200 gives 8200 and a missing one gives 4600.
        info.expirationDate = now + (expires != json.end() && expires->is_number() ? expires->get<double>() : 3600.0);
        if (const auto user = json.find("user_id"); user != json.end() && user->is_string()) info.userId = user->get<std::string>();
        // These are the permissions the host reports as granted, not the ones asked for. Without
        // an array the list stays empty, and entries that aren't strings are skipped.
        if (const auto granted = json.find("permissions"); granted != json.end() && granted->is_array()) {
          for (const auto& permission : *granted) {
            if (permission.is_string()) info.permissions.push_back(permission.get<std::string>());
          }
        }
        handler(info, std::nullopt);
      },
      loop_.queue());
}

}  // namespace velkor::platform
