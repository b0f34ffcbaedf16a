// The one value model of property lists, user defaults and keyed archives: dictionary, array,
// string, integer, real, boolean, date and data, plus "none" for a missing value.
// Reading is total: a missing value or one of another kind answers 0, NO or empty, and numbers and
// text convert the way a player's saved data expects (a string "12" answers 12 to `intValue`).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/crypto/Bytes.hpp"

namespace velkor::platform {

class PlistValue {
 public:
  enum class Type { None, Boolean, Integer, Real, String, Date, Data, Array, Dictionary };
  /// A moment as seconds since 2001-01-01 00:00:00 UTC.
  struct Date {
    double seconds = 0;
    bool operator==(const Date&) const = default;
  };
  using Array = std::vector<PlistValue>;
  using Dictionary = std::map<std::string, PlistValue>;

  PlistValue() = default;
  PlistValue(bool value) : value_(value) {}
  PlistValue(int value) : value_(std::int64_t{value}) {}
  PlistValue(unsigned value) : value_(std::int64_t{value}) {}
  PlistValue(long value) : value_(std::int64_t{value}) {}
  PlistValue(long long value) : value_(std::int64_t{value}) {}
  PlistValue(unsigned long value) : value_(static_cast<std::int64_t>(value)) {}
  PlistValue(double value) : value_(value) {}
  PlistValue(float value) : value_(double{value}) {}
  PlistValue(const char* value) : value_(std::string(value)) {}
  PlistValue(std::string value) : value_(std::move(value)) {}
  PlistValue(Date value) : value_(value) {}
  PlistValue(Bytes value) : value_(std::move(value)) {}
  PlistValue(Array value) : value_(std::move(value)) {}
  PlistValue(Dictionary value) : value_(std::move(value)) {}
  // Out of line: GCC 12, inlining the variant's copy and move into each caller, warned that the
  // alternatives "may be used uninitialized" (a false warning, hundreds of lines a build).
  PlistValue(const PlistValue& other);
  PlistValue(PlistValue&& other) noexcept;
  PlistValue& operator=(const PlistValue& other);
  PlistValue& operator=(PlistValue&& other) noexcept;
  ~PlistValue();

  Type type() const { return static_cast<Type>(value_.index()); }
  bool isNone() const { return type() == Type::None; }
  bool isNumber() const { return type() == Type::Integer || type() == Type::Real || type() == Type::Boolean; }
  bool is(Type t) const { return type() == t; }

  bool boolValue() const;
  std::int64_t intValue() const;
  double doubleValue() const;
  float floatValue() const { return static_cast<float>(doubleValue()); }
  /// Checked reads of stored numbers: the value of a number (boolean, integer or real; a real
  /// is cut toward zero for the integer) that lies from `lo` to `hi`, else none. Text, NaN and
  /// infinities are none, so a damaged file can never slip a wrapped or huge count past a reader.
  std::optional<std::int64_t> integerIn(std::int64_t lo, std::int64_t hi) const;
  std::optional<double> realIn(double lo, double hi) const;
  /// Strings as they are; numbers as their decimal text; anything else empty.
  std::string stringValue() const;
  Date dateValue() const;
  // On a temporary these answer copies, so `for (auto& x : f().arrayValue())` stays valid.
  const Bytes& dataValue() const&;
  Bytes dataValue() && { return dataValue(); }
  const Array& arrayValue() const&;
  Array arrayValue() && { return arrayValue(); }
  const Dictionary& dictionaryValue() const&;
  Dictionary dictionaryValue() && { return dictionaryValue(); }

  /// Member lookups on a dictionary or array; anything missing answers a none value.
  const PlistValue& operator[](const std::string& key) const&;
  PlistValue operator[](const std::string& key) && { return std::as_const(*this)[key]; }
  const PlistValue& operator[](const char* key) const& { return (*this)[std::string(key)]; }
  PlistValue operator[](const char* key) && { return std::as_const(*this)[std::string(key)]; }
  const PlistValue& at(std::size_t index) const&;
  PlistValue at(std::size_t index) && { return std::as_const(*this).at(index); }
  /// True when a dictionary holds a value (not none) under `key`.
  bool contains(const std::string& key) const;
  /// Entries of an array or dictionary, bytes of data, else 0.
  std::size_t size() const;

  /// Mutable access; a value of another kind is replaced by an empty one first. Like a map's [],
  /// the mutable [] adds a none entry for a missing key; none entries are never written out.
  Array& array();
  Dictionary& dictionary();
  PlistValue& operator[](const std::string& key) & { return dictionary()[key]; }
  PlistValue& operator[](const char* key) & { return dictionary()[std::string(key)]; }

  bool operator==(const PlistValue&) const = default;

  /// The shared none value every failed lookup answers.
  static const PlistValue& none();

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, Date, Bytes, Array,
               Dictionary>
      value_;
};

}  // namespace velkor::platform
