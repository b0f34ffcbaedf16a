/*
 * Turns an object into one keyed archive and writes those bytes to the main file and to the
 * backups whose turn it is. The queued save only delays saveNow, which picks the files by the save
 * count, and loading walks the same list of paths, trying loadOne on each until one yields an
 * object of the wanted type. The count travels inside the archive, so the rotation carries on
 * after a restart. A save needs the object to be owned by a shared_ptr.
 */
#include "social/AbstractFileSaver.hpp"

#include "platform/foundation/AtomicFile.hpp"
#include "platform/foundation/DispatchQueue.hpp"
#include "platform/foundation/KeyedArchiver.hpp"

namespace velkor {

namespace {
constexpr const char* kSelf = "self";
constexpr const char* kSaveCount = "saveCount";
}  // namespace

std::filesystem::path AbstractFileSaver::filePath(const std::filesystem::path& documents, const std::string& name) {
  return documents / (name + ".plist");
}

std::vector<std::filesystem::path> AbstractFileSaver::filePathString(const std::filesystem::path& documents,
                                                                     const std::string& name) {
  const std::filesystem::path main = filePath(documents, name);
  std::vector<std::filesystem::path> paths{main};
  for (int i = 0; i < 3; ++i) paths.emplace_back(main.string() + ".bak" + std::to_string(i));
  return paths;
}

void AbstractFileSaver::saveToDiskByFileName(const std::filesystem::path& documents, const std::string& name,
                                             platform::DispatchQueue* queue) {
  // The task holds the object weakly, so a pending save does not prolong its life, while the
  // folder and name are copied. The archive is made when the task runs, so changes made in between
  // are saved too.
  std::weak_ptr<AbstractFileSaver> self = weak_from_this();
  (queue ? *queue : platform::DispatchQueue::main()).async([self, documents, name] {
    if (auto object = self.lock()) object->saveNow(documents, name);
  });
}

void AbstractFileSaver::saveNow(const std::filesystem::path& documents, const std::string& name) {
  platform::KeyedArchiver archiver;
  archiver.encodeObject(kSelf, shared_from_this());
  const auto bytes = archiver.finish();
  const auto paths = filePathString(documents, name);
  if (bytes) {
    std::error_code ignored;
    std::filesystem::create_directories(documents, ignored);
    for (std::size_t i = 0; i < paths.size(); ++i) {
      // With a count of 6, paths 0, 1 and 2 are written (6 divides by 1, 2 and 3) but not path 3;
      // with 5 only the main file is. A new object starts at 0, which divides by all four, so its
      // first save fills every file.
      if (saveCount_ % static_cast<std::int32_t>(i + 1) == 0) {
        const auto& b = bytes.value();
        (void)platform::AtomicFile::write(paths[i], std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
      }
    }
  }
  // Goes up even when archiving failed, and only after encoding, so the archive holds the count
  // that chose its files.
  ++saveCount_;
}

std::shared_ptr<platform::Archivable> AbstractFileSaver::loadOne(const std::filesystem::path& path,
                                                                 const platform::KeyedUnarchiver::AllowedClasses& allowed) {
  std::error_code missing;
  if (!std::filesystem::is_regular_file(path, missing)) return nullptr;
  const auto text = platform::AtomicFile::read(path);
  if (!text) return nullptr;
  const platform::Bytes bytes(text.value().begin(), text.value().end());
  auto archive = platform::KeyedUnarchiver::open(bytes, allowed);
  if (!archive) return nullptr;
  auto object = archive.value().decodeObject(kSelf);
  // Asked after decoding, so an object whose decoding hit an error is dropped and the caller moves
  // on to the next file.
  if (archive.value().error()) return nullptr;
  return object;
}

void AbstractFileSaver::encode(platform::KeyedArchiver& archiver) const {
  archiver.encode(kSaveCount, platform::PlistValue(static_cast<long long>(saveCount_)));
}

bool AbstractFileSaver::decode(platform::KeyedUnarchiver& unarchiver) {
  saveCount_ = static_cast<std::int32_t>(unarchiver.decodeInt(kSaveCount));
  return true;
}

}  // namespace velkor
