/*
 * Looks up a family by name, chooses a mood and lets the family paint on a fresh sketch. Names and
 * painters sit in one table, so a new entry is both listed and drawable.
 */
#include "content/generators/generators.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "content/generators/families.h"
#include "content/generators/sketch.h"

namespace Kavento::Faceton {
namespace {

struct Family {
  std::string_view Name;
  void (*Paint)(Sketch&);
};

constexpr Family kFamilies[] = {
    {"balloons", PaintBalloons}, {"bouquet", PaintBouquet},   {"butterfly", PaintButterfly},
    {"crystals", PaintCrystals}, {"mandala", PaintMandala},   {"mountains", PaintMountains},
    {"quilt", PaintQuilt},       {"seascape", PaintSeascape}, {"snowflake", PaintSnowflake},
    {"town", PaintTown},         {"tree", PaintTree},
};

// Returns a reference into the table itself, so the entries must outlive the result, as the static
// tables here do.
template <typename Entry>
const Entry& Named(std::span<const Entry> entries, std::string_view name, std::string_view kind) {
  const auto found = std::ranges::find(entries, name, &Entry::Name);
  if (found == entries.end()) throw std::runtime_error(fmt::format("there is no {} named \"{}\"", kind, name));
  return *found;
}

}  // namespace

std::vector<std::string_view> FamilyNames() {
  std::vector<std::string_view> names;
  for (const Family& family : kFamilies) names.push_back(family.Name);
  return names;
}

std::vector<std::string> MoodNames() {
  std::vector<std::string> names;
  for (const Mood& mood : Moods()) names.emplace_back(mood.Name);
  return names;
}

Drawing GenerateDrawing(std::string_view family, uint64_t seed) {
  SeededRandom random(seed);
  const size_t colon = family.find(':');
  // A named mood skips this draw, so the sketch is then seeded with the first random number
  // instead of the second. The same seed therefore gives other shapes with a mood than without
  // one.
  const Mood& mood = colon == std::string_view::npos ? Moods()[random.Next() % Moods().size()]
                                                     : Named(Moods(), family.substr(colon + 1), "mood");
  Sketch sketch(mood, random.Next());
  // Without a colon, substr runs to the end and yields the whole name.
  Named<Family>(kFamilies, family.substr(0, colon), "family").Paint(sketch);
  return sketch.Finish();
}

}  // namespace Kavento::Faceton
