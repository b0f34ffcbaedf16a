/*
 * Keeps header fields in a plain vector and finds them by a linear search that ignores case, the
 * first match winning.
 */
#include "platform/net/HttpMessage.hpp"

#include <algorithm>
#include <strings.h>

namespace velkor::platform {

namespace {

bool sameName(std::string_view a, std::string_view b) {
  // Equal lengths bound the comparison, as a view need not end in a zero byte.
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

void HttpHeaders::set(std::string name, std::string value) {
  remove(name);
  add(std::move(name), std::move(value));
}

void HttpHeaders::remove(std::string_view name) {
  std::erase_if(fields_, [&](const auto& f) { return sameName(f.first, name); });
}

std::optional<std::string> HttpHeaders::get(std::string_view name) const {
  for (const auto& [n, v] : fields_) {
    if (sameName(n, name)) return v;
  }
  return std::nullopt;
}

}  // namespace velkor::platform
