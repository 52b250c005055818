#include "app/snapshot/SnapshotCommand.h"

#include <cmath>
#include <iostream>

#include <fmt/format.h>

#include "app/core/App.h"
#include "engine/Log.h"
#include "render/SoftwareRenderer.h"

namespace daub {

int RunSnapshot(const AppOptions& options, const SnapshotOptions& snapshot) {
  Log::SetSink(Log::Sink::Stderr);
  Log::SetMemoryLimit(0);

  // A picture must not change the player's settings: nothing on disk unless a folder is given.
  App app(App::Config{options, App::Storage::InMemoryUnlessGiven, 1, nullptr, snapshot.scene});
  Engine& engine = app.GetEngine();
  engine.Events().SetEnabled(false);
  app.RegisterScenes();
  if (!engine.HasScene(snapshot.scene)) {
    std::cerr << fmt::format("daub snapshot: no scene '{}' (scenes: {})\n", snapshot.scene,
                             fmt::join(engine.SceneNames(), ", "));
    return 2;
  }
  app.LoadStartScene();

  // The scene opens on the first frame, so there is always at least one.
  const double dt = static_cast<double>(engine.fixedFrameTime);
  const auto frames =
      std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(snapshot.seconds / dt - 1e-6)));
  for (std::int64_t i = 0; i < frames; ++i) engine.StepFixed();

  std::string error;
  auto renderer = SoftwareRenderer::Create(options.screenWidth, options.screenHeight, &error);
  if (!renderer) {
    std::cerr << "daub snapshot: cannot render: " << error << '\n';
    return 1;
  }
  renderer->Render(engine);
  if (!renderer->SavePng(snapshot.out, &error)) {
    std::cerr << fmt::format("daub snapshot: cannot write '{}': {}\n", snapshot.out, error);
    return 1;
  }
  return 0;
}

}  // namespace daub
