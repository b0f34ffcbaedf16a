// Writes objects and values into a keyed archive: a binary property list of our own form.
//   {"$archiver": "VelkorKeyedArchive", "$version": 1, "$top": {key: value},
//    "$objects": [{"$class": name, "$values": {key: value}}, ...]}
// A value is a plain property-list value, an array of values, {"$dict": {...}} for a dictionary,
// {"$ref": index} for an object, or {"$null": true}. An object reached twice is written once,
// so shared objects (and cycles) come back shared.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/Archivable.hpp"
#include "platform/foundation/PlistValue.hpp"
#include "platform/foundation/Result.hpp"

namespace velkor::platform {

class KeyedArchiver {
 public:
  static constexpr const char* kArchiverName = "VelkorKeyedArchive";
  static constexpr std::int64_t kVersion = 1;

  KeyedArchiver();
  KeyedArchiver(const KeyedArchiver&) = delete;
  KeyedArchiver& operator=(const KeyedArchiver&) = delete;

  /// A plain value: numbers, text, dates, data and arrays or dictionaries of them.
  void encode(const std::string& key, const PlistValue& value);
  void encodeObject(const std::string& key, const std::shared_ptr<const Archivable>& object);
  void encodeObjects(const std::string& key,
                     const std::vector<std::shared_ptr<const Archivable>>& objects);
  template <class T>
  void encodeObjects(const std::string& key, const std::vector<std::shared_ptr<T>>& objects) {
    encodeObjects(key, std::vector<std::shared_ptr<const Archivable>>(objects.begin(), objects.end()));
  }

  /// The archive's bytes; an error if a value could not be written.
  Result<Bytes> finish() const;

  /// An archive whose top-level key "root" holds `object`.
  static Result<Bytes> archivedData(const std::shared_ptr<const Archivable>& object);
  /// An archive whose top-level key "root" holds a plain value.
  static Result<Bytes> archivedValue(const PlistValue& value);

 private:
  PlistValue wrap(const PlistValue& value) const;
  PlistValue reference(const std::shared_ptr<const Archivable>& object);
  PlistValue::Dictionary& current();

  PlistValue::Dictionary top_;
  std::vector<PlistValue::Dictionary*> stack_;
  PlistValue::Array objects_;
  std::map<const Archivable*, std::int64_t> indexOf_;
  // Keeps every archived object alive while the archive is built, so addresses stay unique.
  std::vector<std::shared_ptr<const Archivable>> retained_;
};

}  // namespace velkor::platform
