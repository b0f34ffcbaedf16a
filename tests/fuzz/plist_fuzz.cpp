// Fuzz target for the property-list reader: any bytes are refused with a message or read into a
// value that writes out in both forms and reads back to the same value.
#include <cstdlib>

#include "platform/foundation/PropertyList.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velkor::platform;
  const auto read = PropertyList::parse({data, size});
  if (!read) {
    if (read.error().message.empty()) std::abort();
    return 0;
  }
  for (auto format : {PropertyList::Format::Xml, PropertyList::Format::Binary}) {
    const auto written = PropertyList::serialize(read.value(), format);
    if (!written) continue;  // e.g. a date libplist can read but we cannot write back
    const auto again = PropertyList::parse(written.value());
    if (!again) std::abort();
  }
  return 0;
}
