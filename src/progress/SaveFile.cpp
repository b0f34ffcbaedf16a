/*
 * Writes the save array as an XML property list to a main file and a backup, and reads back
 * whichever copy is usable. Writes run on a queue, one save trying both copies, while reads happen
 * on the caller's thread. buildArray and restore share a layout by position, so they have to
 * change together.
 */
#include "progress/SaveFile.hpp"

#include <cmath>
#include <cstdio>
#include <string>
#include <system_error>

#include "platform/foundation/PropertyList.hpp"

namespace velkor {
namespace fs = std::filesystem;
using platform::PlistValue;

namespace {

enum class CopyRead { Missing, Unreadable, Empty, Ok };

// Fills out only when the answer is Ok. The first item must itself be an array, because restore
// takes it as the progress without checking again.
CopyRead readCopy(const fs::path& file, PlistValue::Array& out) {
  std::error_code ec;
  if (!fs::exists(file, ec)) return CopyRead::Missing;
  const auto value = platform::PropertyList::readFile(file);
  if (!value || !value->is(PlistValue::Type::Array)) return CopyRead::Unreadable;
  const PlistValue::Array& array = value->arrayValue();
  if (array.empty()) return CopyRead::Empty;
  if (!array[0].is(PlistValue::Type::Array)) return CopyRead::Unreadable;
  out = array;
  return CopyRead::Ok;
}

// A flag entry: booleans and numbers as their truth; anything else is damaged.
std::optional<bool> flagAt(const PlistValue::Array& a, std::size_t i) {
  if (i >= a.size() || !a[i].isNumber()) return std::nullopt;
  return a[i].boolValue();
}

// A volume entry: a number from 0 to 1.
std::optional<float> volumeAt(const PlistValue::Array& a, std::size_t i) {
  // Names the two number types instead of using isNumber, so a stored boolean is not taken for a
  // volume of 0 or 1.
  if (i >= a.size() || !(a[i].is(PlistValue::Type::Real) || a[i].is(PlistValue::Type::Integer))) return std::nullopt;
  const double v = a[i].doubleValue();
  // NaN would pass both range comparisons, so it needs the finite test.
  if (!std::isfinite(v) || v < 0.0 || v > 1.0) return std::nullopt;
  return static_cast<float>(v);
}

}  // namespace

SaveFile::SaveFile(fs::path documents) : documents_(std::move(documents)) {}

// Queued writes hold this object's pointer, so they must finish before its members go away.
SaveFile::~SaveFile() { flush(); }

bool SaveFile::isFirstSession() const {
  std::error_code ec;
  // A damaged or empty copy still counts as an earlier session; only the absence of both files
  // makes it the first.
  return !fs::exists(filePath(), ec) && !fs::exists(filePathBackup(), ec);
}

PlistValue::Array SaveFile::buildArray(const PlistValue::Array& progress, const SaveSettings& s, float musicVolume,
                                       float fxVolume) {
  // The position is the only name an entry has: progress at 0, volumes at 7 and 8, extraPrecision
  // at 9. Older files are simply shorter, so new entries go at the end.
  return {PlistValue(progress),
          PlistValue(s.playMusic),
          PlistValue(s.playSoundEffects),
          PlistValue(s.shouldShowMessageOnMultiplayer),
          PlistValue(s.showBestTimeGhost),
          PlistValue(s.hasChangedBestTimeGhost),
          PlistValue(s.useChaoSolido),
          PlistValue(musicVolume),
          PlistValue(fxVolume),
          PlistValue(s.extraPrecision)};
}

void SaveFile::write(PlistValue::Array array, std::function<void(const platform::Result<void>&)> done) {
  // The array moves into the queued work, so later changes to the game's state do not reach this
  // save. The callback runs on the queue after both copies were tried.
  queue_.async([this, value = PlistValue(std::move(array)), done = std::move(done)] {
    const auto written = writeNow(value);
    if (done) done(written);
  });
}

platform::Result<void> SaveFile::writeNow(const PlistValue& value) {
  // A failed copy keeps its previous contents; the other copy still gets this save, so one of
  // the two always holds the newest progress that could be written, and the next save tries
  // the failed one again.
  std::optional<platform::Error> first;
  for (const fs::path& copy : {filePath(), filePathBackup()}) {
    const auto written = platform::PropertyList::writeFile(copy, value, platform::PropertyList::Format::Xml);
    if (written) continue;
    platform::Error error = written.error();
    // Fills in the path where the writer left it out, so that the log and the callers can tell
    // which copy failed.
    if (error.where.empty()) error.where = copy.string();
    std::fprintf(stderr, "save file: cannot write %s\n", error.describe().c_str());
    if (!first) first = std::move(error);
  }
  {
    std::lock_guard lock(errorMutex_);
    // Replaced on every save, so a save that writes both copies clears an earlier error. The lock
    // is there because lastWriteError may be called from another thread than the queue's.
    lastError_ = first;
  }
  if (first) return *first;
  return {};
}

std::optional<platform::Error> SaveFile::lastWriteError() const {
  std::lock_guard lock(errorMutex_);
  return lastError_;
}

void SaveFile::flush() {
  // The empty task gets its turn only after the writes queued before it.
  queue_.sync([] {});
}

std::optional<PlistValue::Array> SaveFile::getDataFromFile() const {
  PlistValue::Array main;
  const CopyRead mainRead = readCopy(filePath(), main);
  if (mainRead == CopyRead::Ok) return main;
  PlistValue::Array backup;
  const CopyRead backupRead = readCopy(filePathBackup(), backup);
  if (backupRead == CopyRead::Ok) return backup;
  // No value means that something was stored but cannot be read; an empty array means that nothing
  // was stored. A missing main file with an unreadable backup gives no value, while an empty main
  // file with a missing backup gives the empty array.
  if (backupRead == CopyRead::Missing || backupRead == CopyRead::Empty) {
    if (mainRead == CopyRead::Unreadable) return std::nullopt;
    return PlistValue::Array{};
  }
  return std::nullopt;
}

// Has to run before the next write, which would replace the damaged contents.
std::vector<fs::path> SaveFile::moveDamagedCopiesAside() const {
  std::vector<fs::path> moved;
  for (const fs::path& copy : {filePath(), filePathBackup()}) {
    PlistValue::Array ignored;
    std::error_code ec;
    if (!fs::is_regular_file(copy, ec) || readCopy(copy, ignored) != CopyRead::Unreadable) continue;
    // An earlier damaged copy is kept too: the new one takes the first free name.
    fs::path aside = copy;
    aside += ".damaged";
    // The symlink test catches a link whose target is gone, which exists reports as absent. With
    // ".damaged" taken, the next name tried is ".damaged.2".
    for (int n = 2; fs::exists(aside, ec) || fs::is_symlink(aside, ec); ++n) {
      aside = copy;
      aside += ".damaged." + std::to_string(n);
    }
    fs::rename(copy, aside, ec);
    if (ec) {
      std::fprintf(stderr, "save file: %s is unreadable and cannot be moved aside: %s\n", copy.c_str(),
                   ec.message().c_str());
      continue;
    }
    std::fprintf(stderr, "save file: %s is unreadable; kept as %s\n", copy.c_str(), aside.c_str());
    moved.push_back(aside);
  }
  return moved;
}

// Unreadable and empty data are treated alike here: the records are reset and the settings get
// their defaults. On that path, and for arrays under 3 items, the volumes are left as they are.
void SaveFile::restore(const std::optional<PlistValue::Array>& data, SaveSettings& s, SaveFileServices& services,
                       bool paidEdition) {
  const PlistValue::Array empty;
  const PlistValue::Array& a = data ? *data : empty;
  const std::size_t n = a.size();
  auto defaultsForOldFiles = [&] {
    s.playMusic = true;
    s.playSoundEffects = true;
    s.shouldShowMessageOnMultiplayer = true;
    s.extraPrecision = false;
    s.showBestTimeGhost = true;
    s.hasChangedBestTimeGhost = false;
    s.useChaoSolido = paidEdition;
  };
  if (n == 0) {
    services.hasRecordsInformation(false);
    services.resetRecords();
    defaultsForOldFiles();
    return;
  }
  services.hasRecordsInformation(true);
  services.initRecords(a[0].arrayValue());
  if (n < 3) {
    defaultsForOldFiles();
    return;
  }
  s.playMusic = flagAt(a, 1).value_or(true);
  s.playSoundEffects = flagAt(a, 2).value_or(true);
  s.shouldShowMessageOnMultiplayer = flagAt(a, 3).value_or(true);
  // The two ghost flags are accepted only as a pair; if either is absent or damaged, both return
  // to their defaults.
  const auto show = flagAt(a, 4), changed = flagAt(a, 5);
  if (n >= 6 && show && changed) {
    s.showBestTimeGhost = *show;
    s.hasChangedBestTimeGhost = *changed;
  } else {
    s.hasChangedBestTimeGhost = false;
    s.showBestTimeGhost = true;
  }
  s.useChaoSolido = flagAt(a, 6).value_or(paidEdition);
  const bool hasVolumes = n >= 9;
  // Depends on the switches read above: a file without volumes plays at 1 where the switch is on
  // and at 0 where it is off. A damaged volume falls back the same way, on its own.
  const float musicDefault = s.playMusic ? 1.0f : 0.0f, fxDefault = s.playSoundEffects ? 1.0f : 0.0f;
  services.setSoundMusicVolumeController(hasVolumes ? volumeAt(a, 7).value_or(musicDefault) : musicDefault);
  services.setSoundFXVolumeController(hasVolumes ? volumeAt(a, 8).value_or(fxDefault) : fxDefault);
  // Unlike the other flags, a missing entry here keeps the value the settings already had.
  if (const auto extra = flagAt(a, 9)) s.extraPrecision = *extra;
}

std::optional<double> SaveFile::timeInstalledApp(const platform::UserDefaults& defaults) {
  // The first key holding a date wins; a value of another type is passed over as if absent.
  for (const char* key : {kTimeInstalledAppKey, kRetentionTimeInstalledAppKey}) {
    const PlistValue value = defaults.object(key);
    if (value.is(PlistValue::Type::Date)) return value.dateValue().seconds;
  }
  return std::nullopt;
}

void SaveFile::updateTimeInstalledApp(platform::UserDefaults& defaults, const platform::Clock& device) {
  // Keeps the earliest record: once either key holds a date, nothing is written again.
  if (timeInstalledApp(defaults)) return;
  defaults.set(kTimeInstalledAppKey, PlistValue(PlistValue::Date{device.now()}));
  defaults.synchronize();
}

}  // namespace velkor
