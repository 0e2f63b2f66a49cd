/*
 * Parses the command line and runs one of three tasks: a sheet of draft drawings, contact sheets
 * of an earlier build, or the full build. Drafts are handled first because they need neither an
 * output folder nor a date. Exceptions from any task end up in the handler of main, which prints
 * them and returns 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "content/library/content_build.h"
#include "content/library/dates.h"
#include "content/library/review_sheets.h"

using namespace Kavento::Faceton;

int main(int argc, char** argv) try {
  BuildOptions options{.Source = "content"};
  // The default is formatted as text so that it goes through the same ParseDay as a day given by
  // the user.
  std::string today = FormatDay(LocalToday());
  std::vector<std::string> drafts;
  std::filesystem::path sheet, sheets;

  CLI::App app("Builds the game's shipped assets and a content server's tree (docs/content.md).");
  app.add_option("--source", options.Source, "The content folder")->capture_default_str();
  auto* out = app.add_option("--out", options.Out, "The folder that receives assets/ and server/");
  app.add_option("--today", today, "The day that dated content is built for, as YYYY-MM-DD");
  app.add_option("--cache", options.Cache, "A cache folder, which builds may share")->envname("FACETON_CONTENT_CACHE");
  app.add_option("--server", options.Servers, "An address for the server list; the first is asked first");
  app.add_flag("--accept", options.AcceptGeometry, "Record the pictures' checksums instead of checking them");
  app.add_option("--sheets", sheets, "Only show the pictures built in --out, on contact sheets in this folder")
      ->needs(out);
  auto* sheetFile = app.add_option("--sheet", sheet, "The PNG file for --draft");
  app.add_option("--draft", drafts, "Only show these drawings: x.svg, fox or mandala@7")
      ->needs(sheetFile)
      ->excludes(out);
  CLI11_PARSE(app, argc, argv);

  if (!drafts.empty()) {
    WriteDraftSheet(options.Source, drafts, sheet);
    return 0;
  }
  // Neither option is marked as required, since either will do, so their joint absence is caught
  // here.
  if (options.Out.empty()) throw std::runtime_error("--out or --draft is required; see --help");
  options.Today = ParseDay(today);
  sheets.empty() ? BuildContent(options, std::cout) : WriteLibrarySheets(options.Out / "assets", sheets);
} catch (const std::exception& error) {
  std::cerr << "error: " << error.what() << '\n';
  return 1;
}
