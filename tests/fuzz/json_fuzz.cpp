// Fuzz target for the JSON reader and its total accessors: any text is refused with a message
// or every accessor answers without failing.
#include <cstdlib>
#include <string_view>

#include "platform/foundation/Json.hpp"

namespace {
void walk(const velkor::platform::Json& value, int depth) {
  (void)value.intValue();
  (void)value.doubleValue();
  (void)value.boolValue();
  (void)value.stringValue();
  (void)value["key"].at(0).unsignedIntegerValue();
  if (depth > 64) return;
  for (const auto& element : value.elements()) walk(element, depth + 1);
  for (const auto& key : value.keys()) walk(value[key], depth + 1);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velkor::platform;
  const auto read = Json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read) {
    if (read.error().message.empty()) std::abort();
    return 0;
  }
  walk(read.value(), 0);
  (void)read.value().dump();
  return 0;
}
