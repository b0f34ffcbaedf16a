/*
 * Checks how saved progress becomes a property-list array, is kept on disk as a main and a backup
 * copy, and is restored, first through SaveFile and then through the ProgressStore above it.
 * RecordingState stands in for the game: it supplies the records and volumes that a save takes in,
 * receives what a restore hands back, and logs some of the calls by name. Progress values carry an
 * integer marker, so a check can tell which save, or which copy, a read came from. Between a
 * queued save and a look at its files comes flush() or the end of the store's life. Write failures
 * are provoked by a folder in a copy's place or by a read-only mount in a child process.
 */
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/foundation/PropertyList.hpp"
#include "progress/ProgressStore.hpp"
#include "progress/SaveFile.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

using platform::PlistValue;
namespace fs = std::filesystem;

// The records and the volumes a restore hands over, and the calls it made, by name.
class RecordingState final : public SaveFileServices {
 public:
  PlistValue::Array serializeRecords() override { return records; }
  void initRecords(const PlistValue::Array& progress) override {
    calls.push_back("Records.inicia:");
    records = progress;
  }
  void resetRecords() override {
    calls.push_back("Records.reset");
    records.clear();
  }
  void hasRecordsInformation(bool has) override {
    // The text logged for false is a prefix of the text logged for true. A lookup of the bare name
    // therefore matches either value, and a test for false must also check that the " YES" form is
    // absent.
    calls.push_back(std::string("OneTimeStartFinishLevelEventManager.hasRecordsInformation:") + (has ? " YES" : ""));
  }
  float soundMusicVolume() override { return music; }
  float soundFXVolume() override { return fx; }
  void setSoundMusicVolumeController(float v) override {
    // The flag tells a volume that was set to its old value from one that was not set at all; the
    // number alone could not show that.
    musicSet = true;
    music = v;
  }
  void setSoundFXVolumeController(float v) override {
    fxSet = true;
    fx = v;
  }
  bool called(const std::string& name) const {
    for (const auto& c : calls) {
      // rfind with position 0 can match only at the start, so this is a prefix test and not a
      // search within the text.
      if (c.rfind(name, 0) == 0) return true;
    }
    return false;
  }

  std::vector<std::string> calls;
  PlistValue::Array records;
  float music = 1.0f, fx = 1.0f;
  bool musicSet = false, fxSet = false;
};

// The marker sits at index 0 of the progress, and the progress is entry 0 of a file, so
// `at(0).at(0).intValue()` on a file gives it back.
PlistValue::Array progress(int marker) { return {PlistValue(marker), PlistValue("progress")}; }

// A full ten-entry file whose every setting differs from its default.
PlistValue::Array fullFile() {
  // By index: 0 progress, 1 music, 2 effects, 3 multiplayer messages, 4 and 5 the ghost pair
  // (shown, changed), 6 solid ground, 7 and 8 the music and effects volumes, 9 extra precision.
  // Tests cut the array short or overwrite entries by these positions, so a change of order here
  // has to be carried through them.
  return {PlistValue(progress(7)), PlistValue(false), PlistValue(false), PlistValue(false), PlistValue(false),
          PlistValue(true),        PlistValue(false), PlistValue(0.25f), PlistValue(0.5f),  PlistValue(true)};
}

// One row of the length table: the number of entries left in the file and the state expected after
// restoring it.
struct Expect {
  std::size_t n;
  bool music, fx, messages, showGhost, changedGhost, solid, extra;
  std::optional<float> musicVolume, fxVolume;  // none: untouched
};

