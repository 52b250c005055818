/*
 * Boots a whole App on a small scene, sends JSON requests to a Driver in the same process, and
 * checks the replies against the engine, the platform and the log. Most tests pass one request at
 * a time to Handle; those about input lines give Run a whole stream and count the replies. Time
 * moves only when a request steps it, so frame numbers can be compared exactly. The scene opens
 * during the first frame, which is why tests that look for objects step once first. The log
 * belongs to the process and not to the fixture, so it is read by its last line or by relative
 * numbers.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "boot/App.h"
#include "drive/DriveRequest.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "os/BuildId.h"
#include "platform/tournament/ScriptedTournament.h"
#include "replay/InputLog.h"
#include "tests/support/TempDir.h"

namespace daub {
namespace {

using nlohmann::json;

// Loads another scene once the scene has run for a while.
class LoadAfter : public Component {
 public:
  // Counted from the scene's load. At 60 frames a second this is 30 frames, so a test that needs
  // the first scene's objects has to stay below that.
  float seconds = 0.5f;
  std::string scene = "Second";
  void Update() override {
    if (GetEngine().GetTime().timeSinceLevelLoad >= seconds) {
      GetEngine().LoadScene(scene);
      // Keeps a later Update from asking for the load a second time.
      SetEnabled(false);
    }
  }
};

// Positions and sizes are in canvas units, not pixels. The scene comes out at half scale on the
// test screen, so the default 200x120 box covers 100x60 pixels.
SceneObject& Box(Engine& engine, const char* name, SceneObject& parent, Vec2 position,
                 Vec2 size = {200, 120}) {
  SceneObject& o = engine.CreateObject(name, &parent);
  o.EditRect()->anchoredPosition = {position.x, position.y, 0};
  o.EditRect()->sizeDelta = size;
  return o;
}

// A small scene with one of everything the driver looks at.
void BuildDriveTestScene(Engine& engine) {
  SceneObject& canvas = engine.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  auto& scaler = canvas.AddComponent<CanvasScaler>();
  // With 0 the canvas scales by the screen's width alone, so the height has no part in the pixel
  // numbers the tests expect.
  scaler.matchWidthOrHeight = 0;

  SceneObject& go = Box(engine, "Go", canvas, {0, 0});
  go.SetTag("Buttons");
  auto& goImage = go.AddComponent<Image>();
  goImage.SetSprite("rounded");
  goImage.SetColor({0, 1, 0, 1});
  // The log line is the tests' proof of a press. Its markup stays in the stored text, and a search
  // for the words between the tags still finds it.
  go.AddComponent<Button>().AddListener([] { Log::Info("<b>Go pressed</b>"); });
  Box(engine, "Label", go, {0, 0}).AddComponent<Text>().SetContent("Go");

  // Shares its tag with Go, so a search by tag has two results, but it cannot be pressed.
  SceneObject& locked = Box(engine, "Locked", canvas, {0, 300});
  locked.SetTag("Buttons");
  locked.AddComponent<Image>();
  locked.AddComponent<Button>().SetInteractable(false);

  // 2000 units are 1000 pixels at half scale, far past the 270 pixels between the centre and the
  // screen's edge. The object exists but has no point that could be tapped.
  SceneObject& far = Box(engine, "Far", canvas, {2000, 0});
  far.AddComponent<Image>();
  far.AddComponent<Button>();

  // Two cells with one name under different parents: "Cell" alone is ambiguous, while
  // "Board_1/Cell" names one of them.
  for (const char* board : {"Board_0", "Board_1"}) {
    SceneObject& b = Box(engine, board, canvas, {0, -600}, {400, 400});
    Box(engine, "Cell", b, {0, 0}, {50, 50}).AddComponent<Image>().SetFillAmount(0.5f);
  }

  SceneObject& volume = Box(engine, "Volume", canvas, {0, 600}, {600, 60});
  volume.AddComponent<Image>();
  auto& slider = volume.AddComponent<Slider>();
  // std::to_string writes six decimals, so a value of 0.25 is logged as "volume 0.250000".
  slider.onValueChanged.push_back([](float v) { Log::Info("volume " + std::to_string(v)); });

  engine.CreateObject("Timer").AddComponent<LoadAfter>();
}

// Handed to the app through its Config, which also names DriveTest as the scene to start with.
void RegisterTestScenes(Engine& engine) {
  engine.RegisterScene("DriveTest", &BuildDriveTestScene);
  engine.RegisterScene("Second", [](Engine& e) { e.CreateObject("Second"); });
}

class DriverTest : public ::testing::Test {
 protected:
  // SetUp calls this with development mode off. A test that needs it on calls TearDown first and
  // then this again; the data folder stays the same across both.
  void Start(bool dev = false) {
    AppOptions options;
    options.dataDir = dir.Path();
    options.screenWidth = 540;
    options.screenHeight = 960;
    options.dev = dev;
    app = std::make_unique<App>(
        App::Config{options, App::Storage::DataFolder, 1, &RegisterTestScenes, "DriveTest"});
    app->Boot();
    // Built after Boot, over the app that is now running.
    driver = std::make_unique<Driver>(*app, MakeDriveRegistry());
  }
  void SetUp() override { Start(); }
  // The driver works on the app, so it has to go first.
  void TearDown() override {
    driver.reset();
    app.reset();
  }

  // The request goes through its text form, so parsing is tested too. A json object cannot hold a
  // key twice, so lines with repeated keys or broken syntax are written by hand and given to
  // Handle or Run.
  json Send(const json& request) { return driver->Handle(request.dump()); }
  // Takes the fields by value, since it adds the command name to them.
  json Cmd(const std::string& cmd, json fields = json::object()) {
    fields["cmd"] = cmd;
    return Send(fields);
  }
  // Gives "none" for a reply that did not fail, so one comparison covers both outcomes and shows
  // the actual type when it is wrong.
  static std::string ErrorType(const json& reply) {
    return reply.value("ok", true) ? std::string("none") : reply["error"]["type"].get<std::string>();
  }

  // Members are destroyed in reverse order, so the folder outlives the app and the app outlives
  // the driver.
  test::TempDir dir;
  std::unique_ptr<App> app;
  std::unique_ptr<Driver> driver;
};

TEST_F(DriverTest, HelloNamesTheProtocolAndBuild) {
  const json r = Cmd("hello");
  EXPECT_TRUE(r["ok"].get<bool>());
  EXPECT_EQ(r["protocol"], 1);
  // The same build id that logs carry.
  EXPECT_EQ(r["version"], BuildVersion());
  EXPECT_EQ(r["version"], std::string(ProgramVersion()) + "+" + BuildCommit());
  EXPECT_EQ(r["commit"], BuildCommit());
}

TEST_F(DriverTest, EveryKindOfBadRequestGetsItsErrorTypeAndChangesNothing) {
  struct Case {
    std::string line;
    std::string type;
  };
  // Malformed or contradictory requests are badRequest, such as a step with both frames and
  // seconds or an until with only a time limit. A well-formed request that cannot be served now is
  // unavailable, such as a key outside development mode. Paths add notFound and ambiguous.
  const std::vector<Case> cases = {
      {"this is not json", "badRequest"},
      {"", "badRequest"},
      {"[1, 2]", "badRequest"},
      {R"({"id": 1})", "badRequest"},
      {R"({"cmd": 5})", "badRequest"},
      {R"({"cmd": "fly"})", "badRequest"},
      {R"({"cmd": "step", "frames": -1})", "badRequest"},
      {R"({"cmd": "step", "frames": 1.5})", "badRequest"},
      {R"({"cmd": "step", "frames": "ten"})", "badRequest"},
      {R"({"cmd": "step", "frames": 1, "seconds": 1})", "badRequest"},
      {R"({"cmd": "until", "maxSeconds": 1})", "badRequest"},
      {R"({"cmd": "until", "scene": 3})", "badRequest"},
      {R"({"cmd": "until", "condition": {"weather": "rain"}})", "badRequest"},
      {R"({"cmd": "tap"})", "badRequest"},
      {R"({"cmd": "tap", "path": "Nowhere"})", "notFound"},
      {R"({"cmd": "tap", "path": "Cell"})", "ambiguous"},
      {R"({"cmd": "tap", "path": "Far"})", "unavailable"},
      {R"({"cmd": "tapAt", "x": -5, "y": 10})", "badRequest"},
      {R"({"cmd": "slide", "path": "Go", "value": 0.5})", "badRequest"},
      {R"({"cmd": "object", "path": "Board_2/Cell"})", "notFound"},
      {R"({"cmd": "find"})", "badRequest"},
      {R"({"cmd": "find", "tag": "Buttons", "name": "Go"})", "badRequest"},
      {R"({"cmd": "key", "key": "G"})", "unavailable"},
      {R"({"cmd": "beginMatch", "seed": 3})", "unavailable"},
      {R"({"cmd": "beginMatch"})", "badRequest"},
      {R"({"cmd": "exitPlatform"})", "unavailable"},
      {R"({"cmd": "platform", "submit": "maybe"})", "badRequest"},
      {R"({"cmd": "ads", "show": "never"})", "badRequest"},
      {R"({"cmd": "settings", "set": {"MusicVolume": 0.5, "voiceID": "male"}})", "badRequest"},
      {R"({"cmd": "settings", "set": 3})", "badRequest"},
      {R"({"cmd": "screenshot"})", "badRequest"},
      {R"({"cmd": "screenshot", "out": "/no/such/folder/x.png"})", "badRequest"},
  };
  // A build without a match delegate, so `beginMatch` on an unlaunched platform is unavailable.
  DriveRegistry registry = MakeDriveRegistry();
  registry.hooks.makeDelegate = nullptr;
  driver = std::make_unique<Driver>(*app, std::move(registry));
  Cmd("step");  // the scene is open
  for (const Case& c : cases) {
    const json r = driver->Handle(c.line);
    EXPECT_FALSE(r["ok"].get<bool>()) << c.line;
    EXPECT_EQ(ErrorType(r), c.type) << c.line << " -> " << r.dump();
    EXPECT_FALSE(r["error"]["message"].get<std::string>().empty()) << c.line;
  }
  // Still serving, and no time has passed.
  const json state = Cmd("state");
  // The one frame is the step sent before the table, so none of the refused step and until
  // requests ran a frame.
  EXPECT_EQ(state["frame"], 1);
  // One case sets a valid MusicVolume beside a voiceID of the wrong type. Empty settings show that
  // the valid half was not kept either.
  EXPECT_TRUE(Cmd("settings")["settings"].empty());
  EXPECT_FALSE(driver->Finished());
}

TEST_F(DriverTest, TheIdIsEchoedOnSuccessAndFailure) {
  EXPECT_EQ(Send({{"cmd", "hello"}, {"id", 7}})["id"], 7);
  EXPECT_EQ(Send({{"cmd", "fly"}, {"id", "abc"}})["id"], "abc");
  // Without a command the request is refused, yet the caller can still match the reply to it.
  EXPECT_EQ(Send({{"id", 9}})["id"], 9);
  EXPECT_FALSE(Cmd("hello").contains("id"));
  // "command" is accepted for "cmd" as well.
  EXPECT_TRUE(Send({{"command", "hello"}})["ok"].get<bool>());
}

TEST_F(DriverTest, StepAdvancesByFramesOrSeconds) {
  json r = Cmd("step", {{"frames", 3}});
  EXPECT_EQ(r["frame"], 3);
  EXPECT_EQ(r["scene"], "DriveTest");
  r = Cmd("step", {{"seconds", 0.25}});
  // A quarter of a second is 15 frames at 60 a second.
  EXPECT_EQ(r["frame"], 3 + 15);
  EXPECT_NEAR(r["sceneTime"].get<double>(), 17.0 / 60.0, 1e-5);  // the load frame does not count
  r = Cmd("step", {{"seconds", 1}});
  // 18 frames so far and 60 for the full second.
  EXPECT_EQ(r["frame"], 78);
}

TEST_F(DriverTest, UntilStepsUntilTheConditionHoldsOrTimeRunsOut) {
  json r = Cmd("until", {{"scene", "Second"}, {"maxSeconds", 0.2}});
  EXPECT_TRUE(r["ok"].get<bool>());
  EXPECT_FALSE(r["met"].get<bool>());
  // The limit of 0.2 seconds is 12 frames. Running out of time is an ordinary reply with met
  // false, not an error.
  EXPECT_EQ(r["frame"], 12);

  r = Cmd("until", {{"scene", "Second"}, {"maxSeconds", 5}});
  EXPECT_TRUE(r["met"].get<bool>());
  EXPECT_EQ(r["scene"], "Second");
  // The limit allows 300 frames, but the scene changes soon after its half second, so a count
  // below 60 shows that stepping stopped when the condition held.
  EXPECT_LT(r["frame"].get<int>(), 60);

  // Already true: no frame passes.
  const json again = Send({{"cmd", "until"}, {"condition", {{"scene", "Second"}}}});
  EXPECT_TRUE(again["met"].get<bool>());
  EXPECT_EQ(again["frame"], r["frame"]);
}

TEST_F(DriverTest, UntilLogWaitsForANewLine) {
  Cmd("step");
  Cmd("tap", {{"path", "Go"}});  // writes the line now
  // The matching line is already in the log, but without a since only lines written after the
  // request count.
  EXPECT_FALSE(Cmd("until", {{"log", "Go pressed"}, {"maxSeconds", 0.1}})["met"].get<bool>());
  // Counting from 0 takes in the older lines, so the one from the tap is enough.
  EXPECT_TRUE(Cmd("until", {{"log", "Go pressed"}, {"since", 0}, {"maxSeconds", 0.1}})["met"].get<bool>());
}

TEST_F(DriverTest, TapPressesTheButtonUnderTheObjectsCentre) {
  Cmd("step");
  json r = Cmd("tap", {{"path", "Go"}});
  EXPECT_EQ(r["hit"], "Go");
  // The label covers the button's centre; the tap still reaches the button through it.
  EXPECT_EQ(r["target"], "Go");
  // The listener ran within the request itself; no step is needed between a tap and its effect.
  EXPECT_EQ(Log::Lines().back().text, "<b>Go pressed</b>");

  // A tap on a disabled button is a valid tap that nothing answers: ok is true and hit is null.
  // Only an object that cannot be reached at all, like Far, is an error.
  r = Cmd("tap", {{"path", "Locked"}});
  EXPECT_TRUE(r["ok"].get<bool>());
  EXPECT_TRUE(r["hit"].is_null());

  // Screen centre of a 540x960 screen is where Go sits.
  EXPECT_EQ(Cmd("tapAt", {{"x", 270}, {"y", 480}})["hit"], "Go");
  EXPECT_TRUE(Cmd("tapAt", {{"x", 5}, {"y", 5}})["hit"].is_null());

  // With input off, nothing reacts.
  app->GetEngine().Input().SetEnabled(false);
  EXPECT_TRUE(Cmd("tap", {{"path", "Go"}})["hit"].is_null());
  EXPECT_EQ(Cmd("state")["eventSystemEnabled"], false);
}

TEST_F(DriverTest, AGameOnTheWallClockIsReadAndTappedButItsTimeIsNotTheDriversToMove) {
  Cmd("step");
  driver->SetRealTime(true);
  // Kept to show that the refused requests moved nothing.
  const std::int64_t frame = app->GetEngine().GetTime().frameCount;
  for (const char* stepping : {"step", "until"}) {
    // One set of fields serves both commands. The type and the words "real time" tell this refusal
    // from a complaint about the fields.
    const json r = Cmd(stepping, {{"frames", 3}, {"scene", "Second"}});
    EXPECT_EQ(ErrorType(r), "unavailable") << stepping;
    EXPECT_NE(r["error"]["message"].get<std::string>().find("real time"), std::string::npos) << r.dump();
  }
  EXPECT_EQ(app->GetEngine().GetTime().frameCount, frame);
  // Reading and input are served as ever.
  EXPECT_EQ(Cmd("tap", {{"path", "Go"}})["hit"], "Go");
  for (const char* reading : {"hello", "state", "log", "settings"})
    EXPECT_EQ(ErrorType(Cmd(reading)), "none") << reading;
  EXPECT_EQ(Cmd("state")["frame"], frame);
}

TEST_F(DriverTest, FindAndObjectDescribeWhatIsOnScreen) {
  Cmd("step");
  json found = Cmd("find", {{"tag", "Buttons"}})["objects"];
  // Far is a button too but has no tag, so it is not counted.
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]["name"], "Go");
  EXPECT_EQ(found[1]["path"], "Canvas/Locked");
  found = Cmd("find", {{"name", "Cell"}})["objects"];
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[1]["path"], "Canvas/Board_1/Cell");
  EXPECT_TRUE(Cmd("find", {{"name", "Nobody"}})["objects"].empty());

  json go = Cmd("object", {{"path", "Go"}});
  EXPECT_EQ(go["active"], true);
  EXPECT_EQ(go["tag"], "Buttons");
  EXPECT_EQ(go["sprite"], "rounded");
  EXPECT_EQ(go["color"], (json{{"r", 0}, {"g", 1}, {"b", 0}, {"a", 1}}));
  EXPECT_EQ(go["interactable"], true);
  EXPECT_EQ(go["enabled"], true);
  // The box is centred on 270,480 and measures 100x60 pixels, so its corner is at 270 - 50 = 220
  // and 480 - 30 = 450. The json library compares whole numbers and floats by value, so integers
  // can be written here.
  EXPECT_EQ(go["rect"], (json{{"x", 220}, {"y", 450}, {"width", 100}, {"height", 60}}));

  EXPECT_EQ(Cmd("object", {{"path", "Go/Label"}})["text"], "Go");
  EXPECT_EQ(Cmd("object", {{"path", "Board_1/Cell"}})["fill"], 0.5);
  EXPECT_EQ(Cmd("object", {{"path", "Locked"}})["interactable"], false);

  // Hidden objects are not found.
  app->GetEngine().FindByName("Board_1")->SetActive(false);
  // The bare name was ambiguous while both boards were active. Switching off a parent hides its
  // cell too, which leaves one match.
  EXPECT_EQ(Cmd("object", {{"path", "Cell"}})["path"], "Canvas/Board_0/Cell");
}

TEST_F(DriverTest, SlideSetsTheSliderAndFiresItsHandler) {
  Cmd("step");
  json r = Cmd("slide", {{"path", "Volume"}, {"value", 0.25}});
  EXPECT_EQ(r["value"], 0.25);
  EXPECT_EQ(Log::Lines().back().text, "volume 0.250000");
  EXPECT_EQ(Cmd("slide", {{"path", "Volume"}, {"value", 7}})["value"], 1);  // clamped as a drag is
  app->GetEngine().FindByName("Volume")->GetComponent<Slider>()->SetInteractable(false);
  // The slider is there but locked, so this is unavailable; an object without a slider, like Go,
  // gives badRequest.
  EXPECT_EQ(ErrorType(Cmd("slide", {{"path", "Volume"}, {"value", 0.5}})), "unavailable");
}

TEST_F(DriverTest, StateHasTheCoreSectionsAndEventsSinceTheLastState) {
  Cmd("step", {{"frames", 2}});
  json s = Cmd("state");
  EXPECT_EQ(s["scene"], "DriveTest");
  EXPECT_EQ(s["frame"], 2);
  EXPECT_EQ(s["timeScale"], 1);
  EXPECT_EQ(s["eventSystemEnabled"], true);
  ASSERT_TRUE(s["events"].is_array());
  // Opening the scene is the one event so far. Reading the state empties the list, so the next
  // reply has none.
  EXPECT_EQ(s["events"], (json::array({{{"scene", "DriveTest"}}})));
  EXPECT_TRUE(Cmd("state")["events"].empty());
  // The screen as it is now: a browser changes it on a rotation, and its insets with it.
  app->GetEngine().SetScreen(Screen(960, 540, "Browser", SafeAreaInsets{0, 0, 132, 0}));
  // The insets are given in the order top, bottom, left, right, so the third value comes back as
  // left.
  EXPECT_EQ(Cmd("state")["screen"],
            (json{{"width", 960},
                  {"height", 540},
                  {"deviceModel", "Browser"},
                  {"safeArea", {{"top", 0}, {"bottom", 0}, {"left", 132}, {"right", 0}}}}));
}

TEST_F(DriverTest, AreasCanAddStateSectionsConditionsAndTheMatchDelegate) {
  DriveRegistry registry = MakeDriveRegistry();
  registry.state.Add("answer", [](Engine&) { return json(42); });
  // The outer function checks the value and returns the test to run against the engine. The number
  // is captured by copy because the predicate is used after this function has returned.
  registry.conditions.Add("frameAtLeast", [](const json& value, const DriveRequest&, Engine&) {
    const auto n = DriveRequest::AsInteger(value, "condition 'frameAtLeast'");
    return DriveConditions::Predicate([n](Engine& e) { return e.GetTime().frameCount >= n; });
  });
  struct Delegate : MatchDelegate {
    int begun = 0;
    void OnMatchWillBegin(const MatchInfo&) override { ++begun; }
    void OnPlatformWillExit() override {}
    void OnProgressionRoomEnter() override {}
  };
  // Shared, so the test can still read the count after the registry has been moved into the
  // driver.
  auto delegate = std::make_shared<Delegate>();
  registry.hooks.makeDelegate = [delegate](Engine&) { return delegate; };
  driver = std::make_unique<Driver>(*app, std::move(registry));

  EXPECT_EQ(Cmd("state")["answer"], 42);
  // The engine was at frame 0, so the wait steps exactly to the frame asked for.
  EXPECT_EQ(Cmd("until", {{"frameAtLeast", 5}})["frame"], 5);
  // The value is checked by AsInteger, whose failure reaches the caller as a badRequest.
  EXPECT_EQ(ErrorType(Cmd("until", {{"frameAtLeast", "soon"}})), "badRequest");

  json r = Cmd("beginMatch", {{"seed", 11}, {"rules", {{"mode", "2Card"}}}, {"cash", false}});
  ASSERT_TRUE(r["ok"].get<bool>()) << r.dump();
  EXPECT_EQ(r["launched"], true);
  EXPECT_EQ(delegate->begun, 1);
  const MatchInfo& info = app->Platform().Tournament().GetMatchInfo();
  EXPECT_EQ(info.seed, 11u);
  EXPECT_EQ(info.cash, std::optional<bool>(false));
  ASSERT_EQ(info.rules.size(), 1u);
  EXPECT_EQ(info.rules[0].second, "2Card");
  // One match at a time: a second begin is refused with the reason, and the first goes on.
  r = Cmd("beginMatch", {{"seed", 12}});
  EXPECT_EQ(ErrorType(r), "unavailable");
  EXPECT_NE(r["error"]["message"].get<std::string>().find("drive-1 is still running"), std::string::npos)
      << r.dump();
  // The refused request carried seed 12; the running match must keep its own.
  EXPECT_EQ(app->Platform().Tournament().GetMatchInfo().seed, 11u);
  // Leaving the platform ends the first match, so the next begin is accepted.
  EXPECT_TRUE(Cmd("exitPlatform")["ok"].get<bool>());
  // Launched once only.
  EXPECT_EQ(Cmd("beginMatch", {{"seed", 12}})["launched"], false);
  EXPECT_EQ(app->Platform().Tournament().Launches(), 1);
}

TEST_F(DriverTest, PlatformAndAdsTakeTheirScripts) {
  json r = Cmd("platform", {{"submit", "failure"}, {"delay", 1.5}});
  EXPECT_EQ(r["submit"], "failure");
  EXPECT_EQ(r["delay"], 1.5);
  // Asked of the platform itself, so the reply cannot merely be repeating the request.
  EXPECT_EQ(app->Platform().Tournament().GetSubmitBehaviour(), ScriptedTournament::SubmitBehaviour::Failure);
  r = Cmd("ads", {{"load", "fail"}, {"show", "skipped"}});
  EXPECT_EQ(r["load"], "fail");
  EXPECT_EQ(r["show"], "skipped");
  // Without fields the command reports the current script and leaves it alone.
  EXPECT_EQ(Cmd("ads")["show"], "skipped");
}

TEST_F(DriverTest, SettingsAreSetCheckedAndSaved) {
  json r = Cmd("settings", {{"set", {{"MusicVolume", 0.5}, {"voiceID", 1}}}});
  EXPECT_EQ(r["settings"], (json{{"MusicVolume", 0.5}, {"voiceID", 1}}));
  // A key keeps its type: a float key set with a whole number stays a float.
  Cmd("settings", {{"set", {{"MusicVolume", 1}}}});
  EXPECT_FLOAT_EQ(app->GetEngine().Settings().GetFloat("MusicVolume", -1), 1.0f);
  // A whole-number key refuses a fraction, and nothing of that request is applied.
  r = Cmd("settings", {{"set", {{"MusicVolume", 0.2}, {"voiceID", 0.5}}}});
  EXPECT_EQ(ErrorType(r), "badRequest");
  // MusicVolume is valid and sorts before voiceID, so it would already read 0.2 if values were
  // applied while they were being checked.
  EXPECT_FLOAT_EQ(app->GetEngine().Settings().GetFloat("MusicVolume", -1), 1.0f);
  // Saved at once.
  EXPECT_TRUE(std::filesystem::exists(app->GetEngine().Settings().FilePath()));
}

TEST_F(DriverTest, LogListsLinesSinceANumber) {
  const std::int64_t before = Log::LastNumber();
  Log::Info("first");
  Log::Info("second");
  // The bound is exclusive: the number asked for belongs to "first", so only "second" is returned.
  json r = Cmd("log", {{"since", before + 1}});
  ASSERT_EQ(r["lines"].size(), 1u);
  EXPECT_EQ(r["lines"][0]["text"], "second");
  EXPECT_EQ(r["lines"][0]["n"], before + 2);
}

TEST_F(DriverTest, KeysNeedDevelopmentMode) {
  // The old driver and app must be gone before Start replaces the app, or the driver would briefly
  // be left over a destroyed one.
  TearDown();
  Start(/*dev=*/true);
  EXPECT_TRUE(Cmd("key", {{"key", "G"}})["ok"].get<bool>());
  // The key counts as pressed in the next frame, so it takes a step before the engine reports it.
  Cmd("step");
  EXPECT_TRUE(app->GetEngine().WasKeyPressed("G"));
}

