/*
 * Loads libraries through the dynamic loader and turns its failures into exceptions or stored
 * messages. Each LazyLibrary enters itself in a registry behind a mutex, from which PreloadAll
 * gathers the unclaimed ones for a detached thread; Wait opens an unclaimed one on the calling
 * thread. Claim picks the single opener, and Open stores the functions or the error before it
 * readies the future that the others wait on.
 */
#include "engine/core/shared_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace Kavento {
namespace {

struct Registry {
  std::mutex Mutex;
  std::vector<LazyLibrary*> Libraries;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

/// The loader's words, less the library's name where they begin with it.
std::string WhyNotOpened(std::string_view name) {
  std::string_view reason = dlerror();
  // "libx.so: cannot open" becomes "cannot open" for the name "libx.so", as the caller's message
  // names the library already.
  if (reason.starts_with(name) && reason.substr(name.size()).starts_with(": ")) reason.remove_prefix(name.size() + 2);
  return std::string(reason);
}

}  // namespace

SharedLibrary::SharedLibrary(std::string name)
    : _name(std::move(name)), _handle(dlopen(_name.c_str(), RTLD_NOW | RTLD_LOCAL)) {
  if (!_handle) throw std::runtime_error(fmt::format("Cannot load {}: {}", _name, WhyNotOpened(_name)));
}

void* SharedLibrary::Address(const char* name) const {
  void* address = dlsym(_handle, name);
  if (!address) throw std::runtime_error(fmt::format("{} has no function {}", _name, name));
  return address;
}

LazyLibrary::LazyLibrary(std::string name) : _name(std::move(name)) {
  Registry& registry = TheRegistry();
  const std::lock_guard lock(registry.Mutex);
  registry.Libraries.push_back(this);
}

LazyLibrary::~LazyLibrary() {
  Registry& registry = TheRegistry();
  const std::lock_guard lock(registry.Mutex);
  std::erase(registry.Libraries, this);
}

void LazyLibrary::PreloadAll() {
  std::vector<LazyLibrary*> claimed;
  {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.Mutex);
    // Claim changes what it tests: copying a library here also reserves it, so a concurrent Wait
    // blocks on the future instead of opening it twice.
    std::ranges::copy_if(registry.Libraries, std::back_inserter(claimed), &LazyLibrary::Claim);
  }
  // A library's destructor waits for its opening, so the thread outlives none.
  if (!claimed.empty()) std::thread([claimed] { std::ranges::for_each(claimed, &LazyLibrary::Open); }).detach();
}

bool LazyLibrary::Claim() {
  const std::lock_guard lock(_mutex);
  return !std::exchange(_isClaimed, true);
}

void LazyLibrary::Open() {
  try {
    Take(SharedLibrary(_name));
  } catch (const std::exception& error) {
    _error = error.what();
  }
  // Reached after a failure too, or those who wait would block forever.
  _opened.set_value();
}

bool LazyLibrary::Wait() {
  if (Claim()) Open();
  _opening.wait();
  return _error.empty();
}

const std::string& LazyLibrary::Error() {
  Wait();
  return _error;
}

void LazyLibrary::Settle() {
  bool isClaimed = false;
  {
    const std::lock_guard lock(_mutex);
    isClaimed = _isClaimed;
  }
  // An unclaimed library has no opener to ready the future, so waiting for it would never end.
  if (isClaimed) _opening.wait();
}

void LazyLibrary::OpenInstead(std::string name) {
  Settle();
  const std::lock_guard lock(_mutex);
  _name = std::move(name);
  _isClaimed = false;
  _error.clear();
  // A promise can be fulfilled only once, so another opening needs a new one and a future from it.
  _opened = {};
  _opening = _opened.get_future().share();
}

}  // namespace Kavento
