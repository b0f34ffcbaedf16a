/*
 * Writes log lines to a replaceable sink, with one mutex guarding both writing and replacing.
 */
#include "platform/ads/AdsLog.hpp"

#include <iostream>
#include <mutex>

namespace velkor {

namespace {
std::mutex logMutex;
// A function-local static, so the sink exists even if something logs during static initialisation.
AdsLog::Sink& sink() {
  static AdsLog::Sink s;
  return s;
}
}  // namespace

void AdsLog::write(const std::string& line) {
  std::lock_guard lock(logMutex);
  // The sink runs with the mutex held, so it must not call `write` or `setSink` itself.
  if (sink()) sink()(line);
  else std::cerr << "ads: " << line << "\n";
}

AdsLog::Sink AdsLog::setSink(Sink s) {
  std::lock_guard lock(logMutex);
  Sink previous = std::move(sink());
  sink() = std::move(s);
  return previous;
}

}  // namespace velkor
