// `facebook login|me|friends|picture ID FILE`: the game's cached Facebook session against the
// Graph host of the run's settings (`facebook_graph_host`), with the cache and the token kept in
// the data root as the game keeps them. `login` stands for the player confirming the login; the
// others reopen the session from the kept token and answer from the cache as the game would
// (fresh entries without the network, stale ones from it), so a second run with the host stopped
// shows what the cache still holds. A request that fails prints the module's error and exits 1.
#include <fstream>

#include "OnlineCommand.hpp"
#include "platform/facebook/FacebookClient.hpp"
#include "platform/foundation/AtomicFile.hpp"
#include "platform/foundation/Paths.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "platform/system/Keychain.hpp"
#include "platform/ui/Image.hpp"
#include "social/DVXFBCache.hpp"
#include "social/DVXFacebookSessionWithCache.hpp"

namespace velkor::online {

namespace {

// Requested both by login and when reopening a kept session, so the two ask for the same set.
const std::vector<std::string> kReadPermissions = {"public_profile", "user_friends", "email"};
// Longer than a Graph transfer may take (its 60 s idle limit) and the picture request's 90 s.
constexpr double kAnswerWait = 100.0;

// Owns what one command needs: the client, the cache and the session over them. Members are built
// in declaration order and destroyed in reverse, and the session holds pointers to the others, so
// it is declared last. The loop comes first because the client's construction uses it.
struct FacebookRun {
  FacebookRun()
      : loop(platform::RunLoop::main()),
        client(platform::FacebookClient::settingsFrom(platform::ServiceSettings::shared()), platform::Keychain::shared(),
               nullptr, loop, std::make_shared<platform::AnswerLoginConfirmation>(true)),
        defaults(platform::UserDefaults::standard()),
        cache(platform::Paths::shared().caches(), nullptr) {
    // The session is created here rather than in the initializer list because its collaborators
    // are addresses of members that must exist first.
    DVXFacebookSession::Collaborators c;
    c.client = &client;
    c.loop = &loop;
    c.notifications = &notifications;
    c.defaults = &defaults;
    session = std::make_unique<DVXFacebookSessionWithCache>(c, cache);
  }
  // Runs on each way out of a command, early failure returns included, so background work is
  // drained after the result is printed.
  ~FacebookRun() { finish(); }

  // Callbacks arrive while the loop runs, so a command must wait here before reading what its
  // callback stores. False means no answer came within the wait.
  bool waitFor(const std::function<bool()>& answered) { return loop.runUntil(answered, kAnswerWait); }
  /// Lets the background refreshes a request started store what they fetch before the run ends.
  void finish() {
    // The session is gone after the first call, which makes a second one harmless.
    if (!session) return;
    // Queue work may start requests, and their answers may queue more work, so one pass may not be
    // enough. The fixed number of rounds keeps the exit bounded.
    for (int round = 0; round < 3; ++round) {
      session->waitUntilQueuesAreIdle();
      loop.runUntil([] { return platform::HttpSession::shared().runningCount() == 0; }, kAnswerWait);
      loop.pump();
    }
    session->waitUntilQueuesAreIdle();
    // Comes after the last idle wait, so that settings written by the queues are included, and
    // before the session is released.
    defaults.synchronize();
    session.reset();
  }
  /// Reopens the session from the kept token, without the network; false when there is none.
  bool reopen() {
    const auto kept = client.tokenCache().fetch();
    // A token expiring exactly now already counts as expired. The check that a token exists must
    // stay ahead of the dereference.
    if (!client.isServiceOn() || !kept || kept->expirationDate <= client.now()) return false;
    bool opened = false, answered = false;
    session->openSessionWithAllowLoginUI(false, kReadPermissions, [&](bool open, const DVXFacebookSession::Error&) {
      opened = open;
      answered = true;
    });
    // The wait has to come first: opened gets its value only while the loop runs.
    return waitFor([&] { return answered; }) && opened;
  }

