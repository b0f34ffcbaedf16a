// `random-opponent`: one random-opponent lookup as the game makes it, playing as the data root's
// guest (its id is "b" and the folder's device identifier, so two data roots are two players):
// draws an id from the shared queue through the Facebook manager, on the main run loop with the
// manager's time-out, and advertises the guest's own id by the queue's rules. Prints the player,
// the opponent found (or none), whether the own id went into the queue and the draws left today.
// Without the queue's address or the day's draws used up it exits with status 1 and draws nothing.
#include <algorithm>

#include "OnlineCommand.hpp"
#include "multiplayer/data/GuestManager.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "social/OrbFacebookManager.hpp"
#include "social/OrbFacebookManagerEventListener.hpp"
#include "social/OrbFacebookRandomAppUserRequestManager.hpp"

namespace velkor::online {

namespace {

class Answer final : public OrbFacebookManagerEventListener {
 public:
  void handleReceivedRandomFacebookAppUserInformation(const std::optional<OrbFacebookUser>& user) override {
    opponent = user;
    answered = true;
  }
  bool answered = false;
  std::optional<OrbFacebookUser> opponent;
};

}  // namespace

int randomOpponentCommand(CommandContext& context) {
  expectNoArguments(context, "random-opponent");
  const auto& settings = platform::ServiceSettings::shared();
  for (const auto& problem : settings.problems()) context.err << "velkor-online: " << problem.describe() << "\n";
  if (settings.isOff("random_opponents_queue_url")) {
    context.err << "velkor-online: random_opponents_queue_url is off: nobody can be drawn\n";
    return 1;
  }

  GuestManager& guest = GuestManager::sharedGuestManager();
  if (!guest.isCurrentlyLoggedIn() && !guest.logIn()) {
    context.err << "velkor-online: this data folder has no device identifier for a guest id\n";
    return 1;
  }
  const std::string ownId = guest.getGuestId().value_or("");
  context.out << "player: " << ownId << " " << guest.getGuestName() << "\n";

  OrbFacebookRandomAppUserRequestManager& queue = OrbFacebookRandomAppUserRequestManager::getInstance();
  if (!queue.isUserAllowedToGetUser()) {
    context.err << "velkor-online: the day's "
                << OrbFacebookRandomAppUserRequestManager::maxRandomEventsToBeRetrievedInOneRetrievingPeriod
                << " random draws are used up\n";
    return 1;
  }
  const auto sentBefore = queue.dateWhenLastFacebookWasSentToRandomIdsQueue();

  OrbFacebookManager& manager = OrbFacebookManager::getInstance();
  Answer answer;
  platform::RunLoop& loop = platform::RunLoop::main();
  manager.requestRandomFacebookAppUserWithUserIdNotIn({ownId}, false, answer, ownId);
  // The manager answers by its own time-out at the latest; the margin only guards a stopped clock.
  loop.runUntil([&] { return answer.answered; }, OrbFacebookManager::kDefaultTimeout + 30.0);
  manager.waitUntilLookupsAreDone();
  queue.waitUntilSendsAreDone();

  if (answer.opponent) {
    context.out << "opponent: " << answer.opponent->facebookId << " " << answer.opponent->name << "\n";
  } else {
    context.out << "opponent: none\n";
  }
  const bool advertised = queue.dateWhenLastFacebookWasSentToRandomIdsQueue() != sentBefore;
  context.out << "advertised: " << (advertised ? ownId : std::string("nothing (advertised too recently)")) << "\n";
  const int left = OrbFacebookRandomAppUserRequestManager::maxRandomEventsToBeRetrievedInOneRetrievingPeriod -
                   queue.randomEventsRetrievedInCurrentRandomQueueRetrievingPeriod();
  context.out << "draws left today: " << std::max(left, 0) << "\n";
  return 0;
}

}  // namespace velkor::online
