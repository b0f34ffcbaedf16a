/*
 * Plays the token service for the game: a device registers an id with a key, then trades a signed
 * timestamp for encrypted credentials. Both handlers count the call first, then apply the status
 * and mode switches, and only then look at the parameters, so the counters include failed calls.
 * The keys map joins the two steps: /gettoken answers 404 until /registerdevice has stored the id.
 * One mutex covers the switches, counters and keys, since the setters and getters may be called
 * while requests are being answered.
 */
#include "servers/TokenVendingServer.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/crypto/AesCbc.hpp"
#include "platform/crypto/Base64.hpp"
#include "platform/crypto/Hex.hpp"
#include "platform/crypto/Hmac.hpp"
#include "platform/crypto/SecureRandom.hpp"

namespace velkor::test {

namespace {

// The lambda takes unsigned char because isxdigit is undefined for negative values.
bool hex32(const std::string& text) {
  return text.size() == 32 && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); });
}

double unixNow() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Seconds since 1970 of "yyyy-MM-dd'T'HH:mm:ss'Z'", or NaN.
double parseTimestamp(const std::string& text) {
  std::tm tm{};
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &tm);
  // strptime returns where it stopped, so text after the Z is refused as well as a mismatch.
  if (!end || *end) return std::nan("");
  return static_cast<double>(timegm(&tm));
}

std::string randomText(std::size_t bytes) { return platform::Base64::encode(platform::SecureRandom::bytes(bytes)); }

}  // namespace

TokenVendingServer::TokenVendingServer(std::ostream* log, LocalHttpServer::Tls tls) : http_(tls), log_(log) {
  auto& server = http_.server();
  server.Get("/registered", [](const httplib::Request&, httplib::Response& res) { res.set_content("", "text/plain"); });
  server.Get("/registerdevice", [this](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex_);
    ++registrations_;
    // A set status wins over Mode::Fail, whose own answer is 500.
    if (status_ || mode_ == Mode::Fail) {
      res.status = status_ ? status_ : 500;
      return;
    }
    const std::string uid = req.get_param_value("uid");
    const std::string key = req.get_param_value("key");
    if (!hex32(uid) || !hex32(key) || keys_.count(uid)) {
      res.status = 400;
      return;
    }
    // Stored before the redirect is sent, so the id counts as registered whether or not the client
    // follows it.
    keys_[uid] = key;
    if (log_) *log_ << "registered device " << uid << std::endl;
    if (redirect_) {
      res.set_redirect("/registered");
      return;
    }
    res.set_content("", "text/plain");
  });
  server.Get("/gettoken", [this](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex_);
    ++tokenRequests_;
    if (status_ || mode_ == Mode::Fail) {
      res.status = status_ ? status_ : 500;
      return;
    }
    const std::string uid = req.get_param_value("uid");
    const std::string timestamp = req.get_param_value("timestamp");
    const auto key = keys_.find(uid);
    if (key == keys_.end()) {
      res.status = 404;
      return;
    }
    // The HMAC key is the 32-character text as registered, so its letter case matters; the
    // encryption below uses the 16 bytes it decodes to.
    const std::string expected = platform::Base64::encode(platform::Hmac::sha256(key->second, timestamp));
    const double when = parseTimestamp(timestamp);
    // A NaN has to be tested by itself, because comparing it with the 900-second limit is false.
    if (req.get_param_value("signature") != expected || std::isnan(when) || std::fabs(unixNow() - when) > 900) {
      ++refusals_;
      res.status = 403;
      return;
    }
    if (mode_ == Mode::Garbage) {
      res.set_content("this is no token!", "text/plain");
      return;
    }
    const int lifetime = mode_ == Mode::ShortExpiry ? kShortLifetime : kLifetime;
    // Milliseconds since 1970: issued at 1000.5 s with a lifetime of 3600 s, this is 4600500.
    const long long expiresMs = static_cast<long long>((unixNow() + lifetime) * 1000);
    lastAccessKey_ = "ASIA" + platform::Hex::encode(platform::SecureRandom::bytes(8));
    const std::string plain = "{accessKey: \"" + lastAccessKey_ + "\", secretKey: \"" + randomText(30) +
                              "\", securityToken: \"" + randomText(90) + "\", expirationDate: \"" +
                              std::to_string(expiresMs) + "\"}";
    const auto aesKey = platform::Hex::decode(key->second);
    const platform::Bytes iv = platform::SecureRandom::bytes(16);
    const auto cipher = platform::AesCbc::encrypt(aesKey.bytes(), iv, platform::viewOf(plain));
    // The IV goes in front in the clear, as the client needs it to decrypt the rest.
    platform::Bytes answer = iv;
    answer.insert(answer.end(), cipher.bytes().begin(), cipher.bytes().end());
    if (log_) *log_ << "issued credentials to " << uid << " until " << expiresMs << " ms" << std::endl;
    res.set_content(platform::Base64::encode(answer), "text/plain");
  });
}

void TokenVendingServer::setMode(Mode mode) {
  std::lock_guard lock(mutex_);
  mode_ = mode;
}

void TokenVendingServer::setRedirectRegistrations(bool redirect) {
  std::lock_guard lock(mutex_);
  redirect_ = redirect;
}

void TokenVendingServer::setStatus(int status) {
  std::lock_guard lock(mutex_);
  status_ = status;
}

int TokenVendingServer::registrations() const {
  std::lock_guard lock(mutex_);
  return registrations_;
}

int TokenVendingServer::tokenRequests() const {
  std::lock_guard lock(mutex_);
  return tokenRequests_;
}

int TokenVendingServer::refusals() const {
  std::lock_guard lock(mutex_);
  return refusals_;
}

std::vector<std::string> TokenVendingServer::devices() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  // In map order, sorted by id, not in order of registration.
  for (const auto& [uid, key] : keys_) out.push_back(uid);
  return out;
}

std::string TokenVendingServer::lastAccessKey() const {
  std::lock_guard lock(mutex_);
  return lastAccessKey_;
}

}  // namespace velkor::test
