// velkor-race: the headless race runner.
//   velkor-race level (--world W --level L | --level-file F)
//   velkor-race run (--world W --level L | --level-file F) [--bike TYPE] [--view WxH] [--dt SECONDS]
//                   [--input FILE] [--max-frames N] [--trace] [--png DIR [--png-every N]] [--paid]
//   velkor-race run --mode single-player|special-pack|user-level|multiplayer (see RaceModes.hpp)
//   velkor-race preview (--world W --level L | --level-file F) --out FILE [--view WxH] [--bike TYPE] [--paid]
// Prints one JSON object. Bad options or input: one line on stderr, exit status 2.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "JsonOut.hpp"
#include "LevelSource.hpp"
#include "RaceFrames.hpp"
#include "RaceModes.hpp"
#include "raceflow/HeadlessRace.hpp"
#include "raceflow/RaceState.hpp"
#include "race/levels/StarTimes.hpp"

using namespace velkor;
using racetool::numero;

namespace {

struct Opcoes {
  racetool::Origem origem;
  bool temNivel = false;
  bool temArquivo = false;
  int bike = 0;
  float viewW = 568;
  float viewH = 320;
  double dt = 1.0 / 60;
  std::string entrada;
  long long maxFrames = 7200;
  bool trace = false;
  std::string png;
  int pngEvery = 10;
};

struct ErroDeUso {
  std::string mensagem;
};

template <typename T>
T leNumero(const std::string& opcao, const std::string& valor) {
  T v{};
  const char* fim = valor.data() + valor.size();
  auto [p, ec] = std::from_chars(valor.data(), fim, v);
  if (valor.empty() || ec != std::errc() || p != fim) throw ErroDeUso{"bad value for " + opcao + ": " + valor};
  return v;
}

Opcoes leOpcoes(const std::string& comando, int argc, char** argv) {
  Opcoes o;
  bool temMundo = false;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    auto valor = [&]() -> std::string {
      if (i + 1 >= argc) throw ErroDeUso{"missing value for " + a};
      return argv[++i];
    };
    if (a == "--world") {
      o.origem.world = leNumero<int>(a, valor());
      temMundo = true;
    } else if (a == "--level") {
      o.origem.level = leNumero<int>(a, valor());
      o.temNivel = true;
    } else if (a == "--level-file") {
      o.origem.arquivo = valor();
      o.temArquivo = true;
    } else if (comando == "run" && a == "--bike") {
      o.bike = leNumero<int>(a, valor());
      if (o.bike < 0 || o.bike >= 74) throw ErroDeUso{"--bike takes a classic bike type 0 to 73"};
    } else if (comando == "run" && a == "--view") {
      const std::string v = valor();
      const auto x = v.find('x');
      if (x == std::string::npos) throw ErroDeUso{"--view takes WIDTHxHEIGHT"};
      o.viewW = leNumero<float>(a, v.substr(0, x));
      o.viewH = leNumero<float>(a, v.substr(x + 1));
      if (!(o.viewW > 0 && o.viewH > 0 && std::isfinite(o.viewW) && std::isfinite(o.viewH))) {
        throw ErroDeUso{"--view needs a positive width and height"};
      }
    } else if (comando == "run" && a == "--dt") {
      o.dt = leNumero<double>(a, valor());
      if (!(o.dt > 0 && std::isfinite(o.dt))) throw ErroDeUso{"--dt needs a positive number of seconds"};
    } else if (comando == "run" && a == "--input") {
      o.entrada = valor();
    } else if (comando == "run" && a == "--max-frames") {
      o.maxFrames = leNumero<long long>(a, valor());
      if (o.maxFrames < 0) throw ErroDeUso{"--max-frames cannot be negative"};
    } else if (comando == "run" && a == "--trace") {
      o.trace = true;
    } else if (comando == "run" && a == "--png") {
      o.png = valor();
    } else if (comando == "run" && a == "--png-every") {
      o.pngEvery = leNumero<int>(a, valor());
      if (o.pngEvery < 1) throw ErroDeUso{"--png-every needs a positive number of frames"};
    } else if (a == "--paid") {
      racetool::usePaidEdition();
    } else {
      throw ErroDeUso{"unknown option " + a};
    }
  }
  if (o.temArquivo == (temMundo || o.temNivel)) throw ErroDeUso{"give either --world W --level L or --level-file F"};
  if (temMundo != o.temNivel) throw ErroDeUso{"--world and --level go together"};
  o.origem.temMundo = temMundo;
  return o;
}

std::string ponto(float x, float y) { return "[" + numero(x) + ", " + numero(y) + "]"; }

