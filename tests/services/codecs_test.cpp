/*
 * Drives the LZF, PNG and texture scaling codecs with tiny inputs whose results can be worked out
 * by hand. Good input has to yield exact bytes, while damaged or oversized input has to yield an
 * empty optional. The PNG tests also read the error log, which tells one refusal from another.
 */
#include "services/codecs/clzf_plugin.h"
#include "services/codecs/lode_png_plugin.h"
#include "services/codecs/texture_scaler_plugin.h"
#include "support/runtime_test.h"

namespace Kavento::Faceton {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using TextureScalerPlugin::ImageFilterMode;
using TextureScalerPlugin::ResizeTextureBytes;
using CodecsTest = RuntimeTest;

TEST_F(CodecsTest, LzfRoundTripsAndRefusesDamageAndBombs) {
  for (const Bytes& data : {Bytes{7}, Bytes{1, 2, 3, 4, 5}, Bytes(1 << 20, 9)}) {
    EXPECT_EQ(ClzfPlugin::Decompress(*ClzfPlugin::Compress(data)), data);
  }
  EXPECT_EQ(ClzfPlugin::Decompress({}), std::nullopt);
  // The reference points 256 bytes back while nothing has been written yet.
  EXPECT_EQ(ClzfPlugin::Decompress(Bytes{0xE0, 0xFF, 0xFF}), std::nullopt);

  // One literal, and then references that each repeat it 264 times.
  Bytes bomb{0, 0};
  while (bomb.size() / 3 * 264 <= ClzfPlugin::kMaxOutputSize) bomb.insert(bomb.end(), {0xE0, 0xFF, 0});
  EXPECT_FALSE(ClzfPlugin::Decompress(bomb).has_value());
  // Ten references of the same shape do decode, to one literal plus 264 * 10 copies or 2,641 zero
  // bytes, so the refusal above is due to size alone.
  bomb.resize(2 + 3 * 10);
  EXPECT_EQ(ClzfPlugin::Decompress(bomb), Bytes(1 + 264 * 10));
}

TEST_F(CodecsTest, PngRoundTripsBehindATagAndRefusesSizesThatDoNotFit) {
  const Bytes pixels{1, 2, 3, 4, 5, 6, 7, 0};
  Bytes file = LodePngPlugin::Encode32(pixels, 2, 1).value();
  file.insert(file.begin(), 10, 'x');
  int width = 0;
  int height = 0;
  EXPECT_EQ(LodePngPlugin::Decode32(file, width, height, 10), pixels);
  EXPECT_EQ(std::pair(width, height), std::pair(2, 1));

  EXPECT_EQ(LodePngPlugin::Decode32(file, width, height, file.size() + 1), std::nullopt);
  EXPECT_EQ(LodePngPlugin::Encode32(pixels, 2, 2), std::nullopt);
  // 2^30 * 4 pixels of 4 bytes make 2^34 bytes, which would wrap to 0 in 32 bits and seem to fit.
  EXPECT_EQ(LodePngPlugin::Encode32(pixels, 1 << 30, 4), std::nullopt);
  const auto encodeError = StartsWith("Encode32 Error encode: ");
  EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(StartsWith("Decode32 Error: "), encodeError, encodeError));
}

TEST_F(CodecsTest, APngThatClaimsAHugeSizeIsRefusedByItsHeader) {
  // The signature and a sound header of 65,536 by 65,536 pixels, whose bytes wrap to 0 in 32 bits.
  const Bytes header{0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13, 'I',  'H',  'D',  'R', 0,
                     1,    0,   0,   0,   1,  0,  0,  8,  6, 0, 0, 0,  0x6C, 0x84, 0x30, 0xE3};
  int side = 0;
  EXPECT_EQ(LodePngPlugin::Decode32(header, side, side), std::nullopt);
  // The data stops after the header and could not decode anyway, so the logged word is what shows
  // that the pixel count was the cause.
  EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(testing::HasSubstr("pixels")));
}

TEST_F(CodecsTest, EachFilterResizesByItsRule) {
  const Bytes row{255, 255, 255, 255, 0, 0, 0, 255, 128, 128, 128, 255};
  EXPECT_EQ(ResizeTextureBytes(row, 3, 1, 3, 1, ImageFilterMode::Nearest, 0.9f), row);
  // Output x samples source x / 2: 0 is white, 0.5 gives 127.5 and rounds to 128, and 1 and 1.5
  // both give the last pixel, black.
  EXPECT_EQ(ResizeTextureBytes(ByteView(row).first(8), 2, 1, 4, 1, ImageFilterMode::Biliner, 0.9f),
            (Bytes{255, 255, 255, 255, 128, 128, 128, 255, 0, 0, 0, 255, 0, 0, 0, 255}));

  // The factor 0.9 scales colour and alpha, so 128 becomes 115 and 255 becomes 230, but opaque
  // white stays as it is.
  const std::pair<Bytes, Bytes> averaged[] = {{{255, 255, 255, 255}, {255, 255, 255, 255}},
                                              {{0, 0, 0, 255}, {0, 0, 0, 230}},
                                              {{128, 128, 128, 255}, {115, 115, 115, 230}}};
  for (const auto& [pixel, expected] : averaged)
    EXPECT_EQ(ResizeTextureBytes(pixel, 1, 1, 1, 1, ImageFilterMode::Average, 0.9f), expected);
  // (255 + 0 + 128) / 3 is 127.67, which rounds to 128.
  EXPECT_EQ(ResizeTextureBytes(row, 3, 1, 1, 1, ImageFilterMode::Average, 1), (Bytes{128, 128, 128, 255}));

  EXPECT_EQ(ResizeTextureBytes(row, 4, 1, 1, 1, ImageFilterMode::Average, 1), std::nullopt);
  EXPECT_EQ(ResizeTextureBytes(row, 3, 1, 1 << 16, 1 << 16, ImageFilterMode::Nearest, 1), std::nullopt);
}

}  // namespace
}  // namespace Kavento::Faceton
