// Fuzz target for the featured-level list reader: any body either parses or answers no list, and
// every entry read from it carries an id of the server's form (32 hexadecimal digits), the only
// text that goes into a request path.
#include "userlevels/LevelEditorClient.hpp"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velkor;
  const GetFeaturedLevelsResponse response(std::string_view(reinterpret_cast<const char*>(data), size));
  if (response.code != 200) std::abort();
  for (const FeaturedLevel& level : GetFeaturedLevelsResponse::levelsOf(response.getFeaturedLevels())) {
    if (!LevelEditorClient::isLevelId(level.id)) std::abort();
  }
  return 0;
}