TEST_F(DriverTest, ScreenshotWritesAPngOfTheScreen) {
  Cmd("step");
  const auto file = dir / "shot.png";
  json r = Cmd("screenshot", {{"out", file.string()}});
  ASSERT_TRUE(r["ok"].get<bool>()) << r.dump();
  SDL_Surface* png = IMG_Load(file.string().c_str());
  // Fatal, because the checks below read through the pointer. Those do not stop the test, so the
  // surface is always freed.
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 540);
  EXPECT_EQ(png->h, 960);
  SDL_FreeSurface(png);
}

TEST_F(DriverTest, QuitEndsTheRunAndTheRestOfTheInputIsNotRead) {
  std::istringstream in("{\"cmd\":\"hello\",\"id\":1}\nnot json\n{\"cmd\":\"quit\"}\n{\"cmd\":\"step\"}\n");
  std::ostringstream out;
  EXPECT_EQ(driver->Run(in, out), 0);
  std::istringstream replies(out.str());
  std::vector<json> lines;
  for (std::string line; std::getline(replies, line);) lines.push_back(json::parse(line));
  // Four lines went in. The broken one gets its own reply, and the step behind the quit gets none.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["id"], 1);
  EXPECT_EQ(ErrorType(lines[1]), "badRequest");
  EXPECT_TRUE(lines[2]["ok"].get<bool>());
  EXPECT_EQ(app->GetEngine().GetTime().frameCount, 0);
}

