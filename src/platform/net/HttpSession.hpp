// HTTP(S) over libcurl. One network thread runs every transfer of a session; the caller's
// callbacks run on the queue it names (the main run loop's queue by default), in order: the
// response (status and headers), body chunks, then either the finish or the failure, each at most
// once. Synchronous sends are for worker queues and block the calling thread.
// Implements: methods, headers, bodies, an idle time-out, cancel (no callback follows it, once the
// cancel ran on the delivery queue), redirects (each address passes the first one's rule before
// any connection is made to it), verified TLS only (plain http only to loopback, Url::isAllowed), the
// shared URL cache's revalidation (UrlCache). Not implemented: proxies configured by the game,
// cookies, uploads streamed from files.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/foundation/DispatchQueue.hpp"
#include "platform/foundation/ThreadOwners.hpp"
#include "platform/net/HttpMessage.hpp"
#include "platform/net/UrlError.hpp"

namespace velkor::platform {

class UrlCache;

/// The handle of one running request.
class HttpTask {
 public:
  /// Stops the load; no callback runs after a cancel made on the delivery queue.
  void cancel();
  bool isCancelled() const { return cancelled_.load(); }

 private:
  friend class HttpSession;
  std::atomic<bool> cancelled_{false};
  std::function<void()> wake_;
};

struct HttpCallbacks {
  /// Status and header fields (the body is empty).
  std::function<void(const HttpResponse& head)> response;
  std::function<void(const std::string& chunk)> data;
  std::function<void()> finished;
  std::function<void(const UrlError& error)> failed;
};

/// A whole answer or the failure.
struct HttpResult {
  HttpResponse response;
  std::optional<UrlError> error;
  bool ok() const { return !error.has_value(); }
};

struct CurlLibrary;

class HttpSession final : public ThreadOwners::Owner {
 public:
  /// Answers the transfer library, or nullptr with the reason in `why`. Runs once per session,
  /// on its network thread.
  using LibraryLoader = const CurlLibrary* (*)(std::string& why);
  /// The process's libcurl (`CurlLibrary::get`).
  static const CurlLibrary* systemLibrary(std::string& why);

  /// `cache` nullptr uses the shared URL cache installed at the time of each request (if any).
  /// Nothing is loaded and no thread runs until the first request that may go out: the network
  /// thread starts then and loads the library, so a program that never reaches the network never
  /// maps it, and the one that does pays for it off its main thread.
  explicit HttpSession(std::shared_ptr<UrlCache> cache = nullptr, LibraryLoader load = &systemLibrary);
  /// Cancels what still runs and stops the network thread.
  ~HttpSession() override;
  HttpSession(const HttpSession&) = delete;
  HttpSession& operator=(const HttpSession&) = delete;

  /// The game's session, made on first use.
  static HttpSession& shared();

  /// Starts `request`; the callbacks run on `deliverOn`. A refused address fails at once (on
  /// that queue) with kInsecureConnectionRefused or kBadURL.
  std::shared_ptr<HttpTask> start(HttpRequest request, HttpCallbacks callbacks,
                                  DispatchQueue& deliverOn = DispatchQueue::main());
  /// Collects the whole answer and hands it to `done` on `deliverOn`.
  std::shared_ptr<HttpTask> send(HttpRequest request, std::function<void(HttpResult)> done,
                                 DispatchQueue& deliverOn = DispatchQueue::main());
  /// Blocks until the answer is there. Never call it on the main thread.
  HttpResult sendSynchronous(HttpRequest request);

  /// The URL cache requests of this session use now (nullptr when there is none).
  std::shared_ptr<UrlCache> cache() const { return cacheFor(); }

  /// Transfers under way.
  std::size_t runningCount() const;

  /// Stops the network thread (at the latest when the program quits, see `ThreadOwners`): what
  /// was under way fails as cancelled (-999), and so does every request made afterwards. When
  /// the library could not be loaded, requests fail with kNotConnectedToInternet and the reason.
  void stopThreads() override;

  /// One transfer's state, kept on the network thread (public only for the libcurl callbacks).
  struct Transfer;

 private:
  /// Lets tasks wake the network thread without outliving the session.
  struct Waker;
  void run();
  void wake();
  void begin(const std::shared_ptr<Transfer>& transfer);
  void end(const std::shared_ptr<Transfer>& transfer, int curlCode);
  std::shared_ptr<UrlCache> cacheFor() const;

  std::shared_ptr<UrlCache> cache_;
  LibraryLoader load_;
  std::shared_ptr<Waker> waker_;
  std::atomic<void*> multi_{nullptr};  // CURLM*, set by the network thread once loaded
  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<Transfer>> incoming_;
  std::vector<std::shared_ptr<Transfer>> running_;
  std::optional<std::string> unavailable_;  // why the library could not be loaded
  bool registered_ = false;                 // with ThreadOwners, once the thread started
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace velkor::platform
