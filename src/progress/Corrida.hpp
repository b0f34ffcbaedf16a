// An opponent of a race: the player and their recorded race, or no recorded race.
#pragma once

#include <memory>

#include "progress/DadosCorrida.hpp"
#include "progress/Jogador.hpp"

namespace velkor {

class Corrida {
 public:
  explicit Corrida(Jogador jogador, std::shared_ptr<DadosCorrida> dadosCorrida = nullptr)
      : jogador_(std::move(jogador)), dadosCorrida_(std::move(dadosCorrida)) {}

  bool temDadosCorrida() const { return dadosCorrida_ != nullptr; }
  const Jogador& jogador() const { return jogador_; }
  const std::shared_ptr<DadosCorrida>& dadosCorrida() const { return dadosCorrida_; }

 private:
  Jogador jogador_;
  std::shared_ptr<DadosCorrida> dadosCorrida_;
};

}  // namespace velkor
