/*
 * Serves a small social graph over HTTP from an in-memory fixture, which requests may change and
 * which is not written back to disk. The constructor registers the handlers: a pre-routing step
 * applies the test switches, and what it lets through reaches a route that counts the hit, checks
 * the bearer token where one is needed, and reads or edits the fixture. Handlers run on the HTTP
 * server's threads while a test calls the public methods, so switches, counters and lists share
 * one non-recursive mutex. An app request posted to a user lands in that user's list, where the
 * recipient reads it and deletes it with their own token.
 */
#include "servers/GraphServer.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/crypto/Digest.hpp"
#include "platform/crypto/Hex.hpp"

namespace velkor::test {

namespace {

// A file that cannot be opened yields an empty string, just as an empty file does, and loadFixture
// refuses both. Binary mode keeps PNG bytes intact on platforms that translate line ends.
std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void answerJson(httplib::Response& response, int status, const nlohmann::json& body) {
  response.status = status;
  response.set_content(body.dump(), "application/json");
}

// The error is nested one level down: status 404 and "No picture" give {"error": {"message": "No
// picture", "code": 404}}, with 404 as the HTTP status too.
void answerError(httplib::Response& response, int status, const std::string& message) {
  answerJson(response, status, {{"error", {{"message", message}, {"code", status}}}});
}

// Covers query parameters and URL-encoded form fields alike. A missing field reads as empty; a
// caller that must tell the two apart asks has_param first.
std::string field(const httplib::Request& request, const std::string& name) {
  return request.has_param(name.c_str()) ? request.get_param_value(name.c_str()) : std::string();
}

}  // namespace

std::filesystem::path GraphServer::fixtureFolder(const std::string& name) {
  return std::filesystem::path(VELKOR_GRAPH_FIXTURES) / name;
}

// Gives either a complete fixture or nothing: on failure the reason goes to `error`, when there is
// one, prefixed with the folder.
std::optional<GraphServer::Fixture> GraphServer::loadFixture(const std::filesystem::path& folder, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<Fixture> {
    if (error) *error = folder.string() + ": " + why;
    return std::nullopt;
  };
  // With exceptions turned off, bad or empty text parses to a discarded value, which is not an
  // object, so the next check catches a missing file and broken JSON together.
  const auto json = nlohmann::json::parse(readFile(folder / "fixture.json"), nullptr, false);
  if (!json.is_object()) return fail("fixture.json is missing or not a JSON object");
  Fixture fixture;
  fixture.player = json.value("player", "");
  // Each part is kept by name: iterating the items of a temporary would outlive it.
  const nlohmann::json users = json.value("users", nlohmann::json::array());
  const nlohmann::json friends = json.value("friends", nlohmann::json::object());
  const nlohmann::json pictures = json.value("pictures", nlohmann::json::object());
  const nlohmann::json appRequests = json.value("apprequests", nlohmann::json::object());
  const nlohmann::json frictionless = json.value("frictionless", nlohmann::json::object());
  for (const auto& u : users) {
    fixture.users.push_back(User{u.value("id", ""), u.value("name", ""), u.value("email", "")});
  }
  for (const auto& [id, list] : friends.items()) {
    fixture.friends[id] = list.get<std::vector<std::string>>();
  }
  for (const auto& [id, file] : pictures.items()) {
    // Picture paths are relative to the fixture folder. The bytes are loaded now, so a missing
    // file fails the load and not a later request.
    std::string bytes = readFile(folder / file.get<std::string>());
    if (bytes.empty()) return fail("picture " + file.get<std::string>() + " is missing");
    fixture.pictures[id] = std::move(bytes);
  }
  for (const auto& [id, list] : appRequests.items()) fixture.appRequests[id] = list;
  for (const auto& [id, list] : frictionless.items()) {
    fixture.frictionless[id] = list.get<std::vector<std::string>>();
  }
  // A login without an account looks this player up among the users, so a fixture that does not
  // list them is refused here.
  bool playerKnown = false;
  for (const auto& u : fixture.users) playerKnown = playerKnown || u.id == fixture.player;
  if (!playerKnown) return fail("the player is not among the users");
  return fixture;
}

// Derived from the id alone, so no issued tokens need storing: authorised computes them again to
// compare. The result is "graph-" and the first 32 of the 64 hex digits, 38 characters in all.
std::string GraphServer::tokenFor(const std::string& userId) {
  return "graph-" + platform::Hex::encode(platform::Digest::sha256("velkor-graph:" + userId)).substr(0, 32);
}

GraphServer::GraphServer(Fixture fixture, std::ostream* log) : fixture_(std::move(fixture)), log_(log) {
  auto& s = http_.server();
  // Runs before route matching. The lock ends with this handler, which lets the route's own
  // handler take the mutex afterwards.
  s.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex_);
    ++requests_;
    // The wait gives up the mutex while it blocks, so release, stop and other requests can still
    // get in. The request is already counted above, so totalHits shows it while it is held.
    hangReleased_.wait(lock, [this] { return !hang_ || stopping_; });
    // The switches are tried in this order, and the first that applies answers. With answer503(2)
    // and answerNotFound(true), two requests get 503 and those after them 404.
    if (answer503_ > 0) {
      --answer503_;
      answerError(response, 503, "Service unavailable");
      return httplib::Server::HandlerResponse::Handled;
    }
    if (notFound_) {
      answerError(response, 404, "Not found");
      return httplib::Server::HandlerResponse::Handled;
    }
    if (shortBody_) {
      response.set_content("ok", "text/plain");
      return httplib::Server::HandlerResponse::Handled;
    }
    (void)request;
    return httplib::Server::HandlerResponse::Unhandled;
  });
  s.Post("/login", [this](const httplib::Request& request, httplib::Response& response) {
    // count locks the mutex itself, so handlers call it before taking their own lock. Coming
    // first, it also counts requests that are then refused.
    count("login");
    const std::string account = field(request, "account");
    const User* player = nullptr;
    for (const auto& u : fixture_.users) {
      // An empty account picks the fixture's player; otherwise an id or a name matches. The loop
      // runs to the end, so of two users with the same name the later one is logged in.
      if (account.empty() ? u.id == fixture_.player : (u.id == account || u.name == account)) player = &u;
    }
    if (!player) return answerError(response, 401, "No such account");
    std::vector<std::string> permissions;
    std::istringstream asked(field(request, "permissions"));
    // Empty parts are dropped: "email,,user_friends" grants two permissions. Whatever is asked for
    // is granted and sent back.
    for (std::string p; std::getline(asked, p, ',');) {
      if (!p.empty()) permissions.push_back(p);
    }
    print("login " + player->id);
    answerJson(response, 200,
               {{"access_token", tokenFor(player->id)}, {"expires_in", 5184000}, {"user_id", player->id},
                {"permissions", permissions}});
  });
  s.Get("/me", [this](const httplib::Request& request, httplib::Response& response) {
    count("me");
    const auto id = authorised(request, response);
    if (!id) return;
    std::lock_guard lock(mutex_);
    // Not null: authorised took the id from this same user list, and no method removes users.
    const User* me = user(*id);
    answerJson(response, 200, {{"id", me->id}, {"name", me->name}, {"email", me->email}});
  });
  s.Get("/me/friends", [this](const httplib::Request& request, httplib::Response& response) {
    count("me/friends");
    const auto id = authorised(request, response);
    if (!id) return;
    std::size_t limit = 5000;
    // Text that is not a number converts to 0, which leaves the data list empty.
    if (request.has_param("limit")) limit = std::strtoul(request.get_param_value("limit").c_str(), nullptr, 10);
    // By name, as the service lists a player's friends.
    std::lock_guard lock(mutex_);
    std::vector<const User*> listed;
    // A player without an entry gets an empty list from operator[]. Friend ids that match no user
    // are left out, as they have no name to show.
    for (const auto& friendId : fixture_.friends[*id]) {
      if (const User* f = user(friendId)) listed.push_back(f);
    }
    // The sort is stable, so friends with the same name keep their fixture order.
    std::stable_sort(listed.begin(), listed.end(), [](const User* a, const User* b) { return a->name < b->name; });
    nlohmann::json data = nlohmann::json::array();
    for (const User* f : listed) {
      if (data.size() >= limit) break;
      data.push_back({{"id", f->id}, {"name", f->name}});
    }
    // The total is the length of the stored list, whatever the limit: three friends and limit=2
    // give two entries and a total_count of 3.
    answerJson(response, 200, {{"data", data}, {"summary", {{"total_count", fixture_.friends[*id].size()}}}});
  });
  s.Get("/me/apprequests", [this](const httplib::Request& request, httplib::Response& response) {
    count("me/apprequests");
    const auto id = authorised(request, response);
    if (!id) return;
    std::lock_guard lock(mutex_);
    const auto found = fixture_.appRequests.find(*id);
    answerJson(response, 200, {{"data", found == fixture_.appRequests.end() ? nlohmann::json::array() : found->second}});
  });
  s.Get("/me/frictionless_recipients", [this](const httplib::Request& request, httplib::Response& response) {
    count("frictionless");
    const auto id = authorised(request, response);
    if (!id) return;
    nlohmann::json data = nlohmann::json::array();
    std::lock_guard lock(mutex_);
    for (const auto& recipient : fixture_.frictionless[*id]) data.push_back({{"recipient_id", recipient}});
    answerJson(response, 200, {{"data", data}});
  });
  // A feed post on a user's wall, kept for reading back ("GET /{id}/feed").
  s.Post(R"(/([^/]+)/feed)", [this](const httplib::Request& request, httplib::Response& response) {
    count("feed");
    const auto from = authorised(request, response);
    if (!from) return;
    std::lock_guard lock(mutex_);
    const std::string to = request.matches[1];
    if (!user(to)) return answerError(response, 404, "Unknown user");
    // posts_ numbers wall posts and app requests together. If the first post goes to wall 200002
    // its id is "200002_1", and an app request sent next becomes 4002.
    const std::string id = to + "_" + std::to_string(++posts_);
    // A wall's first post finds a null value here, which push_back turns into an array.
    feeds_[to].push_back({{"id", id},
                          {"from", *from},
                          {"name", field(request, "name")},
                          {"caption", field(request, "caption")},
                          {"description", field(request, "description")},
                          {"link", field(request, "link")},
                          {"picture", field(request, "picture")}});
    print("feed " + id);
    answerJson(response, 200, {{"id", id}});
  });
  s.Get(R"(/([^/]+)/feed)", [this](const httplib::Request& request, httplib::Response& response) {
    count("feed");
    if (!authorised(request, response)) return;
    std::lock_guard lock(mutex_);
    const auto found = feeds_.find(request.matches[1]);
    answerJson(response, 200, {{"data", found == feeds_.end() ? nlohmann::json::array() : found->second}});
  });
  // An app request: to one user, or ("me") to every friend of the sender. Each recipient finds it
  // in "me/apprequests".
  s.Post(R"(/([^/]+)/apprequests)", [this](const httplib::Request& request, httplib::Response& response) {
    count("apprequest");
    const auto from = authorised(request, response);
    if (!from) return;
    std::lock_guard lock(mutex_);
    const std::string target = request.matches[1];
    std::vector<std::string> recipients;
    if (target == "me") {
      // A copy of the friend list, so the ids are not checked against the users as a single target
      // is.
      recipients = fixture_.friends[*from];
    } else {
      if (!user(target)) return answerError(response, 404, "Unknown user");
      recipients.push_back(target);
    }
    // The sender is told this bare id, while each recipient's entry adds their own: 4001 is stored
    // as "4001_200002" for user 200002, and that longer form is what a delete must name.
    const std::string requestId = std::to_string(4000 + ++posts_);
    const User* sender = user(*from);
    for (const auto& r : recipients) {
      nlohmann::json entry{{"id", requestId + "_" + r},
                           {"message", field(request, "message")},
                           {"from", {{"id", *from}, {"name", sender ? sender->name : std::string()}}}};
      // Left out entirely when not sent, so the recipient can tell no data from empty data.
      if (request.has_param("data")) entry["data"] = field(request, "data");
      auto& list = fixture_.appRequests[r];
      if (!list.is_array()) list = nlohmann::json::array();
      list.push_back(entry);
    }
    print("apprequest " + requestId);
    answerJson(response, 200, {{"request", requestId}, {"to", recipients}});
  });
  s.Get(R"(/([^/]+)/picture)", [this](const httplib::Request& request, httplib::Response& response) {
    count("picture");
    std::lock_guard lock(mutex_);
    const auto found = fixture_.pictures.find(request.matches[1]);
    if (found == fixture_.pictures.end()) return answerError(response, 404, "No picture");
    response.set_content(found->second, "image/png");
  });
  // The pattern also fits "/me". httplib tries handlers in the order they were registered, so
  // "/me" has to stay above this one.
  s.Get(R"(/([^/]+))", [this](const httplib::Request& request, httplib::Response& response) {
    count("user");
    if (!authorised(request, response)) return;
    std::lock_guard lock(mutex_);
    const User* u = user(request.matches[1]);
    if (!u) return answerError(response, 404, "Unknown user");
    answerJson(response, 200, {{"id", u->id}, {"name", u->name}});
  });
  // Searches only the caller's own list: a request waiting for someone else answers 404, even with
  // a valid token.
  s.Delete(R"(/([^/]+))", [this](const httplib::Request& request, httplib::Response& response) {
    count("delete");
    const auto id = authorised(request, response);
    if (!id) return;
    std::lock_guard lock(mutex_);
    // Checked after the token, so an unauthorised delete does not use up one of the planned
    // refusals. The stored request is left alone, and a later retry can still find it.
    if (deleteTimes_ > 0) {
      --deleteTimes_;
      return answerError(response, deleteStatus_, "Delete refused by the test");
    }
    // A player without a list gets a null value, which iterates as empty and so ends in the 404
    // below.
    auto& requests = fixture_.appRequests[*id];
    for (auto it = requests.begin(); it != requests.end(); ++it) {
      if (it->value("id", "") == request.matches[1]) {
        // Erasing invalidates the iterator, so the handler must leave the loop at once.
        requests.erase(it);
        return answerJson(response, 200, {{"success", true}});
      }
    }
    answerError(response, 404, "Unknown request");
  });
}

