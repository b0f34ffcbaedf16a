/*
 * Runs HTTP requests on one network thread that drives a libcurl multi handle. A request becomes a
 * Transfer, which begin() checks and puts in incoming_; run() configures it, moves it to running_
 * and passes it to end() when libcurl is done. Results travel back through Transfer::deliver(),
 * either onto the caller's queue or directly on the calling thread. mutex_ guards the two lists
 * and the state that decides whether a request is accepted, while wake() cuts the thread's wait
 * short when there is something new to look at.
 */
#include "platform/net/HttpSession.hpp"

#include <cmath>
#include <future>
#include <strings.h>
#include <sys/socket.h>

#include "platform/foundation/QueueActivity.hpp"
#include "platform/foundation/ThreadOwners.hpp"
#include "platform/net/CurlLibrary.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "platform/net/TrustStore.hpp"
#include "platform/net/Url.hpp"
#include "platform/net/UrlCache.hpp"

namespace velkor::platform {
namespace {

// Only reached once a session holds a loaded library.
const CurlLibrary& curl() { return *CurlLibrary::get(); }

}  // namespace

// One request from start to finish. Once begin() has queued it, the network thread works on its
// libcurl handles and response state, and shared ownership keeps it alive while libcurl holds raw
// pointers to it.
struct HttpSession::Transfer {
  HttpRequest request;
  HttpCallbacks callbacks;
  DispatchQueue* queue = nullptr;  // nullptr: callbacks run on the network thread
  std::weak_ptr<const void> queueAlive;
  std::shared_ptr<HttpTask> task = std::make_shared<HttpTask>();
  std::shared_ptr<UrlCache> cache;
  std::string extraAuthority;  // the settings' `ca_file`
  std::optional<CachedResponse> revalidating;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  long status = 0;
  HttpHeaders headers;
  bool headDelivered = false;
  std::string kept;  // the body, while it may still go into the cache
  std::string refusedRedirect;  // a redirect's address that the first address's rule refused

  // Both handles are null until configure() ran, so a transfer refused early never asks for the
  // library. The easy handle must have left the multi handle before this runs.
  ~Transfer() {
    if (headerList) curl().slist_free_all(headerList);
    if (easy) curl().easy_cleanup(easy);
  }

  // Cancellation is looked at again when the block runs on the queue, so a cancel() made after
  // queueing still silences it. Blocks for a queue that has gone are dropped.
  void deliver(std::function<void()> block) {
    if (!queue) {
      if (!task->isCancelled()) block();
      return;
    }
    if (queueAlive.expired()) return;
    queue->async([task = task, block = std::move(block)] {
      if (!task->isCancelled()) block();
    });
  }

  // Called for the first body chunk and again at the end, since an answer without a body never
  // reaches onBody(); the flag lets only one call through.
  void deliverHead() {
    if (headDelivered) return;
    headDelivered = true;
    if (!callbacks.response) return;
    HttpResponse head;
    head.status = status;
    head.headers = headers;
    deliver([cb = callbacks.response, head = std::move(head)] { cb(head); });
  }

  // A 304 counts as a cache hit only if a cached copy was found for this request. A caller who
  // sent validators without one gets the bare 304.
  bool servesCachedCopy() const { return status == 304 && revalidating.has_value(); }
  bool storable() const { return cache && request.storeInCache && request.method == "GET" && status == 200; }
};

// Stands between tasks and the session, because a caller may keep an HttpTask longer than the
// session lives. The session clears the pointer under the mutex, so a cancel() either finishes its
// wake first or finds null.
struct HttpSession::Waker {
  std::mutex mutex;
  HttpSession* session = nullptr;
  void wake() {
    std::lock_guard lock(mutex);
    if (session) session->wake();
  }
};

void HttpTask::cancel() {
  // The flag is set before the wake, so the network thread sees it when it comes round.
  cancelled_.store(true);
  if (wake_) wake_();
}

namespace {

std::string trimmed(std::string_view s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return std::string(s);
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<HttpSession::Transfer*>(user);
  const std::string_view line(data, size * count);
  // "HTTP/1.1 304 Not Modified" and "HTTP/2 304" both yield 304: the three characters after the
  // first space are read.
  if (line.size() >= 5 && strncasecmp(line.data(), "HTTP/", 5) == 0) {
    // A new response begins (after a redirect or an interim answer): forget the last one's fields.
    t->headers = HttpHeaders();
    const auto space = line.find(' ');
    t->status = space == std::string_view::npos ? 0 : std::strtol(std::string(line.substr(space + 1, 3)).c_str(), nullptr, 10);
    return size * count;
  }
  const auto colon = line.find(':');
  // The blank line that ends the header block has no colon and is passed over. Splitting at the
  // first colon keeps later ones in the value, as in a Location address.
  if (colon != std::string_view::npos) t->headers.add(trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1)));
  return size * count;
}

