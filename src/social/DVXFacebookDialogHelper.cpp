/*
 * Builds the parameters of a Facebook dialog, hands them to the presenter and boils the outcome
 * down to a query, an error or neither. The listener overloads wrap the listener in a completion
 * and call the completion overloads, so both forms share one path through handleResultOfDialog.
 * The presenter is replaceable, which lets the dialogs be shown some other way without touching
 * this logic. Showing a dialog uses shared_from_this, so the helper must be owned by a shared_ptr,
 * as make arranges.
 */
#include "social/DVXFacebookDialogHelper.hpp"

#include "platform/facebook/FacebookClient.hpp"
#include <iostream>

namespace velkor {

using platform::FacebookDialog;

DVXFacebookDialogHelper::DVXFacebookDialogHelper(Presenter presenter) : presenter_(std::move(presenter)) {
  if (!presenter_) presenter_ = presenterOver(platform::FacebookClient::shared());
}

// The presenter keeps a reference to the client, not a copy, so the client must outlive it.
DVXFacebookDialogHelper::Presenter DVXFacebookDialogHelper::presenterOver(platform::FacebookClient& client) {
  return [&client](FacebookDialog::Kind kind, const FacebookDialog::Parameters& parameters, FacebookDialog::Handler handler) {
    FacebookDialog::present(client, kind, parameters, std::move(handler));
  };
}

std::string DVXFacebookDialogHelper::filterValue(int filter) {
  switch (filter) {
    case 1:
      return "app_users";
    case 2:
      return "app_non_users";
    // Any other number, such as 0 or 3, means no narrowing.
    default:
      return "all";
  }
}

void DVXFacebookDialogHelper::postMessage(const std::string& message, const std::string& userId,
                                          const std::optional<std::string>& imageURL,
                                          const std::optional<std::string>& link, const std::string& dialogTitle,
                                          const std::string& dialogName, Completion completion) {
  // Name and recipient are sent even when empty. An empty message or title, or an absent picture
  // or link, leaves its key out altogether.
  FacebookDialog::Parameters p{{"name", dialogName}, {"to", userId}};
  if (!message.empty()) p["description"] = message;
  if (imageURL) p["picture"] = *imageURL;
  if (link) p["link"] = *link;
  if (!dialogTitle.empty()) p["caption"] = dialogTitle;
  // The handler owns a reference to the helper, so it survives until the answer even if the caller
  // lets go of it.
  auto self = shared_from_this();
  presenter_(FacebookDialog::Kind::Feed, p, [self, completion](bool done, const auto& url, const auto& error) {
    self->handleResultOfDialog(done, url, error, completion);
  });
}

void DVXFacebookDialogHelper::sendRequest(const std::string& message, const std::optional<std::string>& data,
                                          const std::string& userId, Completion completion) {
  FacebookDialog::Parameters p{{"to", userId}, {"message", message}};
  if (data) p["data"] = *data;
  auto self = shared_from_this();
  presenter_(FacebookDialog::Kind::AppRequest, p, [self, completion](bool done, const auto& url, const auto& error) {
    self->handleResultOfDialog(done, url, error, completion);
  });
}

void DVXFacebookDialogHelper::sendGeneralRequest(const std::string& message, const std::optional<std::string>& data,
                                                 int filter, Completion completion) {
  // No "to" here: the filter takes the place of a named recipient in the same kind of dialog.
  FacebookDialog::Parameters p{{"message", message}, {"filters", filterValue(filter)}};
  if (data) p["data"] = *data;
  auto self = shared_from_this();
  presenter_(FacebookDialog::Kind::AppRequest, p, [self, completion](bool done, const auto& url, const auto& error) {
    self->handleResultOfDialog(done, url, error, completion);
  });
}

void DVXFacebookDialogHelper::handleResultOfDialog(bool completed, const std::optional<std::string>& url,
                                                   const std::optional<platform::FacebookError>& error,
                                                   const Completion& completion) {
  // The error is looked at first, so it wins whatever the completed flag says.
  if (error) {
    // Domain and code only: the rest of an error can hold addresses with tokens.
    std::cerr << "Facebook dialog failed: " << error->domain << " " << error->code << "\n";
    completion(std::nullopt, error);
    return;
  }
  if (!completed) {
    completion(std::nullopt, std::nullopt);
    return;
  }
  std::optional<std::string> query;
  if (url) {
    // A result ending in "done?post_id=7" gives "post_id=7". With no question mark, or nothing
    // after it, the query stays none, and the completion cannot tell this from a dialog that was
    // not completed.
    const auto mark = url->find('?');
    if (mark != std::string::npos && mark + 1 < url->size()) query = url->substr(mark + 1);
  }
  completion(query, std::nullopt);
}

DVXFacebookDialogHelper::Completion DVXFacebookDialogHelper::deprecatedCompletion(DVXFacebookDialogDelegate& delegate) {
  delegate_ = &delegate;
  // The completion holds the helper strongly but the listener only through its lifetime token. If
  // the token has expired by the time the answer comes, the answer is dropped and the old pointer
  // is not used.
  return [self = shared_from_this(), lifetime = delegate.listenerLifetime()](const std::optional<std::string>& query,
                                                                             const std::optional<platform::FacebookError>& error) {
    DVXFacebookDialogDelegate* d = lifetime.expired() ? nullptr : self->delegate_;
    // Cleared before the listener is called, so a listener that opens another dialog from its
    // callback does not have its new registration wiped afterwards.
    self->delegate_ = nullptr;
    if (!d) return;
    if (error) {
      d->handleDialogExhibitionFailed();
    } else {
      // A dialog that was not completed also lands here, with false; only an error counts as
      // failed.
      d->handleDialogExhibitionFinishedWithSuccessAndCompletedAction(query.has_value());
    }
  };
}

void DVXFacebookDialogHelper::postMessage(const std::string& message, const std::string& userId,
                                          const std::optional<std::string>& imageURL,
                                          const std::optional<std::string>& link, const std::string& dialogTitle,
                                          const std::string& dialogName, DVXFacebookDialogDelegate& delegate) {
  postMessage(message, userId, imageURL, link, dialogTitle, dialogName, deprecatedCompletion(delegate));
}

void DVXFacebookDialogHelper::sendRequest(const std::string& message, const std::string& userId,
                                          DVXFacebookDialogDelegate& delegate) {
  sendRequest(message, std::nullopt, userId, delegate);
}

void DVXFacebookDialogHelper::sendRequest(const std::string& message, const std::optional<std::string>& data,
                                          const std::string& userId, DVXFacebookDialogDelegate& delegate) {
  sendRequest(message, data, userId, deprecatedCompletion(delegate));
}

void DVXFacebookDialogHelper::sendGeneralRequest(const std::string& message, const std::optional<std::string>& data,
                                                 int filter, DVXFacebookDialogDelegate& delegate) {
  sendGeneralRequest(message, data, filter, deprecatedCompletion(delegate));
}

}  // namespace velkor
