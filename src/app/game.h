#pragma once

namespace Kavento {
class Runtime;
}

namespace Kavento::Faceton {

/// Installs the game on a runtime that has the engine's systems and a platform, and asks for the first scene.
/// Throws when the shipped configuration cannot be read.
void StartGame(Runtime& runtime);

}  // namespace Kavento::Faceton
