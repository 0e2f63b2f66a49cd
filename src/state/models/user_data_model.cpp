/*
 * Stamps a new record with the application's version and the current UTC time.
 */
#include "state/models/user_data_model.h"

#include "engine/core/application.h"

namespace Kavento::Faceton {

UserDataModel::UserDataModel() : AppVersion(Application::Version()), FirstStart(DateTime::UtcNow()) {}

}  // namespace Kavento::Faceton
