/*
 * Acts as an OAuth 1.0 data service: a signed call earns a request token, that token is traded for
 * an access token, and the access token lets one player read or add to named collections. Each
 * token carries its secret and its player from one step to the next, so a later request is checked
 * against what an earlier one was given. Answers to players are signed in turn with the access
 * token's secret. Switches set by the test make the server fail, refuse or answer with a wrong
 * signature. All this state is under one mutex, which the handlers hold while they work.
 */
#include "servers/DataApiServer.hpp"

#include "platform/crypto/Base64.hpp"
#include "platform/crypto/Hex.hpp"
#include "platform/crypto/Hmac.hpp"
#include "platform/crypto/SecureRandom.hpp"
#include "support/OAuthSignatureCheck.hpp"

namespace velkor::test {

namespace {

// Random bytes as hex, two digits a byte, so the result can go into a form body without escaping.
std::string fresh(int bytes) { return platform::Hex::encode(platform::SecureRandom::bytes(bytes)); }

std::string base64Hmac(const std::string& key, const std::string& text) {
  return platform::Base64::encode(platform::Hmac::sha1(std::string_view(key), std::string_view(text)));
}

}  // namespace

DataApiServer::DataApiServer(std::string consumerSecret, std::ostream* log)
    : consumerSecret_(std::move(consumerSecret)), log_(log) {
  auto& s = http_.server();
  // Serves both exchanges, as they differ only in where the secret and the player come from: the
  // first step has no token secret yet and takes the player from the userId field, the second
  // takes both from the stored request token.
  auto exchange = [this](const httplib::Request& request, httplib::Response& response, bool access) {
    // Must come before the lock, because count takes the same mutex and would otherwise wait on
    // itself.
    count(access ? "access_token" : "request_token");
    std::lock_guard lock(mutex_);
    // Comes before any check, so a planned failure neither uses up the request token nor counts as
    // a refusal.
    if (failExchanges_ > 0) {
      --failExchanges_;
      response.status = 500;
      return;
    }
    std::string secret;
    std::string player;
    if (access) {
      // The token's secret is unknown until the token has been read from the request, so this
      // first pass, with an empty secret, serves only to get at oauth_token. The signature is
      // judged in the second pass below.
      const auto probe = OAuthSignatureCheck::of(request, host(), consumerSecret_, "");
      const auto found = requestTokens_.find(probe.oauth.count("oauth_token") ? probe.oauth.at("oauth_token") : "");
      if (found == requestTokens_.end()) {
        ++refusals_;
        response.status = 401;
        return;
      }
      secret = found->second.secret;
      player = found->second.player;
    }
    const auto check = OAuthSignatureCheck::of(request, host(), consumerSecret_, secret);
    // The first step must declare an "oob" callback; the second is not asked for one.
    const bool callbackOk = access || (check.oauth.count("oauth_callback") && check.oauth.at("oauth_callback") == "oob");
    if (!access) player = check.field("userId");
    if (!check.signatureOk || !callbackOk || player.empty() || check.oauth.count("oauth_consumer_key") == 0 ||
        check.oauth.at("oauth_consumer_key") != kConsumerKey) {
      ++refusals_;
      response.status = 401;
      return;
    }
    // A request token can be traded once; a second try finds no entry and gets 401. A refused
    // exchange returns before this line and leaves the token usable.
    if (access) requestTokens_.erase(check.oauth.at("oauth_token"));
    // The running number keeps keys distinct whatever the random part, and the prefix shows the
    // kind of token in a log.
    const std::string key = (access ? "at" : "rt") + std::to_string(++issued_) + fresh(8);
    Token token{fresh(16), player};
    (access ? accessTokens_ : requestTokens_)[key] = token;
    std::string body = "oauth_token=" + key + "&oauth_token_secret=" + token.secret;
    // A lifetime of 0 leaves the field out. Otherwise it is only announced: these handlers don't
    // age the tokens themselves.
    if (lifetime_ > 0) body += "&oauth_expires_in=" + std::to_string(lifetime_);
    print(std::string(access ? "access_token " : "request_token ") + player);
    response.set_content(body, "application/x-www-form-urlencoded");
  };
  s.Post("/request_token", [exchange](const httplib::Request& q, httplib::Response& r) { exchange(q, r, false); });
  s.Post("/access_token", [exchange](const httplib::Request& q, httplib::Response& r) { exchange(q, r, true); });

  auto items = [this](const httplib::Request& request, httplib::Response& response, bool add) {
    count(add ? "add" : "read");
    std::lock_guard lock(mutex_);
    const std::string player = request.matches[1];
    const auto probe = OAuthSignatureCheck::of(request, host(), consumerSecret_, "");
    const auto found = accessTokens_.find(probe.oauth.count("oauth_token") ? probe.oauth.at("oauth_token") : "");
    // A valid token is not enough: it must have been issued to the player named in the path, so
    // one player can't reach another's collections.
    if (found == accessTokens_.end() || found->second.player != player) {
      ++refusals_;
      response.status = 401;
      return;
    }
    const auto check = OAuthSignatureCheck::of(request, host(), consumerSecret_, found->second.secret);
    if (!check.signatureOk) {
      ++refusals_;
      response.status = 401;
      return;
    }
    // Reached only by a correctly signed request. Erasing the token makes the refusal lasting, so
    // the client has to go through the exchange again, and the refusal count stays as it was.
    if (unauthorized_ > 0) {
      --unauthorized_;
      accessTokens_.erase(found);
      response.status = 401;
      return;
    }
    std::string answer;
    if (add) {
      const auto body = nlohmann::json::parse(request.body, nullptr, false);
      // Accepts a body such as {"o": {"c": "sadd", "p": ["bikes", "4"]}}: the first entry of p
      // names the collection and the rest are the items to add. Anything else gets 400 and is not
      // kept in adds_.
      const bool ok = body.is_object() && body.contains("o") && body["o"].is_object() && body["o"].value("c", "") == "sadd" &&
                      body["o"].contains("p") && body["o"]["p"].is_array() && !body["o"]["p"].empty();
      if (!ok) {
        response.status = 400;
        return;
      }
      adds_.push_back(body);
      const auto& p = body["o"]["p"];
      // Starts at 1 to skip the collection's name. The items go into a set, so adding one twice
      // changes nothing.
      for (std::size_t i = 1; i < p.size(); ++i) {
        if (p[i].is_string() && p[0].is_string()) players_[player][p[0].get<std::string>()].insert(p[i].get<std::string>());
      }
      print("add " + player + " " + p.dump());
      answer = nlohmann::json{{"ok", true}}.dump();
    } else {
      nlohmann::json out = nlohmann::json::object();
      // A player not seen before gets an empty entry here and so reads as {}.
      for (const auto& [collection, names] : players_[player]) out[collection] = names;
      print("read " + player);
      answer = out.dump();
    }
    response.set_content(answer, "application/json; charset=utf-8");
    if (noSignature_) return;
    // The hash covers the bare media type, a newline and the body; the charset sent in the header
    // is not part of it.
    const std::string payload = "application/json\n" + answer;
    std::string hash = base64Hmac(found->second.secret, payload);
    // Including the request's own signature ties the answer to that request, so it would not fit
    // another one.
    const std::string mac = base64Hmac(found->second.secret, check.oauth.at("oauth_signature") + "&" + hash);
    // Done after the mac is computed, which therefore still belongs to the right hash. The swap
    // always changes the first character.
    if (wrongHash_) hash[0] = hash[0] == 'A' ? 'B' : 'A';
    response.set_header("Server-Authorization", "MAC mac=\"" + mac + "\", hash=\"" + hash + "\"");
  };
  s.Get(R"(/api/v1/players/([^/]+))", [items](const httplib::Request& q, httplib::Response& r) { items(q, r, false); });
  s.Post(R"(/api/v1/players/([^/]+))", [items](const httplib::Request& q, httplib::Response& r) { items(q, r, true); });
}

// Stops the server while the members its handlers use still exist.
DataApiServer::~DataApiServer() { stop(); }

void DataApiServer::count(const std::string& route) {
  std::lock_guard lock(mutex_);
  ++hits_[route];
}

// Takes no lock itself, as the handlers call it while holding the mutex.
void DataApiServer::print(const std::string& line) {
  if (log_) *log_ << line << std::endl;
}

void DataApiServer::answerWrongHash(bool on) {
  std::lock_guard lock(mutex_);
  wrongHash_ = on;
}

void DataApiServer::answerWithoutSignature(bool on) {
  std::lock_guard lock(mutex_);
  noSignature_ = on;
}

// The next so many correctly signed player requests get 401 and lose their access token.
void DataApiServer::answerUnauthorized(int times) {
  std::lock_guard lock(mutex_);
  unauthorized_ = times;
}

void DataApiServer::failExchanges(int times) {
  std::lock_guard lock(mutex_);
  failExchanges_ = times;
}

void DataApiServer::setTokenLifetime(int seconds) {
  std::lock_guard lock(mutex_);
  lifetime_ = seconds;
}

// Counts requests as they arrive, so failed and refused ones are included; a route not yet used
// gives 0.
int DataApiServer::hits(const std::string& route) const {
  std::lock_guard lock(mutex_);
  const auto found = hits_.find(route);
  return found == hits_.end() ? 0 : found->second;
}

int DataApiServer::refusals() const {
  std::lock_guard lock(mutex_);
  return refusals_;
}

// Looks the player up with find, so asking about an unknown one adds no entry.
std::map<std::string, std::set<std::string>> DataApiServer::collections(const std::string& player) const {
  std::lock_guard lock(mutex_);
  const auto found = players_.find(player);
  return found == players_.end() ? std::map<std::string, std::set<std::string>>{} : found->second;
}

// Replaces the whole collection, where an add request merges into it.
void DataApiServer::setCollection(const std::string& player, const std::string& collection, std::set<std::string> items) {
  std::lock_guard lock(mutex_);
  players_[player][collection] = std::move(items);
}

std::vector<nlohmann::json> DataApiServer::addBodies() const {
  std::lock_guard lock(mutex_);
  return adds_;
}

}  // namespace velkor::test
