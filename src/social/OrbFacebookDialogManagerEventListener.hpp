// What the wall-dialog manager tells a listener once its dialog is over.
#pragma once

#include "social/SocialListener.hpp"

namespace velkor {

class OrbFacebookDialogManagerEventListener : public SocialListener {
 public:
  /// Dialog outcomes: posted, closed without posting (or never shown), failed.
  static constexpr int kPosted = 0;
  static constexpr int kClosed = 1;
  static constexpr int kError = 2;

  virtual ~OrbFacebookDialogManagerEventListener() = default;
  virtual void handleFinishedDialogActionWithStatus(int status) {}
};

}  // namespace velkor
