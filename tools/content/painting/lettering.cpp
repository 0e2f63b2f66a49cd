/*
 * Draws text onto a canvas with FreeType, one letter at a time and without kerning. Write goes
 * over the text twice: once to measure it for the alignment, then to render each glyph and blend
 * it in. Both passes share one face, whose size is set anew by each call.
 */
#include "content/painting/lettering.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <ft2build.h>

namespace Kavento::Faceton {
namespace {

constexpr double kCapitalHeight = 0.72;
constexpr double kSubpixels = 64;

}  // namespace

struct Lettering::Font {
  // Closing the library also frees the face opened from it. This runs too when the Lettering
  // constructor throws, since _font is complete by then.
  ~Font() { FT_Done_FreeType(Library); }

  // The slot belongs to the face and is overwritten by the next Load, so use it before loading
  // another letter.
  FT_GlyphSlot Load(char letter, int flags) const {
    FT_Load_Char(Face, static_cast<unsigned char>(letter), flags | FT_LOAD_NO_HINTING);
    return Face->glyph;
  }

  FT_Library Library = nullptr;
  FT_Face Face = nullptr;
};

Lettering::Lettering(std::string_view weight) : _font(std::make_unique<Font>()) {
  const std::string path = fmt::format("{}/Manrope-{}.ttf", FACETON_MANROPE_DIR, weight);
  if (FT_Init_FreeType(&_font->Library) != 0 || FT_New_Face(_font->Library, path.c_str(), 0, &_font->Face) != 0) {
    throw std::runtime_error(fmt::format("cannot read {}, which comes with fonts-manrope", path));
  }
}

Lettering::~Lettering() = default;

void Lettering::Write(Canvas& canvas, std::string_view text, Point at, double size, Canvas::Pixel ink,
                      double alignment) {
  FT_Set_Char_Size(_font->Face, 0, std::lround(size * kSubpixels), 0, 0);
  for (const char letter : text)
    at.x -= alignment * static_cast<double>(_font->Load(letter, 0)->advance.x) / kSubpixels;

  // The baseline lies half a capital's height below the given point: at size 16 and y = 100 it is
  // 100 + 5.76, rounded to 106.
  const int baseline = static_cast<int>(std::lround(at.y + size * kCapitalHeight / 2));
  for (const char letter : text) {
    const FT_GlyphSlot glyph = _font->Load(letter, FT_LOAD_RENDER);
    const FT_Bitmap& bitmap = glyph->bitmap;
    const int left = static_cast<int>(std::lround(at.x)) + glyph->bitmap_left, top = baseline - glyph->bitmap_top;
    for (int y = 0; y < static_cast<int>(bitmap.rows); ++y) {
      for (int x = 0; x < static_cast<int>(bitmap.width); ++x) {
        // Ink is multiplied by its alpha already, so coverage scales all four channels.
        canvas.Blend(left + x, top + y, ink * (bitmap.buffer[y * bitmap.pitch + x] / 255.f));
      }
    }
    at.x += static_cast<double>(glyph->advance.x) / kSubpixels;
  }
}

}  // namespace Kavento::Faceton
