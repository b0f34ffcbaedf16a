// The hub's way to the device's mail composer, as small as the support mail needs: a composer is
// made only when the device can send mail, is given subject, plain body and recipients, is
// presented by the hub, and tells its delegate once it is done whatever the result.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ViewController.hpp"

namespace velkor {

class FestMailComposerDelegate {
 public:
  virtual ~FestMailComposerDelegate() = default;
  virtual void mailComposeControllerDidFinish(platform::ui::ViewController& composer) = 0;
};

struct FestMailRequest {
  std::string subject;
  std::string body;
  std::vector<std::string> recipients;
};

class FestMailComposerFactory {
 public:
  virtual ~FestMailComposerFactory() = default;
  /// A composer for `request`, or none when the device has no mail account.
  virtual std::shared_ptr<platform::ui::ViewController> makeComposer(const FestMailRequest& request,
                                                                     FestMailComposerDelegate* delegate) = 0;
};

}  // namespace velkor
