// Number formatting for the runner's JSON: floats in their shortest form that reads back to the
// same float32.
#pragma once

#include <string>

namespace velkor::racetool {

std::string jsonNumber(float v);

}  // namespace velkor::racetool
