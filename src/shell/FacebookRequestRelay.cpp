/*
 * Passes an app request to the Facebook manager together with a small adapter that forwards the
 * dialog's outcome to the multiplayer listener.
 */
#include "shell/FacebookRequestRelay.hpp"

#include "multiplayer/data/MultiplayerConfigurationHost.hpp"
#include "social/OrbFacebookManager.hpp"
#include "social/OrbFacebookManagerDialogRequestEventListener.hpp"

namespace velkor {

// Keeps a plain reference, so the listener must outlive this relay, which lasts until the next
// request or the owner's end.
struct FacebookRequestRelay::Relay final : OrbFacebookManagerDialogRequestEventListener {
  explicit Relay(MultiplayerRequestDialogListener& l) : listener(l) {}
  void handleDialogExhibitionFinishedWithSuccessAndCompletedAction(bool completed) override {
    listener.handleDialogExhibitionFinishedWithSuccessAndCompletedAction(completed);
  }
  void handleDialogExhibitionFailed() override { listener.handleDialogExhibitionFailed(); }
  MultiplayerRequestDialogListener& listener;
};

FacebookRequestRelay::FacebookRequestRelay(OrbFacebookManager* facebook) : facebook_(facebook) {}

// Defined here, where Relay is complete, because the unique_ptr needs the full type to delete it.
FacebookRequestRelay::~FacebookRequestRelay() = default;

void FacebookRequestRelay::sendRequest(const std::string& message, const std::string& userId,
                                       MultiplayerRequestDialogListener& listener) {
  // The manager's slot goes to the new relay first, so the old one is no longer its listener when it goes.
  auto next = std::make_unique<Relay>(listener);
  (facebook_ ? *facebook_ : OrbFacebookManager::getInstance()).sendRequest(message, userId, *next);
  relay_ = std::move(next);
}

}  // namespace velkor
