#include "raceflow/ComentarioMultiplayer.hpp"

#include <cctype>

namespace velkor {

namespace {

// Length in bytes of the UTF-8 sequence that starts with `lead`; a stray byte counts as one.
std::size_t tamanhoDaSequencia(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::optional<std::string> comentarioParaEnviar(const std::string& text, std::size_t limite) {
  bool soEspaco = true;
  for (const char c : text) {
    if (!std::isspace(static_cast<unsigned char>(c))) soEspaco = false;
  }
  if (soEspaco) return std::nullopt;
  std::size_t bytes = 0;
  std::size_t unidades = 0;
  while (bytes < text.size()) {
    std::size_t n = tamanhoDaSequencia(static_cast<unsigned char>(text[bytes]));
    if (bytes + n > text.size()) n = text.size() - bytes;
    const std::size_t u = n == 4 ? 2 : 1;
    if (unidades + u > limite) break;
    unidades += u;
    bytes += n;
  }
  return text.substr(0, bytes);
}

}  // namespace velkor
