// A simple particle system: a burst of small coloured particles that fly out, fall and fade.
// Purely cosmetic; it has its own random stream so it never disturbs the game's draws.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Random.h"

namespace daub {

class ParticleSystem : public Component {
 public:
  struct Particle {
    Vec2 position;  // canvas units, relative to the object
    Vec2 velocity;
    float age = 0;
    float life = 1;
    float size = 10;
    Color color;
  };

  int burstCount = 24;
  float lifetime = 0.8f;
  float speed = 600;
  float gravity = -900;
  float startSize = 18;
  std::vector<Color> palette{{1, 0.85f, 0.2f, 1}};
  bool playOnStart = true;

  void Emit(int count);
  const std::vector<Particle>& Particles() const { return particles_; }
  void Start() override;
  void Update() override;

 private:
  std::vector<Particle> particles_;
  Pcg32 random_{0x51ab1e5ULL};
};

}  // namespace daub
