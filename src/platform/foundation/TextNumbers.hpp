// How text answers numeric questions (`intValue`, `doubleValue`, `boolValue` of a string):
// leading white space is skipped, the longest leading number is read, anything else is 0 or NO.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velkor::platform {

std::int64_t integerFromText(std::string_view text);
double realFromText(std::string_view text);
/// YES for a leading "Y", "y", "T", "t" or a non-zero digit (after sign and zeros).
bool booleanFromText(std::string_view text);
/// The shortest text that reads back as the same double ("1", "0.1", "2.5e+20").
std::string textFromReal(double value);

}  // namespace velkor::platform
