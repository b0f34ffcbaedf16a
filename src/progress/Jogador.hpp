// The player who drove a recorded race, as shown beside an opponent ghost.
#pragma once

#include <string>
#include <utility>

namespace velkor {

struct Jogador {
  Jogador(std::string n = {}, std::string c = {}, std::string i = {})
      : nome(std::move(n)), comentarios(std::move(c)), image(std::move(i)) {}

  std::string nome;
  std::string comentarios;
  std::string image;  // picture file; empty when the player has none
};

}  // namespace velkor