// Settings change in steps as the array grows. Music and effects are read from 3 entries on,
// messages from 4, the ghost pair from 6 and the volumes from 9. With 5 entries the file holds
// only half of the ghost pair, so both ghost settings keep their defaults; with 8 it holds only
// one volume, so both volumes get their default, which is 0 here because music and effects are
// off.
TEST(SaveFileRestore, EveryArrayLengthOfOlderReleases) {
  // Free edition; the flags start with extraPrecision on so "keeps its value" shows.
  const Expect table[] = {
      {0, true, true, true, true, false, false, false, std::nullopt, std::nullopt},
      {1, true, true, true, true, false, false, false, std::nullopt, std::nullopt},
      {2, true, true, true, true, false, false, false, std::nullopt, std::nullopt},
      {3, false, false, true, true, false, false, true, 0.0f, 0.0f},
      {4, false, false, false, true, false, false, true, 0.0f, 0.0f},
      {5, false, false, false, true, false, false, true, 0.0f, 0.0f},
      {6, false, false, false, false, true, false, true, 0.0f, 0.0f},
      {7, false, false, false, false, true, false, true, 0.0f, 0.0f},
      {8, false, false, false, false, true, false, true, 0.0f, 0.0f},
      {9, false, false, false, false, true, false, true, 0.25f, 0.5f},
      {10, false, false, false, false, true, false, true, 0.25f, 0.5f},
  };
  for (const Expect& e : table) {
    SCOPED_TRACE("entries: " + std::to_string(e.n));
    PlistValue::Array file = fullFile();
    file.resize(e.n);
    SaveSettings s;
    s.extraPrecision = true;
    RecordingState services;
    services.setSoundMusicVolumeController(0.7f);
    services.setSoundFXVolumeController(0.7f);
    // Presetting the volumes to 0.7 went through the same setters that restore uses and raised
    // both flags, so they are lowered again before the call under test.
    services.musicSet = services.fxSet = false;
    // Zero entries are passed here as no array at all; the next test passes an empty array
    // instead.
    SaveFile::restore(e.n == 0 ? std::nullopt : std::optional(file), s, services, false);
    EXPECT_EQ(s.playMusic, e.music);
    EXPECT_EQ(s.playSoundEffects, e.fx);
    EXPECT_EQ(s.shouldShowMessageOnMultiplayer, e.messages);
    EXPECT_EQ(s.showBestTimeGhost, e.showGhost);
    EXPECT_EQ(s.hasChangedBestTimeGhost, e.changedGhost);
    EXPECT_EQ(s.useChaoSolido, e.solid);
    // The setting starts as true. Below 3 entries a restore turns it off, from 3 to 9 it is left
    // as it was, and with 10 the file's own entry is true.
    EXPECT_EQ(s.extraPrecision, e.n >= 10 ? true : (e.n < 3 ? false : e.extra));
    EXPECT_EQ(services.musicSet, e.musicVolume.has_value());
    EXPECT_EQ(services.soundMusicVolume(), e.musicVolume.value_or(0.7f));
    EXPECT_EQ(services.soundFXVolume(), e.fxVolume.value_or(0.7f));
    if (e.n == 0) {
      EXPECT_TRUE(services.called("Records.reset"));
      EXPECT_TRUE(services.called("OneTimeStartFinishLevelEventManager.hasRecordsInformation:"));
      EXPECT_FALSE(services.called("OneTimeStartFinishLevelEventManager.hasRecordsInformation: YES"));
    } else {
      EXPECT_TRUE(services.called("OneTimeStartFinishLevelEventManager.hasRecordsInformation: YES"));
      EXPECT_EQ(services.serializeRecords(), progress(7)) << "progress restored from entry 0";
    }
  }
}

// None of these lengths reaches entry 6, so the value comes from the edition argument alone: true
// for paid, false for free.
TEST(SaveFileRestore, SolidGroundDefaultFollowsTheEdition) {
  for (bool paid : {false, true}) {
    for (std::size_t n : {0u, 1u, 5u}) {
      PlistValue::Array file = fullFile();
      file.resize(n);
      SaveSettings s;
      RecordingState services;
      SaveFile::restore(file, s, services, paid);
      EXPECT_EQ(s.useChaoSolido, paid) << "entries " << n;
    }
  }
}

