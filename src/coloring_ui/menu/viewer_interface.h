#pragma once

namespace Kavento {
class Container;
}

namespace Kavento::Faceton {

/// Builds and binds what lies around the picture while it is coloured: the menu with its top bar and strip, the toasts,
/// the one-hand zoom, the panel that adds boosters, and in the tutorial its overlay.
void BuildViewerInterface(Container& container);

}  // namespace Kavento::Faceton