GraphServer::~GraphServer() { stop(); }

// Held requests are woken before the HTTP server is stopped; otherwise they would still be blocked
// in the pre-routing wait. stopping_ stays set, so hang has no effect from then on.
void GraphServer::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  hangReleased_.notify_all();
  http_.stop();
}

// On failure it has already written the 401, so the caller only has to return. It takes no lock,
// which allows calls before the handler's own: it reads user ids, and renameUser changes only
// names.
std::optional<std::string> GraphServer::authorised(const httplib::Request& request, httplib::Response& response) {
  const std::string header = request.get_header_value("Authorization");
  const std::string prefix = "Bearer ";
  // Matches at position 0 only and is case-sensitive, so "bearer" in lower case is refused.
  if (header.rfind(prefix, 0) == 0) {
    const std::string token = header.substr(prefix.size());
    for (const auto& u : fixture_.users) {
      if (tokenFor(u.id) == token) return u.id;
    }
  }
  answerError(response, 401, "The access token is missing or not valid");
  return std::nullopt;
}

// The inner block frees the mutex before print, which locks it again for itself.
void GraphServer::count(const std::string& route) {
  {
    std::lock_guard lock(mutex_);
    ++hits_[route];
  }
  print(route);
}

// The pointer goes into the fixture's user list and stays good because no method adds or removes
// users. Callers that read the name hold the mutex, since renameUser may change it.
const GraphServer::User* GraphServer::user(const std::string& id) const {
  for (const auto& u : fixture_.users) {
    if (u.id == id) return &u;
  }
  return nullptr;
}

