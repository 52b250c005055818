#include "engine/Particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"

namespace daub {

void ParticleSystem::Start() {
  if (playOnStart) Emit(burstCount);
}

void ParticleSystem::Emit(int count) {
  // Room for the whole burst at once, still growing by doubling when bursts come one by one.
  if (count > 0) {
    const std::size_t needed = particles_.size() + static_cast<std::size_t>(count);
    if (needed > particles_.capacity()) particles_.reserve(std::max(needed, 2 * particles_.capacity()));
  }
  for (int i = 0; i < count; ++i) {
    const float angle = random_.NextFloat() * 2.0f * std::numbers::pi_v<float>;
    const float s = speed * (0.4f + 0.6f * random_.NextFloat());
    Particle p;
    p.velocity = {std::cos(angle) * s, std::sin(angle) * s};
    p.life = lifetime * (0.6f + 0.4f * random_.NextFloat());
    p.size = startSize * (0.6f + 0.8f * random_.NextFloat());
    p.color = palette.empty() ? Color{} : palette[random_.NextU32() % palette.size()];
    particles_.push_back(p);
  }
  if (count > 0) WakeUp();
}

void ParticleSystem::Update() {
  // A burst that has faded waits for the next Emit; nothing under it can start one.
  if (particles_.empty()) {
    SleepUntilWoken();
    return;
  }
  const float dt = GetEngine().GetTime().deltaTime;
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity.y += gravity * dt;
    p.position = p.position + p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

}  // namespace daub
