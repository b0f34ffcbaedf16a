// `open-link LINK`: the data root's guest opens a new-game link ("velkor://newgame?id=…&name=…",
// what `link` prints) as the game opens one: the query read field by field, then a game created
// with the link's player on the server's word that the player exists. Prints the game made, or,
// when a game with that player exists already, that game (status 1). A link that names no player
// is "Invalid new game" (status 1); so is any other link than a new-game one.
#include <algorithm>

#include "MultiplayerTool.hpp"
#include "OnlineCommand.hpp"
#include "multiplayer/data/GameSyncronizer.hpp"
#include "multiplayer/data/GuestManager.hpp"
#include "multiplayer/data/MultiplayerUtils.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/net/ServiceSettings.hpp"

namespace velkor::online {

namespace {

constexpr const char* kScheme = "velkor://";
constexpr const char* kHost = "newgame";

// The link's player (and the name as the link holds it), none unless the link is a new-game one
// with both an id and a name.
std::shared_ptr<User> playerOfLink(const std::string& link, std::string* name) {
  const std::string scheme = kScheme;
  if (link.size() < scheme.size()) return nullptr;
  std::string lower = link.substr(0, scheme.size());
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower != scheme) return nullptr;
  const std::size_t hostEnd = link.find_first_of("/?#", scheme.size());
  if (link.substr(scheme.size(), hostEnd - scheme.size()) != kHost) return nullptr;
  const std::size_t query = link.find('?', scheme.size());
  if (query == std::string::npos) return nullptr;
  const std::string text = link.substr(query + 1, link.find('#', query) - query - 1);
  if (text.empty()) return nullptr;
  const auto fields = MultiplayerUtils::parseQueryString(text);
  const auto id = fields.find("id");
  const auto found = fields.find("name");
  if (id == fields.end() || found == fields.end() || id->second.empty()) return nullptr;
  *name = found->second;
  return std::make_shared<User>(id->second, found->second);
}

bool shownPopup(const MultiplayerFlowManager& flow, std::string* title) {
  for (const auto& call : flow.calls()) {
    if (call.rfind("popup ", 0) == 0) {
      *title = call.substr(6);
      return true;
    }
  }
  return false;
}

}  // namespace

int openLinkCommand(CommandContext& context) {
  if (context.arguments.size() != 1) throw UsageError("usage: open-link LINK");
  std::string linkName;
  const auto opponent = playerOfLink(context.arguments.front(), &linkName);
  if (!opponent) {
    context.err << "velkor-online: Invalid new game: " << context.arguments.front() << " names no player\n";
    return 1;
  }
  if (platform::ServiceSettings::shared().isOff("cloud_table_host")) {
    context.err << "velkor-online: cloud_table_host is off: no game can be created\n";
    return 1;
  }
  GuestManager& guest = GuestManager::sharedGuestManager();
  if (!guest.isCurrentlyLoggedIn() && !guest.logIn()) {
    context.err << "velkor-online: this data folder has no device identifier for a guest id\n";
    return 1;
  }
  const auto player = std::make_shared<User>(guest.getGuestId().value_or(""), guest.getGuestName());
  context.out << "player: " << player->getUserId() << " " << player->getName() << "\n";
  // The name as the link carries it; the game keeps it shortened as it keeps every player's.
  context.out << "link player: " << opponent->getUserId() << " " << linkName << "\n";

  ToolGameManager manager(player);
  GameLevelManager& levels = manager.levels();
  bool answered = false;
  std::optional<SyncError> error;
  std::string popup;
  levels.tryToCreateGameWithUser(opponent, [&](const std::optional<SyncError>& e) {
    error = e;
    answered = true;
  });
  // The answer comes on the main queue: the block, or a popup when there is nobody to play.
  platform::RunLoop::main().runUntil([&] { return answered || shownPopup(manager.flow(), &popup); }, 120);
  manager.syncronizer().waitUntilIdle();
  if (!answered) {
    context.err << "velkor-online: " << (popup.empty() ? "no answer from the server" : popup) << "\n";
    return 1;
  }
  const auto game = levels.getCurrentGame();
  if (error) {
    context.err << "velkor-online: " << error->domain << "\n";
    if (game) printGame(context.out, *game);
    return 1;
  }
  if (!game) {
    context.err << "velkor-online: " << (shownPopup(manager.flow(), &popup) ? popup : "no game was made") << "\n";
    return 1;
  }
  context.out << "created game " << game->getGameId() << " on world " << game->getWorld() << " level "
              << game->getLevel() << "\n";
  printGame(context.out, *game);
  return 0;
}

}  // namespace velkor::online
