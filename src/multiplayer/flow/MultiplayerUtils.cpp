#include "multiplayer/flow/MultiplayerUtils.hpp"

namespace velkor {

std::string MultiplayerUtils::adjustName(const std::string& name) {
  constexpr const char* kEspacos = " \t\r\n";
  const auto inicio = name.find_first_not_of(kEspacos);
  if (inicio == std::string::npos) return "";
  const std::string aparado = name.substr(inicio, name.find_last_not_of(kEspacos) - inicio + 1);
  const auto primeiroEspaco = aparado.find(' ');
  if (primeiroEspaco == std::string::npos) return aparado;
  const auto ultimaPalavra = aparado.rfind(' ') + 1;
  if (ultimaPalavra >= aparado.size() || aparado.find("  ") != std::string::npos) return aparado;
  // The initial is a whole character, however many bytes it takes.
  std::size_t fim = ultimaPalavra + 1;
  while (fim < aparado.size() && (static_cast<unsigned char>(aparado[fim]) & 0xC0) == 0x80) ++fim;
  return aparado.substr(0, primeiroEspaco) + " " + aparado.substr(ultimaPalavra, fim - ultimaPalavra) + ".";
}

}  // namespace velkor
