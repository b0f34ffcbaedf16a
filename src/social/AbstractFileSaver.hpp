// The base of objects that keep themselves as a keyed archive in the documents folder: every save
// writes NAME.plist, and every second, third and fourth save also NAME.plist.bak0, .bak1 and .bak2,
// so a damaged main file is replaced at load by the most recent readable backup. Each file's top
// holds "self", the object (its "saveCount" first, then the subclass's fields). Loading makes only
// the classes the subclass names; a file naming any other is skipped like a damaged one.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/foundation/Archivable.hpp"
#include "platform/foundation/KeyedUnarchiver.hpp"

namespace velkor {

namespace platform {
class DispatchQueue;
}

class AbstractFileSaver : public platform::Archivable, public std::enable_shared_from_this<AbstractFileSaver> {
 public:
  /// What `reset` raises in a subclass that did not replace it.
  struct NotImplemented : std::logic_error {
    NotImplemented() : std::logic_error("Not implemented Exception: Child class has to implement this one") {}
  };

  AbstractFileSaver() = default;

  std::int32_t saveCount() const { return saveCount_; }

  /// documents/NAME.plist.
  static std::filesystem::path filePath(const std::filesystem::path& documents, const std::string& name);
  /// The main file, then .bak0, .bak1 and .bak2 beside it.
  static std::vector<std::filesystem::path> filePathString(const std::filesystem::path& documents,
                                                           const std::string& name);

  /// Schedules a save on `queue` (the main queue), in the order saves are asked for; an object
  /// gone by then is not saved.
  void saveToDiskByFileName(const std::filesystem::path& documents, const std::string& name,
                            platform::DispatchQueue* queue = nullptr);
  /// The save itself: the files whose turn it is, then the count goes up. Write failures are ignored.
  void saveNow(const std::filesystem::path& documents, const std::string& name);

  /// The first of the four files that reads as an archive of `allowed` classes whose "self" is a
  /// T; else `fresh`, reset.
  template <class T>
  static std::shared_ptr<T> loadFromDisk(const std::filesystem::path& documents, const std::string& name,
                                         const platform::KeyedUnarchiver::AllowedClasses& allowed,
                                         std::shared_ptr<T> fresh) {
    for (const auto& path : filePathString(documents, name)) {
      if (auto object = std::dynamic_pointer_cast<T>(loadOne(path, allowed))) return object;
    }
    fresh->reset();
    return fresh;
  }

  /// A fresh state, when no file could be loaded.
  virtual void reset() { throw NotImplemented(); }

  void encode(platform::KeyedArchiver& archiver) const override;
  bool decode(platform::KeyedUnarchiver& unarchiver) override;

 private:
  static std::shared_ptr<platform::Archivable> loadOne(const std::filesystem::path& path,
                                                       const platform::KeyedUnarchiver::AllowedClasses& allowed);

  std::int32_t saveCount_ = 0;
};

}  // namespace velkor
