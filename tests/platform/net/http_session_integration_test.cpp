/*
 * Drives HttpSession over real sockets against a local server and checks what callers see:
 * callback order, error codes, cancelling, stopping, redirects, revalidation and the loading of
 * libcurl. A request's callbacks are posted to a RunLoop's queue, so a test must turn the loop
 * before it can see a result; sendSynchronous blocks its own thread instead. Seen records the
 * callbacks, and the fixture's gate holds back the /hang route so that a request stays under way
 * for as long as a test needs. The cache and library tests stand outside the fixture because they
 * build sessions of their own.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/foundation/QueueActivity.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/ThreadOwners.hpp"
#include "platform/net/HttpSession.hpp"
#include "platform/net/UrlCache.hpp"
#include "support/Gate.hpp"
#include "support/LocalHttpServer.hpp"
#include "support/ProcessMaps.hpp"
#include "support/TempDir.hpp"

namespace velkor::platform {
namespace {

using test::LocalHttpServer;

// What a request's callbacks saw, in order.
struct Seen {
  std::vector<std::string> order;
  HttpResponse head;
  std::string body;
  std::optional<UrlError> error;
  bool done = false;

  // The callbacks capture this, so the Seen must stay in place until the request has ended.
  HttpCallbacks callbacks() {
    HttpCallbacks cb;
    cb.response = [this](const HttpResponse& h) {
      order.push_back("response");
      head = h;
    };
    cb.data = [this](const std::string& chunk) {
      // Chunks in a row count as one "data", so the expected order does not depend on how the
      // transfer splits the body.
      if (order.empty() || order.back() != "data") order.push_back("data");
      body += chunk;
    };
    cb.finished = [this] {
      order.push_back("finished");
      done = true;
    };
    cb.failed = [this](const UrlError& e) {
      order.push_back("failed");
      error = e;
      // Set on failure as well as on finish, so that a wait on done ends either way.
      done = true;
    };
    return cb;
  }
};

class HttpSessionTest : public ::testing::Test {
 protected:
  // The gate opens first so that no /hang handler is still waiting when the server stops. The
  // server must stop here because release is declared after it and is therefore destroyed before
  // it.
  void TearDown() override {
    release.open();
    server.stop();
  }
  // Serves a few routes: an echo of method, header and body; a 404; a reply that never comes.
  void serve() {
    server.server().Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_header("X-Echo", req.get_header_value("X-Probe"));
      res.set_content(req.method + ":" + req.body, "text/plain");
    });
    server.server().Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(200000, 'x'), "application/octet-stream");
    });
    server.server().Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
      // The wait outlasts the one-second timeout used below, so the client gives up first.
      release.waitFor(20);
      res.set_content("late", "text/plain");
    });
    server.start();
  }
  bool runUntilDone(Seen& seen) { return loop.runUntil([&] { return seen.done; }, 20); }

  RunLoop loop;
  HttpSession session{std::make_shared<UrlCache>(0, 0, "")};
  LocalHttpServer server;
  test::Gate release;
};

TEST_F(HttpSessionTest, DeliversResponseBodyAndFinishOnTheCallersQueueInOrder) {
  serve();
  HttpRequest post = HttpRequest::post(server.endpoint() + "/echo", "payload \"quoted\"");
  post.headers.add("X-Probe", "seen");
  Seen seen;
  const auto mainThread = std::this_thread::get_id();
  std::thread::id deliveredOn;
  auto cb = seen.callbacks();
  // inner copies the old callback before the assignment replaces it. Calling cb.finished from
  // inside would reach the new one instead.
  cb.finished = [&, inner = cb.finished] {
    deliveredOn = std::this_thread::get_id();
    inner();
  };
  session.start(post, cb, loop.queue());
  ASSERT_TRUE(runUntilDone(seen));
  // The loop runs on the test's thread, so delivery there shows that the callback went through the
  // queue and not straight from the session's thread.
  EXPECT_EQ(deliveredOn, mainThread);
  EXPECT_EQ(seen.order, (std::vector<std::string>{"response", "data", "finished"}));
  EXPECT_EQ(seen.head.status, 200);
  // Header names are looked up without regard to case: the server sent X-Echo.
  EXPECT_EQ(seen.head.headers.get("x-echo"), "seen");
  EXPECT_EQ(seen.body, "POST:payload \"quoted\"");

  // A large body arrives whole, in chunks; a missing page is an answer, not a failure.
  Seen big;
  session.start(HttpRequest::get(server.endpoint() + "/big"), big.callbacks(), loop.queue());
  ASSERT_TRUE(runUntilDone(big));
  EXPECT_EQ(big.body.size(), 200000u);
  Seen missing;
  // No route is registered for this path, so httplib answers 404 by itself.
  session.start(HttpRequest::get(server.endpoint() + "/missing"), missing.callbacks(), loop.queue());
  ASSERT_TRUE(runUntilDone(missing));
  EXPECT_EQ(missing.head.status, 404);
  EXPECT_FALSE(missing.error);
}

TEST_F(HttpSessionTest, TransportFailuresCarryTheirUrlErrorCodes) {
  serve();
  const int closedPort = [] {
    // A port that was free a moment ago and that nobody listens on.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, which asks the system to pick a free one;
    // getsockname then reads which one it was. Once the socket is closed, connecting there is
    // refused.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return static_cast<int>(ntohs(address.sin_port));
  }();
  struct Case {
    std::string url;
    double timeout;
    int code;
  };
  // The first two cases use plain http on loopback and get as far as the network. The third is
  // refused for plain http to another host, the fourth for its scheme. The order check below shows
  // that no response callback comes before the failure.
  const Case cases[] = {
      {"http://127.0.0.1:" + std::to_string(closedPort) + "/", 5, UrlError::kCannotConnectToHost},
      {server.endpoint() + "/hang", 1, UrlError::kTimedOut},
      {"http://files.example.org/remote-config.json", 5, UrlError::kInsecureConnectionRefused},
      {"gopher://127.0.0.1/", 5, UrlError::kBadURL},
  };
  for (const Case& c : cases) {
    Seen seen;
    session.start(HttpRequest::get(c.url, c.timeout), seen.callbacks(), loop.queue());
    ASSERT_TRUE(runUntilDone(seen)) << c.url;
    ASSERT_TRUE(seen.error) << c.url;
    EXPECT_EQ(seen.error->code, c.code) << c.url << " " << seen.error->describe();
    EXPECT_EQ(seen.order, std::vector<std::string>{"failed"}) << c.url;
  }
}

TEST_F(HttpSessionTest, ACancelledRequestSaysNothingMore) {
  serve();
  Seen seen;
  auto task = session.start(HttpRequest::get(server.endpoint() + "/hang"), seen.callbacks(), loop.queue());
  // Waits until the request counts as running, so that the cancel hits one under way and not one
  // still about to start.
  EXPECT_TRUE(loop.runUntil([&] { return session.runningCount() == 1; }, 5));
  task->cancel();
  // Nothing is posted to the loop for a cancel, so its end is watched on the session itself.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (session.runningCount() != 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(session.runningCount(), 0u);
  // Lets the server send its late answer, then turns the loop for a while with a condition that
  // never holds. A callback that slipped past the cancel would show up in seen.order.
  release.open();
  loop.runUntil([] { return false; }, 0.3);
  EXPECT_TRUE(seen.order.empty());
}

// The loop is not run here, so the synchronous call must finish without it. The join comes before
// result is read, so result needs no lock.
TEST_F(HttpSessionTest, SynchronousSendFromAWorkerThread) {
  serve();
  HttpResult result;
  std::thread worker([&] {
    result = session.sendSynchronous(HttpRequest::post(server.endpoint() + "/echo", "sync"));
  });
  worker.join();
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.response.body, "POST:sync");
}

// The handshake has to fail before anything is exchanged, so the body must stay empty although the
// route would serve one.
TEST_F(HttpSessionTest, SelfSignedHttpsIsRefused) {
  LocalHttpServer tls(LocalHttpServer::Tls::SelfSigned);
  tls.server().Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("secret", "text/plain"); });
  tls.start();
  Seen seen;
  session.start(HttpRequest::get(tls.endpoint() + "/"), seen.callbacks(), loop.queue());
  ASSERT_TRUE(runUntilDone(seen));
  ASSERT_TRUE(seen.error);
  EXPECT_EQ(seen.error->code, UrlError::kServerCertificateUntrusted) << seen.error->describe();
  EXPECT_TRUE(seen.body.empty());
}

// Unlike a cancel by the caller, which stays silent, stopping the session reports kCancelled to
// whoever is waiting.
TEST_F(HttpSessionTest, StoppingFailsWhatIsUnderWayAndWhatComesAfterAsCancelled) {
  serve();
  Seen waiting;
  session.start(HttpRequest::get(server.endpoint() + "/hang"), waiting.callbacks(), loop.queue());
  HttpResult synchronous;
  std::thread worker([&] { synchronous = session.sendSynchronous(HttpRequest::get(server.endpoint() + "/hang")); });
  // Both requests must be under way before the stop, or the test would check just the case of a
  // request that comes after it.
  ASSERT_TRUE(loop.runUntil([&] { return session.runningCount() == 2; }, 10));
  session.stopThreads();
  worker.join();  // the worker's request gave up instead of holding it
  ASSERT_TRUE(synchronous.error);
  EXPECT_EQ(synchronous.error->code, UrlError::kCancelled);
  // The asynchronous failure is only posted to the queue, so the loop has to turn once more to
  // deliver it, even though the session has stopped.
  ASSERT_TRUE(runUntilDone(waiting));
  EXPECT_EQ(waiting.order, std::vector<std::string>{"failed"});
  EXPECT_EQ(waiting.error->code, UrlError::kCancelled);

  Seen later;
  // A request started after the stop still gets its callback through the queue, so a caller that
  // waits for an end is not left hanging.
  session.start(HttpRequest::post(server.endpoint() + "/echo", "late"), later.callbacks(), loop.queue());
  ASSERT_TRUE(runUntilDone(later));
  ASSERT_TRUE(later.error);
  EXPECT_EQ(later.error->code, UrlError::kCancelled);
  EXPECT_EQ(session.sendSynchronous(HttpRequest::get(server.endpoint() + "/echo")).error->code, UrlError::kCancelled);
}

TEST_F(HttpSessionTest, ARedirectMustPassTheRuleOfTheFirstAddress) {
  // These routes are added before serve(), which starts the server.
  server.server().Get("/outside", [](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("http://192.0.2.1/remote-config.json");  // plain http to a host that is not loopback
  });
  server.server().Get("/inside", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/echo-get"); });
  server.server().Get("/echo-get", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("stayed on loopback", "text/plain");
  });
  serve();
  Seen outside;
  session.start(HttpRequest::get(server.endpoint() + "/outside", 5), outside.callbacks(), loop.queue());
  ASSERT_TRUE(runUntilDone(outside));
  ASSERT_TRUE(outside.error);
  EXPECT_EQ(outside.error->code, UrlError::kInsecureConnectionRefused) << outside.error->describe();
  // The code alone would also fit a refused first address; the text shows that it was the
  // redirect.
  EXPECT_NE(outside.error->describe().find("a redirect was refused"), std::string::npos) << outside.error->describe();
  // The redirect answer itself is not passed on as a response.
  EXPECT_EQ(outside.order, std::vector<std::string>{"failed"});

  Seen inside;
  session.start(HttpRequest::get(server.endpoint() + "/inside"), inside.callbacks(), loop.queue());
  ASSERT_TRUE(runUntilDone(inside));
  // The relative target stays on the loopback host, so plain http is still allowed and the
  // redirect is followed.
  EXPECT_EQ(inside.body, "stayed on loopback");
}

TEST(UrlCacheRevalidation, A304ServesTheKeptCopyAlsoAfterARestart) {
  test::TempDir dir;
  LocalHttpServer server;
  // Counted on server threads and read by the test, hence atomic.
  std::atomic<int> full{0}, notModified{0};
  server.server().Get("/remote-config.json", [&](const httplib::Request& req, httplib::Response& res) {
    if (req.get_header_value("If-None-Match") == "\"v1\"") {
      ++notModified;
      res.status = 304;
      res.set_header("ETag", "\"v1\"");
      return;
    }
    ++full;
    res.set_header("ETag", "\"v1\"");
    res.set_content("{\"a\":1}", "application/json");
  });
  server.start();
  RunLoop loop;
  HttpRequest get = HttpRequest::get(server.endpoint() + "/remote-config.json");
  // Asks the server each time, even when a copy is kept; otherwise the 304 count would not show
  // what happened.
  get.cachePolicy = CachePolicy::ReloadRevalidatingCacheData;
  for (int run = 0; run < 2; ++run) {
    // Each run is a new cache over the same folder, as a restarted game has.
    HttpSession session(std::make_shared<UrlCache>(2097152, 10485760, dir.path() / "Caches"));
    for (int i = 0; i < 2; ++i) {
      std::optional<HttpResult> result;
      session.send(get, [&](HttpResult r) { result = std::move(r); }, loop.queue());
      ASSERT_TRUE(loop.runUntil([&] { return result.has_value(); }, 10));
      ASSERT_TRUE(result->ok());
      EXPECT_EQ(result->response.status, 200);
      EXPECT_EQ(result->response.body, "{\"a\":1}");
      // Only the very first request (run 0, i 0) gets a full answer. The other three send the
      // ETag, receive a 304 and still show status 200 with the kept body, which gives the totals
      // of 1 and 3 below. Run 1, i 0 is the one that needs the copy from the folder.
      EXPECT_EQ(result->response.fromCache, run + i > 0);
    }
  }
  EXPECT_EQ(full.load(), 1);
  EXPECT_EQ(notModified.load(), 3);
}

// Programs that never reach the network (the race tools, runs with every service off) do not pay for
// mapping the transfer library and everything it pulls in, and the one that does loads it on the
// session's own thread.
TEST(HttpSessionLibrary, IsMappedAtTheFirstRequestThatMayGoOut) {
  LocalHttpServer server;
  server.server().Get("/ping", [](const httplib::Request&, httplib::Response& res) { res.set_content("pong", "text/plain"); });
  server.start();
  RunLoop loop;
  HttpSession session(std::make_shared<UrlCache>(0, 0, ""));
  Seen refused;
  // The address rule is applied before the library is needed, so a refused request neither maps
  // libcurl nor starts a thread, yet its failure still arrives through the loop.
  session.start(HttpRequest::get("http://192.0.2.1/plain"), refused.callbacks(), loop.queue());
  ASSERT_TRUE(loop.runUntil([&] { return refused.done; }, 10));
  EXPECT_EQ(refused.error->code, UrlError::kInsecureConnectionRefused);
  EXPECT_FALSE(test::isMapped("libcurl"));
  EXPECT_EQ(ThreadOwners::running(), 0u);

  Seen first;
  session.start(HttpRequest::get(server.endpoint() + "/ping"), first.callbacks(), loop.queue());
  // Read before the loop turns: the thread must already exist when start() returns.
  EXPECT_EQ(ThreadOwners::running(), 1u);
  ASSERT_TRUE(loop.runUntil([&] { return first.done; }, 10));
  EXPECT_EQ(first.body, "pong");
  EXPECT_TRUE(test::isMapped("libcurl"));
  EXPECT_TRUE(QueueActivity::waitUntilIdle(10));
}

// Takes the place of the session's library loader: null means that loading failed, and why carries
// the reason that must turn up in the error.
const CurlLibrary* missingLibrary(std::string& why) {
  why = "libcurl.so.4: cannot open shared object file";
  return nullptr;
}

// Without the library every request fails as if there were no network, each with the reason,
// and nothing is left counted as under way.
TEST(HttpSessionLibrary, AMissingLibraryFailsEveryRequestAsOffline) {
  RunLoop loop;
  HttpSession session(std::make_shared<UrlCache>(0, 0, ""), &missingLibrary);
  Seen first, second;
  // Loopback addresses pass the plain-http rule, so the request gets as far as loading the
  // library. Another host would fail earlier, with kInsecureConnectionRefused.
  session.start(HttpRequest::get("http://127.0.0.1:9/a"), first.callbacks(), loop.queue());
  HttpResult synchronous;
  std::thread worker([&] { synchronous = session.sendSynchronous(HttpRequest::get("http://127.0.0.1:9/b")); });
  // Joined before the loop runs, so the synchronous failure cannot depend on the loop.
  worker.join();
  ASSERT_TRUE(loop.runUntil([&] { return first.done; }, 10));
  // Started after the first failure has arrived, to show that a later request gets the reason too.
  session.start(HttpRequest::get("http://127.0.0.1:9/c"), second.callbacks(), loop.queue());
  ASSERT_TRUE(loop.runUntil([&] { return second.done; }, 10));
  for (const UrlError* error : {&*first.error, &*synchronous.error, &*second.error}) {
    EXPECT_EQ(error->code, UrlError::kNotConnectedToInternet);
    EXPECT_NE(error->describe().find("cannot open shared object file"), std::string::npos) << error->describe();
  }
  EXPECT_EQ(first.order, std::vector<std::string>{"failed"});
  EXPECT_EQ(session.runningCount(), 0u);
  EXPECT_TRUE(QueueActivity::waitUntilIdle(10));
  // Stops the thread that the requests started, so that none outlives the test.
  ThreadOwners::stopAll();
  EXPECT_EQ(ThreadOwners::running(), 0u);
}

}  // namespace
}  // namespace velkor::platform
