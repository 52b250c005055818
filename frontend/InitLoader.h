// The start-up guard of every scene that can be opened first: without the persistent audio object
// the process has not been through "Init" yet, so it goes there (and "Init" leads to "Menu").
#pragma once

#include "engine/Component.h"

namespace daub {

class InitLoader : public Component {
 public:
  void Awake() override;
};

}  // namespace daub
