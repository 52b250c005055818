// The local platform's results: the score just handed over, whether the platform took it, the
// match's settings and seed, the bot's score on a chosen seed, the history, and the way on:
// play again or back to the game.
#pragma once

#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui.h"
#include "local/MatchHistory.h"

namespace daub {

class PlatformResultsController : public Component {
 public:
  static constexpr std::size_t kHistoryRows = 4;

  Handle<Text> scoreText;
  Handle<Text> statusText;
  Handle<Text> detailText;
  Handle<Text> bestText;
  Handle<Text> botText;      // the challenge bot's score, or where it is
  Handle<Text> verdictText;  // who won the challenge
  // The history, newest first: one entry per match, the card sized to the entries in use.
  Handle<SceneObject> historyCard;
  float historyHeaderHeight = 0;  // the card's height above and below its entries
  float historyEntryHeight = 0;
  std::vector<Handle<SceneObject>> historyEntries;
  std::vector<Handle<Text>> historyRows;     // "#3  Practice  -  2 cards"
  std::vector<Handle<Text>> historyDetails;  // the seed, the bot, the submission
  std::vector<Handle<Text>> historyScores;
  Handle<AudioSource> clicks;

  void Start() override;
  // The bot may answer while the results are on show.
  void Update() override;
  void PlayAgain();
  void Lobby();
  void Menu();

  void Refresh();
  // "12,345"
  static std::string FormatScore(int score);
  static std::string Describe(const MatchRecord& record);
  static std::string HistoryRow(const MatchRecord& record);
  static std::string HistoryDetail(const MatchRecord& record);
  static constexpr const char* kBotPlaying = "Bot playing...";
  static constexpr const char* kBotUnavailable = "Bot unavailable";
  // "You beat the bot!", "The bot wins" or "A tie with the bot".
  static std::string Verdict(int score, int botScore);

 private:
  std::string shownSubmission_;  // the submission state the status line shows
  void Click();
  void RefreshChallenge(const MatchRecord* last);
  void RefreshHistory(const std::vector<MatchRecord>& records);
  void RefreshBest(const MatchHistory& history, const MatchRecord* last);
};

}  // namespace daub
