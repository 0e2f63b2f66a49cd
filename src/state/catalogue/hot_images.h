#pragma once

#include "state/models/image_model.h"

namespace Kavento::Faceton {

class RuntimeGameConfig;

/// Chooses the two pictures that lead the library as "hot": one of the size that the player has mastered, and one of
/// another. No picture is chosen more than twice. Made for one rebuild of the lists.
class HotImages {
 public:
  /// Both lists hold uncompleted pictures only.
  HotImages(RuntimeGameConfig& state, const ImageMap& popular, const ImageMap& all)
      : _state(state), _popular(popular), _all(all) {}

  /// Marks those of last time, unless told to choose anew. False when nothing was marked; else sort times have changed.
  bool Mark(bool chooseAnew);

 private:
  struct Place;

  bool MarkRemembered(const Place& place);
  bool FindAndSetHotImage(const Place& place, const std::vector<ImageModel*>& candidates);
  std::vector<ImageModel*> Candidates(const ImageMap& list) const;
  void CountShowing(const std::string& key);

  RuntimeGameConfig& _state;
  const ImageMap& _popular;
  const ImageMap& _all;
};

}  // namespace Kavento::Faceton
