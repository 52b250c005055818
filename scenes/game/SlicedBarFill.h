// A progress bar's fill drawn as a whole rounded bar whose length follows the image's fill
// amount: cutting the rounded art instead would leave a pointed wedge at low values. A fill
// above zero is never shorter than it is tall, so the smallest fill is a round dot.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace daub {

class Image;

class SlicedBarFill : public Component {
 public:
  // Units the fill stays inside its parent's edges.
  float margin = 0;

  void Update() override;
  // The anchor share of the parent's width a fill of `amount` takes on a track `width` x `height`.
  static float Share(float amount, float width, float height, float margin);

 private:
  // What the fill was last laid out from: the fill amount moves only while the bar animates, so
  // most frames find it as it was and have nothing to do.
  struct Inputs {
    float amount = 0;
    float width = 0;
    float height = 0;
    float margin = 0;
    bool operator==(const Inputs&) const = default;
  };
  [[gnu::noinline]] void LayOut();
  Handle<Image> image_;
  Inputs laidOut_;
  bool laidOutEnabled_ = false;
  bool laidOutAny_ = false;
};

}  // namespace daub
