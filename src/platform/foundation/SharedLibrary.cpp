/*
 * Opens a library at run time and looks up its functions, keeping a readable reason for failure.
 */
#include "platform/foundation/SharedLibrary.hpp"

#include <dlfcn.h>

namespace velkor::platform {

SharedLibrary::SharedLibrary(const char* file) : file_(file) {
  handle_ = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* why = dlerror();
    why_ = why ? why : file_ + " cannot be loaded";
  }
}

void* SharedLibrary::address(const char* name) {
  if (!handle_) return nullptr;
  void* found = dlsym(handle_, name);
  // The first reason is kept over later ones.
  if (!found && why_.empty()) why_ = file_ + " has no " + name;
  return found;
}

}  // namespace velkor::platform
