/*
 * Wraps a parsed JSON tree as light read-only views. Each view shares ownership of the whole tree
 * through root_ and points at one node in it, so a child stays valid after its parent view is
 * gone. parse checks the nesting first and turns parser exceptions into errors. The value readers
 * convert between types and fall back to zero, false or empty text instead of failing.
 */
#include "platform/foundation/Json.hpp"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/foundation/DocumentDepth.hpp"
#include "platform/foundation/TextNumbers.hpp"

namespace velkor::platform {
namespace {

// The byte at which `text` opens its container past the depth limit, if it does. Brackets inside
// strings do not count; the syntax itself is left to the parser.
std::optional<std::size_t> tooDeepAt(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so the quote in \" does not end the string.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // In a text of opening brackets only, 64 pass and the 65th is reported, at byte 64.
      if (++depth > kMaxDocumentDepth) return i;
    } else if ((c == ']' || c == '}') && depth > 0) {
      // The depth test on this branch keeps stray closing brackets from driving the count below
      // zero.
      --depth;
    }
  }
  return std::nullopt;
}

}  // namespace

Json::Json() = default;

Json::Json(nlohmann::json value)
    : root_(std::make_shared<const nlohmann::json>(std::move(value))), node_(root_.get()) {}

Json::Json(std::shared_ptr<const nlohmann::json> root, const nlohmann::json* node)
    : root_(std::move(root)), node_(node) {}

Result<Json> Json::parse(std::string_view text) {
  if (const auto at = tooDeepAt(text)) {
    return Error{"JSON", "nested deeper than " + std::to_string(kMaxDocumentDepth) + " levels at byte " +
                             std::to_string(*at)};
  }
  try {
    return Json(nlohmann::json::parse(text.begin(), text.end()));
  } catch (const nlohmann::json::exception& e) {
    return Error{"JSON", e.what()};
  } catch (const std::exception& e) {
    // Covers exceptions that are not the library's own, such as std::bad_alloc.
    return Error{"JSON", e.what()};
  }
}

Json Json::operator[](std::string_view key) const {
  if (!isObject()) return {};
  const auto it = node_->find(key);
  // A missing key and a node that is no object both give a default Json, so the result alone does
  // not tell them apart.
  return it == node_->end() ? Json() : Json(root_, &*it);
}

Json Json::at(std::size_t index) const {
  if (!isArray() || index >= node_->size()) return {};
  return Json(root_, &(*node_)[index]);
}

bool Json::contains(std::string_view key) const { return isObject() && node_->contains(key); }

// Scalars count as 0 here, whereas the library's own size() gives 1 for a string or a number.
std::size_t Json::size() const { return (isObject() || isArray()) ? node_->size() : 0; }

std::vector<std::string> Json::keys() const {
  std::vector<std::string> keys;
  if (!isObject()) return keys;
  for (const auto& item : node_->items()) keys.push_back(item.key());
  return keys;
}

std::vector<Json> Json::elements() const {
  std::vector<Json> elements;
  if (!isArray()) return elements;
  for (const auto& e : *node_) elements.push_back(Json(root_, &e));
  return elements;
}

std::int64_t Json::intValue() const {
  if (!node_) return 0;
  switch (node_->type()) {
    case nlohmann::json::value_t::number_integer: return node_->get<std::int64_t>();
    case nlohmann::json::value_t::number_unsigned: {
      const auto u = node_->get<std::uint64_t>();
      // Values above the signed maximum are clamped to it instead of wrapping to a negative
      // number.
      return u > std::uint64_t(std::numeric_limits<std::int64_t>::max())
                 ? std::numeric_limits<std::int64_t>::max()
                 : static_cast<std::int64_t>(u);
    }
    case nlohmann::json::value_t::number_float: {
      const double d = node_->get<double>();
      // NaN and values outside the range are handled before the cast, which would be undefined for
      // them. The bound is 2 to the power 63; within it the fraction is cut off, so -2.7 gives -2.
      if (std::isnan(d)) return 0;
      if (d >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
      if (d <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
      return static_cast<std::int64_t>(d);
    }
    case nlohmann::json::value_t::boolean: return node_->get<bool>() ? 1 : 0;
    case nlohmann::json::value_t::string: return integerFromText(node_->get_ref<const std::string&>());
    default: return 0;
  }
}

std::uint64_t Json::unsignedIntegerValue() const {
  // The library stores non-negative integers it parses as unsigned, so 18446744073709551615 comes
  // back whole here, while intValue clamps it. A negative integer takes the next line and wraps:
  // -1 becomes that same maximum.
  if (node_ && node_->is_number_unsigned()) return node_->get<std::uint64_t>();
  return static_cast<std::uint64_t>(intValue());
}

double Json::doubleValue() const {
  if (!node_) return 0.0;
  if (node_->is_number()) return node_->get<double>();
  if (node_->is_boolean()) return node_->get<bool>() ? 1.0 : 0.0;
  if (node_->is_string()) return realFromText(node_->get_ref<const std::string&>());
  return 0.0;
}

bool Json::boolValue() const {
  if (!node_) return false;
  if (node_->is_boolean()) return node_->get<bool>();
  if (node_->is_number()) return node_->get<double>() != 0.0;
  if (node_->is_string()) return booleanFromText(node_->get_ref<const std::string&>());
  return false;
}

std::string Json::stringValue() const {
  if (!node_) return {};
  if (node_->is_string()) return node_->get<std::string>();
  if (node_->is_number_integer()) return std::to_string(node_->get<std::int64_t>());
  if (node_->is_number_unsigned()) return std::to_string(node_->get<std::uint64_t>());
  if (node_->is_number_float()) return textFromReal(node_->get<double>());
  if (node_->is_boolean()) return node_->get<bool>() ? "1" : "0";
  return {};
}

std::string Json::dump(int indent) const {
  // The replace handler writes U+FFFD for invalid UTF-8, where the library's default would throw.
  return raw().dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

const nlohmann::json& Json::raw() const {
  // Being static, the null outlives the call, so a reference to it can be returned; dump writes
  // "null" for a view with no node.
  static const nlohmann::json kNull;
  return node_ ? *node_ : kNull;
}

}  // namespace velkor::platform
