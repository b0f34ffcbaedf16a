/*
 * Stores a race as a property-list dictionary in a file named after its level, and optionally its
 * bike type, and turns such a file back into a race object. The save overloads build a name and
 * end in the saveRace that takes a file name, which fills the dictionary and hands it to saveData.
 * The recover overloads build the same names and end in recoverRaceWithFilename, which checks what
 * recoverInformationFromFile returns before using it. Both directions resolve names through
 * getFilePathByFileName. A failed save is only logged, while a failed load reaches the caller
 * through its error argument.
 */
#include "progress/BestRaceInformationManager.hpp"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/crypto/Digest.hpp"
#include "platform/crypto/Hex.hpp"
#include "platform/foundation/AtomicFile.hpp"
#include "platform/foundation/KeyedArchiver.hpp"
#include "platform/foundation/KeyedUnarchiver.hpp"

namespace velkor {

namespace {

using platform::PlistValue;

// Applies to the level part of a custom name. A suffix such as "_12" added afterwards still fits
// under the 250 characters getFilePathByFileName accepts.
constexpr std::size_t kMaxNameLength = 200;
// Checked on loading only; saveRace writes shorter races too, and they are then refused when read
// back.
constexpr int kMinSamples = 6;

// A NaN fails every comparison and infinity exceeds the bound, so both become 0 along with
// oversized values. Exactly 1000000 is kept.
float sampleValue(float v) { return std::fabs(v) <= 1000000.0f ? v : 0.0f; }

platform::Error raceError(const char* message) { return {"", message}; }

bool isNumber(const PlistValue& v) {
  return v.is(PlistValue::Type::Integer) || v.is(PlistValue::Type::Real);
}

}  // namespace

BestRaceInformationManager::BestRaceInformationManager(std::filesystem::path documents)
    : documents_(std::move(documents)) {}

namespace {
// Does not own the store: nothing here deletes it, so the installer must keep it alive while it is
// in use. The atomic protects the pointer, not the object behind it.
std::atomic<BestRaceInformationManager*> gShared{nullptr};
}  // namespace

BestRaceInformationManager& BestRaceInformationManager::sharedBestRaceInformationManager() {
  BestRaceInformationManager* store = gShared.load();
  if (!store) {
    std::fprintf(stderr, "best races: no store installed\n");
    std::abort();
  }
  return *store;
}

BestRaceInformationManager* BestRaceInformationManager::setSharedBestRaceInformationManager(
    BestRaceInformationManager* store) {
  // Swapping in one step means two simultaneous installs cannot both be handed the same
  // predecessor.
  return gShared.exchange(store);
}

// The world comes first in the name although it is the second argument: level 3 of world 12 gives
// "12_3". The underscore keeps that apart from level 23 of world 1, "1_23".
std::string BestRaceInformationManager::getFileNameForLevel(int level, int world) {
  return std::to_string(world) + "_" + std::to_string(level);
}

std::string BestRaceInformationManager::getFileNameForCustomLevel(const CustomLevelKey& level) {
  return getFileNameForCustomLevelId(level.levelId);
}

// Works byte by byte, so "a/b" becomes "cl_a%2Fb" and a multi-byte character becomes several
// escapes. Changing the scheme would orphan files already saved under the old names.
std::string BestRaceInformationManager::getFileNameForCustomLevelId(const std::string& levelId) {
  static const char* kHex = "0123456789ABCDEF";
  std::string name = "cl_";
  // The bytes must be unsigned: a negative value is not a valid argument to isalnum and would
  // index kHex out of range.
  for (unsigned char c : levelId) {
    if (std::isalnum(c) || c == '-' || c == '_') {
      name.push_back(static_cast<char>(c));
    } else {
      name.push_back('%');
      name.push_back(kHex[c >> 4]);
      name.push_back(kHex[c & 15]);
    }
  }
  // The length is tested after escaping, where one byte can take three characters: 70 escaped
  // bytes make 213 and switch to the digest. The digest is taken from the original id, so the same
  // id leads to the same file on saving and loading.
  if (name.size() > kMaxNameLength) {
    name = "cl_%" + platform::Hex::encode(platform::Digest::sha256(levelId));
  }
  return name;
}

std::optional<std::filesystem::path> BestRaceInformationManager::getFilePathByFileName(
    const std::string& name) const {
  // A slash could lead out of the folder, and joining an absolute path would discard documents_
  // altogether. An embedded null is refused because system calls would cut the name there.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
      name.find('\0') != std::string::npos || name.size() > 250) {
    return std::nullopt;
  }
  return documents_ / name;
}