size_t onBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<HttpSession::Transfer*>(user);
  // Taking fewer bytes than offered makes libcurl abort the transfer.
  if (t->task->isCancelled()) return 0;
  // Any body sent with the 304 is swallowed here; end() delivers the cached one instead.
  if (t->servesCachedCopy()) return size * count;
  t->deliverHead();
  std::string chunk(data, size * count);
  // Appended before the chunk is moved into the callback below.
  if (t->storable()) t->kept += chunk;
  if (t->callbacks.data) t->deliver([cb = t->callbacks.data, chunk = std::move(chunk)] { cb(chunk); });
  return size * count;
}

}  // namespace

const CurlLibrary* HttpSession::systemLibrary(std::string& why) {
  const CurlLibrary* lib = CurlLibrary::get();
  if (!lib) why = CurlLibrary::why();
  return lib;
}

HttpSession::HttpSession(std::shared_ptr<UrlCache> cache, LibraryLoader load)
    : cache_(std::move(cache)), load_(load), waker_(std::make_shared<Waker>()) {
  waker_->session = this;
}

// The order matters: tasks are cut off first, then the thread is stopped and its transfers
// detached, and only then is the multi handle freed. The mutex is released before ThreadOwners is
// called.
HttpSession::~HttpSession() {
  {
    std::lock_guard lock(waker_->mutex);
    waker_->session = nullptr;
  }
  bool registered = false;
  {
    std::lock_guard lock(mutex_);
    registered = registered_;
  }
  if (registered) ThreadOwners::remove(*this);
  stopThreads();
  if (void* multi = multi_.load()) curl().multi_cleanup(static_cast<CURLM*>(multi));
}

// What was under way fails as cancelled, so that a worker waiting on a synchronous request goes
// on; an asynchronous caller hears of it on its queue, when that queue still runs.
void HttpSession::stopThreads() {
  {
    std::lock_guard lock(mutex_);
    // Only the first call does the work. Because begin() reads the flag under the same mutex, a
    // request is either already in incoming_ and gets failed below, or is refused there.
    if (stopping_.exchange(true)) return;
  }
  wake();
  // After the join nobody else uses the libcurl handles, so this thread may take them apart.
  if (thread_.joinable()) thread_.join();
  std::vector<std::shared_ptr<Transfer>> left;
  {
    std::lock_guard lock(mutex_);
    left.swap(running_);
    for (auto& t : incoming_) left.push_back(std::move(t));
    incoming_.clear();
  }
  auto* multi = static_cast<CURLM*>(multi_.load());
  for (auto& t : left) {
    // Transfers still in incoming_ were never configured and have no handle to detach.
    if (t->easy) curl().multi_remove_handle(multi, t->easy);
    const UrlError error{UrlError::kCancelled, "the program is quitting", t->request.url};
    if (t->callbacks.failed) t->deliver([cb = t->callbacks.failed, error] { cb(error); });
    QueueActivity::becameIdle();
  }
}

HttpSession& HttpSession::shared() {
  // Allocated and never deleted, so its destructor does not run during static destruction.
  static HttpSession* session = new HttpSession();
  return *session;
}

std::shared_ptr<UrlCache> HttpSession::cacheFor() const { return cache_ ? cache_ : UrlCache::shared(); }