// Lines as a careless script or a hostile peer sends them: each gets one badRequest naming what
// is wrong, and the driver goes on serving the next line.
TEST_F(DriverTest, HostileLinesGetOneReplyEachAndTheDriverKeepsServing) {
  const auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
  struct Case {
    std::string line;
    std::string messageHas;
  };
  // The line with the NUL needs its length spelled out, 15 + 1 + 14 = 30 characters, or the string
  // would end at the NUL. The last two are too long because their JSON wrapping comes on top of a
  // value that fills the bound alone.
  const std::vector<Case> cases = {
      {R"({"cmd":"hello","cmd":"quit"})", "'cmd' appears twice"},
      {R"({"cmd":"settings","set":{"voiceID":1,"voiceID":0}})", "'voiceID' appears twice"},
      {R"({"cmd":"hello","id":)" + nested(60000) + "}", "deeper than 64"},
      {R"({"cmd":"until","condition":{"scene":)" + nested(60000) + "}}", "deeper than 64"},
      {std::string("{\"cmd\":\"hello\"}\0{\"cmd\":\"quit\"}", 30), "NUL"},
      {R"({"cmd":"tap","path":")" + std::string(Driver::kMaxLineBytes, 'a') + R"("})", "longer than"},
      {R"({"cmd":"tap","path":[)" + std::string(Driver::kMaxLineBytes, '0') + "]}", "longer than"},
  };
  std::string input;
  for (const Case& c : cases) input += c.line + "\n";
  // A good request at the end shows that no bad line swallowed its neighbour.
  input += "{\"cmd\":\"hello\",\"id\":\"after\"}\n";
  std::istringstream in(input);
  std::ostringstream out;
  EXPECT_EQ(driver->Run(in, out), 0);

  std::istringstream replies(out.str());
  std::vector<json> lines;
  for (std::string line; std::getline(replies, line);) lines.push_back(json::parse(line));
  // Fatal, since the loop below indexes the replies by case.
  ASSERT_EQ(lines.size(), cases.size() + 1);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Some of these lines are huge, so a failure prints only their start.
    SCOPED_TRACE(cases[i].line.substr(0, 60));
    EXPECT_EQ(ErrorType(lines[i]), "badRequest");
    EXPECT_NE(lines[i]["error"]["message"].get<std::string>().find(cases[i].messageHas), std::string::npos)
        << lines[i].dump();
    // Two of the refused lines do carry an id, but a line refused at this stage gets none back.
    EXPECT_FALSE(lines[i].contains("id"));
  }
  EXPECT_EQ(lines.back()["id"], "after");
  EXPECT_FALSE(driver->Finished()) << "the repeated 'cmd' must not have quit";
  EXPECT_TRUE(Cmd("settings")["settings"].empty()) << "the refused settings line changed nothing";
}

