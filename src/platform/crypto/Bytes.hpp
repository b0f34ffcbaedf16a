// The byte buffer every crypto, compression and storage call takes and returns.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velkor::platform {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// The bytes of a text, unchanged (UTF-8 stays UTF-8).
inline Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }
inline ByteView viewOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string textOf(ByteView bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace velkor::platform