  platform::RunLoop& loop;
  platform::NotificationCenter notifications;
  platform::FacebookClient client;
  platform::UserDefaults& defaults;
  DVXFacebookCache cache;
  std::unique_ptr<DVXFacebookSessionWithCache> session;
};

// An empty error means the callback never reported one, which reads as "no answer". The HTTP
// status is added only when it is not zero, as in "message (HTTP 404)". Returns 1 so that callers
// can return the call itself.
int fail(CommandContext& context, const std::string& what, const DVXFacebookSession::Error& error) {
  context.err << "velkor-online: facebook " << what << ": "
              << (error ? error->message + (error->httpStatus ? " (HTTP " + std::to_string(error->httpStatus) + ")" : "")
                        : std::string("no answer"))
              << "\n";
  return 1;
}

// Opens the session with login allowed, then asks for the user's name and id; both must succeed.
// Service being off is only reported here, and the attempt still runs and fails through the usual
// path.
int login(CommandContext& context, FacebookRun& run) {
  if (!run.client.isServiceOn()) context.err << "velkor-online: facebook_graph_host is off\n";
  // Two levels of emptiness matter here: the optional is empty until the callback runs, and the
  // error inside it is empty when the request succeeded.
  std::optional<DVXFacebookSession::Error> answer;
  bool opened = false;
  run.session->openSessionWithAllowLoginUI(true, kReadPermissions, [&](bool open, const DVXFacebookSession::Error& e) {
    opened = open;
    answer = e;
  });
  // Covers three cases: no answer in time, an answer with an error, and an answer that did not
  // open the session.
  if (!run.waitFor([&] { return answer.has_value(); }) || !opened) {
    return fail(context, "login", answer ? *answer : DVXFacebookSession::Error());
  }
  std::optional<DVXFacebookSession::Error> me;
  std::optional<std::string> id, name;
  run.session->requestCurrentUserNameAndIdWithCompletionHandler(
      [&](const std::optional<std::string>& i, const std::optional<std::string>& n, const DVXFacebookSession::Error& e) {
        id = i;
        name = n;
        me = e;
      });
  // Reading *me is valid only after the wait succeeds, and a true value there is an error, not a
  // user.
  if (!run.waitFor([&] { return me.has_value(); }) || *me) return fail(context, "login", me ? *me : DVXFacebookSession::Error());
  context.out << "logged in: " << *id << " " << *name << "\n";
  return 0;
}

int me(CommandContext& context, FacebookRun& run) {
  // The result is ignored on purpose: without a usable token the cache may still hold the answer.
  run.reopen();
  std::optional<DVXFacebookSession::Error> answer;
  std::optional<std::string> id, name;
  run.session->requestCurrentUserNameAndIdWithCompletionHandler(
      [&](const std::optional<std::string>& i, const std::optional<std::string>& n, const DVXFacebookSession::Error& e) {
        id = i;
        name = n;
        answer = e;
      });
  if (!run.waitFor([&] { return answer.has_value(); }) || *answer) {
    return fail(context, "me", answer ? *answer : DVXFacebookSession::Error());
  }
  context.out << "me: " << *id << " " << *name << "\n";
  // The email is optional and its absence is no failure; the line is simply left out.
  if (const auto email = run.session->loggedUserEmail()) context.out << "email: " << *email << "\n";
  return 0;
}

// Follows the same pattern as me: reopen if possible, request, then run the loop until the
// callback has stored its answer.
int friends(CommandContext& context, FacebookRun& run) {
  run.reopen();
  std::optional<DVXFacebookSession::Error> answer;
  std::optional<DVXFacebookUserList> users;
  run.session->requestOrderedUserFriendsThatHaveTheAppWithCompletionHandler(
      [&](const std::optional<DVXFacebookUserList>& u, const DVXFacebookSession::Error& e) {
        users = u;
        answer = e;
      });
  if (!run.waitFor([&] { return answer.has_value(); }) || *answer) {
    return fail(context, "friends", answer ? *answer : DVXFacebookSession::Error());
  }
  // A success without a list counts as no friends and prints "friends: 0".
  const std::size_t count = users ? users->size() : 0;
  context.out << "friends: " << count << "\n";
  if (users) {
    for (const auto& user : *users) context.out << user->profileId() << " " << user->name() << "\n";
  }
  return 0;
}

// Unlike me and friends it does not reopen the session first; the picture is requested by the
// given id alone.
int picture(CommandContext& context, FacebookRun& run, const std::string& id, const std::filesystem::path& file) {
  std::optional<DVXFacebookSession::Error> answer;
  std::shared_ptr<platform::ui::Image> image;
  run.session->requestUserSquarePictureByFBId(
      id, [&](const std::shared_ptr<platform::ui::Image>& i, const std::string&, const DVXFacebookSession::Error& e) {
        image = i;
        answer = e;
      });
  if (!run.waitFor([&] { return answer.has_value(); }) || *answer) {
    return fail(context, "picture " + id, answer ? *answer : DVXFacebookSession::Error());
  }
  // The request can succeed and still bring no image, so this is reported apart from a request
  // error.
  if (!image) {
    context.err << "velkor-online: facebook picture " << id << ": the answer is not a picture\n";
    return 1;
  }
  // The file gets the image encoded anew from its decoded form, so its bytes need not match those
  // the host sent.
  const auto png = DVXFBCache::getDataForImage(*image);
  if (const auto written = platform::AtomicFile::write(file, std::string(png.begin(), png.end())); !written) {
    context.err << "velkor-online: facebook picture: " << written.error().describe() << "\n";
    return 1;
  }
  context.out << "picture: " << id << " " << image->bitmap().width << "x" << image->bitmap().height << " -> "
              << file.string() << "\n";
  return 0;
}

}  // namespace

// Checks the arguments in full before FacebookRun is built, so a usage error neither opens a
// session nor waits for one to finish.
int facebookCommand(CommandContext& context) {
  const auto& args = context.arguments;
  const std::string action = args.empty() ? "" : args[0];
  const bool takesNone = action == "login" || action == "me" || action == "friends";
  // A matched action means at least one argument, so a size other than 1 guarantees that args[1]
  // exists for the message.
  if (takesNone && args.size() != 1) throw UsageError("facebook " + action + " takes no argument, not " + args[1]);
  if (action == "picture" && args.size() != 3) throw UsageError("facebook picture takes an ID and a FILE");
  if (!takesNone && action != "picture") {
    throw UsageError(action.empty() ? "facebook needs login, me, friends or picture" : "unknown facebook command " + action);
  }
  // Caught here, before a download whose result could not be written.
  if (action == "picture" && std::filesystem::is_directory(args[2])) {
    throw UsageError("facebook picture: " + args[2] + " is a folder");
  }
  // Lives until the chosen action has returned, so its destructor can hold the program for a while
  // after the output appears.
  FacebookRun run;
  if (action == "login") return login(context, run);
  if (action == "me") return me(context, run);
  if (action == "friends") return friends(context, run);
  return picture(context, run, args[1], args[2]);
}

}  // namespace velkor::online
