/*
 * Paints captioned pictures onto contact sheets and writes them as PNG files. Drafts are built
 * from their drawings on the spot and share one sheet, while library pictures are read back from
 * their built files and spread over several.
 */
#include "content/library/review_sheets.h"

#include <fmt/format.h>

#include "content/drawing/svg_reader.h"
#include "content/faceting/picture_builder.h"
#include "content/output/files.h"
#include "content/painting/contact_sheet.h"
#include "content/painting/image_files.h"

namespace Kavento::Faceton {
namespace {

namespace fs = std::filesystem;

constexpr size_t kPicturesOnSheet = 8;

}  // namespace

void WriteDraftSheet(const fs::path& source, const std::vector<std::string>& drawings, const fs::path& file) {
  const Sources sources{.Folder = source};
  std::vector<CaptionedPicture> pictures;
  for (const std::string& name : drawings) {
    // A name that ends in .svg is opened as a path just as given, not relative to the source
    // folder.
    const Drawing drawing = name.ends_with(".svg") ? Concerning(name, [&] { return ReadSvgDrawing(ReadText(name)); })
                                                   : sources.LoadDrawing(name);
    pictures.push_back({fs::path(name).stem(), Concerning(name, [&] { return BuildPicture(drawing); })});
  }
  WriteBytes(file, EncodePng(PaintContactSheet(pictures)));
}

void WriteLibrarySheets(const fs::path& assets, const fs::path& folder) {
  // The set sorts the paths, since the iterator promises no order; sheets thus stay alike from run
  // to run.
  const std::set<fs::path> files(fs::directory_iterator(assets / "Bundles/Images/android"), {});
  std::vector<CaptionedPicture> pictures;
  for (const fs::path& file : files) {
    // From images.images.123.android.file the two stems leave images.images.123, whose extension
    // is .123, and substr drops the dot.
    const std::string key = file.stem().stem().extension().string().substr(1);
    pictures.push_back({key, ReadPictureFile(ToBytes(ReadText(file)))});
  }
  for (size_t first = 0; first < pictures.size(); first += kPicturesOnSheet) {
    // Twenty pictures make sheets of 8, 8 and 4.
    const auto sheet = std::span(pictures).subspan(first, std::min(kPicturesOnSheet, pictures.size() - first));
    WriteBytes(folder / fmt::format("pictures_{:02}.png", first / kPicturesOnSheet + 1),
               EncodePng(PaintContactSheet(sheet)));
  }
}

}  // namespace Kavento::Faceton
