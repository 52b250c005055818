#include "scenes/TurnUprightNotice.h"

#include "engine/Engine.h"
#include "ui/SceneKit.h"

namespace daub {

using namespace kit;
using namespace palette;

bool TurnUprightNotice::Sideways(const Screen& screen) { return screen.width > screen.height; }

TurnUprightNotice& TurnUprightNotice::Build(Engine& engine, SceneObject& canvas) {
  // A canvas of its own, sized by the screen's height, so the notice is the same size over any
  // scene's canvas, and above all of it.
  SceneObject& holder = engine.CreateObject("TurnUpright", &canvas);
  holder.AddComponent<Canvas>().sortOrder = kSortOrder;
  auto& scaler = holder.AddComponent<CanvasScaler>();
  scaler.referenceResolution = {1080, 1920};
  scaler.matchWidthOrHeight = 1;
  auto& component = holder.AddComponent<TurnUprightNotice>();
  // In the room a portrait layout leaves at the left of a screen on its side; it takes no taps.
  SceneObject& notice = Place(engine, "TurnUprightNotice", holder, {0, 0.5f}, {0, 0.5f}, {40, 0}, {640, 440});
  AddBox(notice, "ui/panel", kMatchPanel);
  // A phone drawn on its side, and the same phone upright beside it.
  AddBox(Centered(engine, "Sideways", notice, {-130, 90}, {170, 100}), "ui/rounded", kLilac);
  MakeLabel(engine, "Arrow", notice, {0, 90}, {80, 90}, ">", 72, kWhite, true);
  AddBox(Centered(engine, "Upright", notice, {130, 90}, {100, 170}), "ui/rounded", kGold);
  MakeLabel(engine, "Title", notice, {0, -60}, {600, 70}, "Turn your phone upright", 42, kWhite, true);
  MakeLabel(engine, "Detail", notice, {0, -130}, {520, 90},
            "The cards are made for it:\nbigger cells, easier daubs.", 30, kPaleLilac);
  component.notice = &notice;
  notice.SetActive(false);
  return component;
}

void TurnUprightNotice::Start() {
  screenChanged_ = GetEngine().ScreenChanged().Subscribe([this] { Show(); });
  Show();
}

void TurnUprightNotice::Show() {
  if (SceneObject* o = notice.Get()) o->SetActive(Sideways(GetEngine().GetScreen()));
}

}  // namespace daub
