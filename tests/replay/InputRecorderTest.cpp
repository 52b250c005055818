#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "platform/ads/LocalAdService.h"
#include "platform/tournament/ScriptedTournament.h"
#include "replay/InputLogReader.h"
#include "replay/InputRecorder.h"
#include "tests/support/TempDir.h"

namespace daub {
namespace {

// A stand-in for the game: the delegate opens a scene with one button, and the test plays the
// platform's side. The recorder only needs the engine and the platform.
class SceneDelegate : public MatchDelegate {
 public:
  explicit SceneDelegate(Engine& e) : engine(e) {}
  void OnMatchWillBegin(const MatchInfo&) override { engine.LoadScene("Game"); }
  void OnPlatformWillExit() override {}
  void OnProgressionRoomEnter() override {}
  Engine& engine;
};

class InputRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetSink(Log::Sink::None);
    engine.RegisterScene("Menu", [this](Engine& e) { Button(e, "Begin", [this] { Begin(9); }); });
    engine.RegisterScene("Game", [this](Engine& e) { Button(e, "Press", [this] { ++presses; }); });
    engine.RegisterScene("Dummy", [](Engine& e) { e.CreateObject("Dummy"); });
    engine.AddService([this](float dt) { tournament.Update(dt); });
    tournament.Launch(std::make_shared<SceneDelegate>(engine));
    engine.LoadScene("Menu");
    engine.StepFixed();
  }
  void TearDown() override { Log::SetSink(Log::Sink::Stderr); }

  void Button(Engine& e, const char* name, std::function<void()> click) {
    SceneObject& canvas = e.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& button = e.CreateObject(name, &canvas);
    button.EditRect()->sizeDelta = {400, 400};
    button.AddComponent<Image>();
    button.AddComponent<daub::Button>().AddListener(std::move(click));
  }
  void Begin(std::uint64_t seed) {
    ASSERT_TRUE(
        tournament.BeginMatch(MatchInfo{seed, true, {{"mode", "1Card"}}, "t" + std::to_string(seed)}));
  }
  // The platform's end of a match: the score, the hand-over and the clean-up scene.
  void HandOver(int score) {
    tournament.SubmitScore(
        score, [] {}, [](std::string) {});
    tournament.ReturnToPlatform();
    engine.LoadScene("Dummy");
  }
  static constexpr Vec2 kCentre{540, 960};

  test::TempDir dir;
  Engine engine;
  ScriptedTournament tournament;
  LocalAdService ads;
  int presses = 0;
};

TEST_F(InputRecorderTest, RecordsStartFramesTapsAndTheEnd) {
  InputRecorder recorder(engine, tournament, ads, dir / "match.jsonl");
  engine.Settings().SetInt("GameMode", 2);
  for (int i = 0; i < 5; ++i) engine.StepFixed();
  EXPECT_FALSE(recorder.Recording());

  const Time before = engine.GetTime();
  const Pcg32::State random = engine.Random().GetState();
  Begin(42);
  ASSERT_TRUE(recorder.Recording());
  engine.Input().DispatchTap({5, 5});  // between frames, before the first: hits nothing
  engine.Input().QueueTap(kCentre);
  engine.StepFixed();  // frame 1 opens the game scene; the queued tap lands on its button
  engine.Step(0.02f);
  engine.Input().DispatchTap(kCentre);  // after frame 2
  HandOver(77);
  engine.StepFixed();  // frame 3 opens the clean-up scene: the end
  EXPECT_FALSE(recorder.Recording());
  EXPECT_EQ(presses, 2);

  const InputLog log = InputLogReader::ReadFile(dir / "match.jsonl");
  EXPECT_EQ(log.start.match.seed, 42u);
  EXPECT_EQ(log.start.match.cash, std::optional<bool>(true));
  EXPECT_EQ(log.start.time->frameCount, before.frameCount);
  EXPECT_EQ(log.start.time->time, before.time);
  EXPECT_EQ(log.start.engineRandom, random);
  EXPECT_EQ(std::get<int>(log.start.settings->at("GameMode")), 2);
  EXPECT_EQ(log.frameTimes, (std::vector<float>{1.0f / 60, 0.02f, 1.0f / 60}));
  ASSERT_EQ(log.taps.size(), 3u);
  EXPECT_TRUE(log.taps[0].betweenFrames);
  EXPECT_EQ(log.taps[0].frame, 0);
  EXPECT_EQ(log.taps[0].hit, std::nullopt);
  EXPECT_FALSE(log.taps[1].betweenFrames);
  EXPECT_EQ(log.taps[1].frame, 1);
  EXPECT_EQ(log.taps[1].hit, std::optional<std::string>("Canvas/Press"));
  EXPECT_TRUE(log.taps[2].betweenFrames);
  EXPECT_EQ(log.taps[2].frame, 2);
  EXPECT_TRUE(log.finished);
  EXPECT_EQ(log.score, 77);
}

