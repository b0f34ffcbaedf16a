#include "platform/net/CurlLibrary.hpp"

#include <dlfcn.h>

#include <mutex>

namespace velkor::platform {
namespace {

std::string& failure() {
  static std::string why;
  return why;
}

template <typename F>
bool resolve(void* handle, F& f, const char* name) {
  f = reinterpret_cast<F>(dlsym(handle, name));
  if (!f) failure() = std::string("libcurl has no ") + name;
  return f != nullptr;
}

const CurlLibrary* load() {
  void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    failure() = why ? why : "libcurl.so.4 cannot be loaded";
    return nullptr;
  }
  static CurlLibrary lib;
  const bool all = resolve(handle, lib.global_init, "curl_global_init") &&
                   resolve(handle, lib.easy_init, "curl_easy_init") &&
                   resolve(handle, lib.easy_cleanup, "curl_easy_cleanup") &&
                   resolve(handle, lib.easy_setopt, "curl_easy_setopt") &&
                   resolve(handle, lib.easy_getinfo, "curl_easy_getinfo") &&
                   resolve(handle, lib.easy_strerror, "curl_easy_strerror") &&
                   resolve(handle, lib.slist_append, "curl_slist_append") &&
                   resolve(handle, lib.slist_free_all, "curl_slist_free_all") &&
                   resolve(handle, lib.multi_init, "curl_multi_init") &&
                   resolve(handle, lib.multi_cleanup, "curl_multi_cleanup") &&
                   resolve(handle, lib.multi_add_handle, "curl_multi_add_handle") &&
                   resolve(handle, lib.multi_remove_handle, "curl_multi_remove_handle") &&
                   resolve(handle, lib.multi_perform, "curl_multi_perform") &&
                   resolve(handle, lib.multi_poll, "curl_multi_poll") &&
                   resolve(handle, lib.multi_info_read, "curl_multi_info_read") &&
                   resolve(handle, lib.multi_wakeup, "curl_multi_wakeup");
  // The library stays loaded for the rest of the process: sessions and their threads may still run
  // at exit.
  if (!all) return nullptr;
  if (lib.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    failure() = "libcurl could not be initialised";
    return nullptr;
  }
  return &lib;
}

}  // namespace

const CurlLibrary* CurlLibrary::get() {
  static std::once_flag once;
  static const CurlLibrary* lib = nullptr;
  std::call_once(once, [] { lib = load(); });
  return lib;
}

const std::string& CurlLibrary::why() {
  get();
  return failure();
}

}  // namespace velkor::platform
