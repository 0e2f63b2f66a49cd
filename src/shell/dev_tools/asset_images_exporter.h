#pragma once

#include <deque>
#include <string>

#include "engine/core/service.h"
#include "engine/storage/record.h"

namespace Kavento::Faceton {

class ViewerManager;
struct PictureFile;
struct PlayViewerTweenSignal;

/// For developers: walks through the catalogue in the colouring scene, writes a file of facts for each picture to the
/// export folder, and colours it. That scene binds one while a walk is under way.
class AssetImagesExporter : public Service, public IInitializable {
 public:
  struct LayerImageInfoModel {
    static LayerImageInfoModel Of(std::string id, const PictureFile& picture);

    std::string Id;
    int Colors = 0;
    int Elements = 0;
    /// The number of polygons by colour, as RRGGBBAA.
    OrderedMap<std::string, int> Properties;

    RECORD(LayerImageInfoModel, (), Id, Colors, Elements, Properties)
  };

  /// From the first picture, for a key that the catalogue lacks. A picture that cannot be loaded is skipped.
  static void StartAt(const std::string& startPictureId);
  static bool IsWalking() { return _isWalking; }

  void Initialize() override;

 private:
  static void OpenNext();
  void OnPictureShown(const PlayViewerTweenSignal& signal);

  static inline std::deque<std::string> _remainingKeys;
  static inline bool _isWalking = false;

  Injected<ViewerManager> _viewerManager;
};

}  // namespace Kavento::Faceton