TEST_F(InputRecorderTest, AMatchBegunInsideAFrameStartsAfterThatFrame) {
  InputRecorder recorder(engine, tournament, ads, dir / "m.jsonl");
  engine.Input().QueueTap(kCentre);  // the menu's button begins the match in the input phase
  engine.StepFixed();
  ASSERT_TRUE(recorder.Recording());
  const Time afterBeginFrame = engine.GetTime();
  engine.StepFixed();
  HandOver(5);
  engine.StepFixed();
  const InputLog log = InputLogReader::ReadFile(dir / "m.jsonl");
  EXPECT_EQ(log.start.match.seed, 9u);
  EXPECT_EQ(log.start.time->frameCount, afterBeginFrame.frameCount);
  EXPECT_EQ(log.frameTimes.size(), 2u);  // the game scene's frames only
  EXPECT_TRUE(log.taps.empty());
}

TEST_F(InputRecorderTest, LaterMatchesGetTheirOwnFilesAndAnUnfinishedOneSaysSo) {
  {
    InputRecorder recorder(engine, tournament, ads, dir / "run.jsonl");
    Begin(1);
    engine.StepFixed();
    HandOver(10);
    engine.StepFixed();
    Begin(2);
    engine.StepFixed();
    tournament.Exit();  // the platform abandons the second match
    engine.StepFixed();
    Begin(3);  // and the session leaves the third open
    engine.StepFixed();
    EXPECT_EQ(recorder.Files().size(), 3u);
  }
  EXPECT_EQ(InputRecorder::FileFor(dir / "run.jsonl", 3), dir / "run-3.jsonl");
  EXPECT_TRUE(InputLogReader::ReadFile(dir / "run.jsonl").finished);
  for (const char* name : {"run-2.jsonl", "run-3.jsonl"}) {
    const InputLog log = InputLogReader::ReadFile(dir / name);
    EXPECT_FALSE(log.finished) << name;
    EXPECT_FALSE(log.score) << name;
  }
}

TEST_F(InputRecorderTest, InMemoryLogsEndAtTheScoresSubmissionAndEachMatchGetsItsOwn) {
  InputRecorder recorder(engine, tournament, ads,
                         InputRecorder::Options{.file = {}, .endAtSubmission = true});
  std::vector<std::pair<std::string, std::string>> logs;  // match id, text
  const Connection done = recorder.onLogDone.Subscribe(
      [&](const std::string& text, const MatchInfo& match) { logs.emplace_back(match.matchId, text); });
  for (const int score : {77, 12}) {
    Begin(static_cast<std::uint64_t>(score));
    engine.StepFixed();
    engine.Input().QueueTap(kCentre);
    engine.Step(0.02f);
    const std::size_t before = logs.size();
    tournament.SubmitScore(
        score, [] {}, [](std::string) {});
    EXPECT_EQ(logs.size(), before) << "the log waits for the end of the submission's frame";
    engine.StepFixed();  // the submission's frame: the log ends with it
    EXPECT_EQ(logs.size(), before + 1);
    EXPECT_FALSE(recorder.Recording());
    tournament.ReturnToPlatform();
    engine.LoadScene("Dummy");
    engine.StepFixed();
  }
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_TRUE(recorder.Files().empty());
  for (std::size_t i = 0; i < logs.size(); ++i) {
    std::istringstream text(logs[i].second);
    const InputLog log = InputLogReader::Read(text);
    EXPECT_EQ(log.endsAt, InputLog::EndPoint::Submission);
    EXPECT_FALSE(log.finished);
    EXPECT_TRUE(log.HasScore());
    EXPECT_EQ(log.score, i == 0 ? 77 : 12);
    EXPECT_EQ(log.frameTimes, (std::vector<float>{1.0f / 60, 0.02f, 1.0f / 60}));
    ASSERT_EQ(log.taps.size(), 1u);
    EXPECT_EQ(log.taps[0].hit, std::optional<std::string>("Canvas/Press"));
    EXPECT_EQ(log.start.match.seed, i == 0 ? 77u : 12u);
  }
  EXPECT_NE(logs[0].second, logs[1].second);
}

TEST_F(InputRecorderTest, ALogThatCannotBeWrittenIsAnErrorAndWhatIsAtThePathStays) {
  // /dev/full takes the open and fails every write, as a full disk does.
  InputRecorder recorder(engine, tournament, ads, "/dev/full");
  Begin(4);
  engine.StepFixed();
  HandOver(3);
  engine.StepFixed();
  EXPECT_FALSE(recorder.Recording());
  EXPECT_NE(recorder.Error().find("could not be written"), std::string::npos) << recorder.Error();
  EXPECT_EQ(std::filesystem::status("/dev/full").type(), std::filesystem::file_type::character);
}

}  // namespace
}  // namespace daub