// Before the thread made its transfer set there is nothing to wake: it looks at what came in and
// at `stopping_` right after making it.
void HttpSession::wake() {
  if (void* multi = multi_.load()) curl().multi_wakeup(static_cast<CURLM*>(multi));
}

// Counts waiting transfers as well as running ones; a cancelled one stays counted until the
// network thread takes it out.
std::size_t HttpSession::runningCount() const {
  std::lock_guard lock(mutex_);
  return running_.size() + incoming_.size();
}

// The task is returned even when begin() refuses the request; the refusal then arrives through the
// failed callback on the queue.
std::shared_ptr<HttpTask> HttpSession::start(HttpRequest request, HttpCallbacks callbacks, DispatchQueue& deliverOn) {
  auto t = std::make_shared<Transfer>();
  t->queue = &deliverOn;
  t->queueAlive = deliverOn.lifetime();
  t->request = std::move(request);
  t->callbacks = std::move(callbacks);
  // Set before begin() shares the transfer with the network thread, and bound to the waker instead
  // of the session.
  t->task->wake_ = [waker = waker_] { waker->wake(); };
  begin(t);
  return t->task;
}

// Refuses the request or hands it to the network thread. A bad address is turned away before the
// thread or the library is needed.
void HttpSession::begin(const std::shared_ptr<Transfer>& t) {
  std::string why;
  if (!Url::isAllowed(t->request.url, &why)) {
    // The rule fails for two reasons that callers can tell apart: an address that does not parse
    // is kBadURL, one that parses but is not permitted is kInsecureConnectionRefused.
    const bool parsed = Url::parse(t->request.url).has_value();
    UrlError error{parsed ? UrlError::kInsecureConnectionRefused : UrlError::kBadURL, why, t->request.url};
    if (t->callbacks.failed) t->deliver([cb = t->callbacks.failed, error] { cb(error); });
    return;
  }
  // What the transfer needs of the program's shared state is taken here, on the caller's thread: the
  // network thread may first run while a test program's statics are already being destroyed.
  t->cache = cacheFor();
  t->extraAuthority = ServiceSettings::shared().value("ca_file");
  // Only noted while the lock is held and delivered after it is released, because without a queue
  // the callback runs right here and may call back into the session.
  std::optional<UrlError> refused;
  {
    std::lock_guard lock(mutex_);
    if (stopping_.load()) {
      refused = UrlError{UrlError::kCancelled, "the program is quitting", t->request.url};
    } else if (unavailable_) {
      // Without the transfer library there is no network, which callers already handle.
      refused = UrlError{UrlError::kNotConnectedToInternet, *unavailable_, t->request.url};
    } else {
      // Each becameBusy() is matched by one becameIdle(), wherever the transfer leaves: cancelled,
      // ended, failed for want of the library, or stopped. A new way out needs its own.
      QueueActivity::becameBusy();
      incoming_.push_back(t);
      // The first request starts the thread and needs no wake, as run() empties incoming_ before
      // it first waits.
      if (!thread_.joinable()) {
        thread_ = std::thread([this] { run(); });
        ThreadOwners::add(*this, ThreadOwners::Stage::Network);
        registered_ = true;
        return;
      }
    }
  }
  if (!refused) {
    wake();
    return;
  }
  if (t->callbacks.failed) t->deliver([cb = t->callbacks.failed, error = *refused] { cb(error); });
}

// Gathers the streamed callbacks into one result. On failure `done` gets the error together with
// whatever head and body had arrived; after a cancel it is not called.
std::shared_ptr<HttpTask> HttpSession::send(HttpRequest request, std::function<void(HttpResult)> done,
                                            DispatchQueue& deliverOn) {
  auto result = std::make_shared<HttpResult>();
  HttpCallbacks cb;
  cb.response = [result](const HttpResponse& head) {
    result->response.status = head.status;
    result->response.headers = head.headers;
    result->response.fromCache = head.fromCache;
  };
  cb.data = [result](const std::string& chunk) { result->response.body += chunk; };
  cb.finished = [result, done] { done(std::move(*result)); };
  cb.failed = [result, done](const UrlError& error) {
    result->error = error;
    done(std::move(*result));
  };
  return start(std::move(request), std::move(cb), deliverOn);
}

