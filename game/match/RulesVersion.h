// The version of the rules that decide a score. Every input log names the version it was played
// under, and a verifier re-plays only logs of its own version: a log of other rules would replay
// to another score and look forged. RulesFingerprint's test holds the figures of each version.
#pragma once

namespace daub {

// Change it whenever any figure or rule that decides a score changes, and add the new
// fingerprint to the test's table.
inline constexpr int kRulesVersion = 1;

}  // namespace daub
