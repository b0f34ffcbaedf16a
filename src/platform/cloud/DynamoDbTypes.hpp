// The values of the cloud table's JSON protocol: attribute values (text, number, binary and their
// sets), items, the legacy attribute updates and expected values, and key conditions.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace velkor::platform {

struct AttributeValue {
  enum class Type { S, N, B, SS, NS, BS };
  Type type = Type::S;
  /// The value of S, N and B (B as its Base64 text).
  std::string value;
  /// The members of SS, NS and BS.
  std::vector<std::string> values;

  static AttributeValue string(std::string text) { return {Type::S, std::move(text), {}}; }
  static AttributeValue number(std::string text) { return {Type::N, std::move(text), {}}; }
  static AttributeValue stringSet(std::vector<std::string> members) { return {Type::SS, {}, std::move(members)}; }

  nlohmann::json toJson() const;
  /// nullopt for a kind this client does not keep (BOOL, NULL, M, L).
  static std::optional<AttributeValue> fromJson(const nlohmann::json& json);
  bool operator==(const AttributeValue&) const = default;
};

using Item = std::map<std::string, AttributeValue>;

nlohmann::json itemToJson(const Item& item);
Item itemFromJson(const nlohmann::json& json);

/// One change of UpdateItem's legacy form.
struct AttributeValueUpdate {
  enum class Action { Put, Add, Delete };
  Action action = Action::Put;
  /// None with Delete removes the attribute; with a set, Delete removes those members.
  std::optional<AttributeValue> value;

  static AttributeValueUpdate put(AttributeValue v) { return {Action::Put, std::move(v)}; }
  static AttributeValueUpdate add(AttributeValue v) { return {Action::Add, std::move(v)}; }
  static AttributeValueUpdate remove(std::optional<AttributeValue> v = std::nullopt) {
    return {Action::Delete, std::move(v)};
  }
};

/// The legacy `Expected` guard of one attribute: equal to a value, or present or absent.
struct ExpectedAttributeValue {
  std::optional<AttributeValue> value;
  std::optional<bool> exists;

  static ExpectedAttributeValue equals(AttributeValue v) { return {std::move(v), std::nullopt}; }
  static ExpectedAttributeValue absent() { return {std::nullopt, false}; }
};

/// A key condition of Query: an operator ("EQ", "LT", "BEGINS_WITH", "BETWEEN"…) and its values.
struct Condition {
  std::string comparisonOperator = "EQ";
  std::vector<AttributeValue> values;
};

}  // namespace velkor::platform
