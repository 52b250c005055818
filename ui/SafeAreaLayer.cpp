#include "ui/SafeAreaLayer.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Ui.h"

namespace daub {

namespace {

const CanvasScaler* ScalerAbove(const SceneObject& o) {
  for (const SceneObject* at = &o; at != nullptr; at = at->Parent()) {
    if (const auto* found = at->GetComponent<CanvasScaler>()) return found;
  }
  return nullptr;
}

}  // namespace

SafeAreaLayer& SafeAreaLayer::Create(Engine& engine, SceneObject& parent, Vec2 layoutSize) {
  SceneObject& o = engine.CreateObject("SafeArea", &parent);
  o.EditRect()->anchorMin = {0, 0};
  o.EditRect()->anchorMax = {1, 1};
  o.EditRect()->pivot = {0.5f, 0.5f};
  auto& layer = o.AddComponent<SafeAreaLayer>();
  layer.layoutSize = layoutSize;
  layer.Apply();
  return layer;
}

SafeRoom SafeRoom::Of(const Screen& screen, const CanvasScaler* scaler) {
  const auto w = static_cast<float>(screen.width);
  const auto h = static_cast<float>(screen.height);
  const float s = scaler != nullptr ? scaler->ScaleFactor(w, h) : 1.0f;
  SafeRoom room;
  room.canvas = {w / s, h / s};
  const SafeAreaInsets& insets = screen.safeArea;
  room.top = static_cast<float>(insets.top) / s;
  room.bottom = static_cast<float>(insets.bottom) / s;
  room.left = static_cast<float>(insets.left) / s;
  room.right = static_cast<float>(insets.right) / s;
  room.usable = {std::max(1.0f, room.canvas.x - room.left - room.right),
                 std::max(1.0f, room.canvas.y - room.top - room.bottom)};
  return room;
}

bool SafeRoom::Changed(const Screen& applied, const Screen& now) {
  return now.width != applied.width || now.height != applied.height || !(now.safeArea == applied.safeArea);
}

void SafeAreaLayer::OnEnable() { Apply(); }

void SafeAreaLayer::Update() {
  if (SafeRoom::Changed(applied_, GetEngine().GetScreen())) Apply();
}

void SafeAreaLayer::Apply() {
  const Screen& screen = GetEngine().GetScreen();
  applied_ = screen;
  if (screen.width <= 0 || screen.height <= 0) return;
  const SafeRoom room = SafeRoom::Of(screen, scaler ? scaler.Get() : ScalerAbove(Object()));
  const float k = std::min({1.0f, room.usable.x / layoutSize.x, room.usable.y / layoutSize.y});
  SceneObject& o = Object();
  o.EditRect()->localScale = {k, k, 1};
  o.EditRect()->sizeDelta = {room.usable.x / k - room.canvas.x, room.usable.y / k - room.canvas.y};
  o.EditRect()->anchoredPosition.x = (room.left - room.right) * 0.5f;
  o.EditRect()->anchoredPosition.y = (room.bottom - room.top) * 0.5f;
}

}  // namespace daub
