// The desktop's back end of the analytics service client: every call becomes one JSON object on
// one line, appended to a file ({"call": "startSession"|"logEvent", "time": Unix seconds,
// "event", "parameters"}). The lines are written on the client's own serial queue, so a call
// costs its caller only the copy of its arguments. The API key itself is not written: a session
// start records the first 12 hex digits of its SHA-256, enough to tell editions apart.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/system/AnalyticsServiceClient.hpp"

namespace velkor::platform {

class Clock;
class SerialQueue;

class JsonLinesAnalyticsServiceClient final : public AnalyticsServiceClient {
 public:
  /// Appends to `file` (its folder is created on the first write); times come from `clock`.
  JsonLinesAnalyticsServiceClient(std::filesystem::path file, Clock& clock);
  /// Writes the lines still queued.
  ~JsonLinesAnalyticsServiceClient() override;

  void startSession(const std::string& apiKey) override;
  void logEvent(const std::string& name) override;
  void logEvent(const std::string& name, const PlistValue::Dictionary& parameters) override;

  /// Returns once every call made so far is in the file.
  void flush();
  const std::filesystem::path& file() const { return file_; }

 private:
  void append(std::string line);

  std::filesystem::path file_;
  Clock& clock_;
  std::unique_ptr<SerialQueue> queue_;
};

}  // namespace velkor::platform
