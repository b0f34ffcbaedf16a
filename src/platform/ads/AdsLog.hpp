// The ads library's log: one line per happening worth a developer's eye (an adapter class that
// the program lacks). Lines go to standard error unless a test or the program installs its own
// sink. Ids and signatures never reach it.
#pragma once

#include <functional>
#include <string>

namespace velkor {

class AdsLog {
 public:
  using Sink = std::function<void(const std::string& line)>;
  static void write(const std::string& line);
  /// Replaces the sink and answers the previous one (an empty sink restores standard error).
  static Sink setSink(Sink sink);
};

}  // namespace velkor
