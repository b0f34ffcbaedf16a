// Track gifts between friends. So far the race screen's call: send the current user-made track to
// friends. Without a Facebook session nothing can be sent, and the completion says so.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace velkor {

class GiftMediator {
 public:
  /// Given the error, none when the gift was sent.
  using Completion = std::function<void(const std::optional<std::string>& error)>;

  virtual ~GiftMediator() = default;
  static GiftMediator& sharedInstance();

  virtual void sendSpecificTrackWithIdOrTryToLoginToFB(const std::string& levelId, Completion completion);
};

}  // namespace velkor
