#include "engine/render/image_codec.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <lodepng.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "engine/core/shared_library.h"

namespace Kavento {
namespace {

struct ImageFunctions {
  decltype(&IMG_LoadJPG_RW) LoadJPG_RW;
  decltype(&IMG_SaveJPG_RW) SaveJPG_RW;
  decltype(&IMG_LoadSizedSVG_RW) LoadSizedSVG_RW;
};

/// SDL_image counts the starts of its JPEG codec without a lock, so it is started here, once, before any other call.
ImageFunctions TakeImage(const SharedLibrary& library) {
  KAVENTO_LIBRARY_FUNCTION(library, IMG_Init)(IMG_INIT_JPG);
  return {
      .LoadJPG_RW = KAVENTO_LIBRARY_FUNCTION(library, IMG_LoadJPG_RW),
      .SaveJPG_RW = KAVENTO_LIBRARY_FUNCTION(library, IMG_SaveJPG_RW),
      .LoadSizedSVG_RW = KAVENTO_LIBRARY_FUNCTION(library, IMG_LoadSizedSVG_RW),
  };
}

LibraryFunctions<ImageFunctions> imageLibrary(FACETON_IMAGE_LIBRARY, TakeImage);

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;
using Allocation = std::unique_ptr<uint8_t, decltype(&std::free)>;

constexpr uint8_t kJpegMarker = 0xFF;
constexpr uint8_t kJpegStartOfImage = 0xD8;

bool IsSensible(uint32_t width, uint32_t height) {
  return std::min(width, height) > 0 && std::max(width, height) <= Bitmap::kMaxSide;
}

Surface Adopt(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

Stream OpenForReading(std::span<const uint8_t> file) {
  return {SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose};
}

std::optional<Bitmap> ToBitmap(const Surface& surface) {
  if (!surface || !IsSensible(surface->w, surface->h)) return std::nullopt;
  const Surface rgba = Adopt(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;
  const size_t length = static_cast<size_t>(rgba->pitch) * rgba->h;
  return Bitmap({rgba->w, rgba->h}, std::span(static_cast<const uint8_t*>(rgba->pixels), length));
}

std::optional<Bitmap> DecodePng(std::span<const uint8_t> file) {
  unsigned width = 0;
  unsigned height = 0;
  lodepng::State header;
  if (lodepng_inspect(&width, &height, &header, file.data(), file.size()) || !IsSensible(width, height))
    return std::nullopt;

  uint8_t* pixels = nullptr;
  const unsigned error = lodepng_decode32(&pixels, &width, &height, file.data(), file.size());
  const Allocation owner(pixels, std::free);
  if (error) return std::nullopt;
  return Bitmap(IVec2(width, height), std::span(pixels, sizeof(Color32) * width * height));
}

/// Reads the size from the frame header, so that the decoder is never asked for gigabytes.
bool HasSensibleJpegSize(std::span<const uint8_t> file) {
  constexpr size_t kFrameHeaderLength = 9;
  constexpr std::array<uint8_t, 3> kFrameMarkers{0xC0, 0xC1, 0xC2};
  const auto word = [&](size_t at) { return static_cast<uint32_t>(file[at] << 8 | file[at + 1]); };
  for (size_t at = 2; at + kFrameHeaderLength <= file.size() && file[at] == kJpegMarker;) {
    if (std::ranges::count(kFrameMarkers, file[at + 1])) return IsSensible(word(at + 7), word(at + 5));
    at += file[at + 1] == kJpegMarker ? 1 : 2 + word(at + 2);
  }
  return false;
}

/// Without SDL_image a JPEG is as unreadable as a damaged one.
std::optional<Bitmap> DecodeJpeg(std::span<const uint8_t> file) {
  if (!HasSensibleJpegSize(file)) return std::nullopt;
  const ImageFunctions* image = imageLibrary.Get();
  if (!image) return std::nullopt;
  return ToBitmap(Adopt(image->LoadJPG_RW(OpenForReading(file).get())));
}

size_t AppendToFile(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  auto& file = *static_cast<std::vector<uint8_t>*>(stream->hidden.unknown.data1);
  file.insert(file.end(), static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size * count);
  return count;
}

}  // namespace

LazyLibrary& ImageLibrary() { return imageLibrary; }

std::optional<Bitmap> DecodeImage(std::span<const uint8_t> file) {
  const bool isJpeg = file.size() > 2 && file[0] == kJpegMarker && file[1] == kJpegStartOfImage;
  return isJpeg ? DecodeJpeg(file) : DecodePng(file);
}

std::optional<Bitmap> RasterizeSvg(std::span<const uint8_t> file, IVec2 size) {
  const ImageFunctions* image = file.empty() ? nullptr : imageLibrary.Get();
  if (!image) return std::nullopt;
  return ToBitmap(Adopt(image->LoadSizedSVG_RW(OpenForReading(file).get(), size.x, size.y)));
}

std::vector<uint8_t> EncodePng(const Bitmap& bitmap) {
  if (bitmap.Pixels().empty()) throw std::runtime_error("Cannot write a PNG of no pixels");
  uint8_t* file = nullptr;
  size_t length = 0;
  const unsigned error = lodepng_encode32(&file, &length, bitmap.Bytes().data(), bitmap.Width(), bitmap.Height());
  const Allocation owner(file, std::free);
  if (error) throw std::runtime_error(fmt::format("Cannot write a PNG: {}", lodepng_error_text(error)));
  return {file, file + length};
}

std::vector<uint8_t> EncodeJpeg(const Bitmap& bitmap, int quality) {
  if (bitmap.Pixels().empty()) throw std::runtime_error("Cannot write a JPEG of no pixels");
  const ImageFunctions* image = imageLibrary.Get();
  if (!image) throw std::runtime_error(fmt::format("Cannot write a JPEG: {}", imageLibrary.Error()));
  const Surface surface =
      Adopt(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.Bytes().data()), bitmap.Width(),
                                               bitmap.Height(), 32, bitmap.Width() * 4, SDL_PIXELFORMAT_RGBA32));
  std::vector<uint8_t> file;
  SDL_RWops stream{};
  stream.write = AppendToFile;
  stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
  stream.hidden.unknown.data1 = &file;
  if (!surface || image->SaveJPG_RW(surface.get(), &stream, 0, quality) != 0) {
    throw std::runtime_error(fmt::format("Cannot write a JPEG: {}", SDL_GetError()));
  }
  return file;
}

}  // namespace Kavento
