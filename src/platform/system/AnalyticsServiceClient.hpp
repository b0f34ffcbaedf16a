// The outside analytics service's client as the game uses it: start a session with an API key,
// log an event with or without parameters. Two back ends: the local one appends every call as a
// JSON line to a file (JsonLinesAnalyticsServiceClient), and a recording one keeps the calls in
// memory for tests. Calls never block on the back end's work.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/PlistValue.hpp"

namespace velkor::platform {

class AnalyticsServiceClient {
 public:
  virtual ~AnalyticsServiceClient() = default;
  virtual void startSession(const std::string& apiKey) = 0;
  virtual void logEvent(const std::string& name) = 0;
  virtual void logEvent(const std::string& name, const PlistValue::Dictionary& parameters) = 0;
};

/// Keeps every call, in order.
class RecordingAnalyticsServiceClient final : public AnalyticsServiceClient {
 public:
  struct Call {
    enum class Kind { StartSession, LogEvent, LogEventWithParameters };
    Kind kind;
    /// The API key of a session start, the event's name otherwise.
    std::string text;
    PlistValue::Dictionary parameters;
  };

  void startSession(const std::string& apiKey) override { add({Call::Kind::StartSession, apiKey, {}}); }
  void logEvent(const std::string& name) override { add({Call::Kind::LogEvent, name, {}}); }
  void logEvent(const std::string& name, const PlistValue::Dictionary& parameters) override {
    add({Call::Kind::LogEventWithParameters, name, parameters});
  }

  std::vector<Call> calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
  }
  /// The logged events only (session starts left out), in order.
  std::vector<Call> events() const;
  /// The names of the logged events, in order.
  std::vector<std::string> eventNames() const;
  /// The last logged event of that name, or none.
  std::optional<Call> lastEvent(const std::string& name) const;
  /// Hands over the calls so far and forgets them.
  std::vector<Call> take();

 private:
  void add(Call call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
  }
  mutable std::mutex mutex_;
  std::vector<Call> calls_;
};

}  // namespace velkor::platform
