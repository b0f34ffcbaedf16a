/*
 * Answers questions about the recorded analytics calls. The queries work on a copy that calls()
 * makes under the lock, so calls logged meanwhile do not disturb them.
 */
#include "platform/system/AnalyticsServiceClient.hpp"

#include <utility>

namespace velkor::platform {

std::vector<RecordingAnalyticsServiceClient::Call> RecordingAnalyticsServiceClient::events() const {
  std::vector<Call> out;
  for (const Call& c : calls()) {
    if (c.kind != Call::Kind::StartSession) out.push_back(c);
  }
  return out;
}

std::vector<std::string> RecordingAnalyticsServiceClient::eventNames() const {
  std::vector<std::string> out;
  for (const Call& c : events()) out.push_back(c.text);
  return out;
}

std::optional<RecordingAnalyticsServiceClient::Call> RecordingAnalyticsServiceClient::lastEvent(
    const std::string& name) const {
  // Searching the copy from its end finds the newest event when a name was logged several times.
  const std::vector<Call> all = events();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    if (it->text == name) return *it;
  }
  return std::nullopt;
}

std::vector<RecordingAnalyticsServiceClient::Call> RecordingAnalyticsServiceClient::take() {
  std::lock_guard lock(mutex_);
  // Copying and emptying under one lock means a call logged at the same time lands in this batch
  // or the next, and is not lost.
  return std::exchange(calls_, {});
}

}  // namespace velkor::platform
