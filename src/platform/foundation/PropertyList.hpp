// Property lists in their XML and binary forms, read into and written from `PlistValue`
// (libplist does the encoding). Bad input answers an error naming what is wrong; nothing throws.
#pragma once

#include <filesystem>

#include "platform/crypto/Bytes.hpp"
#include "platform/foundation/DocumentDepth.hpp"
#include "platform/foundation/PlistValue.hpp"
#include "platform/foundation/Result.hpp"

namespace velkor::platform {

class PropertyList {
 public:
  enum class Format { Xml, Binary };

  /// Reads either form (told apart by the binary header).
  static Result<PlistValue> parse(ByteView bytes);
  static Result<Bytes> serialize(const PlistValue& value, Format format);

  static Result<PlistValue> readFile(const std::filesystem::path& file);
  /// Writes atomically (see `AtomicFile`).
  static Result<void> writeFile(const std::filesystem::path& file, const PlistValue& value,
                                Format format);

  /// Containers nested deeper than this are refused, on reading and writing.
  static constexpr int kMaxDepth = kMaxDocumentDepth;
};

}  // namespace velkor::platform
