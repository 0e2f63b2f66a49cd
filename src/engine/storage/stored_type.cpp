#include "engine/storage/stored_type.h"

#include "engine/storage/json.h"

namespace Kavento {

void RecordType::RenameInJson(std::string_view field, std::string_view member) {
  const auto found = std::ranges::find(Fields, field, &StoredField::Name);
  if (found == Fields.end()) throw std::logic_error(fmt::format("kJsonNames names {}, which is no field", field));
  found->JsonName = member;
}

bool AssignNull(const StoredType& type, void* value) {
  switch (type.Kind) {
    case StoredKind::Text:
      static_cast<std::string*>(value)->clear();
      return true;
    case StoredKind::Json:
      *static_cast<Json*>(value) = nullptr;
      return true;
    case StoredKind::Optional:
    case StoredKind::Shared:
      type.As<NullableType>().Reset(value);
      return type.Kind == StoredKind::Optional;
    default:
      return false;
  }
}

}  // namespace Kavento
