// A read-only view into a parsed JSON document with total accessors: a member that is missing,
// null or of another kind answers 0, NO or empty, and a chain of look-ups through it stays
// harmless (`doc["a"]["b"].at(3).intValue()`), so parsers of server replies need no null checks.
// Numbers and text convert as saved data expects ("12" answers 12; 12 answers "12").
// Copies are cheap: every view shares the document.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/foundation/Result.hpp"

namespace velkor::platform {

class Json {
 public:
  /// A missing value.
  Json();
  /// A document holding `value`.
  explicit Json(nlohmann::json value);

  /// Parses a whole document; a syntax error names the byte where it was found, and so does a
  /// document nested deeper than `kMaxDocumentDepth`, which is refused.
  static Result<Json> parse(std::string_view text);

  bool isMissing() const { return node_ == nullptr; }
  bool isNull() const { return !node_ || node_->is_null(); }
  bool isObject() const { return node_ && node_->is_object(); }
  bool isArray() const { return node_ && node_->is_array(); }
  bool isString() const { return node_ && node_->is_string(); }
  bool isNumber() const { return node_ && node_->is_number(); }
  bool isBoolean() const { return node_ && node_->is_boolean(); }

  Json operator[](std::string_view key) const;
  Json at(std::size_t index) const;
  bool contains(std::string_view key) const;
  /// Members of an object or elements of an array, else 0.
  std::size_t size() const;
  std::vector<std::string> keys() const;
  std::vector<Json> elements() const;

  std::int64_t intValue() const;
  std::uint64_t unsignedIntegerValue() const;
  double doubleValue() const;
  float floatValue() const { return static_cast<float>(doubleValue()); }
  bool boolValue() const;
  std::string stringValue() const;

  /// The compact text of this value ("null" when missing); bad UTF-8 is replaced, not fatal.
  std::string dump(int indent = -1) const;
  /// The underlying value (a null value when missing).
  const nlohmann::json& raw() const;

 private:
  Json(std::shared_ptr<const nlohmann::json> root, const nlohmann::json* node);
  std::shared_ptr<const nlohmann::json> root_;
  const nlohmann::json* node_ = nullptr;
};

}  // namespace velkor::platform
