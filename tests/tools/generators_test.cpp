/*
 * Makes a drawing from every generator family and checks that it gives a usable picture, that the
 * seed decides the result, and that unknown names are reported. The family tests run once for each
 * name in FamilyNames, so a new family is covered without an edit here.
 */
#include "content/generators/generators.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/faceting/picture_builder.h"
#include "content/generators/mood.h"

namespace Kavento::Faceton {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;
using testing::ThrowsMessage;

class FamilyTest : public testing::TestWithParam<std::string_view> {};

TEST_P(FamilyTest, GivesAPictureForOneSittingInEveryMood) {
  uint64_t seed = 0;
  for (const Mood& mood : Moods()) {
    // The name joins family and mood with a colon, and each mood gets a seed of its own, counting
    // from 1.
    const PictureFile picture = BuildPicture(GenerateDrawing(fmt::format("{}:{}", GetParam(), mood.Name), ++seed));
    EXPECT_THAT(picture.PolygonCount(), AllOf(Ge(250), Le(1000))) << mood.Name;
    EXPECT_GE(picture.Palette.size(), 15u) << mood.Name;
  }
}

TEST_P(FamilyTest, DependsOnItsSeedAlone) {
  const auto outlines = [](uint64_t seed) {
    std::vector<std::vector<Point>> all;
    for (const Shape& shape : GenerateDrawing(GetParam(), seed).Shapes) all.push_back(shape.Outline);
    return all;
  };
  EXPECT_TRUE(outlines(1) == outlines(1));
  // Two seeds may happen to give the same outlines, so this fails only if seeds 2 and 3 both
  // repeat seed 1.
  EXPECT_FALSE(outlines(1) == outlines(2) && outlines(1) == outlines(3));
}

// The family name becomes part of the test name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Generators, FamilyTest, testing::ValuesIn(FamilyNames()),
                         [](const auto& test) { return std::string(test.param); });

TEST(Generators, NameWhatTheyDoNotKnow) {
  EXPECT_THAT([] { GenerateDrawing("dragon", 1); }, ThrowsMessage<std::runtime_error>(HasSubstr("dragon")));
  EXPECT_THAT([] { GenerateDrawing("tree:gloomy", 1); }, ThrowsMessage<std::runtime_error>(HasSubstr("gloomy")));
}

}  // namespace
}  // namespace Kavento::Faceton
