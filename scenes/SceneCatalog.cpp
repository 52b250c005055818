#include "scenes/SceneCatalog.h"

#include "engine/Engine.h"
#include "scenes/game/GameScene.h"
#include "scenes/init/InitScene.h"

namespace daub {

void RegisterScenes(Engine& engine) {
  engine.RegisterScene("Init", &BuildInitScene);
  engine.RegisterScene("Game", &BuildGameScene);
  engine.RegisterScene("Dummy", &BuildDummyScene);
}

}  // namespace daub
