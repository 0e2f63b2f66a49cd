#pragma once

#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>

namespace Kavento {

/// A shared library opened at run time, by the name under which the dynamic loader finds it. It stays loaded for the
/// rest of the process: a library may have started threads or registered handlers that closing it would strand.
class SharedLibrary {
 public:
  /// Throws std::runtime_error, naming the library and why it cannot be opened.
  explicit SharedLibrary(std::string name);

  /// Throws std::runtime_error, naming the function and the library, when the library has no such function.
  template <class Pointer>
    requires std::is_function_v<std::remove_pointer_t<Pointer>>
  Pointer Function(const char* name) const {
    return reinterpret_cast<Pointer>(Address(name));
  }

 private:
  void* Address(const char* name) const;

  std::string _name;
  void* _handle;
};

/// Takes `function` from `library` with the type that its header declares, so that a header that changes it breaks
/// the build.
#define KAVENTO_LIBRARY_FUNCTION(library, function) (library).Function<decltype(&function)>(#function)

/// A library that is opened ahead of its first use, on a thread of its own, so that neither the process's start nor
/// the thread that first needs it pays for loading it; one that is needed before is opened by the thread that needs it.
/// Safe on any thread. Made once, at namespace scope, for the process.
class LazyLibrary {
 public:
  LazyLibrary(const LazyLibrary&) = delete;
  LazyLibrary& operator=(const LazyLibrary&) = delete;

  /// Opens each library that no thread has begun to open, one after the other, on one thread. While it loads one, the
  /// dynamic loader holds up every other thread that starts a thread or loads a library.
  static void PreloadAll();

  /// Opens it, or waits until it has opened; false when it or one of its functions is missing, which Error tells.
  bool Wait();
  /// Why it cannot be used, or nothing; the same words each time.
  const std::string& Error();

  const std::string& Name() const { return _name; }
  /// For tests: the next use opens `name` in its place. Tables taken before stay where they are.
  void OpenInstead(std::string name);

 protected:
  explicit LazyLibrary(std::string name);
  ~LazyLibrary();

  /// Waits for an opening under way, without starting one; before the functions that it fills are destroyed.
  void Settle();

 private:
  /// True for the one caller that is to open it.
  bool Claim();
  void Open();
  /// Takes the functions, and starts the library where it needs that. Throws when it cannot.
  virtual void Take(const SharedLibrary& library) = 0;

  std::mutex _mutex;
  std::string _name;
  bool _isClaimed = false;
  std::promise<void> _opened;
  std::shared_future<void> _opening = _opened.get_future().share();
  /// Written by the opening thread before `_opening` is ready, and only read after waiting for it.
  std::string _error;
};

/// A lazy library with the table of functions that `take` fills from it.
template <class Functions>
class LibraryFunctions final : public LazyLibrary {
 public:
  using Taker = Functions (*)(const SharedLibrary& library);

  LibraryFunctions(std::string name, Taker take) : LazyLibrary(std::move(name)), _take(take) {}
  ~LibraryFunctions() { Settle(); }

  /// Waits for the library; null when it cannot be used, and Error says why.
  const Functions* Get() { return Wait() ? &*_functions : nullptr; }

 private:
  void Take(const SharedLibrary& library) override { _functions = _take(library); }

  Taker _take;
  std::optional<Functions> _functions;
};

}  // namespace Kavento
