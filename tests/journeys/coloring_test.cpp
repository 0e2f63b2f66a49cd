#include "coloring/progress/picture_progress.h"
#include "state/runtime_game_config.h"
#include "support/game/easel.h"

namespace Kavento::Faceton {
namespace {

class ColoringJourney : public GameTest, public testing::WithParamInterface<Player::Device> {
 protected:
  ColoringJourney() { player.Uses = GetParam(); }

  std::vector<int> MaskOrder() const {
    std::vector<int> order;
    for (const auto& [index, point] : easel.Picture().Progress().Record().Mask) order.push_back(index);
    return order;
  }

  Easel easel{*this};
};

INSTANTIATE_TEST_SUITE_P(By, ColoringJourney, testing::Values(Player::Device::Mouse, Player::Device::Finger),
                         [](const auto& info) { return info.param == Player::Device::Mouse ? "Mouse" : "Finger"; });

TEST_P(ColoringJourney, ThreeFillsSurviveARelaunchInTheirOrder) {
  InEarlierRun([&] {
    AssetImage& picture = easel.Open(Pictures::kFox);
    player.Screenshot("coloring-start");
    for (const int index : {70, 2, 45}) easel.Fill(picture.GetImageElements()[index]);
    easel.Leave();
  });

  AssetImage& picture = easel.Open(Pictures::kFox);
  EXPECT_EQ(easel.Filled(), (std::vector{2, 45, 70}));
  EXPECT_EQ(MaskOrder(), (std::vector{70, 2, 45}));
  const auto tapPoint = picture.Progress().Record().Mask.at(70);
  EXPECT_LT(glm::distance(Vec2(tapPoint[0], tapPoint[1]), picture.GetImageElements()[70].GetCenter()), 0.1f);
  EXPECT_TRUE(state->IsImageInprogress(Pictures::kFox));
  EXPECT_EQ(RuntimeGameConfig::StartGameState, "continue");
}

}  // namespace
}  // namespace Kavento::Faceton
