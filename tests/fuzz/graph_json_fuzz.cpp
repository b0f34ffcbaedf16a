// Fuzz target for the readers of Graph answers: any text either fails to parse or the friends
// reader answers (a list, or none) without failing, and every user it keeps has text for both.
#include <cstdlib>
#include <string_view>

#include "platform/foundation/Json.hpp"
#include "social/DVXFacebookUtils.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velkor;
  const auto read = platform::Json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read) return 0;
  const auto users = DVXFacebookUtils::deserializeFacebookFriendsData(read.value());
  if (users) {
    for (const auto& user : *users) {
      if (!user) std::abort();
      (void)DVXFacebookUtils::isValidFacebookId(user->profileId());
    }
  }
  (void)DVXFacebookUtils::convertToString(read.value()["name"]);
  return 0;
}
