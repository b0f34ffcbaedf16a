/*
 * Holds the process's one race end report, made on first use and never deleted.
 */
#include "raceflow/RaceEndReport.hpp"

namespace velkor {

RaceEndReport& raceEndReport() {
  static auto* relatorio = new RaceEndReport();
  return *relatorio;
}

}  // namespace velkor
