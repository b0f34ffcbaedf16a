/*
 * Converts attribute values and items to and from JSON objects keyed by type name, such as {"N":
 * "5"}, with both directions walking one table of types and the item functions applying the value
 * functions to each attribute.
 */
#include "platform/cloud/DynamoDbTypes.hpp"

namespace velkor::platform {

namespace {

// A new type needs a row here, and a place in isSet if its payload is a list; without a row toJson
// gives {}.
constexpr std::pair<AttributeValue::Type, const char*> kTypeNames[] = {
    {AttributeValue::Type::S, "S"},   {AttributeValue::Type::N, "N"},   {AttributeValue::Type::B, "B"},
    {AttributeValue::Type::SS, "SS"}, {AttributeValue::Type::NS, "NS"}, {AttributeValue::Type::BS, "BS"},
};

bool isSet(AttributeValue::Type type) {
  return type == AttributeValue::Type::SS || type == AttributeValue::Type::NS || type == AttributeValue::Type::BS;
}

}  // namespace

nlohmann::json AttributeValue::toJson() const {
  for (const auto& [t, name] : kTypeNames) {
    if (t == type) return nlohmann::json{{name, isSet(type) ? nlohmann::json(values) : nlohmann::json(value)}};
  }
  return nlohmann::json::object();
}

// The first type name found, in table order, decides. A payload of the wrong shape then gives
// nullopt, though a set merely loses members that are not strings.
std::optional<AttributeValue> AttributeValue::fromJson(const nlohmann::json& json) {
  if (!json.is_object()) return std::nullopt;
  for (const auto& [type, name] : kTypeNames) {
    const auto it = json.find(name);
    if (it == json.end()) continue;
    AttributeValue v;
    v.type = type;
    if (isSet(type)) {
      if (!it->is_array()) return std::nullopt;
      for (const auto& member : *it) {
        if (member.is_string()) v.values.push_back(member.get<std::string>());
      }
    } else {
      if (!it->is_string()) return std::nullopt;
      v.value = it->get<std::string>();
    }
    return v;
  }
  return std::nullopt;
}

nlohmann::json itemToJson(const Item& item) {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [name, value] : item) out[name] = value.toJson();
  return out;
}

// Attributes that fromJson cannot represent are left out, so the item may hold fewer than the JSON
// did.
Item itemFromJson(const nlohmann::json& json) {
  Item item;
  if (!json.is_object()) return item;
  for (const auto& [name, value] : json.items()) {
    if (auto v = AttributeValue::fromJson(value)) item.emplace(name, std::move(*v));
  }
  return item;
}

}  // namespace velkor::platform
