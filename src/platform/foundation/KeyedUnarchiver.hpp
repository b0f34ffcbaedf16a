// Reads a keyed archive written by `KeyedArchiver`, making objects only of the classes the caller
// allows: an archive naming any other class is refused as a whole. Shared objects come back as one
// shared instance. The first problem met is kept as `error()`; from then on every read answers
// empty, so decoders need no checks of their own.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/foundation/Archivable.hpp"
#include "platform/foundation/DocumentDepth.hpp"
#include "platform/foundation/PlistValue.hpp"
#include "platform/foundation/Result.hpp"

namespace velkor::platform {

class KeyedUnarchiver {
 public:
  using Factory = std::function<std::shared_ptr<Archivable>()>;
  /// Class name → how to make an empty instance of it.
  using AllowedClasses = std::map<std::string, Factory>;

  template <class T>
  static std::pair<const std::string, Factory> allow(std::string className) {
    return {std::move(className), [] { return std::make_shared<T>(); }};
  }

  /// Checks the archive's form; values and objects are read on demand.
  static Result<KeyedUnarchiver> open(ByteView bytes, AllowedClasses allowed);

  /// The object under top-level key "root", if it is a `T`.
  template <class T>
  static Result<std::shared_ptr<T>> unarchive(ByteView bytes, AllowedClasses allowed) {
    auto archive = open(bytes, std::move(allowed));
    if (!archive) return archive.error();
    auto object = std::dynamic_pointer_cast<T>(archive.value().decodeObject("root"));
    if (archive.value().error()) return *archive.value().error();
    if (!object) return Error{"keyed archive", "the root object is missing or of another class"};
    return object;
  }
  /// The plain value under top-level key "root".
  static Result<PlistValue> unarchiveValue(ByteView bytes);

  bool contains(const std::string& key) const;
  /// A plain value; objects inside it answer none.
  PlistValue decode(const std::string& key);
  std::int64_t decodeInt(const std::string& key) { return decode(key).intValue(); }
  double decodeDouble(const std::string& key) { return decode(key).doubleValue(); }
  float decodeFloat(const std::string& key) { return decode(key).floatValue(); }
  bool decodeBool(const std::string& key) { return decode(key).boolValue(); }
  std::string decodeString(const std::string& key) { return decode(key).stringValue(); }
  Bytes decodeData(const std::string& key) { return decode(key).dataValue(); }

  std::shared_ptr<Archivable> decodeObject(const std::string& key);
  template <class T>
  std::shared_ptr<T> decodeObject(const std::string& key) {
    auto object = decodeObject(key);
    auto typed = std::dynamic_pointer_cast<T>(object);
    if (object && !typed) fail("'" + key + "' holds an object of another class");
    return typed;
  }
  std::vector<std::shared_ptr<Archivable>> decodeObjects(const std::string& key);
  template <class T>
  std::vector<std::shared_ptr<T>> decodeObjects(const std::string& key) {
    std::vector<std::shared_ptr<T>> typed;
    for (auto& object : decodeObjects(key)) {
      auto t = std::dynamic_pointer_cast<T>(object);
      if (!t) {
        fail("'" + key + "' holds an object of another class");
        return {};
      }
      typed.push_back(std::move(t));
    }
    return typed;
  }

  /// Marks the archive as refused (a decoder found data it cannot accept).
  void fail(const std::string& why);
  const std::optional<Error>& error() const { return error_; }

  static constexpr int kMaxDepth = kMaxDocumentDepth;

 private:
  KeyedUnarchiver(PlistValue root, AllowedClasses allowed);
  const PlistValue& raw(const std::string& key) const;
  PlistValue unwrap(const PlistValue& value, int depth);
  std::shared_ptr<Archivable> resolve(const PlistValue& value);

  PlistValue root_;
  AllowedClasses allowed_;
  std::vector<std::shared_ptr<Archivable>> made_;
  std::vector<const PlistValue*> stack_;  // the values dictionary of each object being decoded
  std::optional<Error> error_;
};

}  // namespace velkor::platform
