// A progress bar's fill drawn as a whole rounded bar whose length follows the image's fill
// amount: cutting the rounded art instead would leave a pointed wedge at low values. A fill
// above zero is never shorter than it is tall, so the smallest fill is a round dot.
#pragma once

#include "engine/Component.h"

namespace daub {

class SlicedBarFill : public Component {
 public:
  // Units the fill stays inside its parent's edges.
  float margin = 0;

  void Update() override;
  // The anchor share of the parent's width a fill of `amount` takes on a track `width` x `height`.
  static float Share(float amount, float width, float height, float margin);
};

}  // namespace daub