// Makes no comparison with a race already stored, so the caller decides whether the new one is
// better before calling.
void BestRaceInformationManager::saveRace(const MotoFantasma* frames, int count, float time,
                                          int bikeType, const std::string& filename) {
  PlistValue root;
  root["bike_type"] = bikeType;
  root["time"] = time;
  // This reference points into root, so the other keys are set first and none is added while the
  // loop fills the array.
  PlistValue::Array& points = root["points"].array();
  // Null frames or a count of zero or less leaves the array empty; the file is still written.
  for (int i = 0; i < count && frames; ++i) {
    PlistValue sample;
    sample["bikeX"] = sampleValue(frames[i].position.x);
    sample["bikeY"] = sampleValue(frames[i].position.y);
    // The key holds the frame's angle despite its wording. The loader reads the same key, so
    // renaming it would make existing files unreadable.
    sample["angularVelocity"] = sampleValue(frames[i].angle);
    points.push_back(std::move(sample));
  }
  saveData(root, filename);
}

void BestRaceInformationManager::saveRace(const MotoFantasma* frames, int count, float time,
                                          int bikeType, int level, int world) {
  saveRace(frames, count, time, bikeType, getFileNameForLevel(level, world));
}

void BestRaceInformationManager::saveRace(const MotoFantasma* frames, int count, float time,
                                          int bikeType, const CustomLevelKey& level) {
  saveRace(frames, count, time, bikeType, getFileNameForCustomLevel(level));
}

// Adds the bike type to the level's name, so world 2, level 7, bike 4 goes to "2_7_4" and leaves
// the overall best in "2_7" untouched.
void BestRaceInformationManager::saveCurrentBestRace(const MotoFantasma* frames, int count,
                                                     float time, int bikeType, int level, int world) {
  saveRace(frames, count, time, bikeType,
           getFileNameForLevel(level, world) + "_" + std::to_string(bikeType));
}

void BestRaceInformationManager::saveCurrentBestRace(const MotoFantasma* frames, int count,
                                                     float time, int bikeType, const CustomLevelKey& level) {
  saveRace(frames, count, time, bikeType,
           getFileNameForCustomLevel(level) + "_" + std::to_string(bikeType));
}

