#include "LevelSource.hpp"

#include <fstream>
#include <iterator>
#include <vector>

#include "userlevels/LevelImporter.hpp"

namespace velkor::racetool {

namespace {

bool deArquivo(const std::string& caminho, NivelDeCorrida* nivel, std::string* erro) {
  std::ifstream in(caminho, std::ios::binary);
  if (!in) {
    *erro = "cannot open level file " + caminho;
    return false;
  }
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string motivo;
  const auto data = LevelImporter::levelFromData(bytes, &motivo);
  if (!data) {
    *erro = "bad level file " + caminho + ": " + motivo;
    return false;
  }
  *nivel = nivelDeLevelData(*data);
  return true;
}

}  // namespace

bool carregaNivel(const Origem& origem, NivelDeCorrida* nivel, std::string* erro) {
  if (!origem.temMundo) return deArquivo(origem.arquivo, nivel, erro);
  *erro = "built-in and special-pack levels are not available yet";
  return false;
}

}  // namespace velkor::racetool
