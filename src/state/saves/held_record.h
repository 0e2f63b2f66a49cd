#pragma once

#include <memory>

namespace Kavento::Faceton {

/// RuntimeGameConfig's hold on one record. What the running game has set or saved is newer than any file, so a load
/// that ends later does not replace it.
template <class Record>
class HeldRecord {
 public:
  const std::shared_ptr<Record>& Get() {
    if (!_record) _record = std::make_shared<Record>();
    return _record;
  }
  bool IsPresent() const { return _record != nullptr; }

  void Set(std::shared_ptr<Record> record) {
    _record = std::move(record);
    _isSet = true;
  }
  void TakeLoaded(std::shared_ptr<Record> record) {
    if (record && !_isSet) _record = std::move(record);
  }

 private:
  std::shared_ptr<Record> _record;
  bool _isSet = false;
};

}  // namespace Kavento::Faceton
