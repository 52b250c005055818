/*
 * Draws one index at wake and uses it for every list, so entry n of the backgrounds, mascots and
 * names must belong together. Awake finds the audio object before it calls UpdateTheme, which
 * needs it for the music. The index is static, and GetThemeName and later UpdateTheme calls read
 * it without drawing again.
 */
#include "presentation/ThemeController.h"

#include "engine/Engine.h"
#include "platform/tournament/MatchRandom.h"
#include "presentation/AudioManager.h"

namespace daub {

ThemeController* ThemeController::instance = nullptr;
int ThemeController::randomBackgroundID = 0;

namespace {

// Null for an index outside the list, so a list shorter than the intro backgrounds leaves its
// picture or name unchanged. The pointer refers into the list and holds only while the list is not
// changed.
const std::string* Entry(const std::vector<std::string>& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
  return &list[static_cast<std::size_t>(index)];
}

void ShowSprite(const Handle<Image>& image, const std::vector<std::string>& sprites, int index) {
  const std::string* sprite = Entry(sprites, index);
  if (image && sprite != nullptr) image->SetSprite(*sprite);
}

}  // namespace

void ThemeController::Awake() {
  instance = this;
  audioManager = GetEngine().FindWithTag("AudioManager");
  const int count = static_cast<int>(availableIntroBackgrounds.size());
  randomBackgroundID = MatchRandom::Range(0, count);
  UpdateTheme();
}

void ThemeController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void ThemeController::UpdateTheme() {
  const int theme = randomBackgroundID;
  ShowSprite(mainBackground, availableBackgrounds, theme);
  ShowSprite(introBackground, availableIntroBackgrounds, theme);
  ShowSprite(introMascot, availableMascots, theme);
  if (const std::string* name = Entry(availableThemeNames, theme); introThemeName && name != nullptr) {
    introThemeName->SetContent(*name);
  }
  // The game-over screen reuses the intro picture, not the main background.
  ShowSprite(gameoverBackground, availableIntroBackgrounds, theme);
  ShowSprite(gameoverMascot, availableMascots, theme);
  if (SceneObject* audio = audioManager.Get()) {
    if (auto* manager = audio->GetComponent<AudioManager>()) {
      manager->UnMuteAudio();
      // Music numbers start one above the theme index: theme 0 plays music 1.
      manager->PlayMusic(theme + 1);
    }
  }
}

std::string ThemeController::GetThemeName() const {
  const std::string* name = Entry(availableThemeNames, randomBackgroundID);
  return name != nullptr ? *name : std::string();
}

}  // namespace daub
