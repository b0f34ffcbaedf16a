#include "fest/FestTrack.hpp"

#include "common/Utils.hpp"

namespace velkor {

std::string FestTrack::worldName() const { return Utils::getWorldName(static_cast<int>(world_)); }

std::string FestTrack::name() const { return worldName() + " " + std::to_string(level_); }

std::shared_ptr<FestTrack> festTrack_trackWithDictionary(const platform::Json& track) {
  if (!track.isObject()) return nullptr;
  const auto text = [](const platform::Json& v) { return v.isString() ? v.stringValue() : std::string(); };
  return std::make_shared<FestTrack>(static_cast<unsigned>(track["world"].unsignedIntegerValue()),
                                     static_cast<unsigned>(track["level"].unsignedIntegerValue()), text(track["id"]),
                                     text(track["type"]));
}

unsigned festTrack_world(const FestTrack* track) { return track ? track->world() : 0; }
unsigned festTrack_level(const FestTrack* track) { return track ? track->level() : 0; }

}  // namespace velkor