// Blocks until the transfer ends. With no queue set, the callbacks run on the network thread, or
// on this one if begin() refuses. It must not be called from this session's own network thread,
// which would wait for itself.
HttpResult HttpSession::sendSynchronous(HttpRequest request) {
  auto promise = std::make_shared<std::promise<HttpResult>>();
  auto future = promise->get_future();
  auto result = std::make_shared<HttpResult>();
  auto t = std::make_shared<Transfer>();
  t->request = std::move(request);
  t->callbacks.response = [result](const HttpResponse& head) {
    result->response.status = head.status;
    result->response.headers = head.headers;
    result->response.fromCache = head.fromCache;
  };
  t->callbacks.data = [result](const std::string& chunk) { result->response.body += chunk; };
  t->callbacks.finished = [result, promise] { promise->set_value(std::move(*result)); };
  t->callbacks.failed = [result, promise](const UrlError& error) {
    result->error = error;
    promise->set_value(std::move(*result));
  };
  // The task is not given out, so nobody can cancel it and leave the promise unanswered.
  begin(t);
  return future.get();
}

namespace {

// Every address a request goes to, the redirects' too, passes the rule its first address passed
// before any connection is made to it (libcurl asks for each new socket, the address it is for
// already known).
curl_socket_t openCheckedSocket(void* user, curlsocktype, curl_sockaddr* address) {
  auto* t = static_cast<HttpSession::Transfer*>(user);
  char* url = nullptr;
  curl().easy_getinfo(t->easy, CURLINFO_EFFECTIVE_URL, &url);
  if (url != nullptr && !Url::isAllowed(url)) {
    // Kept for end(), as libcurl itself reports only a failed connection and not the reason.
    t->refusedRedirect = url;
    return CURL_SOCKET_BAD;
  }
  // SOCK_CLOEXEC keeps the socket from being inherited by programs this process executes.
  return ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

// Sets up one easy handle for a request; the cache's validators go along when it revalidates.
void configure(HttpSession::Transfer& t) {
  CURL* e = t.easy = curl().easy_init();
  const HttpRequest& r = t.request;
  curl().easy_setopt(e, CURLOPT_URL, r.url.c_str());
  // Keeps libcurl from using signals for timeouts, which do not suit a program with several
  // threads.
  curl().easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  // A raw pointer to the transfer; run() reads it back to find the finished one in running_.
  curl().easy_setopt(e, CURLOPT_PRIVATE, &t);
  curl().easy_setopt(e, CURLOPT_HEADERFUNCTION, onHeader);
  curl().easy_setopt(e, CURLOPT_HEADERDATA, &t);
  curl().easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
  curl().easy_setopt(e, CURLOPT_WRITEDATA, &t);
  curl().easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl().easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  // An authority of the settings joins the system's; verification itself stays on.
  if (const std::string& extra = t.extraAuthority; !extra.empty()) {
    char* systemBundle = nullptr;
    curl().easy_getinfo(e, CURLINFO_CAINFO, &systemBundle);
    // The blob replaces libcurl's default authorities, hence the system's bundle is passed in to
    // be joined with the extra one. libcurl copies the blob, so the local string may go. If no
    // bundle results, the defaults stay.
    if (auto bundle = TrustStore::bundleWith(extra, systemBundle ? systemBundle : "")) {
      curl_blob blob{const_cast<char*>(bundle->data()), bundle->size(), CURL_BLOB_COPY};
      curl().easy_setopt(e, CURLOPT_CAINFO_BLOB, &blob);
    }
  }
  curl().easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // Never downgrade: an https address may only be redirected to https.
  const bool plain = r.url.rfind("http:", 0) == 0;
  curl().easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, plain ? "http,https" : "https");
  curl().easy_setopt(e, CURLOPT_FOLLOWLOCATION, r.followRedirects ? 1L : 0L);
  curl().easy_setopt(e, CURLOPT_OPENSOCKETFUNCTION, openCheckedSocket);
  curl().easy_setopt(e, CURLOPT_OPENSOCKETDATA, &t);
  curl().easy_setopt(e, CURLOPT_MAXREDIRS, 16L);
  curl().easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  curl().easy_setopt(e, CURLOPT_USERAGENT, "Velkor");
  // Limits connecting and stalling, not the whole load. A timeout of 0.5 gives 500 ms to connect
  // and, rounded up to whole seconds, 1 s below one byte per second; a long download that keeps
  // moving is not cut off.
  const long timeoutMs = static_cast<long>(std::max(1.0, r.timeout * 1000.0));
  curl().easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl().easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl().easy_setopt(e, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(std::ceil(r.timeout))));
  if (r.method == "GET") {
    curl().easy_setopt(e, CURLOPT_HTTPGET, 1L);
  } else if (r.method == "HEAD") {
    curl().easy_setopt(e, CURLOPT_NOBODY, 1L);
  } else {
    // POSTFIELDS already makes the request a POST, so other methods such as PUT only replace the
    // word sent.
    if (r.method != "POST") curl().easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
    // The size goes in before the body, because COPYPOSTFIELDS copies that many bytes; without it
    // the copy would stop at the first zero byte.
    curl().easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    curl().easy_setopt(e, CURLOPT_COPYPOSTFIELDS, r.body.c_str());
  }
  HttpHeaders headers = r.headers;
  if (t.revalidating) {
    // A validator the caller set wins over the cached one.
    if (auto tag = t.revalidating->headers.get("ETag"); tag && !headers.contains("If-None-Match")) {
      headers.add("If-None-Match", *tag);
    }
    if (auto date = t.revalidating->headers.get("Last-Modified"); date && !headers.contains("If-Modified-Since")) {
      headers.add("If-Modified-Since", *date);
    }
  }
  headers.add("Expect", "");  // no 100-continue round trip for small bodies
  for (const auto& [name, value] : headers.fields()) {
    // libcurl reads "Name:" with nothing after it as an order to leave that header out, so a field
    // with an empty value is not sent.
    const std::string line = value.empty() ? name + ":" : name + ": " + value;
    t.headerList = curl().slist_append(t.headerList, line.c_str());
  }
  // libcurl keeps the pointer without copying the list, so the Transfer owns it until its
  // destructor.
  curl().easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);
}

}  // namespace

