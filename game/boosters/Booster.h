// One booster icon: on a template or on a stacked copy in a slot.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace daub {

class Image;

class Booster : public Component {
 public:
  // A booster's id is its value and its index among the templates.
  enum class boosterTypes { ExtraTime = 0, DoubleScore = 1, DoubAnywhere = 2, SelectExtraBall = 3 };
  static constexpr int kindCount = 4;

  boosterTypes boosterType = boosterTypes::ExtraTime;
  std::string boosterIcon;  // sprite id
  Handle<Image> boosterIconUI;

  // The kind's name as the log shows it; "Unknown" for an id outside the four kinds.
  static const char* KindName(int boosterID);

  void Start() override;
};

}  // namespace daub
