/*
 * Gives shell calls their trace names and supplies the two base answers that reach real
 * subsystems, the progress records and Game Center.
 */
#include "shell/AppServices.hpp"

#include "platform/gamecenter/GameCenter.hpp"
#include "progress/Records.hpp"

namespace velkor {

std::string_view shellCallName(ShellCall call) {
  switch (call) {
#define VELKOR_SHELL_NAME(id, name) \
  case ShellCall::id:               \
    return name;
    VELKOR_SHELL_CALLS(VELKOR_SHELL_NAME)
#undef VELKOR_SHELL_NAME
  }
  return "?";
}

bool AppServices::isMultiplayerUnlocked() {
  // Asked through the virtual accessor, so a subclass that supplies records changes this answer
  // too.
  const Records* records = recordsJogo();
  return records && records->isMultiplayerUnlocked();
}

void AppServices::reportAchievementIdentifier(const std::string& identifier, float percent) {
  platform::GameCenter::shared().reportAchievement(identifier, percent);
}

}  // namespace velkor