TEST(SaveFileRestore, EntriesOfTheWrongTypeTakeTheirDefaults) {
  PlistValue::Array file = fullFile();
  // Entry 1 falls back to music on, and that result also decides the default volume for the
  // damaged entry 7 below.
  file[1] = PlistValue("NO");            // text where a flag belongs
  // Entry 5 is still a valid true, yet it is dropped along with this one: the ghost settings are
  // accepted as a pair or not at all.
  file[4] = PlistValue(PlistValue::Array{});
  file[6] = PlistValue(PlistValue::Dictionary{});
  file[7] = PlistValue(7.5);             // a volume out of range
  // Text is not parsed into a number. Entry 2 remains a valid false, so the volume becomes the
  // default for effects that are off, 0 and not 0.5.
  file[8] = PlistValue("0.5");
  file[9] = PlistValue(PlistValue::Date{3});
  SaveSettings s;
  s.extraPrecision = false;
  RecordingState services;
  SaveFile::restore(file, s, services, true);
  EXPECT_TRUE(s.playMusic);
  EXPECT_FALSE(s.playSoundEffects);
  EXPECT_TRUE(s.showBestTimeGhost) << "a damaged ghost pair falls back to the default pair";
  EXPECT_FALSE(s.hasChangedBestTimeGhost);
  EXPECT_TRUE(s.useChaoSolido);
  EXPECT_EQ(services.soundMusicVolume(), 1.0f) << "music is on, so its default volume is 1";
  EXPECT_EQ(services.soundFXVolume(), 0.0f) << "effects are off, so their default volume is 0";
  EXPECT_FALSE(s.extraPrecision);
}

