/*
 * Stamps watermarks onto small bitmaps and checks the size, place and blending of the result.
 */
#include <gtest/gtest.h>

#include "coloring_ui/sharing/ui_watermark_element.h"

namespace Kavento::Faceton {
namespace {

constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};

TEST(Watermark, CoversTheBottomRightCornerAtTheLevelThatItsHeightCallsFor) {
  struct Case {
    IVec2 Watermark;
    IVec2 Covered;
  };
  // Heights up to 25 stay whole, 26 and 74 are halved, and 75 is quartered with the remainder
  // dropped, to 18. A watermark 150 wide is cut to the picture's 100.
  for (const auto& [size, covered] : {Case{{40, 20}, {40, 20}}, Case{{40, 25}, {40, 25}}, Case{{40, 26}, {20, 13}},
                                      Case{{40, 74}, {20, 37}}, Case{{40, 75}, {10, 18}}, Case{{150, 10}, {100, 10}}}) {
    Bitmap picture({100, 100}, kBlack);
    UIWatermarkElement::AddWatermark(picture, Bitmap(size, kWhite));
    // The count shows that nothing outside the corner turned white; the crop shows that the corner
    // did.
    EXPECT_EQ(std::ranges::count(picture.Pixels(), kWhite), covered.x * covered.y) << size.y;
    EXPECT_EQ(picture.Cropped(picture.Size() - covered, covered), Bitmap(covered, kWhite)) << size.y;
  }
}

TEST(Watermark, IsBlendedByItsAlpha) {
  Bitmap picture({8, 8}, {200, 100, 0, 255});
  UIWatermarkElement::AddWatermark(picture, Bitmap({1, 1}, {0, 200, 255, 51}));
  const Color32 corner = picture.At(7, 7);
  // Alpha 51 is a fifth of 255: 200 * 0.8 + 0 = 160, 100 * 0.8 + 200 * 0.2 = 120 and 0 + 255 * 0.2
  // = 51.
  EXPECT_EQ(std::tuple(corner.r, corner.g, corner.b), std::tuple(160, 120, 51));
}

}  // namespace
}  // namespace Kavento::Faceton
