// A system library opened by name when first needed (dlopen) instead of linked: a program that
// never needs it never maps it, nor the libraries it pulls in. The library stays loaded for the
// rest of the process, since threads and objects of it may outlive any owner at exit.
#pragma once

#include <string>
#include <utility>

namespace velkor::platform {

class SharedLibrary {
 public:
  /// Opens `file` (e.g. "libcurl.so.4"); on failure `why()` says why.
  explicit SharedLibrary(const char* file);

  /// Empty while the library is usable.
  const std::string& why() const { return why_; }

  /// Sets `function` to the library's `name` and answers whether it was found; a missing one is
  /// noted in `why()`.
  template <typename F>
  bool resolve(F& function, const char* name) {
    function = reinterpret_cast<F>(address(name));
    return function != nullptr;
  }

  /// Marks the library unusable (an initialisation of its own failed).
  void fail(std::string why) { why_ = std::move(why); }

 private:
  void* address(const char* name);
  void* handle_ = nullptr;
  std::string file_;
  std::string why_;
};

}  // namespace velkor::platform