class SaveFileOnDisk : public ::testing::Test {
 protected:
  test::TempDir dir;
  // Built from `dir`, so it has to be declared after it; members are initialised in declaration
  // order.
  SaveFile save{dir / "Documents"};
  void writeRaw(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  void writePlist(const fs::path& file, const PlistValue& value) {
    // A failed ASSERT leaves only this helper. The test is marked as failed, but the calling test
    // body runs on.
    ASSERT_TRUE(platform::PropertyList::writeFile(file, value, platform::PropertyList::Format::Xml));
  }
};

// The table separates two outcomes without progress. An empty array means there was nothing to
// read: both copies missing, or an empty main copy with no backup. No value means a copy was there
// but could not be used. ProgressStore::load relies on that difference, as its own test shows by
// expecting damaged files to be moved aside. In the rows with a good backup, a main copy that is
// missing, empty, corrupt or of the wrong shape gives way to it.
TEST_F(SaveFileOnDisk, ReadingFallsBackOnTheBackupCopy) {
  const PlistValue good(SaveFile::buildArray(progress(1), SaveSettings{}, 1, 1));
  const PlistValue older(SaveFile::buildArray(progress(2), SaveSettings{}, 1, 1));
  struct Case {
    const char* name;
    std::optional<std::string> mainRaw;  // raw text for the main copy, or
    std::optional<PlistValue> main;      // a property list for it
    std::optional<PlistValue> backup;
    // Looked at before expectEmpty, so a row with a marker ignores that flag.
    std::optional<int> expectMarker;  // marker of the progress read, or
    bool expectEmpty;                 // an empty array, else none
  } cases[] = {
      {"both missing", std::nullopt, std::nullopt, std::nullopt, std::nullopt, true},
      {"main good", std::nullopt, good, older, 1, false},
      {"main corrupt, backup good", std::string("<plist><array><broken"), std::nullopt, older, 2, false},
      {"main truncated to nothing, backup good", std::string(""), std::nullopt, older, 2, false},
      {"main corrupt, no backup", std::string("garbage"), std::nullopt, std::nullopt, std::nullopt, false},
      {"main empty array, backup good", std::nullopt, PlistValue(PlistValue::Array{}), older, 2, false},
      {"main empty array, no backup", std::nullopt, PlistValue(PlistValue::Array{}), std::nullopt, std::nullopt, true},
      {"main not an array, backup good", std::nullopt, PlistValue(PlistValue::Dictionary{}), older, 2, false},
      {"main progress not an array, backup good", std::nullopt,
       PlistValue(PlistValue::Array{PlistValue("x"), PlistValue(true)}), older, 2, false},
      {"main missing, backup good", std::nullopt, std::nullopt, older, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The same SaveFile object serves all rows, so files of the previous row must go or they would
    // answer for a missing copy.
    fs::remove_all(dir / "Documents");
    if (c.mainRaw) writeRaw(save.filePath(), *c.mainRaw);
    if (c.main) writePlist(save.filePath(), *c.main);
    if (c.backup) writePlist(save.filePathBackup(), *c.backup);
    const auto data = save.getDataFromFile();
    if (c.expectMarker) {
      ASSERT_TRUE(data && !data->empty());
      EXPECT_EQ((*data)[0].at(0).intValue(), *c.expectMarker);
    } else if (c.expectEmpty) {
      ASSERT_TRUE(data);
      EXPECT_TRUE(data->empty());
    } else {
      EXPECT_FALSE(data);
    }
  }
}

TEST_F(SaveFileOnDisk, SavesCloseTogetherLandInCallOrderInBothCopies) {
  EXPECT_TRUE(save.isFirstSession());
  // The markers run from 0 to 199, so 199 in both copies shows that no earlier snapshot landed
  // after the last one.
  for (int i = 0; i < 200; ++i) save.write(SaveFile::buildArray(progress(i), SaveSettings{}, 1, 1));
  // Waits for the queued writes; without it the checks below could look at the folder while saves
  // are still pending.
  save.flush();
  EXPECT_FALSE(save.isFirstSession());
  for (const fs::path& copy : {save.filePath(), save.filePathBackup()}) {
    const auto read = platform::PropertyList::readFile(copy);
    ASSERT_TRUE(read) << copy;
    ASSERT_EQ(read->size(), 10u);
    EXPECT_EQ(read->at(0).at(0).intValue(), 199) << copy << ": an older snapshot won";
  }
  int leftovers = 0;
  // Adds 1 for an entry whose extension is not .plist, so a leftover temporary file under another
  // extension makes the sum non-zero.
  for (const auto& e : fs::directory_iterator(dir / "Documents")) leftovers += e.path().extension() != ".plist";
  EXPECT_EQ(leftovers, 0) << "no temporary files stay behind";
}

TEST_F(SaveFileOnDisk, WrittenSettingsReadBackAsTheyWere) {
  // The values are positional and follow the field order of SaveSettings. Reordering its fields
  // would silently change which settings are on here.
  SaveSettings s{true, false, true, false, true, true, true};
  save.write(SaveFile::buildArray(progress(5), s, 0.3f, 0.6f));
  save.flush();
  SaveSettings back;
  RecordingState services;
  SaveFile::restore(save.getDataFromFile(), back, services, false);
  EXPECT_EQ(back.playMusic, s.playMusic);
  EXPECT_EQ(back.playSoundEffects, s.playSoundEffects);
  EXPECT_EQ(back.shouldShowMessageOnMultiplayer, s.shouldShowMessageOnMultiplayer);
  EXPECT_EQ(back.showBestTimeGhost, s.showBestTimeGhost);
  EXPECT_EQ(back.hasChangedBestTimeGhost, s.hasChangedBestTimeGhost);
  EXPECT_EQ(back.useChaoSolido, s.useChaoSolido);
  EXPECT_EQ(back.extraPrecision, s.extraPrecision);
  // 0.3 has no exact binary form, so this exact comparison needs the volume to come back from the
  // file as the very same float.
  EXPECT_EQ(services.soundMusicVolume(), 0.3f);
  EXPECT_EQ(services.soundFXVolume(), 0.6f);
  EXPECT_EQ(services.serializeRecords(), progress(5));
}

// A folder where a copy should be makes its write fail whatever the user's rights.
TEST_F(SaveFileOnDisk, ACopyThatCannotBeWrittenIsReportedTheOtherIsWrittenAndTheNextSaveRetries) {
  for (const bool blockMain : {true, false}) {
    SCOPED_TRACE(blockMain ? "main copy blocked" : "backup copy blocked");
    fs::remove_all(dir / "Documents");
    const fs::path blocked = blockMain ? save.filePath() : save.filePathBackup();
    const fs::path other = blockMain ? save.filePathBackup() : save.filePath();
    // The inner folder keeps the blocking one non-empty, so it cannot be removed by a plain delete
    // or replaced by a rename.
    fs::create_directories(blocked / "inside");

    ::testing::internal::CaptureStderr();
    // Unlike write(), this hands the outcome back to the caller, so the error can be examined
    // without a flush.
    const auto written = save.writeNow(PlistValue(SaveFile::buildArray(progress(1), SaveSettings{}, 1, 1)));
    const std::string log = ::testing::internal::GetCapturedStderr();
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().where, blocked.string());
    EXPECT_FALSE(written.error().message.empty());
    EXPECT_NE(log.find(blocked.string()), std::string::npos) << log;
    EXPECT_NE(log.find(written.error().message), std::string::npos) << "the reason is logged: " << log;
    ASSERT_TRUE(save.lastWriteError());
    EXPECT_EQ(save.lastWriteError()->where, blocked.string());
    const auto otherCopy = platform::PropertyList::readFile(other);
    ASSERT_TRUE(otherCopy) << "the other copy is still written";
    EXPECT_EQ(otherCopy->at(0).at(0).intValue(), 1);
    // Holds in both rounds: with the main copy blocked the backup supplies the marker, otherwise
    // the main copy does.
    EXPECT_EQ(save.getDataFromFile()->at(0).at(0).intValue(), 1) << "the progress reads back";

    fs::remove_all(blocked);
    save.write(SaveFile::buildArray(progress(2), SaveSettings{}, 1, 1));
    save.flush();
    // The recorded error describes the latest save and is cleared by a successful one.
    EXPECT_FALSE(save.lastWriteError());
    for (const fs::path& copy : {save.filePath(), save.filePathBackup()}) {
      const auto read = platform::PropertyList::readFile(copy);
      ASSERT_TRUE(read) << copy;
      EXPECT_EQ(read->at(0).at(0).intValue(), 2) << copy << ": the next save writes both copies";
    }
  }
}

// The store over a documents folder whose save the test can block, counting what the player
// would be told.
struct StoreWithRecords {
  // Marks the records as existing, because saveRecords() writes nothing before that. The callback
  // keeps `this`, so the object must stay where it was built and not be copied or moved.
  explicit StoreWithRecords(fs::path documents) : store(std::move(documents), state, settings) {
    state.records = progress(4);
    store.setHasRecords(true);
    store.setCannotSave([this](const fs::path& folder, const platform::Error& error) {
      ++told;
      toldFolder = folder;
      toldReason = error.describe();
    });
  }
  RecordingState state;
  SaveSettings settings;
  // Declared after `state` and `settings`, which its constructor takes, so that both exist before
  // it and outlive it.
  ProgressStore store;
  int told = 0;
  fs::path toldFolder;
  std::string toldReason;
};

TEST(ProgressStoreSave, APlayerIsToldOncePerRunThatProgressCannotBeSaved) {
  test::TempDir dir;
  StoreWithRecords s(dir / "Documents");
  const fs::path main = s.store.saveFile().filePath();
  fs::create_directories(main / "inside");
  ::testing::internal::CaptureStderr();
  s.store.saveRecords();
  s.store.saveRecords();
  s.store.flush();
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(s.told, 1) << "two failed saves, one word to the player";
  // The player is given the documents folder, while the reason text names the copy that failed.
  EXPECT_EQ(s.toldFolder, dir / "Documents");
  EXPECT_NE(s.toldReason.find(main.string()), std::string::npos) << s.toldReason;
  EXPECT_NE(log.find(main.string()), std::string::npos) << "each failure is logged: " << log;
  EXPECT_TRUE(platform::PropertyList::readFile(s.store.saveFile().filePathBackup())) << "the backup is written";

  fs::remove_all(main);
  s.store.saveRecords();
  s.store.flush();
  EXPECT_FALSE(s.store.saveFile().lastWriteError()) << "the next save tries again and succeeds";
  EXPECT_TRUE(platform::PropertyList::readFile(main));
  // Swaps the good file for a folder, so the next save fails again after one that succeeded. The
  // count stays at 1, which shows that a success in between does not bring the message back.
  fs::remove(main);
  fs::create_directories(main);
  ::testing::internal::CaptureStderr();
  s.store.saveRecords();
  s.store.flush();
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(s.told, 1) << "a later failure in the same run is logged only";
}

// Runs `body` in a child process that sees `folder` read-only through a bind mount of its own, in
// a private mount namespace (inside a user namespace when the process may not make one itself),
// since file modes do not stop root. The child's status, or none with the reason such a mount is
// not possible here.
std::optional<int> inReadOnlyFolder(const fs::path& folder, const std::function<int()>& body, std::string& reason) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    reason = "no pipe";
    return std::nullopt;
  }
  // Read before the fork because, in a new user namespace, getuid() and getgid() no longer return
  // the outer ids until the maps are written.
  const uid_t uid = getuid();
  const gid_t gid = getgid();
  const pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    auto refuse = [&](const char* step) {
      const std::string why = std::string(step) + ": " + std::strerror(errno);
      [[maybe_unused]] const auto n = write(pipeFds[1], why.data(), why.size());
      // _exit skips the exit handlers and the flushing of stdio buffers that the child inherited
      // from the test runner.
      _exit(77);
    };
    auto writeFile = [](const char* file, const std::string& text) {
      std::ofstream out(file);
      out << text;
      // The kernel accepts or rejects these writes when the data reaches it, so the result is
      // taken after the flush.
      return static_cast<bool>(out.flush());
    };
    if (unshare(CLONE_NEWNS) != 0) {
      // A new user namespace gives the process full capabilities inside it, including the right to
      // make the mount namespace that was just denied.
      if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) refuse("unshare");
      // The order matters: an unprivileged process may write gid_map only after setgroups has been
      // denied. A map of "0 1000 1" makes outer user 1000 appear as user 0 inside, for one id.
      if (!writeFile("/proc/self/setgroups", "deny") ||
          !writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
          !writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
        refuse("user namespace maps");
      }
    }
    // Without this, mounts made below could spread to the parent's namespace where the root mount
    // is shared.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) refuse("private mounts");
    if (mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) refuse("bind mount");
    // A second call is needed because the first bind ignores the read-only flag. With MS_BIND the
    // remount changes this mount point alone and not the whole file system.
    if (mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) refuse("read-only");
    close(pipeFds[1]);
    _exit(body());
  }
  // The parent has to drop its own write end, or the read below would never see the end of the
  // pipe when the child succeeds without writing.
  close(pipeFds[1]);
  char text[256];
  // Blocks until the child reports a refusal or closes its end after the setup, in which case it
  // returns 0 bytes.
  const auto n = read(pipeFds[0], text, sizeof text);
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77) {
    reason = std::string(text, n > 0 ? static_cast<std::size_t>(n) : 0);
    return std::nullopt;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(ProgressStoreSave, AReadOnlyDataRootIsToldOnceAndKeepsTheLastSave) {
  test::TempDir dir;
  const fs::path documents = dir / "Documents";
  {
    StoreWithRecords before(documents);
    before.state.records = progress(3);
    // Not followed by a flush: the store is destroyed at the end of the block, and the files must
    // be complete by then for the checks at the end.
    before.store.saveRecords();
  }
  std::string reason;
  // The child works on a copy of the memory, so `told` and the log never reach the parent; only
  // the returned number does. The store in the child holds marker 4, so marker 3 found on disk
  // afterwards proves that neither copy was overwritten.
  const auto status = inReadOnlyFolder(dir.path(), [&] {
    // No test macros in the child: each check has its status.
    StoreWithRecords s(documents);
    ::testing::internal::CaptureStderr();
    s.store.saveRecords();
    s.store.saveRecords();
    s.store.flush();
    const std::string log = ::testing::internal::GetCapturedStderr();
    if (s.told != 1) return 1;
    if (s.toldFolder != documents) return 2;
    if (log.find(s.store.saveFile().filePath().string()) == std::string::npos) return 3;
    if (log.find(s.store.saveFile().filePathBackup().string()) == std::string::npos) return 4;
    return 0;
  }, reason);
  if (!status) GTEST_SKIP() << "no read-only bind mount on this machine (" << reason << ")";
  EXPECT_EQ(*status, 0) << "1: not told once, 2: wrong folder, 3/4: a copy's failure not logged";
  for (const fs::path& copy : {documents / "rididudo.plist", documents / "rididudoBAK.plist"}) {
    const auto kept = platform::PropertyList::readFile(copy);
    ASSERT_TRUE(kept) << copy;
    EXPECT_EQ(kept->at(0), PlistValue(progress(3))) << copy << " keeps the last save that could be written";
  }
}

TEST(ProgressStoreLoad, TwoUnreadableCopiesAreMovedAsideBeforeTheFreshStart) {
  test::TempDir dir;
  const fs::path documents = dir / "Documents";
  fs::create_directories(documents);
  std::ofstream(documents / "rididudo.plist") << "damaged main";
  std::ofstream(documents / "rididudoBAK.plist") << "<plist><dict/></plist>";  // not an array
  // Occupies the first name for a moved main copy, so the new damage has to go to ".damaged.2" and
  // this content must survive. The backup has no such file and takes the plain ".damaged" name.
  std::ofstream(documents / "rididudo.plist.damaged") << "an earlier one";
  StoreWithRecords s(documents);
  s.state.records = progress(9);
  ::testing::internal::CaptureStderr();
  s.store.load(false);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(s.state.called("Records.reset")) << "the game starts afresh";
  EXPECT_NE(log.find("rididudo.plist.damaged.2"), std::string::npos) << log;
  s.store.saveRecords();
  s.store.flush();
  auto text = [](const fs::path& file) {
    std::ifstream in(file);
    // Stream-buffer iterators copy the bytes as they are, whitespace included, so the comparisons
    // cover the whole content.
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(text(documents / "rididudo.plist.damaged"), "an earlier one");
  EXPECT_EQ(text(documents / "rididudo.plist.damaged.2"), "damaged main");
  EXPECT_EQ(text(documents / "rididudoBAK.plist.damaged"), "<plist><dict/></plist>");
  EXPECT_TRUE(s.store.saveFile().getDataFromFile()) << "the fresh start is saved in both copies";

  // One good copy is a fallback, not damage: nothing moves.
  std::ofstream(documents / "rididudo.plist") << "damaged again";
  s.store.load(false);
  // ".damaged" and ".damaged.2" are taken by now, so another move of the main copy would have
  // produced this name.
  EXPECT_FALSE(fs::exists(documents / "rididudo.plist.damaged.3"));
}

TEST(ProgressStoreSave, SavesOnlyOnceTheRecordsExistAndRestoresWhatItSaved) {
  test::TempDir dir;
  RecordingState state;
  state.records = progress(3);
  SaveSettings settings;
  ProgressStore store(dir / "Documents", state, settings);
  // Called before setHasRecords(true), so no file appears and the folder still counts as a first
  // session.
  store.saveRecords();
  store.flush();
  EXPECT_TRUE(store.saveFile().isFirstSession()) << "nothing is saved before the records exist";

  store.setHasRecords(true);
  // Changed after the store was built, as is the volume below. Both must show up in the save, so
  // the store has to work on the caller's objects and not on values taken at construction.
  settings.extraPrecision = true;
  state.music = 0.25f;
  store.saveRecords();
  store.flush();
  EXPECT_FALSE(store.saveFile().lastWriteError());

  RecordingState restored;
  SaveSettings restoredSettings;
  ProgressStore reader(dir / "Documents", restored, restoredSettings);
  // A valid save is on disk at this point, so the empty records show that the missing
  // setHasRecords(true) holds the restore back.
  reader.load(false);
  EXPECT_TRUE(restored.records.empty()) << "a store without records restores nothing";
  reader.setHasRecords(true);
  reader.load(false);
  EXPECT_EQ(restored.records, progress(3));
  EXPECT_TRUE(restoredSettings.extraPrecision);
  EXPECT_EQ(restored.music, 0.25f);
}

TEST(InstallDate, WrittenOnceAndTheRetentionDateCounts) {
  test::TempDir dir;
  platform::ManualClock device(5000);
  {
    platform::UserDefaults defaults(dir / "fresh.plist");
    EXPECT_FALSE(SaveFile::timeInstalledApp(defaults));
    SaveFile::updateTimeInstalledApp(defaults, device);
    EXPECT_EQ(SaveFile::timeInstalledApp(defaults), 5000);
    device.advance(100);
    // The clock now stands at 5100, so a second write would be visible as a changed date.
    SaveFile::updateTimeInstalledApp(defaults, device);
    EXPECT_EQ(SaveFile::timeInstalledApp(defaults), 5000) << "written once";
  }
  platform::UserDefaults defaults(dir / "retention.plist");
  // With only the retention date present, 42 is returned as the install date. The update then
  // treats the date as known and leaves the other key absent.
  defaults.set(SaveFile::kRetentionTimeInstalledAppKey, PlistValue(PlistValue::Date{42}));
  EXPECT_EQ(SaveFile::timeInstalledApp(defaults), 42);
  SaveFile::updateTimeInstalledApp(defaults, device);
  EXPECT_FALSE(defaults.contains(SaveFile::kTimeInstalledAppKey)) << "nothing written";
}

}  // namespace
}  // namespace velkor
