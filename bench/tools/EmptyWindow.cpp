// The baseline for the desktop figures: an SDL window with a renderer and nothing in it,
// presenting a cleared frame each vsync until it is killed. It reports its first frame the
// way `daub play` does, so the two can be compared on the same machine.
#include <cstdio>

#include <SDL2/SDL.h>

#include "app/LaunchClock.h"

int main() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "empty window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                        SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                        : nullptr;
  if (renderer == nullptr) {
    std::fprintf(stderr, "empty window: %s\n", SDL_GetError());
    return 1;
  }
  bool first = true;
  for (bool running = true; running;) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) running = running && event.type != SDL_QUIT;
    SDL_SetRenderDrawColor(renderer, 16, 16, 24, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (first) {
      first = false;
      std::fprintf(stderr, "First frame on screen %.0f ms after launch\n",
                   daub::LaunchClock::MillisecondsSinceLaunch());
    }
    SDL_Delay(1);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
