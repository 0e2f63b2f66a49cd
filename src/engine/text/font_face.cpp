#include "engine/text/font_face.h"

#include <fmt/format.h>
#include <ft2build.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include FT_FREETYPE_H

namespace Kavento {
namespace {

constexpr std::array kWeightNames{"Regular", "Medium", "SemiBold", "Bold", "ExtraBold"};
constexpr float kItalicSlant = 0.2f;
constexpr float kUnitsPerPixel = 64;
constexpr FT_Fixed kFixedOne = 0x10000;

struct Fallback {
  const char* Family;
  bool HasBold = true;
};
constexpr std::array<Fallback, 7> kFallbacks{{{"NotoSans"},
                                              {"NotoSansArabic"},
                                              {"NotoSansHebrew"},
                                              {"NotoSansThai"},
                                              {"NotoSansDevanagari"},
                                              {"NotoSansSymbols"},
                                              {"NotoSansSymbols2", false}}};

FontFace& OpenOnce(const std::string& file) {
  static std::map<std::string, FontFace> faces;
  return faces.try_emplace(file, file).first->second;
}

FontFace& Typeface(FontWeight weight) {
  static std::array<FontFace*, kWeightNames.size()> faces{};
  const auto index = static_cast<size_t>(weight);
  if (!faces[index])
    faces[index] = &OpenOnce(fmt::format("{}/Manrope-{}.ttf", FACETON_MANROPE_DIR, kWeightNames[index]));
  return *faces[index];
}

FontFace& FallbackFace(const Fallback& fallback, FontWeight weight) {
  const bool bold = fallback.HasBold && weight >= FontWeight::SemiBold;
  return OpenOnce(fmt::format("{}/{}-{}.ttf", FACETON_NOTO_DIR, fallback.Family, bold ? "Bold" : "Regular"));
}

}  // namespace

struct FontFace::Backend {
  ~Backend() {
    hb_font_destroy(Shaper);
    FT_Done_FreeType(Library);
  }

  FT_Library Library = nullptr;
  FT_Face Face = nullptr;
  hb_font_t* Shaper = nullptr;
};

FontFace& FontFace::For(char32_t character, FontWeight weight) {
  FontFace& typeface = Typeface(weight);
  if (typeface.GlyphOf(character) != 0) return typeface;
  for (const Fallback& fallback : kFallbacks) {
    FontFace& face = FallbackFace(fallback, weight);
    if (face.GlyphOf(character) != 0) return face;
  }
  return typeface;
}

FontFace::FontFace(const std::filesystem::path& file) : _backend(std::make_unique<Backend>()) {
  if (FT_Init_FreeType(&_backend->Library) || FT_New_Face(_backend->Library, file.c_str(), 0, &_backend->Face)) {
    throw std::runtime_error(fmt::format("Cannot read the font {}", file.string()));
  }
  hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
  hb_face_t* face = hb_face_create(blob, 0);
  _backend->Shaper = hb_font_create(face);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
}

FontFace::~FontFace() = default;

uint32_t FontFace::GlyphOf(char32_t character) const { return FT_Get_Char_Index(_backend->Face, character); }

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view text, int first, int count, bool rightToLeft) const {
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                      first, count);
  hb_buffer_set_direction(buffer.get(), rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(_backend->Shaper, buffer.get(), nullptr, 0);

  unsigned length = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &length);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  const float em = _backend->Face->units_per_EM;
  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(length);
  for (unsigned i = 0; i < length; ++i) {
    glyphs.push_back({.Index = infos[i].codepoint,
                      .Character = static_cast<int>(infos[i].cluster),
                      .Offset = Vec2(positions[i].x_offset, positions[i].y_offset) / em,
                      .Advance = static_cast<float>(positions[i].x_advance) / em});
  }
  return glyphs;
}

CoverageMask FontFace::Rasterize(uint32_t glyph, float size, float shift, bool italic) {
  const FT_Face face = _backend->Face;
  // The size is set through the matrix, as FreeType rounds the sizes of some fonts to whole pixels.
  constexpr int kNominalSize = 256;
  const float scale = size / kNominalSize * kFixedOne;
  FT_Matrix matrix{std::lround(scale), std::lround(italic ? scale * kItalicSlant : 0), 0, std::lround(scale)};
  FT_Vector offset{std::lround(shift * kUnitsPerPixel), 0};
  FT_Set_Pixel_Sizes(face, 0, kNominalSize);
  FT_Set_Transform(face, &matrix, &offset);
  if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};

  const FT_Bitmap& bitmap = face->glyph->bitmap;
  CoverageMask mask{.Size = IVec2(bitmap.width, bitmap.rows),
                    .Bearing = {face->glyph->bitmap_left, face->glyph->bitmap_top}};
  for (int row = 0; row < mask.Size.y; ++row) {
    std::copy_n(bitmap.buffer + row * bitmap.pitch, bitmap.width, std::back_inserter(mask.Coverage));
  }
  return mask;
}

}  // namespace Kavento
