#include "scenes/SceneCatalog.h"

#include "engine/Engine.h"
#include "scenes/front/FrontScenes.h"
#include "scenes/game/GameScene.h"

namespace daub {

void RegisterScenes(Engine& engine) {
  engine.RegisterScene("Init", &BuildInitScene);
  engine.RegisterScene("Menu", &BuildMenuScene);
  engine.RegisterScene("Game", &BuildGameScene);
  engine.RegisterScene("Dummy", &BuildDummyScene);
}

}  // namespace daub