TEST_F(DriverTest, AnOverLongLineIsSkippedToItsNewlineAndTheNextLineIsRead) {
  const std::string longLine = std::string(Driver::kMaxLineBytes + 1, 'x');
  // The long line ends once at a newline with a request behind it, and once at the end of the
  // input.
  for (const std::string& rest : {std::string("\n{\"cmd\":\"hello\",\"id\":2}\n"), std::string()}) {
    std::istringstream in(longLine + rest);
    std::ostringstream out;
    driver->Run(in, out);
    std::istringstream replies(out.str());
    std::vector<json> lines;
    for (std::string line; std::getline(replies, line);) lines.push_back(json::parse(line));
    ASSERT_EQ(lines.size(), rest.empty() ? 1u : 2u)
        << "one reply for the long line, even at the end of input";
    EXPECT_EQ(ErrorType(lines[0]), "badRequest");
    if (!rest.empty()) {
      EXPECT_EQ(lines[1]["id"], 2);
    }
  }
  // A line of exactly the bound is read (and is simply not JSON).
  const json atBound = driver->Handle(std::string(Driver::kMaxLineBytes, ' '));
  // The bound is inclusive: this line reaches the parser and fails there, not on its length.
  EXPECT_NE(atBound["error"]["message"].get<std::string>().find("not JSON"), std::string::npos);
}

