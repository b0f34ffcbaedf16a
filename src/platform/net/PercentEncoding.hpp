// Percent-encoding of URL parts as UTF-8 bytes: letters, digits and "-._~" stay as they are, and
// so does every character of `keep`; every other byte becomes %XX (upper-case hexadecimal).
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace velkor::platform {

std::string percentEncode(std::string_view text, std::string_view keep = {});
/// name=value pairs joined by "&", both sides encoded, in the order of the map.
std::string formEncode(const std::map<std::string, std::string>& fields);

}  // namespace velkor::platform
