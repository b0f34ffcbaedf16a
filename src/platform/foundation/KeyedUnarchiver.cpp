/*
 * Checks an archive's outer form, then rebuilds values and objects as they are asked for. Look-ups
 * go through raw(), which reads the values of the object being decoded, or "$top" when there is
 * none. resolve() makes an object, pushes its values on stack_ and lets its decode() call back
 * into this reader. These steps share error_: once it is set, raw() answers none, resolve()
 * answers null and partly built results are dropped.
 */
#include "platform/foundation/KeyedUnarchiver.hpp"

#include "platform/foundation/KeyedArchiver.hpp"
#include "platform/foundation/PropertyList.hpp"

namespace velkor::platform {
namespace {

// The size test holds a marker to exactly one member, so {"$ref": 3, "x": 1} is not taken for a
// reference.
bool isMarker(const PlistValue& v, const char* key) {
  return v.is(PlistValue::Type::Dictionary) && v.size() == 1 && v.contains(key);
}

}  // namespace

KeyedUnarchiver::KeyedUnarchiver(PlistValue root, AllowedClasses allowed)
    : root_(std::move(root)), allowed_(std::move(allowed)) {
  // One empty slot per table entry, never resized afterwards: resolve() keeps a reference into
  // made_ while nested objects are being decoded.
  made_.resize(root_["$objects"].size());
}

Result<KeyedUnarchiver> KeyedUnarchiver::open(ByteView bytes, AllowedClasses allowed) {
  auto parsed = PropertyList::parse(bytes);
  if (!parsed) return Error{"keyed archive", parsed.error().message};
  const PlistValue& root = parsed.value();
  if (root["$archiver"].stringValue() != KeyedArchiver::kArchiverName) {
    return Error{"keyed archive", "not an archive of ours"};
  }
  if (root["$version"].intValue() != KeyedArchiver::kVersion) {
    return Error{"keyed archive", "unknown version " + root["$version"].stringValue()};
  }
  if (!root["$top"].is(PlistValue::Type::Dictionary) || !root["$objects"].is(PlistValue::Type::Array)) {
    return Error{"keyed archive", "missing its top or object table"};
  }
  return KeyedUnarchiver(std::move(parsed).value(), std::move(allowed));
}

Result<PlistValue> KeyedUnarchiver::unarchiveValue(ByteView bytes) {
  auto archive = open(bytes, {});
  if (!archive) return archive.error();
  PlistValue value = archive.value().decode("root");
  if (archive.value().error()) return *archive.value().error();
  return value;
}

void KeyedUnarchiver::fail(const std::string& why) {
  // Keeping the first reason means a nested failure is reported by its own cause, not by the
  // "refused its data" that may follow as the outer decoders return.
  if (!error_) error_ = Error{"keyed archive", why};
}

const PlistValue& KeyedUnarchiver::raw(const std::string& key) const {
  if (error_) return PlistValue::none();
  const PlistValue& scope = stack_.empty() ? root_["$top"] : *stack_.back();
  return scope[key];
}

// A key saved as {"$null": true} counts as contained, although decode() answers none for it.
bool KeyedUnarchiver::contains(const std::string& key) const { return !raw(key).isNone(); }

PlistValue KeyedUnarchiver::unwrap(const PlistValue& value, int depth) {
  if (depth > kMaxDepth) {
    fail("values nested too deeply");
    return {};
  }
  switch (value.type()) {
    case PlistValue::Type::Array: {
      PlistValue::Array items;
      for (const auto& item : value.arrayValue()) items.push_back(unwrap(item, depth + 1));
      return items;
    }
    case PlistValue::Type::Dictionary: {
      if (isMarker(value, "$dict") && value["$dict"].is(PlistValue::Type::Dictionary)) {
        PlistValue::Dictionary entries;
        for (const auto& [k, v] : value["$dict"].dictionaryValue()) entries[k] = unwrap(v, depth + 1);
        return entries;
      }
      // A reference inside a plain value answers none without failing the archive; objects are
      // reached through resolve().
      if (isMarker(value, "$null") || isMarker(value, "$ref")) return {};
      fail("a dictionary of unknown form");
      return {};
    }
    default: return value;
  }
}

PlistValue KeyedUnarchiver::decode(const std::string& key) {
  PlistValue value = unwrap(raw(key), 0);
  // An error deep inside drops the whole value, so no half-filled one is handed back.
  return error_ ? PlistValue() : value;
}

std::shared_ptr<Archivable> KeyedUnarchiver::resolve(const PlistValue& value) {
  if (error_ || value.isNone() || isMarker(value, "$null")) return nullptr;
  if (!isMarker(value, "$ref") || !value["$ref"].is(PlistValue::Type::Integer)) {
    fail("expected an object reference");
    return nullptr;
  }
  const std::int64_t index = value["$ref"].intValue();
  if (index < 0 || static_cast<std::size_t>(index) >= made_.size()) {
    fail("object reference " + std::to_string(index) + " out of range");
    return nullptr;
  }
  auto& slot = made_[static_cast<std::size_t>(index)];
  if (slot) return slot;  // shared, or a cycle back to an object being decoded
  const PlistValue& entry = root_["$objects"].at(static_cast<std::size_t>(index));
  const std::string className = entry["$class"].stringValue();
  const auto factory = allowed_.find(className);
  if (factory == allowed_.end()) {
    fail("class '" + className + "' is not allowed here");
    return nullptr;
  }
  if (!entry["$values"].is(PlistValue::Type::Dictionary)) {
    fail("object " + std::to_string(index) + " has no values");
    return nullptr;
  }
  // stack_ holds one entry per object being decoded, so this bounds the recursion through
  // decode(). Objects already made have returned above and cost no depth.
  if (static_cast<int>(stack_.size()) >= kMaxDepth) {
    fail("objects nested too deeply");
    return nullptr;
  }
  // The slot is filled before decode() runs so that a cycle finds this instance instead of making
  // another. A decoder inside a cycle can thus receive an object whose members are not read yet:
  // it may store the pointer but must not rely on the contents.
  slot = factory->second();
  if (!slot) {
    fail("could not make an instance of '" + className + "'");
    return nullptr;
  }
  auto object = slot;
  stack_.push_back(&entry["$values"]);
  const bool accepted = object->decode(*this);
  stack_.pop_back();
  if (!accepted) fail("'" + className + "' refused its data");
  return error_ ? nullptr : object;
}

std::shared_ptr<Archivable> KeyedUnarchiver::decodeObject(const std::string& key) {
  return resolve(raw(key));
}

std::vector<std::shared_ptr<Archivable>> KeyedUnarchiver::decodeObjects(const std::string& key) {
  const PlistValue& refs = raw(key);
  if (refs.isNone()) return {};
  if (!refs.is(PlistValue::Type::Array)) {
    fail("'" + key + "' is not a list of objects");
    return {};
  }
  std::vector<std::shared_ptr<Archivable>> objects;
  for (const auto& ref : refs.arrayValue()) {
    // A null entry keeps its place as nullptr, so positions match the archived list.
    objects.push_back(resolve(ref));
    if (error_) return {};
  }
  return objects;
}

}  // namespace velkor::platform
