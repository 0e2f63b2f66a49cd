#pragma once

namespace Kavento::Faceton {

// The dialogs and toasts of the daily reward, the events and the achievements. Each opens on its signal.

void BuildMenuEngagementPopups();
void BuildViewerEngagementPopups();

}  // namespace Kavento::Faceton
