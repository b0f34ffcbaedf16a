/*
 * Reads the price text as a double for calculations; text that starts with no number gives 0.
 */
#include "platform/store/StoreTypes.hpp"

#include <cstdlib>

namespace velkor::platform::store {

double Product::priceValue() const { return std::strtod(price.c_str(), nullptr); }

}  // namespace velkor::platform::store
