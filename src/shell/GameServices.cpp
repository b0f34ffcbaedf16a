#include "shell/GameServices.hpp"

#include "race/GameLogic.hpp"
#include "raceflow/SimpleAudioController.hpp"

namespace velkor {

void GameServices::call(ShellCall call, bool flag) {
  switch (call) {
    case ShellCall::SimpleAudioControllerInit:
      SimpleAudioController::getInstance().init();
      break;
    case ShellCall::AudioOnBecomeActive:
      SimpleAudioController::getInstance().onBecomeActive();
      break;
    case ShellCall::AudioOnResignActive:
      SimpleAudioController::getInstance().onResignActive();
      break;
    case ShellCall::AudioOnMenuStart:
      SimpleAudioController::getInstance().onMenuStart();
      break;
    default:
      AppServices::call(call, flag);
      break;
  }
}

void GameServices::setAccel(const Accel& accel) {
  const float reading[3] = {accel.x, accel.y, accel.z};
  GameLogic::setAccel(reading);
}

float GameServices::soundMusicVolume() { return SimpleAudioController::getInstance().soundMusicVolume(); }
float GameServices::soundFXVolume() { return SimpleAudioController::getInstance().soundFXVolume(); }
void GameServices::setSoundMusicVolumeController(float volume) {
  SimpleAudioController::getInstance().setSoundMusicVolumeController(volume);
}
void GameServices::setSoundFXVolumeController(float volume) {
  SimpleAudioController::getInstance().setSoundFXVolumeController(volume);
}

}  // namespace velkor