TEST_F(DriverTest, AScreenshotReplacesOnlyARegularFileOrNothing) {
  Cmd("step");
  const auto target = dir / "kept.txt";
  { std::ofstream(target) << "keep me"; }
  const auto link = dir / "link.png";
  std::filesystem::create_symlink(target, link);
  const auto fifo = dir / "pipe.png";
  // Opening a pipe for writing blocks until someone reads it, so the driver has to refuse it by
  // its type before opening it.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::filesystem::path& refused : {std::filesystem::path("/dev/null"), link, fifo}) {
    const json r = Cmd("screenshot", {{"out", refused.string()}});
    EXPECT_EQ(ErrorType(r), "badRequest") << refused << r.dump();
  }
  EXPECT_EQ(std::filesystem::status(std::filesystem::path("/dev/null")).type(),
            std::filesystem::file_type::character);
  // The link must neither be replaced nor followed: it is still a link, and the file behind it
  // still has its text.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  std::ifstream kept(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep me");

  // A link placed where an old fixed temporary name was gets no write through it.
  const auto shot = dir / "shot.png";
  std::filesystem::create_symlink(target, dir / "shot.png.part");
  { std::ofstream(shot) << "old picture"; }
  ASSERT_EQ(ErrorType(Cmd("screenshot", {{"out", shot.string()}})), "none");
  std::ifstream again(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), "keep me");
  // The old text is only 11 bytes long, so the size alone tells the two apart.
  EXPECT_GT(std::filesystem::file_size(shot), 100u) << "the old file was replaced by the picture";
}

}  // namespace
}  // namespace daub
