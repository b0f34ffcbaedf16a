// What the Facebook manager tells a listener about a wall-post dialog it showed.
#pragma once

namespace velkor {

class OrbFacebookManagerDialogRequestEventListener {
 public:
  virtual ~OrbFacebookManagerDialogRequestEventListener() = default;
  /// The dialog closed; `posted` when the message went on the wall.
  virtual void handleDialogExhibitionFinishedWithSuccessAndCompletedAction(bool posted) {}
  /// The dialog could not be shown.
  virtual void handleDialogExhibitionFailed() {}
};

}  // namespace velkor
