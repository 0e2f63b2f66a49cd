/*
 * Packs coverage masks into one square of byte texels, left to right on shelves that stack by row.
 * Glyph and Icon look a mask up first, and rasterise and insert it only when its key is new, so a
 * slot stays put until Clear. A mask that finds no room leaves an empty slot under its key and
 * sets the full flag, and only Clear undoes both.
 */
#include "engine/render/mask_atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <new>

#include "engine/core/log.h"
#include "engine/render/image_codec.h"

namespace Kavento {
namespace {

constexpr int kSolidSide = 2;

bool IsIconName(std::string_view name) {
  return name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") == std::string_view::npos;
}

CoverageMask RasterizeIcon(std::span<const uint8_t> file, int side) {
  const std::optional<Bitmap> bitmap = RasterizeSvg(file, {side, side});
  if (!bitmap) return {};
  CoverageMask mask{.Size = bitmap->Size(), .Bearing = {0, side}};
  for (Color32 pixel : bitmap->Pixels()) mask.Coverage.push_back(pixel.a);
  return mask;
}

}  // namespace

void MaskAtlas::Clear() {
  _texels.reset(static_cast<uint8_t*>(std::calloc(kTexelCount, 1)));
  if (!_texels) throw std::bad_alloc();
  // kSolidUv is the corner that these four texels share, so filtered sampling there reads full
  // coverage.
  for (int row = 0; row < kSolidSide; ++row) std::fill_n(&_texels[row * kSide], kSolidSide, 255);
  _cursor = {kSolidSide, 0};
  _shelfHeight = kSolidSide;
  _changedRows = {0, kSolidSide};
  _full = false;
  _glyphs.clear();
  _icons.clear();
}

AtlasSlot MaskAtlas::Glyph(FontFace& face, uint32_t glyph, float size, float shift, bool italic) {
  const auto [entry, isNew] = _glyphs.try_emplace({&face, glyph, size, shift, italic});
  if (isNew) entry->second = Insert(face.Rasterize(glyph, size, shift, italic));
  return entry->second;
}

AtlasSlot MaskAtlas::Icon(std::string_view name, int side) {
  const std::vector<uint8_t>& file = IconFile(name);
  // The address of the bytes serves as the key: the files stay in _iconFiles through Clear, and
  // map nodes do not move.
  const auto [entry, isNew] = _icons.try_emplace({file.data(), side});
  if (isNew) entry->second = Insert(RasterizeIcon(file, side));
  return entry->second;
}

const std::vector<uint8_t>& MaskAtlas::IconFile(std::string_view name) {
  if (const auto known = _iconFiles.find(name); known != _iconFiles.end()) return known->second;
  std::vector<uint8_t>& file = _iconFiles[std::string(name)];
  if (IsIconName(name)) {
    std::ifstream stream(fmt::format("{}/{}.svg", FACETON_ICON_DIR, name), std::ios::binary);
    file.assign(std::istreambuf_iterator<char>(stream), {});
  }
  // The empty entry stays in the map, so a missing icon is looked for and reported once.
  if (file.empty()) Log::Error(fmt::format("There is no icon named \"{}\"", name));
  return file;
}

AtlasSlot MaskAtlas::Insert(const CoverageMask& mask) {
  if (mask.Coverage.empty()) return {};
  const IVec2 size = mask.Size + 2;
  // With the cursor at 2040, a mask 14 wide needs 16 texels and would end at 2056, past 2048, so
  // it opens a new shelf below the tallest mask of this one.
  if (_cursor.x + size.x > kSide) _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
  if (size.x > kSide || _cursor.y + size.y > kSide) {
    _full = true;
    return {};
  }

  const AtlasSlot slot{.Position = _cursor, .Size = size, .Bearing = mask.Bearing + IVec2(-1, 1)};
  for (int row = 0; row < mask.Size.y; ++row) {
    // The border is never written, and is blank because calloc cleared it.
    std::copy_n(&mask.Coverage[row * mask.Size.x], mask.Size.x,
                &_texels[(_cursor.y + 1 + row) * kSide + _cursor.x + 1]);
  }
  _changedRows = {std::min(_changedRows.first, _cursor.y), std::max(_changedRows.second, _cursor.y + size.y)};
  _cursor.x += size.x;
  _shelfHeight = std::max(_shelfHeight, size.y);
  return slot;
}

}  // namespace Kavento
