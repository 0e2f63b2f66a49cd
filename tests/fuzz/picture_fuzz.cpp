/*
 * Reads the input as a picture file and aborts when an index points past its vertices, or when
 * writing the picture and reading it again gives a different one. Bytes that ReadPictureFile
 * refuses with a PictureFormatError end the input without a failure.
 */
#include <algorithm>
#include <cstdlib>

#include "support/sample_picture.h"

using namespace Kavento::Faceton;

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

void FollowIndices(const std::vector<uint16_t>& indices, const std::vector<glm::vec2>& vertices) {
  // An index equal to the count is already outside: with 4 vertices, 3 is the last one allowed.
  if (std::ranges::any_of(indices, [&](size_t index) { return index >= vertices.size(); })) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PictureFile picture;
  try {
    picture = ReadPictureFile({data, size});
  } catch (const PictureFormatError&) {
    return 0;
  }
  for (const PictureColor& color : picture.Palette) {
    for (const PicturePolygon& polygon : color.Polygons) FollowIndices(polygon.Triangles, polygon.Vertices);
  }
  for (const PictureShape& shape : picture.Shapes) {
    FollowIndices(shape.Triangles, shape.Vertices);
    FollowIndices(shape.Lines, shape.Vertices);
  }
  // The pictures are compared and not the bytes, so the input itself may be laid out differently
  // from what is written.
  if (ReadPictureFile(WritePictureFile(picture)) != picture) std::abort();
  return 0;
}

/// Every other input starts from a sound file, as chance alone seldom makes all the counts agree.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int chance) {
  static const std::vector<uint8_t> seed = WritePictureFile(SamplePicture());
  if (chance % 2 == 0 && seed.size() <= maxSize) size = std::ranges::copy(seed, data).out - data;
  return LLVMFuzzerMutate(data, size, maxSize);
}
