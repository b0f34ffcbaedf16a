#include "RaceModes.hpp"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "JsonOut.hpp"
#include "config/GameAnalytics.hpp"
#include "config/VelkorAnalytics.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "raceflow/GameLogic.hpp"
#include "raceflow/SpecialPackLoader.hpp"
#include "progress/BestRaceInformationManager.hpp"
#include "raceflow/HeadlessRaceFlow.hpp"
#include "raceflow/RaceFlowServices.hpp"
#include "progress/Records.hpp"
#include "shell/AppDelegate.hpp"
#include "shell/AppRaceSession.hpp"
#include "shell/support/Utils.hpp"
#include "userlevels/LevelData.hpp"
#include "userlevels/LevelImporter.hpp"
#include "userlevels/MyTracksManager.hpp"

namespace velkor::racetool {

namespace {

struct Falha {
  std::string mensagem;
};

std::string texto(const std::string& s) {
  std::string out = "\"";
  for (const char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string lista(const std::vector<std::string>& itens) {
  std::string out = "[";
  for (std::size_t i = 0; i < itens.size(); ++i) out += (i ? ", " : "") + texto(itens[i]);
  return out + "]";
}

template <typename T>
T leNumero(const std::string& opcao, const std::string& valor) {
  T v{};
  const char* fim = valor.data() + valor.size();
  auto [p, ec] = std::from_chars(valor.data(), fim, v);
  if (valor.empty() || ec != std::errc() || p != fim) throw Falha{"bad value for " + opcao + ": " + valor};
  return v;
}

std::string leArquivo(const std::string& caminho, const char* oque) {
  std::ifstream in(caminho, std::ios::binary);
  if (!in) throw Falha{std::string("cannot open ") + oque + " " + caminho};
  std::ostringstream t;
  t << in.rdbuf();
  return t.str();
}

}  // namespace

int comandoRunMode(int argc, char** argv) {
  try {
    std::string modo, arquivo, entrada, dados;
    int world = 0, level = 0;
    bool temMundo = false, temNivel = false;
    long long maxFrames = 20000;
    float tempoAdversario = -1;
    for (int i = 2; i < argc; ++i) {
      const std::string a = argv[i];
      auto valor = [&]() -> std::string {
        if (i + 1 >= argc) throw Falha{"missing value for " + a};
        return argv[++i];
      };
      if (a == "--mode") modo = valor();
      else if (a == "--world") { world = leNumero<int>(a, valor()); temMundo = true; }
      else if (a == "--level") { level = leNumero<int>(a, valor()); temNivel = true; }
      else if (a == "--level-file") arquivo = valor();
      else if (a == "--input") entrada = valor();
      else if (a == "--data") dados = valor();
      else if (a == "--max-frames") {
        maxFrames = leNumero<long long>(a, valor());
        if (maxFrames < 0) throw Falha{"--max-frames cannot be negative"};
      } else if (a == "--opponent-time") {
        tempoAdversario = leNumero<float>(a, valor());
        if (!std::isfinite(tempoAdversario)) throw Falha{"--opponent-time needs a finite number"};
      } else throw Falha{"unknown option " + a};
    }
    const bool nivelDeArquivo = modo == "user-level";
    if (nivelDeArquivo ? arquivo.empty() : !(temMundo && temNivel)) {
      throw Falha{nivelDeArquivo ? "--mode user-level needs --level-file F" : "this mode needs --world W --level L"};
    }
    std::vector<EntradaRoteiro> entradas;
    if (!entrada.empty()) {
      std::string erro;
      if (!leRoteiro(leArquivo(entrada, "input file"), &entradas, &erro)) throw Falha{entrada + ": " + erro};
    }

    // Every write goes under the data folder: a fresh one unless named.
    std::filesystem::path pasta = dados.empty() ? std::filesystem::temp_directory_path() /
                                                      ("velkor-race-" + std::to_string(::getpid()))
                                                : std::filesystem::path(dados);
    std::filesystem::create_directories(pasta / "Documents");
    BestRaceInformationManager melhores(pasta / "Documents");
    MyTracksManager pistas;
    MultiplayerFlowManager fluxo;
    // The analytics events the ends send, read back from the race's own analytics.
    platform::UserDefaults preferencias(pasta / "Preferences" / "velkor.plist");
    GameAnalytics eventos(&preferencias);
    raceState().analytics = std::make_shared<VelkorAnalytics>(eventos, preferencias);
    AppDelegate& app = AppDelegate::sharedInstance();
    Records::Environment env;
    env.shop = &app.controladorLoja();
    Records records(env);
    records.reset();
    int salvamentos = 0;
    // The application's collaborators, but for the data this run keeps in its own folder.
    ScopedAppRaceSession sessao(app);
    RaceFlowServices& servicos = sessao.services();
    servicos.records = [&] { return &records; };
    servicos.bestRaces = [&]() -> BestRaceInformationManager& { return melhores; };
    servicos.myTracks = [&]() -> MyTracksManager& { return pistas; };
    servicos.multiplayerFlow = [&]() -> MultiplayerFlowManager& { return fluxo; };
    servicos.saveRecords = [&] { ++salvamentos; };
    servicos.defaults = [&]() -> platform::UserDefaults& { return preferencias; };
    Utils::setScreenSize(568, 320);

    HeadlessRaceFlow corrida;
    if (modo == "single-player") {
      GameLogic::carregaFase(level, world);
    } else if (modo == "special-pack") {
      auto d = SpecialPackLoader::loadTrackForWorld(world, level);
      if (!d) throw Falha{"world " + std::to_string(world) + " has no special-pack level " + std::to_string(level)};
      GameLogic::carregaFase(level, world, d);
    } else if (modo == "user-level") {
      const std::string bytes = leArquivo(arquivo, "level file");
      const auto d = LevelImporter::levelFromData(
          std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
      if (!d) throw Falha{"bad level file " + arquivo + ": " + d.error().describe()};
      if (d.value()->levelId().empty()) d.value()->setLevelId(std::filesystem::path(arquivo).stem().string());
      GameLogic::carregaFaseCustom(d.value());
    } else if (modo == "multiplayer") {
      std::vector<MotoFantasma> quadros(kMaxFramesFantasma);
      const bool comAdversario = tempoAdversario != -1;
      GameLogic::carregaMultiplayerFase(level, world, comAdversario, quadros.data(), tempoAdversario, "player",
                                        "opponent", 0, "", "", 0, 0, "", "");
    } else {
      throw Falha{"--mode takes single-player, special-pack, user-level or multiplayer"};
    }
    const auto fins = corrida.corre(entradas, maxFrames);

    std::ostringstream out;
    out << "{\"mode\": " << texto(modo) << ", \"state\": " << raceState().gameState
        << ", \"race_time\": " << numero(raceState().raceTime) << ", \"save_file_writes\": " << salvamentos
        << ", \"ends\": [";
    for (std::size_t i = 0; i < fins.size(); ++i) {
      const RaceEndReport& f = fins[i];
      out << (i ? ", " : "") << "{\"end\": " << texto(f.end) << ", \"stars\": " << f.stars;
      if (f.resultCode != -2) {
        out << ", \"result\": " << f.resultCode << ", \"best_time\": " << numero(f.bestTime)
            << ", \"text\": " << texto(f.multiplayerClearedText);
      }
      if (f.coinReward >= 0) out << ", \"coin_reward\": " << f.coinReward;
      out << ", \"level_cleared\": " << texto(f.levelCleard) << ", \"records_written\": " << lista(f.recordsWritten)
          << ", \"popups\": " << lista(f.popups) << ", \"analytics\": " << lista(f.analytics) << "}";
    }
    std::vector<std::string> enviados;
    for (const auto& e : eventos.events()) enviados.push_back(e.name);
    out << "], \"analytics_events\": " << lista(enviados) << "}\n";
    raceState().analytics.reset();
    std::cout << out.str();
    if (dados.empty()) std::filesystem::remove_all(pasta);
    return 0;
  } catch (const Falha& e) {
    std::cerr << "velkor-race: " << e.mensagem << "\n";
    return 2;
  }
}

}  // namespace velkor::racetool
