/*
 * Works out where the game's files go, from environment variables with fallbacks below the home
 * folder, and finds the assets from the executable's own place. The constructor settles the home
 * and config folders first, as later fallbacks are built on them. Only paths are computed; no
 * folder is created.
 */
#include "engine/storage/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace Kavento {
namespace {

/// The XDG rules have a relative or empty value ignored.
Path PathFromEnvironment(const char* variable, const Path& fallback) {
  const char* value = std::getenv(variable);
  return value && Path(value).is_absolute() ? Path(value) : fallback;
}

// The user's entry in the password database serves when HOME is unset or relative, the working
// directory when there is no entry.
Path HomeFolder() {
  const passwd* user = getpwuid(getuid());
  return PathFromEnvironment("HOME", user ? user->pw_dir : std::filesystem::current_path());
}

/// Desktops name it in the user's language, in a line such as XDG_PICTURES_DIR="$HOME/Bilder".
Path PicturesFolder(const Path& home, const Path& configHome) {
  constexpr std::string_view kSetting = "XDG_PICTURES_DIR=\"";
  constexpr std::string_view kInHome = "$HOME/";
  std::ifstream settings(configHome / "user-dirs.dirs");
  for (std::string line; std::getline(settings, line);) {
    if (!line.starts_with(kSetting)) continue;
    // Without a closing quote, rfind finds the opening one, the count wraps to npos, and the rest
    // of the line is taken.
    const std::string value = line.substr(kSetting.size(), line.rfind('"') - kSetting.size());
    // Joining an absolute path to `home` gives that path alone, so "/data/pics" stays as it is.
    return home / (value.starts_with(kInHome) ? value.substr(kInHome.size()) : value);
  }
  return home / "Pictures";
}

Path AssetsFolder(std::string_view applicationName) {
  const Path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const Path beside = programFolder / "assets";
  const Path installed = programFolder.parent_path() / "share" / applicationName / "assets";
  std::error_code ignored;
  // When neither folder exists, the one beside the program is returned.
  return !is_directory(beside, ignored) && is_directory(installed, ignored) ? installed : beside;
}

}  // namespace

Folders::Folders(std::string_view applicationName) : Assets(AssetsFolder(applicationName)) {
  const Path home = HomeFolder();
  const Path configHome = PathFromEnvironment("XDG_CONFIG_HOME", home / ".config");
  Data = PathFromEnvironment("XDG_DATA_HOME", home / ".local/share") / applicationName;
  // Appended as text, so it lies next to Data and not inside it.
  Cloud = Data.string() + "-cloud";
  Config = configHome / applicationName;
  State = PathFromEnvironment("XDG_STATE_HOME", home / ".local/state") / applicationName;
  Pictures = PathFromEnvironment("XDG_PICTURES_DIR", PicturesFolder(home, configHome));
}

void Folders::PlaceUnder(const Path& root) {
  Data = root / "data";
  Cloud = root / "cloud";
  Config = root / "config";
  State = root / "state";
  Pictures = root / "pictures";
}

}  // namespace Kavento
