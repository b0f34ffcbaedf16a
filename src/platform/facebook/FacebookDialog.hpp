// Our dialogs in place of the platform library's web dialogs: a feed post on a user's wall and an
// app request (to one friend, or to friends the player picks by filter). A modal sheet shows what
// will be posted with Send and Cancel; Send posts to the Graph host ("/{id}/feed",
// "/{id}/apprequests", or "/me/apprequests" for the general request) and answers with the result
// URL the library would give ("fbconnect://success?post_id=…", "…?request=…&to%5B0%5D=…").
// Cancel answers not completed; the host off or no open session answers an error.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/facebook/FacebookError.hpp"

namespace velkor::platform {

class FacebookClient;

class FacebookDialog {
 public:
  enum class Kind { Feed, AppRequest };
  using Parameters = std::map<std::string, std::string>;
  /// (completed, result URL or none, error or none); on the client's loop.
  using Handler = std::function<void(bool completed, const std::optional<std::string>& resultUrl,
                                     const std::optional<FacebookError>& error)>;
  /// Shows the sheet: title, the text to be posted, and the answer (true: Send).
  using Sheet = std::function<void(const std::string& title, const std::string& text, std::function<void(bool send)> answer)>;

  /// The sheet every dialog uses from now on (none: the alert over the key window's screen).
  static void setSheet(Sheet sheet);

  static void present(FacebookClient& client, Kind kind, const Parameters& parameters, Handler handler);

  /// What the sheet shows of the parameters.
  static std::string describe(Kind kind, const Parameters& parameters);
};

}  // namespace velkor::platform
