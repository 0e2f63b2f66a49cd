#pragma once

#include <memory>
#include <string>

namespace Kavento::Faceton {

struct ImageModel;

/// The two pictures that the finish screen suggests. Both are null when nothing is left to colour, and they are the
/// same when only one is.
struct NextPictures {
  std::shared_ptr<ImageModel> Left;
  std::shared_ptr<ImageModel> Right;
};

/// Goes through the new player's starting order, offering each of its pictures once. After that it prefers pictures of
/// the same event, or daily ones after a daily one, and then draws at random.
NextPictures ChooseNextPictures(const std::string& currentKey, bool skipPremium);

}  // namespace Kavento::Faceton
