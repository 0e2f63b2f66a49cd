#pragma once

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/text/font_face.h"

namespace Kavento {

/// Where a mask lies in the atlas, with a blank texel all round. It has no size when there is nothing to draw.
struct AtlasSlot {
  IVec2 Position{0, 0};
  IVec2 Size{0, 0};
  IVec2 Bearing{0, 0};
};

/// The glyphs and icons of the interface in one texture, each rasterised at the very size at which it shows.
/// The renderer owns it, and starts it afresh when it fills up.
class MaskAtlas {
 public:
  static constexpr int kSide = 2048;
  static constexpr size_t kTexelCount = static_cast<size_t>(kSide) * kSide;

  /// A fully covered spot, so that plain shapes can share a draw call with text.
  static constexpr Vec2 kSolidUv{1.f / kSide, 1.f / kSide};

  MaskAtlas() { Clear(); }

  AtlasSlot Glyph(FontFace& face, uint32_t glyph, float size, float shift, bool italic);

  /// The origin of an icon is its bottom-left corner.
  AtlasSlot Icon(std::string_view name, int side);

  /// Whether a mask was refused for lack of room.
  bool IsFull() const { return _full; }
  void Clear();

  std::span<const uint8_t> Texels() const { return {_texels.get(), kTexelCount}; }

  /// The first row, and the one after the last, that changed since the previous call.
  std::pair<int, int> TakeChangedRows() { return std::exchange(_changedRows, {kSide, 0}); }

 private:
  AtlasSlot Insert(const CoverageMask& mask);
  const std::vector<uint8_t>& IconFile(std::string_view name);

  struct Freeing {
    void operator()(uint8_t* texels) const { std::free(texels); }
  };
  /// Fresh pages from the system are already blank, so a new atlas costs nothing until it is drawn into.
  std::unique_ptr<uint8_t[], Freeing> _texels;
  IVec2 _cursor{0, 0};
  int _shelfHeight = 0;
  bool _full = false;
  std::pair<int, int> _changedRows{kSide, 0};

  std::map<std::tuple<FontFace*, uint32_t, float, float, bool>, AtlasSlot> _glyphs;
  std::map<std::pair<const uint8_t*, int>, AtlasSlot> _icons;
  std::map<std::string, std::vector<uint8_t>, std::less<>> _iconFiles;
};

}  // namespace Kavento
