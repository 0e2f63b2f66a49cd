#include <malloc.h>

#include "figure.h"
#include "state/models/pages_model.h"
#include "state/sync/catalogue_sync.h"
#include "support/game/state_test.h"

namespace Kavento::Faceton {
namespace {

constexpr int kPageSize = 100;
constexpr int kRuns = 60;

/// In no order of time: a tenth popular, a twentieth daily, in twelve categories.
std::shared_ptr<ImageModel> Picture(int number) {
  const auto image = std::make_shared<ImageModel>();
  image->Key = std::to_string(1'700'000'000'000 + number * 7919LL % 100'003);
  image->Popular = number % 10 == 0;
  image->PolygonsCount = number % 1500;
  image->Categories = {fmt::format("category{}", number % 12)};
  image->daily = number % 20 == 1;
  if (image->daily) image->dailyDate = DateTime::Today().AddDays(-number / 20).ToString("yyyy-MM-dd");
  return image;
}

class CatalogueBench : public StateTest {
 public:
  /// Of a player who has completed a fifth of the pictures.
  void SaveCatalogue(int pictureCount) {
    PageMap index;
    for (int page = 0; page < pictureCount / kPageSize; ++page) {
      ImagePage images;
      for (int number = page * kPageSize; number < (page + 1) * kPageSize; ++number) {
        images.push_back(Picture(number));
        if (number % 5 == 2) state->CompletedImages()[images.back()->Key] = DateTime::Now();
      }
      SaveFiles::SaveObject(CatalogueSync::PageFile(page), images);
      index[std::to_string(page)] = std::make_shared<PageModel>();
    }
    SaveFiles::SaveObject(PagesModel::kFileName, index);
    state->SaveUserData();
    store->SetInt("first_new_image_started", 1);
  }

  /// From the page files to the finished lists, in the fastest of several launches.
  double SecondsToLoad(int pictureCount) {
    SaveCatalogue(pictureCount);
    double fastest = std::numeric_limits<double>::infinity();
    for (int run = 0; run < kRuns; ++run) {
      RestartAndLoad();
      // A launch has no memory left over from the one before, which only the small catalogue would fit into.
      malloc_trim(0);
      fastest = std::min(fastest, FastestSeconds(1, [this] { Sync(); }));
    }
    EXPECT_EQ(std::ssize(state->ImageLibrary().NewImagesDict()), pictureCount - pictureCount / 20);
    return fastest;
  }
};

TEST_F(CatalogueBench, TenTimesThePicturesCostAboutTenTimesAsMuch) {
  const double small = SecondsToLoad(1'000);
  const double large = SecondsToLoad(10'000);
  RecordProperty("milliseconds", fmt::format("{:.1f} and {:.1f}", small * 1000, large * 1000));
  ReportFigure("catalogue_10000_to_1000_ratio", large / small, 12);
}

}  // namespace
}  // namespace Kavento::Faceton