// The network thread's body. Each pass takes in new requests, drops cancelled ones, lets libcurl
// work, ends what finished and then waits.
void HttpSession::run() {
  std::string why;
  const CurlLibrary* lib = load_(why);
  auto* multi = lib ? lib->multi_init() : nullptr;
  if (!multi) {
    if (lib) why = "libcurl could not start a transfer set";
    std::vector<std::shared_ptr<Transfer>> failing;
    {
      std::lock_guard lock(mutex_);
      // Set under the same lock that empties incoming_, so no request slips in between: it is
      // either failed below or refused by begin() from now on.
      unavailable_ = why;
      failing.swap(incoming_);
    }
    for (auto& t : failing) {
      const UrlError error{UrlError::kNotConnectedToInternet, why, t->request.url};
      if (t->callbacks.failed) t->deliver([cb = t->callbacks.failed, error] { cb(error); });
      QueueActivity::becameIdle();
    }
    return;
  }
  // Published before `stopping_` and incoming_ are first looked at, so a wake() that came too
  // early to find the handle loses nothing.
  multi_.store(multi);
  while (!stopping_.load()) {
    std::vector<std::shared_ptr<Transfer>> added;
    {
      std::lock_guard lock(mutex_);
      added.swap(incoming_);
    }
    for (auto& t : added) {
      // Cancelled before it began: no handle exists yet, so only the activity count is settled.
      if (t->task->isCancelled()) {
        QueueActivity::becameIdle();
        continue;
      }
      if (t->cache && t->request.method == "GET" && t->request.cachePolicy != CachePolicy::ReloadIgnoringLocalCacheData) {
        // A copy found here supplies the validators in configure() and the answer if the server
        // replies 304.
        t->revalidating = t->cache->cachedResponse(t->request.url);
      }
      configure(*t);
      curl().multi_add_handle(multi, t->easy);
      std::lock_guard lock(mutex_);
      running_.push_back(t);
    }
    // Cancelled transfers leave at once, without a word to their callers.
    std::vector<std::shared_ptr<Transfer>> cancelled;
    {
      std::lock_guard lock(mutex_);
      // The list is changed under the lock, while the libcurl calls follow outside it so that
      // begin() is not held up.
      std::erase_if(running_, [&](const std::shared_ptr<Transfer>& t) {
        if (!t->task->isCancelled()) return false;
        cancelled.push_back(t);
        return true;
      });
    }
    for (auto& t : cancelled) {
      curl().multi_remove_handle(multi, t->easy);
      QueueActivity::becameIdle();
    }

    int active = 0;
    curl().multi_perform(multi, &active);
    int queued = 0;
    while (CURLMsg* msg = curl().multi_info_read(multi, &queued)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Transfer* raw = nullptr;
      curl().easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
      // Copied now, because the message does not survive the removal of its handle from the multi
      // handle.
      const int code = msg->data.result;
      std::shared_ptr<Transfer> done;
      {
        std::lock_guard lock(mutex_);
        for (auto it = running_.begin(); it != running_.end(); ++it) {
          if (it->get() == raw) {
            // Takes shared ownership before the erase, which could otherwise destroy the transfer
            // that end() still needs.
            done = *it;
            running_.erase(it);
            break;
          }
        }
      }
      if (!done) continue;
      curl().multi_remove_handle(multi, done->easy);
      end(done, code);
    }
    // Waits up to a second, less when a socket has something to do or wake() is called.
    curl().multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
}

void HttpSession::end(const std::shared_ptr<Transfer>& t, int curlCode) {
  // Looked at before the code, since a refused socket also makes libcurl report an error, and the
  // general one would hide the reason.
  if (!t->refusedRedirect.empty()) {
    std::string why;
    Url::isAllowed(t->refusedRedirect, &why);
    const UrlError error{UrlError::kInsecureConnectionRefused, "a redirect was refused: " + why, t->request.url};
    if (t->callbacks.failed) t->deliver([cb = t->callbacks.failed, error] { cb(error); });
    QueueActivity::becameIdle();
    return;
  }
  if (curlCode != CURLE_OK) {
    long osErrno = 0;
    curl().easy_getinfo(t->easy, CURLINFO_OS_ERRNO, &osErrno);
    // Handed the system's error number too, which has to be read while the easy handle still
    // exists.
    const UrlError error = UrlError::fromTransport(curlCode, osErrno, t->request.url);
    if (t->callbacks.failed) t->deliver([cb = t->callbacks.failed, error] { cb(error); });
    QueueActivity::becameIdle();
    return;
  }
  curl().easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &t->status);
  if (t->servesCachedCopy()) {
    // Not modified: the caller gets the kept copy as if it had just arrived.
    HttpResponse head;
    head.status = t->revalidating->status;
    head.headers = t->revalidating->headers;
    head.fromCache = true;
    t->headDelivered = true;
    if (t->callbacks.response) t->deliver([cb = t->callbacks.response, head] { cb(head); });
    if (t->callbacks.data && !t->revalidating->body.empty()) {
      t->deliver([cb = t->callbacks.data, body = t->revalidating->body] { cb(body); });
    }
  } else {
    t->deliverHead();
    // Stored only here, after the whole body arrived without an error, and before `finished` is
    // delivered.
    if (t->storable()) t->cache->storeCachedResponse(t->request.url, CachedResponse{t->status, t->headers, t->kept});
  }
  if (t->callbacks.finished) t->deliver(t->callbacks.finished);
  QueueActivity::becameIdle();
}

}  // namespace velkor::platform
