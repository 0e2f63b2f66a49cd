#pragma once

#include <string>

#include "engine/core/shared_library.h"

namespace Kavento {

/// For as long as it lives, `library` opens as a library that is not installed, from its next use on.
class MissingLibrary {
 public:
  static constexpr char kName[] = "libfaceton-missing.so.0";

  explicit MissingLibrary(LazyLibrary& library) : _library(library), _name(library.Name()) {
    _library.OpenInstead(kName);
  }
  MissingLibrary(const MissingLibrary&) = delete;
  MissingLibrary& operator=(const MissingLibrary&) = delete;
  ~MissingLibrary() { _library.OpenInstead(_name); }

 private:
  LazyLibrary& _library;
  std::string _name;
};

}  // namespace Kavento
