// The composers' sheet of the program: an alert over the front screen of the key window that shows
// the recipients, the subject and the body, with Cancel and Send. Without a screen to show it on,
// the message is cancelled.
#pragma once

#include <functional>

#include "platform/system/Outbox.hpp"

namespace velkor {

class ComposeSheetAlert {
 public:
  static void show(const platform::ComposedMessage& message, std::function<void(bool send)> answer);
  /// The alert's title and text for `message`.
  static std::string title(const platform::ComposedMessage& message);
  static std::string text(const platform::ComposedMessage& message);
};

}  // namespace velkor
