// The archived file saver: which of the four files each save writes, and the fall-back from a
// damaged main file to its backups.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/foundation/KeyedArchiver.hpp"
#include "social/AbstractFileSaver.hpp"
#include "support/TempDir.hpp"

namespace velkor::test {
namespace {

struct Saved : AbstractFileSaver {
  std::string note = "unset";
  std::string archiveClassName() const override { return "Saved"; }
  void encode(platform::KeyedArchiver& archiver) const override {
    AbstractFileSaver::encode(archiver);
    archiver.encode("note", platform::PlistValue(note));
  }
  bool decode(platform::KeyedUnarchiver& unarchiver) override {
    note = unarchiver.decodeString("note");
    return AbstractFileSaver::decode(unarchiver);
  }
  void reset() override { note = "fresh"; }
};

struct NoReset : AbstractFileSaver {
  std::string archiveClassName() const override { return "NoReset"; }
};

const platform::KeyedUnarchiver::AllowedClasses kAllowed{platform::KeyedUnarchiver::allow<Saved>("Saved")};

std::shared_ptr<Saved> load(const TempDir& dir) {
  return AbstractFileSaver::loadFromDisk<Saved>(dir.path(), "Saved", kAllowed, std::make_shared<Saved>());
}

std::string noteIn(const std::filesystem::path& file) {
  TempDir other;
  std::filesystem::copy_file(file, AbstractFileSaver::filePath(other.path(), "Saved"));
  return load(other)->note;
}

TEST(AbstractFileSaver, EachSaveWritesTheFilesWhoseTurnItIs) {
  TempDir dir;
  auto saved = std::make_shared<Saved>();
  const auto paths = AbstractFileSaver::filePathString(dir.path(), "Saved");
  ASSERT_EQ(paths.size(), 4u);
  EXPECT_EQ(paths[0], dir / "Saved.plist");
  EXPECT_EQ(paths[3], dir / "Saved.plist.bak2");
  // Which files save n writes: main always, .bakI when n is a multiple of I + 2.
  const std::vector<std::vector<bool>> written = {{true, true, true, true}, {true, false, false, false},
                                                  {true, true, false, false}, {true, false, true, false},
                                                  {true, true, false, true}, {true, false, false, false}};
  for (std::size_t n = 0; n < written.size(); ++n) {
    saved->note = "save " + std::to_string(n);
    saved->saveNow(dir.path(), "Saved");
    for (std::size_t i = 0; i < paths.size(); ++i) {
      EXPECT_EQ(noteIn(paths[i]) == saved->note, written[n][i]) << "save " << n << ", file " << paths[i].filename();
    }
  }
  EXPECT_EQ(saved->saveCount(), 6);
  // The count read back is the one before the last save's increase, so the rotation goes on.
  EXPECT_EQ(load(dir)->saveCount(), 5);
}

TEST(AbstractFileSaver, ADamagedMainFileFallsBackToTheBackupsInOrder) {
  TempDir dir;
  auto saved = std::make_shared<Saved>();
  for (const char* note : {"first", "second", "third"}) {
    saved->note = note;
    saved->saveNow(dir.path(), "Saved");
  }
  saved->note = "fourth";
  saved->saveNow(dir.path(), "Saved");
  // Now main and .bak1 hold "fourth", .bak0 "third", .bak2 "first".
  const auto paths = AbstractFileSaver::filePathString(dir.path(), "Saved");
  std::ofstream(paths[0], std::ios::trunc) << "not an archive";
  EXPECT_EQ(load(dir)->note, "third") << "from .bak0";
  std::filesystem::remove(paths[1]);
  EXPECT_EQ(load(dir)->note, "fourth") << "from .bak1";
}

TEST(AbstractFileSaver, EmptyOrForeignArchivesAreSkippedAndNothingGivesTheResetState) {
  TempDir dir;
  const auto paths = AbstractFileSaver::filePathString(dir.path(), "Saved");
  platform::KeyedArchiver empty;
  const auto bytes = empty.finish().value();
  std::ofstream(paths[0], std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  auto other = std::make_shared<Saved>();
  other->note = "of another class";
  other->saveNow(dir.path(), "Other");
  std::filesystem::copy_file(AbstractFileSaver::filePath(dir.path(), "Other"), paths[1]);
  const auto loaded = AbstractFileSaver::loadFromDisk<Saved>(dir.path(), "Saved", {}, std::make_shared<Saved>());
  EXPECT_EQ(loaded->note, "fresh") << "an empty archive and one naming a class not allowed are skipped";
  EXPECT_EQ(loaded->saveCount(), 0);

  TempDir none;
  EXPECT_THROW(AbstractFileSaver::loadFromDisk<NoReset>(none.path(), "NoReset", {}, std::make_shared<NoReset>()),
               AbstractFileSaver::NotImplemented);
}

}  // namespace
}  // namespace velkor::test
