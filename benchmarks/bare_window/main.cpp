// The least that a program like the game can be: a window with an OpenGL ES 3 context. It says when it has both, and
// then waits for its end.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main() {
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_Init(SDL_INIT_VIDEO);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* const window = SDL_CreateWindow("Bare", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) {
    std::fprintf(stderr, "%s\n", SDL_GetError());
    return EXIT_FAILURE;
  }
  std::fputs("ready\n", stderr);
  // A signal to end that comes just before a wait does not cut it short, so no wait is long.
  constexpr int kLongestWait = 50;
  while (!SDL_QuitRequested()) SDL_WaitEventTimeout(nullptr, kLongestWait);
  return EXIT_SUCCESS;
}
