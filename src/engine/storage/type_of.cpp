#include "engine/storage/type_of.h"

#include "engine/storage/json.h"

namespace Kavento::Description {

StoredType Describe(bool*) { return Plain<bool>(StoredKind::Bool); }
StoredType Describe(float*) { return Plain<float>(StoredKind::Float); }
StoredType Describe(double*) { return Plain<double>(StoredKind::Double); }
StoredType Describe(DateTime*) { return Plain<DateTime>(StoredKind::Date); }
StoredType Describe(std::string*) { return Plain<std::string>(StoredKind::Text); }
StoredType Describe(Json*) { return Plain<Json>(StoredKind::Json); }

}  // namespace Kavento::Description
