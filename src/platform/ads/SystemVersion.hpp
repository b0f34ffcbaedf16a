// Numeric comparison of dotted version texts ("6.0" < "10.1"; missing parts count as zero).
#pragma once

#include <string>

namespace velkor {

/// Negative, zero or positive as `a` is below, equal to or above `b`.
int compareSystemVersions(const std::string& a, const std::string& b);

}  // namespace velkor
