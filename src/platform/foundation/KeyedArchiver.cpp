/*
 * Turns a graph of objects and plain values into one property-list tree, which finish() serializes
 * to binary. Writes go to the dictionary on top of stack_: the top-level one at first, and an
 * object's own values while its encode() runs. Objects land in the flat table objects_ and are
 * mentioned by index; each encode() calls back into this archiver, so the calls nest as the graph
 * does.
 */
#include "platform/foundation/KeyedArchiver.hpp"

#include "platform/foundation/PropertyList.hpp"

namespace velkor::platform {

KeyedArchiver::KeyedArchiver() { stack_.push_back(&top_); }

PlistValue::Dictionary& KeyedArchiver::current() { return *stack_.back(); }

// Wrapping at every level keeps a caller's dictionary from being mistaken for a marker: {"$null":
// true} as data becomes {"$dict": {"$null": true}}.
PlistValue KeyedArchiver::wrap(const PlistValue& value) const {
  switch (value.type()) {
    case PlistValue::Type::Array: {
      PlistValue::Array items;
      items.reserve(value.size());
      for (const auto& item : value.arrayValue()) items.push_back(wrap(item));
      return items;
    }
    case PlistValue::Type::Dictionary: {
      PlistValue::Dictionary entries;
      for (const auto& [k, v] : value.dictionaryValue()) entries[k] = wrap(v);
      return PlistValue::Dictionary{{"$dict", std::move(entries)}};
    }
    case PlistValue::Type::None: return PlistValue::Dictionary{{"$null", true}};
    default: return value;
  }
}

void KeyedArchiver::encode(const std::string& key, const PlistValue& value) {
  current()[key] = wrap(value);
}

PlistValue KeyedArchiver::reference(const std::shared_ptr<const Archivable>& object) {
  if (!object) return PlistValue::Dictionary{{"$null", true}};
  if (auto it = indexOf_.find(object.get()); it != indexOf_.end()) {
    return PlistValue::Dictionary{{"$ref", it->second}};
  }
  const auto index = static_cast<std::int64_t>(objects_.size());
  // The index is claimed and a blank slot added before encode() runs, so an object that leads back
  // to itself finds its index instead of recursing forever. With A holding B and B pointing back
  // to A, A gets 0, B gets 1, and B's values hold {"$ref": 0}.
  indexOf_[object.get()] = index;
  retained_.push_back(object);
  objects_.emplace_back();
  PlistValue::Dictionary values;
  stack_.push_back(&values);
  object->encode(*this);
  stack_.pop_back();
  // Reached by index, since nested objects may have grown objects_ and moved its elements.
  objects_[static_cast<std::size_t>(index)] = PlistValue::Dictionary{
      {"$class", object->archiveClassName()}, {"$values", std::move(values)}};
  return PlistValue::Dictionary{{"$ref", index}};
}

void KeyedArchiver::encodeObject(const std::string& key,
                                 const std::shared_ptr<const Archivable>& object) {
  PlistValue ref = reference(object);
  current()[key] = std::move(ref);
}

void KeyedArchiver::encodeObjects(const std::string& key,
                                  const std::vector<std::shared_ptr<const Archivable>>& objects) {
  PlistValue::Array refs;
  refs.reserve(objects.size());
  for (const auto& object : objects) refs.push_back(reference(object));
  current()[key] = std::move(refs);
}

Result<Bytes> KeyedArchiver::finish() const {
  PlistValue archive = PlistValue::Dictionary{
      {"$archiver", kArchiverName},
      {"$version", kVersion},
      {"$top", top_},
      {"$objects", objects_},
  };
  auto bytes = PropertyList::serialize(archive, PropertyList::Format::Binary);
  if (!bytes) return Error{"keyed archive", bytes.error().message};
  return bytes;
}

Result<Bytes> KeyedArchiver::archivedData(const std::shared_ptr<const Archivable>& object) {
  KeyedArchiver archiver;
  archiver.encodeObject("root", object);
  return archiver.finish();
}

Result<Bytes> KeyedArchiver::archivedValue(const PlistValue& value) {
  KeyedArchiver archiver;
  archiver.encode("root", value);
  return archiver.finish();
}

}  // namespace velkor::platform