std::shared_ptr<DadosCorrida> BestRaceInformationManager::recoverRaceWithFilename(
    const std::string& name, std::optional<platform::Error>* error) {
  // Stands in when the caller passes no error pointer, so the code below can set out without
  // testing for null.
  std::optional<platform::Error> ignored;
  std::optional<platform::Error>& out = error ? *error : ignored;
  // Clears any error left from an earlier call, so after a success the caller finds none.
  out.reset();
  auto information = recoverInformationFromFile(name);
  if (!information) {
    out = raceError("Information from race is corrupted");
    return nullptr;
  }
  const PlistValue& root = information.value();
  if (root.isNone()) {
    out = raceError("No information found");
    return nullptr;
  }
  const PlistValue& points = root["points"];
  // Missing points pass this test and are left to the count check below; points of another type
  // count as corruption.
  if (!root.is(PlistValue::Type::Dictionary) || !isNumber(root["bike_type"]) ||
      !isNumber(root["time"]) || !(points.isNone() || points.is(PlistValue::Type::Array))) {
    out = raceError("Information from race is corrupted");
    return nullptr;
  }
  if (static_cast<int>(points.size()) < kMinSamples) {
    out = raceError("Incorrect number of points");
    return nullptr;
  }
  // Surplus samples at the end are dropped without an error: of 1500 stored, the first 1200 are
  // used and the rest are not even checked.
  const int count = static_cast<int>(std::min<std::size_t>(points.size(), kMaxGhostFrames));
  std::vector<MotoFantasma> frames(count);
  for (int i = 0; i < count; ++i) {
    const PlistValue& sample = points.at(i);
    // One malformed sample rejects the whole race, so a caller does not receive a partly filled
    // one.
    if (!isNumber(sample["bikeX"]) || !isNumber(sample["bikeY"]) ||
        !isNumber(sample["angularVelocity"])) {
      out = raceError("Information from race is corrupted");
      return nullptr;
    }
    frames[i] = {{sample["bikeX"].floatValue(), sample["bikeY"].floatValue()},
                 sample["angularVelocity"].floatValue()};
  }
  auto race = std::make_shared<DadosCorrida>();
  race->setBikeType(static_cast<int>(root["bike_type"].intValue()));
  race->setTempo(root["time"].floatValue());
  race->setFrames(frames.data(), count);
  return race;
}

std::shared_ptr<DadosCorrida> BestRaceInformationManager::recoverRace(
    int level, int world, std::optional<platform::Error>* error) {
  return recoverRaceWithFilename(getFileNameForLevel(level, world), error);
}

std::shared_ptr<DadosCorrida> BestRaceInformationManager::recoverRace(
    const CustomLevelKey& level, std::optional<platform::Error>* error) {
  return recoverRaceWithFilename(getFileNameForCustomLevel(level), error);
}

// The suffix must match the one saveCurrentBestRace adds. The argument only selects the file; the
// bike type of the returned race comes from the file's contents.
std::shared_ptr<DadosCorrida> BestRaceInformationManager::recoverCurrentBest(
    int level, int world, int bikeType, std::optional<platform::Error>* error) {
  return recoverRaceWithFilename(getFileNameForLevel(level, world) + "_" + std::to_string(bikeType), error);
}

std::shared_ptr<DadosCorrida> BestRaceInformationManager::recoverCurrentBest(
    const CustomLevelKey& level, int bikeType, std::optional<platform::Error>* error) {
  return recoverRaceWithFilename(getFileNameForCustomLevel(level) + "_" + std::to_string(bikeType), error);
}

void BestRaceInformationManager::saveData(const PlistValue& value, const std::string& name) {
  const auto path = getFilePathByFileName(name);
  if (!path) {
    std::fprintf(stderr, "best races: refused file name \"%s\"\n", name.c_str());
    return;
  }
  const auto bytes = platform::KeyedArchiver::archivedValue(value);
  if (!bytes) {
    std::fprintf(stderr, "best races: %s\n", bytes.error().describe().c_str());
    return;
  }
  // A view into bytes, not a copy, so bytes has to stay alive until the write is done.
  const std::string_view text(reinterpret_cast<const char*>(bytes.value().data()), bytes.value().size());
  const auto written = platform::AtomicFile::write(*path, text);
  if (!written) std::fprintf(stderr, "best races: %s\n", written.error().describe().c_str());
}

platform::Result<PlistValue> BestRaceInformationManager::recoverInformationFromFile(
    const std::string& name) {
  const auto path = getFilePathByFileName(name);
  std::error_code ec;
  // A refused name reads as a missing file, not as an error. With the error_code overload a failed
  // existence check does not throw and also counts as missing.
  if (!path || !std::filesystem::exists(*path, ec)) return PlistValue{};
  const auto bytes = platform::AtomicFile::read(*path);
  if (!bytes) return bytes.error();
  // Answered before unarchiving, so a zero-length file is reported as no race instead of a damaged
  // one.
  if (bytes.value().empty()) return PlistValue{};
  return platform::KeyedUnarchiver::unarchiveValue(platform::viewOf(bytes.value()));
}

}  // namespace velkor
