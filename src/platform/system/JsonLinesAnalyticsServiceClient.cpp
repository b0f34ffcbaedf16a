/*
 * Turns session starts and events into JSON lines and appends them to one file. A public call
 * reads the clock on the caller's thread, then queues a closure that builds the object, dumps it
 * and passes the text to append. The closures run one after another on the serial queue, so append
 * takes no lock. They capture `this`, so the destructor drains the queue before the members go
 * away.
 */
#include "platform/system/JsonLinesAnalyticsServiceClient.hpp"

#include <cmath>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/crypto/Digest.hpp"
#include "platform/crypto/Hex.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/SerialQueue.hpp"

namespace velkor::platform {

namespace {

// Recurses through arrays and dictionaries, so nesting is kept. A type without its own case goes
// out as its stringValue().
nlohmann::json toJson(const PlistValue& v) {
  using Type = PlistValue::Type;
  switch (v.type()) {
    case Type::Boolean: return v.boolValue();
    case Type::Integer: return v.intValue();
    case Type::Real: return v.doubleValue();
    case Type::Array: {
      nlohmann::json a = nlohmann::json::array();
      for (const auto& item : v.arrayValue()) a.push_back(toJson(item));
      return a;
    }
    case Type::Dictionary: {
      nlohmann::json d = nlohmann::json::object();
      for (const auto& [key, item] : v.dictionaryValue()) d[key] = toJson(item);
      return d;
    }
    case Type::None: return nullptr;
    default: return v.stringValue();
  }
}

}  // namespace

JsonLinesAnalyticsServiceClient::JsonLinesAnalyticsServiceClient(std::filesystem::path file, Clock& clock)
    : file_(std::move(file)), clock_(clock), queue_(std::make_unique<SerialQueue>("velkor.analytics-service")) {}

JsonLinesAnalyticsServiceClient::~JsonLinesAnalyticsServiceClient() { flush(); }

void JsonLinesAnalyticsServiceClient::startSession(const std::string& apiKey) {
  // Read before queueing, so the line carries the time of the call, not of the write. floor drops
  // the fraction: 1700000000.9 is written as 1700000000.0.
  const double time = std::floor(clock_.now() + kReferenceDateUnixOffset);
  queue_->async([this, apiKey, time] {
    const std::string digest = Hex::encode(Digest::sha256(apiKey)).substr(0, 12);
    // With the default handler dump throws on invalid UTF-8; `replace` writes the replacement
    // character instead, so no exception leaves the queued task.
    append(nlohmann::json{{"call", "startSession"}, {"time", time}, {"key_sha256", digest}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  });
}

void JsonLinesAnalyticsServiceClient::logEvent(const std::string& name) {
  const double time = std::floor(clock_.now() + kReferenceDateUnixOffset);
  queue_->async([this, name, time] {
    append(nlohmann::json{{"call", "logEvent"}, {"time", time}, {"event", name}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  });
}

void JsonLinesAnalyticsServiceClient::logEvent(const std::string& name, const PlistValue::Dictionary& parameters) {
  const double time = std::floor(clock_.now() + kReferenceDateUnixOffset);
  queue_->async([this, name, parameters, time] {
    append(nlohmann::json{{"call", "logEvent"},
                          {"time", time},
                          {"event", name},
                          {"parameters", toJson(PlistValue(parameters))}}
               .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  });
}

void JsonLinesAnalyticsServiceClient::append(std::string line) {
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  std::ofstream out(file_, std::ios::binary | std::ios::app);
  out << line << '\n';
}

// The empty task runs behind those already queued, so its end means they have finished.
void JsonLinesAnalyticsServiceClient::flush() { queue_->sync([] {}); }

}  // namespace velkor::platform
