// The game's own content for the front-end and effect scenes: the tutorial pages, the themes,
// the caller voices' names, the audio toggles' keys and the clip lists.
#pragma once

#include <string>
#include <vector>

#include "engine/Audio.h"
#include "presentation/AudioManager.h"

namespace daub::content {

struct TutorialPage {
  std::string sprite;
  std::string header;
  std::string topTip;
  std::string bottomTip;
};

struct Theme {
  std::string name;
  std::string background;
  std::string intro;
  std::string mascot;
  int musicTrack = 0;  // 1 + the theme's number
};

const std::vector<TutorialPage>& TutorialPages();
const std::vector<Theme>& Themes();
// Voice 0 is the male set, voice 1 the female one.
const std::vector<std::string>& VoiceNames();

// Stored-settings keys of the menu's two audio toggles.
inline constexpr const char* kMusicToggleKey = AudioManager::kMusicToggleKey;
inline constexpr const char* kSoundToggleKey = AudioManager::kSoundToggleKey;

// Track 0 is the start-up and menu music, then one per theme.
std::vector<AudioClip> MusicTracks();
std::vector<AudioClip> SoundEffects();                 // "sfx/0".."sfx/33"
std::vector<AudioClip> Taunts();                       // "taunt/0".."taunt/11"
std::vector<AudioClip> Voice(const std::string& set);  // "voice/<set>/0".."voice/<set>/74"

}  // namespace daub::content
