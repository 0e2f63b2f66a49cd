/*
 * Encodes a bitmap as PNG and writes it to a "screens" folder beside FACETON_BUILD_DIR, which it
 * creates if need be; an earlier file of that name is replaced.
 */
#include "support/screens.h"

#include <filesystem>
#include <fstream>

#include "engine/render/image_codec.h"

namespace Kavento {

void SaveScreen(std::string_view name, const Bitmap& screen) {
  const std::filesystem::path folder = std::filesystem::path(FACETON_BUILD_DIR).parent_path() / "screens";
  std::filesystem::create_directories(folder);
  const std::vector<uint8_t> png = EncodePng(screen);
  std::ofstream(folder / (std::string(name) + ".png"), std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
}

}  // namespace Kavento
