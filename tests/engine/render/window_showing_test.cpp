#include "engine/render/window_showing.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <vector>

namespace Kavento {
namespace {

struct PixelLayout {
  const char* Name;
  int Depth;
  int BitsPerPixel;
  int ByteOrder;
  unsigned long Red;
  unsigned long Green;
  unsigned long Blue;
};

constexpr PixelLayout kLayouts[] = {
    {"24 bits, the usual", 24, 32, LSBFirst, 0xFF0000, 0xFF00, 0xFF},
    {"24 bits, most significant byte first", 24, 32, MSBFirst, 0xFF0000, 0xFF00, 0xFF},
    {"32 bits, blue highest", 32, 32, LSBFirst, 0xFF, 0xFF00, 0xFF0000},
    {"24 bits in three bytes", 24, 24, LSBFirst, 0xFF0000, 0xFF00, 0xFF},
    {"16 bits", 16, 16, LSBFirst, 0xF800, 0x7E0, 0x1F},
};

constexpr int kWidth = 3;
/// An odd count of rows, so that the middle one stays where it is when the rows are turned in place.
constexpr int kHeight = 3;
/// Bytes that nothing has written.
constexpr char kUnwritten = '\xAA';

struct Image {
  explicit Image(const PixelLayout& layout) {
    image.width = kWidth;
    image.height = kHeight;
    image.format = ZPixmap;
    image.byte_order = layout.ByteOrder;
    image.bitmap_unit = 32;
    image.bitmap_bit_order = MSBFirst;
    image.bitmap_pad = 32;
    image.depth = layout.Depth;
    image.bits_per_pixel = layout.BitsPerPixel;
    image.red_mask = layout.Red;
    image.green_mask = layout.Green;
    image.blue_mask = layout.Blue;
    EXPECT_NE(XInitImage(&image), 0);
    bytes.assign(static_cast<size_t>(image.bytes_per_line) * kHeight, kUnwritten);
    image.data = bytes.data();
  }

  XImage image{};
  std::vector<char> bytes;
};

/// A channel's byte in the bits of its mask, its lowest bits dropped where the mask has fewer than eight.
unsigned long InMask(uint8_t channel, unsigned long mask) {
  return static_cast<unsigned long>(channel >> (8 - std::popcount(mask))) << std::countr_zero(mask);
}

TEST(WindowShowingTest, PutsAFrameInEveryLayoutOfPixelsExactlyAsEachPixelAlone) {
  // The rows of the frame, bottom first, in RGBA with an alpha that the window does not show.
  std::vector<uint8_t> frame;
  for (int i = 0; i < kWidth * kHeight; ++i) {
    frame.insert(frame.end(), {static_cast<uint8_t>(0x10 + 40 * i), static_cast<uint8_t>(0xF7 - 31 * i),
                               static_cast<uint8_t>(0x5B ^ (i * 0x47)), static_cast<uint8_t>(i * 50)});
  }
  for (const PixelLayout& layout : kLayouts) {
    Image put(layout);
    PutFrame(put.image, frame.data());

    Image expected(layout);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const uint8_t* pixel = &frame[((kHeight - 1 - y) * kWidth + x) * 4];
        XPutPixel(&expected.image, x, y,
                  InMask(pixel[0], layout.Red) | InMask(pixel[1], layout.Green) | InMask(pixel[2], layout.Blue));
      }
    }
    EXPECT_EQ(put.bytes, expected.bytes) << layout.Name;

    // The usual layouts take the frame in the image's own bytes.
    Image inPlace(layout);
    const bool isInPlace = layout.BitsPerPixel == 32;
    ASSERT_EQ(TakesFrameInPlace(inPlace.image), isInPlace) << layout.Name;
    if (!isInPlace) continue;
    std::memcpy(inPlace.bytes.data(), frame.data(), frame.size());
    PutFrameInPlace(inPlace.image);
    EXPECT_EQ(inPlace.bytes, expected.bytes) << layout.Name << ", in place";
  }
}

}  // namespace
}  // namespace Kavento
