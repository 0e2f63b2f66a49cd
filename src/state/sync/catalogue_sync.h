#pragma once

#include "state/models/image_model.h"
#include "state/models/pages_model.h"
#include "state/routine_group.h"
#include "state/saves/save_files.h"
#include "state/sync/sync_budget.h"

namespace Kavento::Faceton {

class RuntimeGameConfig;

/// Fills the catalogue once, page by page: from the servers where a page is new, changed or lost, else from the device.
/// The routine that awaits Run() owns it.
class CatalogueSync {
 public:
  CatalogueSync(RuntimeGameConfig& state, SyncBudget budget) : _state(state), _budget(budget) {}

  static SaveFile PageFile(int page);

  Routine Run();
  bool HasModifiedPage() const { return _hasModifiedPage; }

 private:
  Routine CoFollowIndex(PageMap index);
  Routine CoLoadUnchangedPage(int page, PageModel served);
  Routine CoReadImagePageFromDatabse(int page, PageModel served, bool isOnDevice);
  Routine LoadPageImages(int page);
  bool IsAsShipped(int page, const PageModel& served) const;

  RuntimeGameConfig& _state;
  SyncBudget _budget;
  Loaded<PageMap> _shippedIndex;
  std::vector<std::pair<int, PageModel>> _lostPages;
  bool _hasModifiedPage = false;
  bool _hasFailedDownload = false;
  RoutineGroup _loads;
};

}  // namespace Kavento::Faceton