int comandoLevel(const Opcoes& o) {
  NivelDeCorrida nivel;
  std::string erro;
  if (!racetool::carregaNivel(o.origem, &nivel, &erro)) throw ErroDeUso{erro};
  std::ostringstream out;
  out << "{\"planks\": " << nivel.tabuas.size() << ", \"render_planks\": " << nivel.tabuasRender.size()
      << ", \"finish\": " << ponto(nivel.chegada.x, nivel.chegada.y) << ", \"start\": "
      << ponto(nivel.inicio.x, nivel.inicio.y) << ", \"star_times\": [" << numero(nivel.starTimes[0]) << ", "
      << numero(nivel.starTimes[1]) << ", " << numero(nivel.starTimes[2]) << "], \"tabuas\": [";
  for (std::size_t i = 0; i < nivel.tabuas.size(); ++i) {
    const Tabua& t = nivel.tabuas[i];
    out << (i ? ", " : "") << "[" << numero(t.x1) << ", " << numero(t.y1) << ", " << numero(t.x2) << ", "
        << numero(t.y2) << ", " << t.mode << "]";
  }
  out << "]}\n";
  std::cout << out.str();
  return 0;
}

int comandoRun(const Opcoes& o) {
  NivelDeCorrida nivel;
  std::string erro;
  if (!racetool::carregaNivel(o.origem, &nivel, &erro)) throw ErroDeUso{erro};
  std::vector<EntradaRoteiro> entradas;
  if (!o.entrada.empty()) {
    std::ifstream in(o.entrada, std::ios::binary);
    if (!in) throw ErroDeUso{"cannot open input file " + o.entrada};
    std::ostringstream texto;
    texto << in.rdbuf();
    if (!leRoteiro(texto.str(), &entradas, &erro)) throw ErroDeUso{o.entrada + ": " + erro};
  }

  HeadlessRace corrida;
  corrida.inicia(nivel, o.origem.world, o.origem.level, o.bike, o.viewW, o.viewH);
  std::optional<racetool::RaceFrames> quadros;
  if (!o.png.empty()) quadros.emplace(o.png, o.pngEvery, o.viewW, o.viewH);
  const RaceState& s = raceState();
  HeadlessRace::Resultado resultado = HeadlessRace::Resultado::Running;
  long long frames = 0;
  std::ostringstream trace;
  while (frames < o.maxFrames) {
    resultado = corrida.passo(frames, o.dt, entradas);
    if (quadros) quadros->frame(frames);
    if (o.trace) {
      const Moto& m = s.moto;
      trace << (frames ? ", " : "") << "[" << frames << ", " << s.gameState << ", " << numero(m.chassi().x) << ", "
            << numero(m.chassi().y) << ", " << numero(m.rodaTraseira().x) << ", " << numero(m.rodaTraseira().y)
            << ", " << numero(m.rodaDianteira().x) << ", " << numero(m.rodaDianteira().y) << "]";
    }
    ++frames;
    if (resultado != HeadlessRace::Resultado::Running) break;
  }
  if (quadros && resultado == HeadlessRace::Resultado::Crashed) quadros->finishCrash(frames, o.dt);

  static const char* const kNomes[] = {"running", "finished", "crashed", "fell"};
  const int estrelas = resultado == HeadlessRace::Resultado::Finished
                           ? estrelasGanhas(s.raceTime, s.starTime1, s.starTime2, s.starTime3)
                           : 0;
  std::ostringstream out;
  out << "{\"result\": \"" << kNomes[static_cast<int>(resultado)] << "\", \"frames\": " << frames
      << ", \"state\": " << s.gameState << ", \"race_time\": " << numero(s.raceTime) << ", \"stars\": " << estrelas
      << ", \"moto\": [";
  for (int i = 0; i < 3; ++i) {
    const CorpoMoto& c = s.moto.corpos[i];
    out << (i ? ", " : "") << "[" << numero(c.x) << ", " << numero(c.y) << ", " << numero(c.vx) << ", "
        << numero(c.vy) << ", " << numero(c.mass) << ", " << numero(c.angulo) << ", "
        << numero(c.velocidadeAngular) << "]";
  }
  out << "], \"front_flips\": " << s.frontFlips << ", \"back_flips\": " << s.backFlips;
  if (o.trace) out << ", \"trace\": [" << trace.str() << "]";
  out << "}\n";
  std::cout << out.str();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The runner is headless: no sound device unless the caller asks for one.
  setenv("ALSOFT_DRIVERS", "null", 0);
  try {
    if (argc < 2) throw ErroDeUso{"usage: velkor-race level|run (--world W --level L | --level-file F) [options]"};
    const std::string comando = argv[1];
    if (comando == "preview") return racetool::comandoPreview(argc, argv);
    for (int i = 2; comando == "run" && i < argc; ++i) {
      if (std::string(argv[i]) == "--mode") return racetool::comandoRunMode(argc, argv);
    }
    if (comando != "level" && comando != "run") throw ErroDeUso{"unknown command " + comando};
    const Opcoes o = leOpcoes(comando, argc, argv);
    return comando == "level" ? comandoLevel(o) : comandoRun(o);
  } catch (const ErroDeUso& e) {
    std::cerr << "velkor-race: " << e.mensagem << "\n";
    return 2;
  }
}
