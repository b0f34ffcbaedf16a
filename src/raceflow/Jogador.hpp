// The player who drove a recorded race, as shown beside an opponent ghost.
#pragma once

#include <string>

namespace velkor {

struct Jogador {
  std::string nome;
  std::string comentarios;
};

}  // namespace velkor
