// What the account panel asks of the screen that shows it. Both are optional.
#pragma once

namespace velkor {

class OrbFacebookUserAccountViewControllerParentEventListener {
 public:
  virtual ~OrbFacebookUserAccountViewControllerParentEventListener() = default;
  /// Take the panel off the screen.
  virtual void handleCancelAccountInformationExhibition() {}
  /// Log the player out.
  virtual void handlePerformLogout() {}
};

}  // namespace velkor
