// One track of a tournament: a built-in level (world and level) under the server's track id and
// type, with the ghosts of its last download.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Json.hpp"

namespace velkor {

class DadosCorrida;

class FestTrack {
 public:
  FestTrack(unsigned world, unsigned level, std::string uid, std::string type)
      : world_(world), level_(level), uid_(std::move(uid)), type_(std::move(type)) {}

  unsigned world() const { return world_; }
  unsigned level() const { return level_; }
  const std::string& uid() const { return uid_; }
  const std::string& type() const { return type_; }
  /// "<world name> <level>".
  std::string name() const;
  std::string worldName() const;

  /// Player id to recorded race; none after a failed download.
  const std::optional<std::map<std::string, std::shared_ptr<DadosCorrida>>>& ghosts() const { return ghosts_; }
  void setGhosts(std::optional<std::map<std::string, std::shared_ptr<DadosCorrida>>> ghosts) { ghosts_ = std::move(ghosts); }

 private:
  unsigned world_;
  unsigned level_;
  std::string uid_;
  std::string type_;
  std::optional<std::map<std::string, std::shared_ptr<DadosCorrida>>> ghosts_;
};

/// A track from its JSON object ("id", "type", "world", "level"); none for a value that is not an object.
std::shared_ptr<FestTrack> festTrack_trackWithDictionary(const platform::Json& track);
unsigned festTrack_world(const FestTrack* track);
unsigned festTrack_level(const FestTrack* track);

}  // namespace velkor
