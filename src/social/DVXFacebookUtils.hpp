// Readers of Graph answers, which are outside input: values are taken by kind (a number where
// text is expected is skipped), and a shape that cannot be walked gives no list at all. Also the
// checks every id from outside passes before it goes into a Graph path.
#pragma once

#include <optional>
#include <string>

#include "platform/foundation/Json.hpp"
#include "social/DVXFacebookUser.hpp"

namespace velkor {

class DVXFacebookUtils {
 public:
  /// The value when it is text, else none.
  static std::optional<std::string> convertToString(const platform::Json& value);
  /// The users of "data" with a text id and a text name, in order; empty when "data" is missing;
  /// none when "data" is not a list or an entry is not an object.
  static std::optional<DVXFacebookUserList> deserializeFacebookFriendsData(const platform::Json& answer);

  /// A Facebook id: 1 to 32 digits.
  static bool isValidFacebookId(const std::string& id);
  /// An app request id: 1 to 64 digits and "_".
  static bool isValidRequestId(const std::string& id);
};

}  // namespace velkor
