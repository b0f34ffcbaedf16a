// The tracks of the special-pack worlds (11, 12 and 15 to 22) as the program carries them:
// one text of lower-case hexadecimal digit pairs per level, in the binary level format.
#pragma once

#include <string_view>

namespace velkor {

/// The text of a world and level; the fallback text for any world or level without one of its
/// own (world 15 level 1 among them).
std::string_view specialPackTrackText(int world, int level);

/// The fallback track: a complete track, so a special-pack load never lacks data.
std::string_view specialPackFallbackTrackText();

}  // namespace velkor
