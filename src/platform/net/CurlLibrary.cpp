/*
 * Loads libcurl at run time, fills a table with its functions and initialises it, once per
 * process. CurlLibrary::get() runs load() a single time and keeps the outcome, so a failure is
 * final and is not tried again.
 */
#include "platform/net/CurlLibrary.hpp"

#include <mutex>

#include "platform/foundation/SharedLibrary.hpp"

namespace velkor::platform {
namespace {

SharedLibrary& library() {
  static SharedLibrary curl("libcurl.so.4");
  return curl;
}

const CurlLibrary* load() {
  static CurlLibrary lib;
  SharedLibrary& so = library();
  // The chain stops at the first name that does not resolve, and a partly filled table is never
  // handed out.
  const bool all =
      so.resolve(lib.global_init, "curl_global_init") &&
      so.resolve(lib.easy_init, "curl_easy_init") &&
      so.resolve(lib.easy_cleanup, "curl_easy_cleanup") &&
      so.resolve(lib.easy_setopt, "curl_easy_setopt") &&
      so.resolve(lib.easy_getinfo, "curl_easy_getinfo") &&
      so.resolve(lib.easy_strerror, "curl_easy_strerror") &&
      so.resolve(lib.slist_append, "curl_slist_append") &&
      so.resolve(lib.slist_free_all, "curl_slist_free_all") &&
      so.resolve(lib.multi_init, "curl_multi_init") &&
      so.resolve(lib.multi_cleanup, "curl_multi_cleanup") &&
      so.resolve(lib.multi_add_handle, "curl_multi_add_handle") &&
      so.resolve(lib.multi_remove_handle, "curl_multi_remove_handle") &&
      so.resolve(lib.multi_perform, "curl_multi_perform") &&
      so.resolve(lib.multi_poll, "curl_multi_poll") &&
      so.resolve(lib.multi_info_read, "curl_multi_info_read") &&
      so.resolve(lib.multi_wakeup, "curl_multi_wakeup");
  if (!all) return nullptr;
  if (lib.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    so.fail("libcurl could not be initialised");
    return nullptr;
  }
  return &lib;
}

}  // namespace

const CurlLibrary* CurlLibrary::get() {
  static std::once_flag once;
  static const CurlLibrary* lib = nullptr;
  // Threads that arrive during the first load wait for it and then see the same pointer.
  std::call_once(once, [] { lib = load(); });
  return lib;
}

// Loads first, so that the outcome is settled even when nobody called get() before.
const std::string& CurlLibrary::why() {
  get();
  return library().why();
}

}  // namespace velkor::platform
