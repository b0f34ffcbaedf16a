// What the Facebook manager tells a listener about a dialog it showed.
#pragma once

#include "social/SocialListener.hpp"

namespace velkor {

class OrbFacebookManagerDialogRequestEventListener : public SocialListener {
 public:
  /// The dialog closed; `completed` when its action was done (posted, sent). A failed dialog
  /// reaches the listener as NO.
  virtual void handleDialogExhibitionFinishedWithSuccessAndCompletedAction(bool completed) {}
  /// Part of the protocol; the manager never calls it.
  virtual void handleDialogExhibitionFailed() {}
};

}  // namespace velkor
