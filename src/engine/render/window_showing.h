#pragma once

struct SDL_Window;

namespace Kavento {

/// Shows a hidden window, which from the moment it maps shows the frame that waits in its back buffer. An X server
/// maps a window with whatever lay beneath it until the program swaps a frame in, which is noticeable: so there the
/// frame is made the window's background for the while of the mapping. Elsewhere the window just shows, since the
/// system waits for a drawn frame.
void ShowWithBackBuffer(SDL_Window* window);

}  // namespace Kavento
