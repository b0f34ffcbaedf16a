/*
 * Reads and converts the variant behind a property list value. type() is the variant's index cast
 * to Type, so the order of the alternatives must match the enum, and each std::get here is reached
 * only after the type has been tested or set. Readers answer a default for a wrong kind, using
 * shared empty objects where they return a reference; array() and dictionary() instead replace the
 * value with an empty container.
 */
#include "platform/foundation/PlistValue.hpp"

#include <cmath>
#include <limits>

#include "platform/foundation/TextNumbers.hpp"

namespace velkor::platform {
namespace {

const PlistValue::Array kEmptyArray;
const PlistValue::Dictionary kEmptyDictionary;
const Bytes kEmptyBytes;

std::int64_t saturatingInteger(double d) {
  if (std::isnan(d)) return 0;
  // The limits are 2^63 and -2^63, compared before the cast because converting a double outside
  // the range is undefined. 1e300 gives the largest integer, 1.9 gives 1 and -1.9 gives -1.
  if (d >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
  if (d <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(d);
}

}  // namespace

const PlistValue& PlistValue::none() {
  static const PlistValue value;
  return value;
}

bool PlistValue::boolValue() const {
  switch (type()) {
    case Type::Boolean: return std::get<bool>(value_);
    case Type::Integer: return std::get<std::int64_t>(value_) != 0;
    case Type::Real: return std::get<double>(value_) != 0.0;
    case Type::String: return booleanFromText(std::get<std::string>(value_));
    default: return false;
  }
}

std::int64_t PlistValue::intValue() const {
  switch (type()) {
    case Type::Boolean: return std::get<bool>(value_) ? 1 : 0;
    case Type::Integer: return std::get<std::int64_t>(value_);
    case Type::Real: return saturatingInteger(std::get<double>(value_));
    case Type::String: return integerFromText(std::get<std::string>(value_));
    default: return 0;
  }
}

std::optional<std::int64_t> PlistValue::integerIn(std::int64_t lo, std::int64_t hi) const {
  switch (type()) {
    case Type::Boolean:
    case Type::Integer: {
      const std::int64_t v = intValue();
      if (v < lo || v > hi) return std::nullopt;
      return v;
    }
    case Type::Real: {
      // Cut before comparing, so 2.9 passes an upper limit of 2 and -0.5 passes a lower limit of
      // 0.
      const double d = std::trunc(std::get<double>(value_));
      // Compared as doubles first: converting an out-of-range double to an integer is undefined.
      if (!std::isfinite(d) || d < static_cast<double>(lo) || d > static_cast<double>(hi)) return std::nullopt;
      const std::int64_t v = saturatingInteger(d);
      // Checked again as integers because a bound can round when made a double: hi =
      // 9007199254740995 becomes 9007199254740996, so that value passes the test above and is
      // stopped here.
      if (v < lo || v > hi) return std::nullopt;
      return v;
    }
    default: return std::nullopt;
  }
}

std::optional<double> PlistValue::realIn(double lo, double hi) const {
  // Keeps out text and dates, which doubleValue() would convert; booleans pass as 0 or 1.
  if (!isNumber()) return std::nullopt;
  const double d = doubleValue();
  if (!std::isfinite(d) || d < lo || d > hi) return std::nullopt;
  return d;
}

double PlistValue::doubleValue() const {
  switch (type()) {
    case Type::Boolean: return std::get<bool>(value_) ? 1.0 : 0.0;
    case Type::Integer: return static_cast<double>(std::get<std::int64_t>(value_));
    case Type::Real: return std::get<double>(value_);
    case Type::String: return realFromText(std::get<std::string>(value_));
    case Type::Date: return std::get<Date>(value_).seconds;
    default: return 0.0;
  }
}

std::string PlistValue::stringValue() const {
  switch (type()) {
    case Type::String: return std::get<std::string>(value_);
    case Type::Boolean: return std::get<bool>(value_) ? "1" : "0";
    case Type::Integer: return std::to_string(std::get<std::int64_t>(value_));
    case Type::Real: return textFromReal(std::get<double>(value_));
    default: return {};
  }
}

PlistValue::PlistValue(const PlistValue& other) = default;
// noexcept lets a growing Array move its elements instead of copying whole subtrees.
PlistValue::PlistValue(PlistValue&& other) noexcept = default;
PlistValue& PlistValue::operator=(const PlistValue& other) = default;
PlistValue& PlistValue::operator=(PlistValue&& other) noexcept = default;
PlistValue::~PlistValue() = default;

// A value that is no date answers zero seconds, the same as the reference date itself; check
// type() where the difference matters.
PlistValue::Date PlistValue::dateValue() const {
  return type() == Type::Date ? std::get<Date>(value_) : Date{};
}

const Bytes& PlistValue::dataValue() const& {
  return type() == Type::Data ? std::get<Bytes>(value_) : kEmptyBytes;
}

const PlistValue::Array& PlistValue::arrayValue() const& {
  return type() == Type::Array ? std::get<Array>(value_) : kEmptyArray;
}

const PlistValue::Dictionary& PlistValue::dictionaryValue() const& {
  return type() == Type::Dictionary ? std::get<Dictionary>(value_) : kEmptyDictionary;
}

const PlistValue& PlistValue::operator[](const std::string& key) const& {
  // Answering none() rather than failing lets lookups be chained: a second lookup on the result of
  // a missing key is a lookup on none, which answers none again.
  if (type() != Type::Dictionary) return none();
  const auto& d = std::get<Dictionary>(value_);
  const auto it = d.find(key);
  return it == d.end() ? none() : it->second;
}

const PlistValue& PlistValue::at(std::size_t index) const& {
  if (type() != Type::Array) return none();
  const auto& a = std::get<Array>(value_);
  return index < a.size() ? a[index] : none();
}

bool PlistValue::contains(const std::string& key) const {
  if (type() != Type::Dictionary) return false;
  const auto& d = std::get<Dictionary>(value_);
  const auto it = d.find(key);
  // An entry left as none by the mutable [] counts as absent here, though size() still counts it.
  return it != d.end() && !it->second.isNone();
}

std::size_t PlistValue::size() const {
  switch (type()) {
    case Type::Array: return std::get<Array>(value_).size();
    case Type::Dictionary: return std::get<Dictionary>(value_).size();
    case Type::Data: return std::get<Bytes>(value_).size();
    default: return 0;
  }
}

PlistValue::Array& PlistValue::array() {
  if (type() != Type::Array) value_ = Array{};
  return std::get<Array>(value_);
}

PlistValue::Dictionary& PlistValue::dictionary() {
  // Also reached through the mutable [], so writing a key into a string value discards the string.
  if (type() != Type::Dictionary) value_ = Dictionary{};
  return std::get<Dictionary>(value_);
}

}  // namespace velkor::platform
