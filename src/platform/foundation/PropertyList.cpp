/*
 * Converts between PlistValue trees and XML or binary property lists through libplist. Reading
 * goes from parse() through libplist's node tree to fromNode(); writing goes from serialize()
 * through toNode() to libplist's encoder. Both walks are recursive, limit nesting to kMaxDepth and
 * hand back an error instead of a partial tree. Node owns a whole libplist tree, while nodes
 * reached from inside one are borrowed. The file functions add the path to parse and encoding
 * errors.
 */
#include "platform/foundation/PropertyList.hpp"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#include <plist/plist.h>

#include "platform/foundation/AtomicFile.hpp"

namespace velkor::platform {
namespace {

struct PlistFree {
  // Frees the node with all its children, so only a root or a node not yet attached may be held
  // this way.
  void operator()(plist_t node) const { plist_free(node); }
};
using Node = std::unique_ptr<void, PlistFree>;

struct CFree {
  void operator()(void* p) const { std::free(p); }
};
template <class T>
using CBuffer = std::unique_ptr<T, CFree>;

// libplist dates are whole seconds plus microseconds, in 32 bits. Its binary reader loses the sign
// of the fraction of a date before the reference date, so those are kept to whole seconds.
bool splitDate(double seconds, std::int32_t& sec, std::int32_t& usec) {
  if (!std::isfinite(seconds)) return false;
  if (seconds < 0) seconds = std::round(seconds);
  double whole = std::floor(seconds);
  double micros = std::round((seconds - whole) * 1e6);
  // Rounding can reach a full second: 1.9999996 splits into 1 and 1000000, which becomes 2 and 0.
  if (micros >= 1e6) {
    whole += 1;
    micros -= 1e6;
  }
  // Tested after the carry, which can itself step past the largest 32-bit value.
  if (whole < std::numeric_limits<std::int32_t>::min() || whole > std::numeric_limits<std::int32_t>::max()) {
    return false;
  }
  sec = static_cast<std::int32_t>(whole);
  usec = static_cast<std::int32_t>(micros);
  return true;
}

// libplist's binary writer turns text into UTF-16 and writes garbage for bytes that are not
// UTF-8, leaving a file nothing can read back; such bytes are written as U+FFFD instead.
std::string validUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    const unsigned char c = p[i];
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (c < 0x80) {
      length = 1;
      code = c;
    } else if ((c & 0xE0) == 0xC0) {
      length = 2;
      code = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      length = 3;
      code = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      length = 4;
      code = c & 0x07;
    }
    // length is still 0 for a stray continuation byte or a lead byte above 0xF7; the second test
    // keeps the loop inside the text.
    bool ok = length > 0 && i + length <= n;
    for (std::size_t k = 1; ok && k < length; ++k) {
      ok = (p[i + k] & 0xC0) == 0x80;
      code = (code << 6) | (p[i + k] & 0x3F);
    }
    // Smallest code point that needs each length. C0 AF decodes to 0x2F in two bytes, which is
    // below 0x80 and so refused as overlong.
    static constexpr std::uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    // NUL is refused as well, since callers pass the result on as a C string that would end there.
    ok = ok && code >= kShortest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF) && code != 0;
    if (ok) {
      out.append(text, i, length);
      i += length;
    } else {
      out += "\xEF\xBF\xBD";
      // Steps over one byte only, so a good character after a broken lead survives: C3 41 gives
      // U+FFFD and then A.
      ++i;
    }
  }
  return out;
}

