#pragma once

namespace Kavento {
class Container;
}

// The three scenes. Each runs its own installers, after those that all share, and builds its objects.

namespace Kavento::Faceton {

void BuildInitializeScene(Container& container);
void BuildProjectListScene(Container& container);
void BuildViewerScene(Container& container);

}  // namespace Kavento::Faceton
