// A recorded race: its ghost frames with their count, the race time and the bike type, and its
// two exchange forms: a JSON array of numbers (x, y and angle of each frame, times 100) and the
// dictionary {"ghost_frames": JSON bytes, "race_time": seconds, "bike": type}. A multiplayer
// result stores a crash as the negated time.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/crypto/Bytes.hpp"
#include "platform/foundation/PlistValue.hpp"
#include "progress/MotoFantasma.hpp"

namespace velkor {

class DadosCorrida {
 public:
  /// Ghost JSON larger than this is not read (a full race is well under 200 KiB).
  static constexpr std::size_t kMaxJsonBytes = 1 << 20;

  /// A recording: 1200 cleared frames, all counted, time 0, bike type 0.
  DadosCorrida();
  /// `count` frames copied from `frames` (at most 1200 are kept); a bike type outside 0…73 is
  /// stored as 0.
  DadosCorrida(const MotoFantasma* frames, int count, float tempo, int bikeType);
  DadosCorrida(const std::vector<MotoFantasma>& frames, float tempo, int bikeType)
      : DadosCorrida(frames.data(), static_cast<int>(frames.size()), tempo, bikeType) {}

  /// From the JSON form; the bike type is stored as given. Data that is missing, is not an array
  /// of finite numbers, or is too large gives a race of 0 frames.
  static DadosCorrida initWithJSONData(const std::optional<platform::Bytes>& data, double time,
                                       int bikeType);
  /// From the dictionary form; extra keys are ignored.
  static std::shared_ptr<DadosCorrida> ghostDataWithDictionary(const platform::PlistValue& dict);

  /// Replaces the frames with those of the JSON form (see initWithJSONData).
  void framesFromJSONData(const std::optional<platform::Bytes>& data);
  /// The JSON form of the usable frames; frames with a value that is not finite are left out,
  /// and a race without one valid frame has no JSON form.
  std::optional<platform::Bytes> dataFrames() const;
  static bool isValid(float x, float y, float angle);

  /// Copies `count` frames (clamped to 0…1200) into fresh storage of 1200 frames.
  void setFrames(const MotoFantasma* frames, int count);

  std::vector<MotoFantasma>& frames() { return frames_; }
  const std::vector<MotoFantasma>& frames() const { return frames_; }
  int nbFrames() const { return nbFrames_; }
  void setNbFrames(int count) { nbFrames_ = count; }
  /// The frames a reader may use: the count clamped to the storage and to 1200.
  int usableFrames() const;
  float tempo() const { return tempo_; }
  void setTempo(float tempo) { tempo_ = tempo; }
  int bikeType() const { return bikeType_; }
  void setBikeType(int bikeType) { bikeType_ = bikeType; }

 private:
  std::vector<MotoFantasma> frames_;
  int nbFrames_ = 0;
  float tempo_ = 0;
  int bikeType_ = 0;
};

}  // namespace velkor