// `depth` counts the containers around `value`.
Result<Node> toNode(const PlistValue& value, int depth) {
  if (value.is(PlistValue::Type::Array) || value.is(PlistValue::Type::Dictionary)) {
    // The outermost container has depth 0, so exactly kMaxDepth nested containers are accepted.
    // The bound also limits the recursion.
    if (depth >= PropertyList::kMaxDepth) return Error{"property list", "nested too deeply"};
  }
  using T = PlistValue::Type;
  switch (value.type()) {
    // Reached for a none value at the top or in an array; dictionary entries that are none are
    // skipped further down.
    case T::None: return Error{"property list", "a missing value cannot be written"};
    case T::Boolean: return Node(plist_new_bool(value.boolValue() ? 1 : 0));
    // Negative numbers keep their bit pattern: -1 is stored as 18446744073709551615, and the cast
    // in fromNode() makes it -1 again.
    case T::Integer: return Node(plist_new_uint(static_cast<std::uint64_t>(value.intValue())));
    case T::Real: return Node(plist_new_real(value.doubleValue()));
    case T::String: return Node(plist_new_string(validUtf8(value.stringValue()).c_str()));
    case T::Date: {
      std::int32_t sec = 0, usec = 0;
      if (!splitDate(value.dateValue().seconds, sec, usec)) {
        return Error{"property list", "date out of range"};
      }
      return Node(plist_new_date(sec, usec));
    }
    case T::Data: {
      const Bytes& bytes = value.dataValue();
      return Node(plist_new_data(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    case T::Array: {
      Node array(plist_new_array());
      for (const auto& item : value.arrayValue()) {
        auto child = toNode(item, depth + 1);
        if (!child) return child.error();
        // The array takes over the child, hence release(). On the error return above, the array's
        // Node frees the children already appended.
        plist_array_append_item(array.get(), std::move(child).value().release());
      }
      return array;
    }
    case T::Dictionary: {
      Node dict(plist_new_dict());
      for (const auto& [key, item] : value.dictionaryValue()) {
        if (item.isNone()) continue;  // an entry read but never set through the mutable []
        auto child = toNode(item, depth + 1);
        if (!child) return child.error();
        plist_dict_set_item(dict.get(), validUtf8(key).c_str(), std::move(child).value().release());
      }
      return dict;
    }
  }
  return Error{"property list", "unknown value type"};
}

Result<PlistValue> fromNode(plist_t node, int depth) {
  const plist_type type = plist_get_node_type(node);
  if ((type == PLIST_ARRAY || type == PLIST_DICT) && depth >= PropertyList::kMaxDepth) {
    return Error{"property list", "nested too deeply"};
  }
  switch (type) {
    case PLIST_BOOLEAN: {
      std::uint8_t b = 0;
      plist_get_bool_val(node, &b);
      return PlistValue(b != 0);
    }
    case PLIST_UINT: {
      std::uint64_t u = 0;
      plist_get_uint_val(node, &u);
      return PlistValue(static_cast<long>(u));
    }
    case PLIST_REAL: {
      double d = 0;
      plist_get_real_val(node, &d);
      return PlistValue(d);
    }
    case PLIST_STRING: {
      std::uint64_t length = 0;
      const char* text = plist_get_string_ptr(node, &length);
      return PlistValue(text ? std::string(text, length) : std::string());
    }
    case PLIST_DATE: {
      std::int32_t sec = 0, usec = 0;
      plist_get_date_val(node, &sec, &usec);
      return PlistValue(PlistValue::Date{sec + usec / 1e6});
    }
    case PLIST_DATA: {
      std::uint64_t length = 0;
      const auto* begin = reinterpret_cast<const std::uint8_t*>(plist_get_data_ptr(node, &length));
      return PlistValue(begin ? Bytes(begin, begin + length) : Bytes{});
    }
    case PLIST_ARRAY: {
      PlistValue::Array array;
      const std::uint32_t count = plist_array_get_size(node);
      array.reserve(count);
      for (std::uint32_t i = 0; i < count; ++i) {
        auto item = fromNode(plist_array_get_item(node, i), depth + 1);
        if (!item) return item.error();
        array.push_back(std::move(item).value());
      }
      return PlistValue(std::move(array));
    }
    case PLIST_DICT: {
      PlistValue::Dictionary dict;
      plist_dict_iter iter = nullptr;
      plist_dict_new_iter(node, &iter);
      // Frees the iterator on every way out, including the error return inside the loop.
      CBuffer<void> iterOwner(iter);
      for (;;) {
        char* rawKey = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(node, iter, &rawKey, &item);
        // Each key is handed over by libplist and must be freed on every pass; a null item marks
        // the end.
        CBuffer<char> key(rawKey);
        if (!item) break;
        auto converted = fromNode(item, depth + 1);
        if (!converted) return converted.error();
        dict[rawKey ? rawKey : ""] = std::move(converted).value();
      }
      return PlistValue(std::move(dict));
    }
    default:
      return Error{"property list", "holds a value of an unsupported type"};
  }
}

std::uint64_t readBigEndian(const std::uint8_t* p, unsigned size) {
  std::uint64_t v = 0;
  // The first byte is the most significant: 01 02 gives 258. A size above 8 would push the leading
  // bytes out.
  for (unsigned i = 0; i < size; ++i) v = (v << 8) | p[i];
  return v;
}

// libplist aborts (an assertion) when a dictionary key of a binary plist holds a NUL character, so
// such input is refused before it gets there. Everything else is left to libplist to judge.
bool binaryStringsHoldNoNul(ByteView b) {
  constexpr std::size_t kTrailer = 32;
  // Returning true on a bad layout only means that no NUL was found here.
  if (b.size() < 8 + kTrailer) return true;
  const std::uint8_t* t = b.data() + b.size() - kTrailer;
  const unsigned offsetSize = t[6];
  const std::uint64_t count = readBigEndian(t + 8, 8);
  const std::uint64_t tableAt = readBigEndian(t + 24, 8);
  if (offsetSize == 0 || offsetSize > 8 || tableAt >= b.size()) return true;
  // Dividing instead of multiplying avoids overflow for a huge count, and keeps each table entry
  // read below inside the input.
  if (count > (b.size() - tableAt) / offsetSize) return true;
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint64_t at = readBigEndian(b.data() + tableAt + i * offsetSize, offsetSize);
    if (at >= b.size()) continue;
    const std::uint8_t marker = b[at];
    const unsigned kind = marker >> 4;
    if (kind != 0x5 && kind != 0x6 && kind != 0x7) continue;
    std::uint64_t length = marker & 0x0f;
    std::uint64_t start = at + 1;
    // A low half of 0x0f means the length follows as an integer object. For 5F 10 14, 0x10 gives
    // one length byte, 0x14 gives 20 characters, and the text starts at + 3.
    if (length == 0x0f) {
      if (start >= b.size() || (b[start] >> 4) != 0x1) continue;
      const unsigned lengthSize = 1u << (b[start] & 0x0f);
      if (lengthSize > 8 || start + 1 + lengthSize > b.size()) continue;
      length = readBigEndian(b.data() + start + 1, lengthSize);
      start += 1 + lengthSize;
    }
    const std::uint64_t unit = kind == 0x6 ? 2 : 1;
    // length counts characters, two bytes each for kind 6, so the remaining space is divided
    // rather than length multiplied, which could overflow.
    if (start > b.size() || length > (b.size() - start) / unit) continue;
    for (std::uint64_t k = 0; k < length; ++k) {
      const std::uint8_t* c = b.data() + start + k * unit;
      // In two-byte text one zero byte is normal, as in 00 41 for A; only a zero pair is a NUL.
      if (c[0] == 0 && (unit == 1 || c[1] == 0)) return false;
    }
  }
  return true;
}

}  // namespace

Result<PlistValue> PropertyList::parse(ByteView bytes) {
  if (bytes.empty()) return Error{"property list", "empty input"};
  // libplist takes a 32-bit length, so the casts below would cut a larger size.
  if (bytes.size() > std::numeric_limits<std::uint32_t>::max()) {
    return Error{"property list", "input too large"};
  }
  if (plist_is_binary(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::uint32_t>(bytes.size())) &&
      !binaryStringsHoldNoNul(bytes)) {
    return Error{"property list", "a string holds a NUL character"};
  }
  plist_t raw = nullptr;
  plist_from_memory(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<std::uint32_t>(bytes.size()), &raw);
  Node root(raw);
  if (!root) {
    const bool binary = plist_is_binary(reinterpret_cast<const char*>(bytes.data()),
                                        static_cast<std::uint32_t>(bytes.size()));
    return Error{"property list", binary ? "malformed binary property list"
                                         : "malformed XML property list"};
  }
  // fromNode() copies everything, so the result outlives the tree that root frees on return.
  return fromNode(root.get(), 0);
}

Result<Bytes> PropertyList::serialize(const PlistValue& value, Format format) {
  auto node = toNode(value, 0);
  if (!node) return node.error();
  char* out = nullptr;
  std::uint32_t length = 0;
  if (format == Format::Xml) {
    plist_to_xml(node.value().get(), &out, &length);
  } else {
    plist_to_bin(node.value().get(), &out, &length);
  }
  if (!out) return Error{"property list", "encoding failed"};
  const auto* begin = reinterpret_cast<const std::uint8_t*>(out);
  // Copied before the buffer goes back to libplist, whose release function must match the format.
  Bytes bytes(begin, begin + length);
  if (format == Format::Xml) plist_to_xml_free(out);
  else plist_to_bin_free(out);
  return bytes;
}

Result<PlistValue> PropertyList::readFile(const std::filesystem::path& file) {
  auto bytes = AtomicFile::read(file);
  if (!bytes) return bytes.error();
  auto value = parse(viewOf(bytes.value()));
  // parse() knows no file, so its message is repackaged with the path.
  if (!value) return Error{file.string(), value.error().message};
  return value;
}

Result<void> PropertyList::writeFile(const std::filesystem::path& file, const PlistValue& value,
                                     Format format) {
  auto bytes = serialize(value, format);
  if (!bytes) return Error{file.string(), bytes.error().message};
  const auto& b = bytes.value();
  // Reached only after encoding succeeded, so a value that cannot be written leaves the existing
  // file alone.
  return AtomicFile::write(file, std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
}

}  // namespace velkor::platform
