/*
 * Builds event names and a dictionary of context values from the current race, progress and shop,
 * and passes them to the analytics client. The event calls all end in eventoFlurryE, which gathers
 * the parameters at the moment of sending. The sources are looked up through callbacks on each
 * call, so a race, progress or shop that is absent is replaced by defaults instead of stopping the
 * event. The setters at the end work on the race itself and do nothing without one.
 */
#include "raceflow/session/RaceAnalytics.hpp"

#include <cmath>

#include "config/GameAnalytics.hpp"
#include "config/VelkorAnalytics.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "raceflow/session/RaceState.hpp"
#include "progress/Records.hpp"
#include "raceflow/session/RaceShop.hpp"

namespace velkor {

RaceAnalytics::RaceAnalytics(Sources sources) : sources_(std::move(sources)) {}

RaceAnalytics& RaceAnalytics::shared() {
  // The instance is never deleted, so it stays usable while other static objects are destroyed at
  // exit. Records and shop start without a source, and setSources replaces all four sources
  // together, so a caller has to supply the analytics and the race again.
  static RaceAnalytics* instance = new RaceAnalytics(
      {&GameAnalytics::shared(), [] { return GameLogic::hasSession() ? &GameLogic::race() : nullptr; }, {}, {}});
  return *instance;
}

std::string RaceAnalytics::stringWithN(int n) {
  if (n < 0) return "< 0";
  if (n <= 1) return std::to_string(n);
  static const std::pair<int, const char*> kBuckets[] = {{4, "2 - 4"},       {9, "5 - 9"},         {19, "10 - 19"},
                                                        {49, "20 - 49"},     {99, "50 - 99"},       {299, "100 - 299"},
                                                        {999, "300 - 999"}, {9999, "1000 - 9999"}};
  // The first upper bound not below n wins, so the table must stay in rising order: 7 is above 4
  // but not above 9 and gives "5 - 9".
  for (const auto& [top, text] : kBuckets) {
    if (n <= top) return text;
  }
  return ">= 10000";
}

platform::PlistValue::Dictionary RaceAnalytics::parametros() const {
  const Records* records = sources_.records ? sources_.records() : nullptr;
  const RaceShop* shop = sources_.shop ? sources_.shop() : nullptr;
  const RaceState empty;
  const RaceState* current = race();
  const RaceState& race = current ? *current : empty;
  // A level outside the progress tables (a user level) has no per-level values either; asking
  // for them would report a bad index through this very event call.
  const bool levelLoaded = race.level >= 1 && race.level <= Records::kLevels && race.world >= 1 &&
                           race.world <= Records::kWorlds;
  // An unmodified Records stands in when there is no progress, so the reads below need no null
  // checks. It is static and is therefore built only once.
  static const Records none;
  const Records& progress = records ? *records : none;
  platform::PlistValue::Dictionary p;
  p["Quantas vezes abriu o app"] = stringWithN(progress.nActive());
  p["Quantas vezes jogou a fase"] = levelLoaded ? stringWithN(progress.vezesJogadasFase(race.level, race.world)) : "N/A";
  p["Quantas estrelas tem na fase"] =
      levelLoaded ? std::to_string(progress.nEstrelasFase(race.level, race.world)) : std::string("N/A");
  p["Multiplayer vs. Single player"] = race.isMultiplayer ? "Multiplayer" : "Single player";
  p["Quantas estrelas tem"] = std::to_string(progress.nEstrelas());
  p["Ultima fase carregada"] = std::to_string(race.level);
  p["Ultimo mundo carregado"] = std::to_string(race.world);
  p["Dolares gastos"] = std::to_string(shop ? shop->gasto() : 0);
  // Truncation goes toward zero: 12.9 becomes "12" and -0.7 becomes "0".
  p["posX"] = std::to_string(static_cast<int>(std::trunc(race.moto.chassis().x)));
  // Only group 0 is reported as A; any other value is reported as B.
  p["Grupo de teste"] =
      progress.testGroupNotifications() == 0 ? "Grupo A: Use Notfication" : "Grupo B: Dont Use Notification";
  return p;
}

void RaceAnalytics::eventoFlurryE(const std::string& name) {
  // Without an analytics client the parameters are not even collected.
  if (sources_.analytics) sources_.analytics->logEvent(name, parametros());
}

// For world 2, level 5 and the text "x" the name is "Mundo 2; fase 5; x". Without a race both
// numbers are 0.
void RaceAnalytics::eventoFlurryMFE(const std::string& text) {
  const RaceState* race = this->race();
  eventoFlurryE("Mundo " + std::to_string(race ? race->world : 0) + "; fase " +
                std::to_string(race ? race->level : 0) + "; " + text);
}

// The same parts with the text first: "x; Mundo 2; fase 5".
void RaceAnalytics::eventoFlurryEMF(const std::string& text) {
  const RaceState* race = this->race();
  eventoFlurryE(text + "; Mundo " + std::to_string(race ? race->world : 0) + "; fase " +
                std::to_string(race ? race->level : 0));
}

void RaceAnalytics::eventoFlurryEM(const std::string& text) {
  eventoFlurryE(text + "; Mundo " + std::to_string(race() ? race()->world : 0));
}

void RaceAnalytics::sendPauseEvent() {
  // A missing race is treated as ended, so the event goes out only while a race exists and is
  // neither ended nor finished.
  const int state = race() ? race()->gameState : kGameStateEnded;
  if (state != kGameStateEnded && state != kGameStateFinished) eventoFlurryE("mandou pausedLevelEvent");
}

void RaceAnalytics::sendTerminateEvent() {
  const int state = race() ? race()->gameState : kGameStateEnded;
  if (state != kGameStateEnded && state != kGameStateFinished) {
    eventoFlurryE("Fechou app no meio da fase (finishedLevel stars:-3)");
  }
}

void RaceAnalytics::setAnalytics(std::shared_ptr<VelkorAnalytics> analytics) {
  // The object is stored in the race, not here: with no race at this moment it is dropped and has
  // to be set again later. A null pointer clears the race's analytics, which is why the limit is
  // set only after a check.
  RaceState* r = race();
  if (!r) return;
  r->analytics = std::move(analytics);
  if (r->analytics) r->analytics->setMaxStandardWorld(12);
}

void RaceAnalytics::setSinglePlayerAllBikesRanking(std::shared_ptr<SinglePlayerRanking> ranking) {
  // As with setAnalytics, a ranking given while there is no race is not kept.
  if (RaceState* r = race()) r->allBikesRanking = std::move(ranking);
}

void RaceAnalytics::setSinglePlayerSameBikeRanking(std::shared_ptr<SinglePlayerRanking> ranking) {
  if (RaceState* r = race()) r->sameBikeRanking = std::move(ranking);
}

}  // namespace velkor
