#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "content/drawing/svg_reader.h"
#include "content/faceting/picture_builder.h"
#include "content/output/files.h"
#include "content/painting/contact_sheet.h"
#include "content/painting/image_files.h"

using namespace Kavento::Faceton;

int main(int argc, char** argv) try {
  CLI::App app("Builds the game's shipped assets and a content server's tree.");
  std::vector<std::filesystem::path> drawings;
  std::filesystem::path sheet;
  app.add_option("--draft", drawings, "SVG files to show on a contact sheet")->required();
  app.add_option("--sheet", sheet, "The PNG file of the contact sheet")->required();
  CLI11_PARSE(app, argc, argv);

  std::vector<CaptionedPicture> pictures;
  for (const auto& file : drawings) {
    pictures.push_back({file.stem(), Concerning(file, [&] { return BuildPicture(ReadSvgDrawing(ReadText(file))); })});
  }
  WriteBytes(sheet, EncodePng(PaintContactSheet(pictures)));
} catch (const std::exception& error) {
  fmt::print(stderr, "error: {}\n", error.what());
  return 1;
}
