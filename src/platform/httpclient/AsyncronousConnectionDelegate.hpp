// What the shared request channel tells the one who asked: exactly one of the data (possibly after
// the entity tag), the Location, or that nothing came back.
#pragma once

#include <optional>
#include <string>

namespace velkor {

class AsyncronousConnectionDelegate {
 public:
  virtual ~AsyncronousConnectionDelegate() = default;
  /// The body, or nullopt when it is shorter than 11 bytes (such as an unchanged file's 304).
  virtual void dataReceived(const std::optional<std::string>& data) = 0;
  /// The response's entity tag, just before `dataReceived`.
  virtual void eTagReceived(const std::string& eTag) = 0;
  /// The response's Location header, instead of the two above.
  virtual void responseLocationReceived(const std::string& location) = 0;
  /// The request was not made, failed on every try, or the channel was busy.
  virtual void noInformationReturned() = 0;
};

}  // namespace velkor