void GraphServer::print(const std::string& line) {
  if (!log_) return;
  std::lock_guard lock(mutex_);
  *log_ << line << std::endl;
}

// Replaces what is left of an earlier count and does not add to it; 0 ends the 503 answers.
void GraphServer::answer503(int times) {
  std::lock_guard lock(mutex_);
  answer503_ = times;
}

void GraphServer::answerNotFound(bool on) {
  std::lock_guard lock(mutex_);
  notFound_ = on;
}

void GraphServer::answerShortBody(bool on) {
  std::lock_guard lock(mutex_);
  shortBody_ = on;
}

// Waiting requests check the flag again when notified, so the notification is harmless when hang
// is being switched on.
void GraphServer::hang(bool on) {
  {
    std::lock_guard lock(mutex_);
    hang_ = on;
  }
  hangReleased_.notify_all();
}

// Looks up without inserting; a route not yet called reports 0.
int GraphServer::hits(const std::string& route) const {
  std::lock_guard lock(mutex_);
  const auto found = hits_.find(route);
  return found == hits_.end() ? 0 : found->second;
}

int GraphServer::totalHits() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void GraphServer::addAppRequest(const std::string& recipient, nlohmann::json request) {
  std::lock_guard lock(mutex_);
  auto& list = fixture_.appRequests[recipient];
  // operator[] creates a null value for a new recipient, so it is made an array before the request
  // is added.
  if (!list.is_array()) list = nlohmann::json::array();
  list.push_back(std::move(request));
}

// Gives a copy made under the lock, which later posts and deletes do not alter.
nlohmann::json GraphServer::appRequests(const std::string& recipient) const {
  std::lock_guard lock(mutex_);
  const auto found = fixture_.appRequests.find(recipient);
  return found == fixture_.appRequests.end() ? nlohmann::json::array() : found->second;
}

// With (500, 1) the next authorised delete gets 500 and keeps the request, and the one after it
// goes through.
void GraphServer::answerDeletesWith(int status, int times) {
  std::lock_guard lock(mutex_);
  deleteStatus_ = status;
  deleteTimes_ = times;
}

// Tokens come from the id, so a renamed user stays logged in; a login by name needs the new name.
void GraphServer::renameUser(const std::string& id, const std::string& name) {
  std::lock_guard lock(mutex_);
  for (auto& u : fixture_.users) {
    if (u.id == id) u.name = name;
  }
}

}  // namespace velkor::test
