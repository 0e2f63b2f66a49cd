/*
 * Sends one two-coloured bitmap through the PNG and JPEG codecs, then feeds the decoder cut,
 * oversized and unsupported input, which has to come back as an empty result instead of an
 * exception. Writing a JPEG without its library, and textures of a wrong size or data length, do
 * throw. The last test covers how halving weighs transparent pixels.
 */
#include "engine/render/image_codec.h"
#include "engine/render/render_test.h"
#include "engine/render/texture.h"
#include "support/missing_library.h"

namespace Kavento {
namespace {

Bitmap RedOverBlue() {
  Bitmap bitmap({33, 64}, Color32::From(kRed));
  // The last 32 rows are the lower half. Their alpha of 0.5 survives a PNG, while a JPEG gives
  // back the same blue fully opaque.
  std::ranges::fill(bitmap.Pixels().last(33 * 32), Color32::From(kBlue.WithAlpha(0.5f)));
  return bitmap;
}

TEST(ImageTest, PngKeepsEveryByteAndJpegTheColours) {
  EXPECT_EQ(DecodeImage(EncodePng(RedOverBlue())), RedOverBlue());

  const Bitmap photo = DecodeImage(EncodeJpeg(RedOverBlue(), 100)).value();
  EXPECT_EQ(photo.Size(), IVec2(33, 64));
  EXPECT_THAT(photo.At(30, 5), Shows(kRed));
  EXPECT_THAT(photo.At(30, 60), Shows(kBlue));
}

TEST(ImageTest, DamagedAndHugeFilesGiveNothing) {
  const std::vector<uint8_t> png = EncodePng(RedOverBlue());
  std::vector<uint8_t> jpeg = EncodeJpeg(RedOverBlue(), 90);
  // These cut the PNG before its first byte, within its eight-byte signature, within its header
  // chunk and shortly after that chunk.
  for (size_t length : {0, 3, 20, 40}) {
    EXPECT_FALSE(DecodeImage(std::span(png).first(length))) << length;
    EXPECT_FALSE(DecodeImage(std::span(jpeg).first(length))) << length;
  }
  const auto frameHeader = std::ranges::search(jpeg, std::array<uint8_t, 2>{0xFF, 0xC0}).begin();
  // In a JPEG frame header, bytes 5 and 7 are the high bytes of height and width. The size turns
  // from 33 x 64 into 61473 x 61504, with no more data behind it.
  frameHeader[5] = frameHeader[7] = 0xF0;
  EXPECT_FALSE(DecodeImage(jpeg));
}

TEST(ImageTest, WithoutSdlImageAJpegOrIconReadsAsDamagedAndNoJpegIsWritten) {
  const std::vector<uint8_t> jpeg = EncodeJpeg(RedOverBlue(), 90);
  const std::string_view icon =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";
  const std::span<const uint8_t> svg(reinterpret_cast<const uint8_t*>(icon.data()), icon.size());
  ASSERT_TRUE(RasterizeSvg(svg, {8, 8}));

  // The JPEG has to be encoded above this line, because encoding throws below it. The icon was
  // read once already, so its failure now comes from the library.
  const MissingLibrary missing(ImageLibrary());
  EXPECT_FALSE(DecodeImage(jpeg));
  EXPECT_FALSE(RasterizeSvg(svg, {8, 8}));
  EXPECT_THAT([] { EncodeJpeg(RedOverBlue(), 90); },
              testing::ThrowsMessage<std::runtime_error>(testing::AllOf(testing::HasSubstr("Cannot write a JPEG"),
                                                                        testing::HasSubstr(MissingLibrary::kName))));
  EXPECT_EQ(DecodeImage(EncodePng(RedOverBlue())), RedOverBlue());
}

TEST(ImageTest, RawDataMustBeOfExactlyTheRightLength) {
  // ETC2 stores blocks of 4 x 4 pixels in 16 bytes, rounded up to whole blocks: 10 x 6 takes 3 x 2
  // blocks, or 96 bytes.
  for (const auto& [format, length] : {std::pair{TextureFormat::RGBA32, 10 * 6 * 4},
                                       {TextureFormat::RGB24, 10 * 6 * 3},
                                       {TextureFormat::ETC2_RGBA8, 3 * 2 * 16}}) {
    Texture texture({10, 6}, format);
    EXPECT_NO_THROW(texture.LoadRawData(std::vector<uint8_t>(length)));
    EXPECT_THROW(texture.LoadRawData(std::vector<uint8_t>(length - 1)), std::invalid_argument);
    EXPECT_THROW(texture.LoadRawData(std::vector<uint8_t>(length + 1)), std::invalid_argument);
  }
  EXPECT_THROW(Texture({0, 4}, TextureFormat::RGBA32), std::invalid_argument);
  // The 2^40 pixels do not fit in 32 bits, where the product would wrap to 0.
  EXPECT_THROW(Texture({1 << 20, 1 << 20}, TextureFormat::RGBA32), std::invalid_argument);
  EXPECT_EQ(Texture::LiveCount(), 0);
}

TEST(ImageTest, HalvingKeepsTransparentPixelsFromDarkeningEdges) {
  Bitmap bitmap({2, 2});
  bitmap.At(0, 0) = Color32::From(kRed);
  // Alpha is averaged to a quarter, but the red stays at full strength because colours are
  // weighted by alpha. A plain average would darken it to 0.25.
  EXPECT_THAT(bitmap.Halved().Pixels(), testing::ElementsAre(Shows(kRed.WithAlpha(0.25f))));
}

}  // namespace
}  // namespace Kavento
