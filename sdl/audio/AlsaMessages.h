// ALSA, which SDL opens the desktop's sound through, prints its own errors on standard error:
// without a sound card that is some nine lines before the game's one-line notice, which already
// carries SDL's reason. This turns ALSA's printing off for the process.
#pragma once

namespace daub {

// Safe to call again; does nothing where ALSA is not installed (and in the browser).
void SilenceAlsaMessages();

}  // namespace daub
