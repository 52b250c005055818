#include "sdl/video/DrawList.h"

#include <algorithm>

namespace daub {

void DrawList::SortByCanvasOrder() {
  std::sort(commands_.begin(), commands_.end(), [](const DrawCommand& a, const DrawCommand& b) {
    return a.canvasOrder != b.canvasOrder ? a.canvasOrder < b.canvasOrder : a.sequence < b.sequence;
  });
}

std::vector<const DrawCommand*> DrawList::FindTexts(std::string_view text) const {
  std::vector<const DrawCommand*> out;
  for (const DrawCommand& c : commands_) {
    if (c.kind == DrawCommand::Kind::Text && c.String() == text) out.push_back(&c);
  }
  return out;
}

const DrawCommand* DrawList::FindFor(const SceneObject& object) const {
  for (const DrawCommand& c : commands_) {
    if (c.object == &object) return &c;
  }
  return nullptr;
}

}  // namespace daub
