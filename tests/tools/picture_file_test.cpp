/*
 * Writes the sample picture to bytes and reads it back, then damages either the bytes or the
 * picture to see that the format refuses them with a clear message. Reader and writer are held to
 * the same rules: what one would not accept, the other must not produce.
 */
#include <gmock/gmock.h>

#include "support/sample_picture.h"

namespace Kavento::Faceton {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(PictureFile, ComesBackAsItWasWritten) {
  PictureFile picture = SamplePicture();
  EXPECT_EQ(ReadPictureFile(WritePictureFile(picture)), picture);
  // The second round changes two flags, so that their values have to come from the bytes too.
  picture.UsePhysics2D = false;
  picture.EditorSkipAnim = true;
  EXPECT_EQ(ReadPictureFile(WritePictureFile(picture)), picture);
}

TEST(PictureFile, RefusesEveryTruncation) {
  const std::vector<uint8_t> bytes = WritePictureFile(SamplePicture());
  // Every length short of the whole is tried, from no bytes at all, and each must raise the
  // format's own error.
  for (size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_THROW(ReadPictureFile(std::span(bytes).first(size)), PictureFormatError) << size;
  }
}

TEST(PictureFile, SaysWhatIsWrongWithDamagedBytes) {
  // The offsets follow docs/picture-format.md through the sample's first polygon.
  const std::tuple<size_t, uint8_t, const char*> cases[] = {{0, 'X', "not a picture"},
                                                            {4, 2, "version"},
                                                            {9, 0xFF, "cut short"},
                                                            {23, 0xFF, "outside the frame"},
                                                            {36, 3, "names no vertex"}};
  for (const auto& [offset, value, reason] : cases) {
    // Each case changes one byte of a fresh copy, so faults do not add up.
    std::vector<uint8_t> bytes = WritePictureFile(SamplePicture());
    bytes.at(offset) = value;
    EXPECT_THAT([&] { ReadPictureFile(bytes); }, ThrowsMessage<PictureFormatError>(HasSubstr(reason)));
  }
}

TEST(PictureFile, WritesNothingThatItWouldNotRead) {
  // Each function spoils a new sample in one way. NaN is worth its own case, because every ordered
  // comparison with it is false and a careless range check would let it through.
  const std::pair<void (*)(PictureFile&), const char*> cases[] = {
      {[](PictureFile& picture) { picture.Palette.clear(); }, "no polygon"},
      {[](PictureFile& picture) { picture.Palette[1].Key = "red"; }, "share a key"},
      {[](PictureFile& picture) { picture.Shapes[0].Lines.push_back(0); }, "lacks a corner"},
      {[](PictureFile& picture) { picture.Shapes[0].Vertices[0].x = NAN; }, "outside the frame"}};
  for (const auto& [damage, reason] : cases) {
    PictureFile picture = SamplePicture();
    damage(picture);
    EXPECT_THAT([&] { WritePictureFile(picture); }, ThrowsMessage<PictureFormatError>(HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace Kavento::Faceton
