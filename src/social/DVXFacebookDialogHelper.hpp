// The game's Facebook dialogs: a feed post on a user's wall, an app request to one friend, and a
// general app request to friends picked by filter (0 all, 1 who have the game, 2 who do not).
// Each reports (the result URL's query or none, error or none) to a completion, or, in the
// listener form, `handleDialogExhibitionFinishedWithSuccessAndCompletedAction:` (YES when a query
// came back) or `handleDialogExhibitionFailed` to a listener that is then let go. Errors are
// logged by domain and code only: their details can carry addresses with tokens.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/facebook/FacebookDialog.hpp"
#include "social/SocialListener.hpp"

namespace velkor {

namespace platform {
class FacebookClient;
}

class DVXFacebookDialogDelegate : public SocialListener {
 public:
  virtual void handleDialogExhibitionFinishedWithSuccessAndCompletedAction(bool completed) {}
  virtual void handleDialogExhibitionFailed() {}
};

class DVXFacebookDialogHelper : public std::enable_shared_from_this<DVXFacebookDialogHelper> {
 public:
  using Completion = std::function<void(const std::optional<std::string>& query, const std::optional<platform::FacebookError>& error)>;
  /// Shows a dialog of a kind with its parameters; the game's is the platform dialog over the
  /// shared Facebook client.
  using Presenter = std::function<void(platform::FacebookDialog::Kind, const platform::FacebookDialog::Parameters&,
                                       platform::FacebookDialog::Handler)>;

  explicit DVXFacebookDialogHelper(Presenter presenter = {});
  static std::shared_ptr<DVXFacebookDialogHelper> make(Presenter presenter = {}) {
    return std::make_shared<DVXFacebookDialogHelper>(std::move(presenter));
  }
  /// The platform dialog over `client`.
  static Presenter presenterOver(platform::FacebookClient& client);

  void postMessage(const std::string& message, const std::string& userId, const std::optional<std::string>& imageURL,
                   const std::optional<std::string>& link, const std::string& dialogTitle, const std::string& dialogName,
                   Completion completion);
  void sendRequest(const std::string& message, const std::optional<std::string>& data, const std::string& userId,
                   Completion completion);
  void sendGeneralRequest(const std::string& message, const std::optional<std::string>& data, int filter,
                          Completion completion);

  // The listener form: the helper keeps itself and the listener until the answer.
  void postMessage(const std::string& message, const std::string& userId, const std::optional<std::string>& imageURL,
                   const std::optional<std::string>& link, const std::string& dialogTitle, const std::string& dialogName,
                   DVXFacebookDialogDelegate& delegate);
  void sendRequest(const std::string& message, const std::string& userId, DVXFacebookDialogDelegate& delegate);
  void sendRequest(const std::string& message, const std::optional<std::string>& data, const std::string& userId,
                   DVXFacebookDialogDelegate& delegate);
  void sendGeneralRequest(const std::string& message, const std::optional<std::string>& data, int filter,
                          DVXFacebookDialogDelegate& delegate);

  /// "all", "app_users", "app_non_users" for 0, 1, 2.
  static std::string filterValue(int filter);

 private:
  void handleResultOfDialog(bool completed, const std::optional<std::string>& url,
                            const std::optional<platform::FacebookError>& error, const Completion& completion);
  Completion deprecatedCompletion(DVXFacebookDialogDelegate& delegate);

  Presenter presenter_;
  DVXFacebookDialogDelegate* delegate_ = nullptr;
};

}  // namespace velkor
