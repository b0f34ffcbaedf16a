// libcurl's functions, loaded when the first network session starts rather than when the program
// does: a program that never opens one (the race tools, a run with every service off) never maps
// libcurl and the thirty-odd libraries it pulls in (TLS, HTTP/2, SSH, Kerberos, LDAP, ...).
#pragma once

#include <curl/curl.h>

#include <string>

namespace velkor::platform {

struct CurlLibrary {
  decltype(&::curl_global_init) global_init = nullptr;
  decltype(&::curl_easy_init) easy_init = nullptr;
  decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&::curl_easy_setopt) easy_setopt = nullptr;
  decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&::curl_easy_strerror) easy_strerror = nullptr;
  decltype(&::curl_slist_append) slist_append = nullptr;
  decltype(&::curl_slist_free_all) slist_free_all = nullptr;
  decltype(&::curl_multi_init) multi_init = nullptr;
  decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
  decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&::curl_multi_perform) multi_perform = nullptr;
  decltype(&::curl_multi_poll) multi_poll = nullptr;
  decltype(&::curl_multi_info_read) multi_info_read = nullptr;
  decltype(&::curl_multi_wakeup) multi_wakeup = nullptr;

  /// The library, loaded and initialised on the first call; nullptr when it cannot be (`why()`
  /// says why), in which case every request fails as if there were no network.
  static const CurlLibrary* get();
  static const std::string& why();
};

}  // namespace velkor::platform
