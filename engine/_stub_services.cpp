// TEMPORARY stand-ins for Log, Random, Settings and Tween so main links while the real ones are
// written. Whoever lands engine/Log.cpp, Random.cpp, Settings.cpp, Tween.cpp DELETES THIS FILE.
#include <iostream>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/Tween.h"
namespace daub {
namespace {
std::deque<LogLine> gLines;
std::int64_t gN = 0;
}  // namespace
void Log::Info(std::string_view t) { Write(LogLevel::Info, t); }
void Log::Warning(std::string_view t) { Write(LogLevel::Warning, t); }
void Log::Error(std::string_view t) { Write(LogLevel::Error, t); }
void Log::Write(LogLevel l, std::string_view t) {
  gLines.push_back({++gN, l, std::string(t)});
  // One line goes out for each one that comes in past the limit, and numbers are not reused: after
  // 5001 writes the oldest line kept is number 2.
  if (gLines.size() > 5000) gLines.pop_front();
}
const std::deque<LogLine>& Log::Lines() { return gLines; }
std::int64_t Log::LastNumber() { return gN; }
Pcg32::Pcg32(std::uint64_t s, std::uint64_t st) { Seed(s, st); }
void Pcg32::Seed(std::uint64_t s, std::uint64_t st) {
  state_ = 0;
  // The low bit keeps the increment odd, which the generator needs for its full period; the shift
  // drops the top bit of `st`.
  inc_ = (st << 1u) | 1u;
  // This step turns the zero state into inc_; the seed is added next, and the second step mixes it
  // in before any number is handed out.
  NextU32();
  state_ += s;
  NextU32();
}
std::uint32_t Pcg32::NextU32() {
  auto old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  auto xs = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<std::uint32_t>(old >> 59u);
  // The mask keeps the left shift below 32: for a rotation of 0 both shifts are 0 and the value
  // passes unchanged.
  return (xs >> rot) | (xs << ((-rot) & 31));
}
// Keeps the upper 24 bits, which a float holds exactly, so the result is at least 0 and below 1.
float Pcg32::NextFloat() { return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f); }
int Pcg32::Range(int a, int b) {
  // An empty or reversed range returns `a` without drawing, so the generator does not advance.
  // Otherwise the product is truncated: Range(3, 6) gives 3, 4 or 5.
  if (b <= a) return a;
  return a + static_cast<int>(NextFloat() * static_cast<float>(b - a));
}
SettingsStore::SettingsStore() = default;
SettingsStore::~SettingsStore() = default;
bool SettingsStore::HasKey(const std::string& k) const { return values_.contains(k); }
int SettingsStore::GetInt(const std::string& k, int d) const {
  auto it = values_.find(k);
  // The stored type must match: a key written by SetFloat yields the default here, without
  // conversion.
  if (it == values_.end() || !std::holds_alternative<int>(it->second)) return d;
  return std::get<int>(it->second);
}
float SettingsStore::GetFloat(const std::string& k, float d) const {
  auto it = values_.find(k);
  if (it == values_.end() || !std::holds_alternative<float>(it->second)) return d;
  return std::get<float>(it->second);
}
void SettingsStore::SetInt(const std::string& k, int v) { values_[k] = v; }
void SettingsStore::SetFloat(const std::string& k, float v) { values_[k] = v; }
bool SettingsStore::Save() {
  dirty_ = false;
  return true;
}
Sequence& TweenManager::CreateSequence(Component& owner) {
  entries_.push_back({Handle<Component>(&owner), std::make_unique<Sequence>()});
  // The sequence lives on the heap, so this reference survives growth of entries_.
  return *entries_.back().sequence;
}
void TweenManager::Advance(float) {}
}  // namespace daub
