// Carries the answers of the Facebook manager's app-request dialog to the multiplayer settings'
// listener. The manager keeps one dialog listener at a time, so a request that another dialog
// replaces is never answered: the relay is owned here, one at a time, and the next request (or
// the relay's owner going) ends the one before; the manager drops a late answer to it.
// From the main thread, where the manager's dialogs answer.
#pragma once

#include <memory>
#include <string>

namespace velkor {

class MultiplayerRequestDialogListener;
class OrbFacebookManager;

class FacebookRequestRelay {
 public:
  /// `facebook` nullptr: the game's manager, taken at each request.
  explicit FacebookRequestRelay(OrbFacebookManager* facebook = nullptr);
  ~FacebookRequestRelay();
  FacebookRequestRelay(const FacebookRequestRelay&) = delete;
  FacebookRequestRelay& operator=(const FacebookRequestRelay&) = delete;

  void sendRequest(const std::string& message, const std::string& userId, MultiplayerRequestDialogListener& listener);

 private:
  struct Relay;
  OrbFacebookManager* facebook_;
  std::unique_ptr<Relay> relay_;
};

}  // namespace velkor
