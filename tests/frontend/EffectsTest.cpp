#include <cmath>

#include "FrontFixture.h"
#include "presentation/CamShake.h"
#include "presentation/FastDestroy.h"
#include "presentation/ParticleManager.h"
#include "presentation/UITextEffect.h"
#include "presentation/VfxSpawner.h"

namespace daub::testing {
namespace {

// A HUD under a canvas, a spawner with one text template and a particle manager with two
// particle templates.
class Effects : public FrontFixture {
 protected:
  void SetUp() override {
    canvas = &engine.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    hud = &engine.CreateObject("HUD", canvas);
    hud->SetTag("HUD");
    const Prefab text{"Text", [](SceneObject& o) {
                        o.AddComponent<UITextEffect>();
                        o.AddComponent<daub::Text>();
                        o.AddComponent<Animator>().states["PopAndGoUp"] = AnimationClip{1, false, {}};
                      }};
    spawner = &engine.CreateObject("Vfx").AddComponent<VfxSpawner>();
    spawner->hudTextEffect = {text, text};
    particles = &engine.CreateObject("Particles").AddComponent<ParticleManager>();
    particles->availableParticles = {Prefab{"P0", [](SceneObject&) {}}, Prefab{"P1", [](SceneObject&) {}}};
    Step();
    TakeEvents();
  }
  void ShowText(const std::string& text, bool forced) {
    spawner->CreateTextEffect(1, 0, 0, 0, "PenaltyTextEffect", text, forced);
  }
  std::vector<std::string> TextsShown() {
    std::vector<std::string> out;
    for (const auto& e : Only(TakeEvents(), "text")) out.push_back(e["text"]);
    return out;
  }
  SceneObject* canvas = nullptr;
  SceneObject* hud = nullptr;
  VfxSpawner* spawner = nullptr;
  ParticleManager* particles = nullptr;
};

TEST_F(Effects, UnforcedTextsWaitHalfASecondAfterAnyTextButForcedOnesAlwaysShow) {
  ShowText("Perfect!", true);
  ShowText("Oops!    -10", false);  // within 0.5 s: dropped
  StepSeconds(0.3f);
  ShowText("+250", true);  // forced: shown, and it does not hold the gate past the first timer
  ShowText("Oops!    -10", false);
  StepSeconds(0.22f);  // 0.52 s after the first text
  ShowText("Wrong Bingo Call!    -20", false);
  EXPECT_EQ(TextsShown(), (std::vector<std::string>{"Perfect!", "+250", "Wrong Bingo Call!    -20"}));
}

TEST_F(Effects, TextLandsOnTheHudWhereAskedShowsItsValueAndGoesAfterItsLifetime) {
  spawner->CreateTextEffect(0, 250, 40, 0, "TopTextEffect", "+100", true);
  SceneObject* made = engine.FindByName("TopTextEffect");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Parent(), hud);
  EXPECT_EQ(made->GetRect().anchoredPosition.x, 250);
  EXPECT_EQ(made->GetRect().anchoredPosition.y, 40);
  Step();
  EXPECT_EQ(made->GetComponent<daub::Text>()->Content(), "+100");
  EXPECT_EQ(made->GetComponent<Animator>()->CurrentState(), "PopAndGoUp");
  StepSeconds(1.9f);
  EXPECT_NE(engine.FindByName("TopTextEffect"), nullptr);
  StepSeconds(0.2f);
  EXPECT_EQ(engine.FindByName("TopTextEffect"), nullptr);
}

// A grade, its points and a clock warning may come in one breath; none may cover another.
TEST_F(Effects, TextsThatComeFastStackApartAndALaterOneLandsWhereAsked) {
  struct Ask {
    float x;
    const char* text;
  };
  const std::vector<Ask> burst = {{0, "Perfect!"}, {0, "30 Seconds Left!"}, {250, "+110"}, {-250, "+55"}};
  std::vector<SceneObject*> made;
  for (const Ask& ask : burst) {
    spawner->CreateTextEffect(0, ask.x, 0, 0, ask.text, ask.text, true);
    made.push_back(engine.FindByName(ask.text));
    ASSERT_NE(made.back(), nullptr) << ask.text;
    StepSeconds(0.05f);
  }
  // The fixture's texts have the default size; a bold character is at least half a size wide.
  const float line = 40 * 1.3f;
  auto halfWidth = [&](std::size_t i) {
    return 0.25f * 40 * static_cast<float>(std::string(burst[i].text).size());
  };
  for (std::size_t i = 0; i < made.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      const float apart =
          std::fabs(made[i]->GetRect().anchoredPosition.x - made[j]->GetRect().anchoredPosition.x);
      if (apart >= halfWidth(i) + halfWidth(j)) continue;  // side by side
      EXPECT_GE(std::fabs(made[i]->GetRect().anchoredPosition.y - made[j]->GetRect().anchoredPosition.y),
                line - 0.01f)
          << burst[i].text << " lies on " << burst[j].text;
    }
  }
  EXPECT_EQ(made[0]->GetRect().anchoredPosition.y, 0);  // the first stays where it was asked
  StepSeconds(1.2f);                                    // the burst has faded
  spawner->CreateTextEffect(0, 0, 0, 0, "Later", "Awesome!", true);
  Step();
  EXPECT_EQ(engine.FindByName("Later")->GetRect().anchoredPosition.y, 0);
}

// Long warnings and texts asked near an edge stay whole on the screen, and a grade with its
// points beside it does not run into them.
TEST_F(Effects, TextsStayInsideTheScreenAndApartFromTheirNeighbours) {
  constexpr float kHalf = 520;
  constexpr float kSize = 76;
  const Prefab big{"Big", [](SceneObject& o) {
                     o.AddComponent<UITextEffect>().maxHalfWidth = kHalf;
                     o.AddComponent<daub::Text>().SetFontSize(kSize);
                     o.AddComponent<Animator>().states["PopAndGoUp"] = AnimationClip{1, false, {}};
                   }};
  spawner->hudTextEffect = {big, big};
  struct Ask {
    float x;
    const char* text;
  };
  // One burst per row: each is shown together, as the game shows them.
  const std::vector<std::vector<Ask>> bursts = {
      {{0, "Fast!"}, {250, "+172"}},
      {{0, "Wrong Bingo Call!    -100"}},
      {{0, "30 Seconds remaining!"}, {250, "+288"}},
      {{480, "+1250"}},
  };
  for (const auto& burst : bursts) {
    std::vector<const SceneObject*> made;
    for (const Ask& ask : burst) {
      spawner->CreateTextEffect(0, ask.x, 0, 0, ask.text, ask.text, true);
      made.push_back(engine.FindByName(ask.text));
    }
    Step();
    struct Span {
      float left, right, bottom, top;
    };
    std::vector<Span> spans;
    for (const SceneObject* o : made) {
      ASSERT_NE(o, nullptr);
      const auto* t = o->GetComponent<daub::Text>();
      // A bold character of this font is at most 0.62 of its size wide; the pop enlarges it.
      const float half = 0.62f * t->FontSize() * static_cast<float>(t->Content().size()) * 0.5f * 1.15f;
      const float x = o->GetRect().anchoredPosition.x;
      const float y = o->GetRect().anchoredPosition.y;
      EXPECT_LE(x + half, kHalf + 0.01f) << t->Content() << " runs off the right edge";
      EXPECT_GE(x - half, -kHalf - 0.01f) << t->Content() << " runs off the left edge";
      // With a little room on either side, so neighbours read as two texts.
      constexpr float kRoom = 10;
      spans.push_back(
          {x - half - kRoom, x + half + kRoom, y - t->FontSize() * 0.6f, y + t->FontSize() * 0.6f});
    }
    for (std::size_t i = 0; i < spans.size(); ++i)
      for (std::size_t j = 0; j < i; ++j) {
        const bool overlap = spans[i].left < spans[j].right && spans[j].left < spans[i].right &&
                             spans[i].bottom < spans[j].top && spans[j].bottom < spans[i].top;
        EXPECT_FALSE(overlap) << burst[i].text << " runs into " << burst[j].text;
      }
    StepSeconds(1.3f);
  }
}

// A bingo's burst of grades and points: none covers the clock above the band, at any height of
// its rise, nor another text; a grade's points stand beside it while the HUD has room.
TEST_F(Effects, TextsNeverCoverWhatTheHudKeepsClearNorEachOther) {
  constexpr float kSize = 76;
  constexpr float kRise = 60;
  SceneObject& clock = engine.CreateObject("Clock", canvas);
  clock.EditRect()->anchoredPosition = {0, 120, 0};
  clock.EditRect()->sizeDelta = {700, 100};
  clock.AddComponent<daub::Image>();
  clock.SetTag(UITextEffect::kKeepClearTag);
  const Prefab game{"Game", [](SceneObject& o) {
                      auto& effect = o.AddComponent<UITextEffect>();
                      effect.maxHalfWidth = 520;
                      effect.rise = kRise;
                      o.AddComponent<daub::Text>().SetFontSize(kSize);
                      o.AddComponent<Animator>().states["PopAndGoUp"] = AnimationClip{1, false, {}};
                    }};
  spawner->hudTextEffect = {game, game};
  struct Ask {
    float x;
    const char* text;
  };
  const std::vector<Ask> burst = {{0, "Perfect!"}, {250, "+300"}, {0, "Awesome!"}, {250, "+2000"}};
  struct Box {
    float left, right, bottom, top;
  };
  std::vector<Box> boxes;
  for (const Ask& ask : burst) {
    spawner->CreateTextEffect(0, ask.x, 0, 0, ask.text, ask.text, true);
    Step();
    const SceneObject* o = engine.FindByName(ask.text);
    ASSERT_NE(o, nullptr);
    const float half = 0.62f * kSize * static_cast<float>(std::string(ask.text).size()) * 0.5f * 1.15f;
    const float halfHeight = kSize * 1.3f * 0.5f * 1.15f;
    const float x = o->GetRect().anchoredPosition.x;
    const float y = o->GetRect().anchoredPosition.y;
    EXPECT_LE(y + halfHeight + kRise, 70) << ask.text << " rises into the clock";
    boxes.push_back({x - half, x + half, y - halfHeight, y + halfHeight});
  }
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = 0; j < i; ++j) {
      const bool overlap = boxes[i].left < boxes[j].right && boxes[j].left < boxes[i].right &&
                           boxes[i].bottom < boxes[j].top && boxes[j].bottom < boxes[i].top;
      EXPECT_FALSE(overlap) << burst[i].text << " covers " << burst[j].text;
    }
  EXPECT_FLOAT_EQ(boxes[1].bottom, boxes[0].bottom) << "the points beside their grade";
  EXPECT_LT(boxes[2].top, boxes[0].bottom) << "the next grade below";
}

// The game's texts are placed by their root and pop and rise on their label.
TEST_F(Effects, TextWhoseLabelCarriesTheAnimatorPopsAndRises) {
  const Prefab labelled{"Labelled", [](SceneObject& o) {
                          o.AddComponent<UITextEffect>();
                          SceneObject& label = o.GetEngine().CreateObject("Label", &o);
                          label.AddComponent<daub::Text>();
                          AnimationClip rise{1, false, {}};
                          rise.tracks.push_back({AnimationTrack::Property::PositionY, {{0, 0}, {1, 100}}});
                          label.AddComponent<Animator>().states["PopAndGoUp"] = rise;
                        }};
  spawner->hudTextEffect = {labelled};
  spawner->CreateTextEffect(0, 0, 0, 0, "Risen", "Nice", true);
  StepSeconds(0.5f);
  SceneObject* label = engine.FindByName("Risen")->FindChild("Label");
  EXPECT_EQ(label->GetComponent<Animator>()->CurrentState(), "PopAndGoUp");
  EXPECT_GT(label->GetRect().anchoredPosition.y, 30);
  EXPECT_EQ(label->GetComponent<daub::Text>()->Content(), "Nice");
}

TEST_F(Effects, TextWithoutAValueShowsNothingRatherThanThePlaceholder) {
  spawner->CreateTextEffect(0, 0, 0, 0, "TopTextEffect", "", true);
  Step();
  EXPECT_EQ(engine.FindByName("TopTextEffect")->GetComponent<daub::Text>()->Content(), "");
}

TEST_F(Effects, OneParticlePerTenthOfASecond) {
  particles->CreateParticle(0, 10, 20, -5);
  particles->CreateParticle(1, 0, 0, 0);  // same frame: dropped
  EXPECT_EQ(Only(TakeEvents(), "particle"), (std::vector<nlohmann::json>{{{"particle", 0}}}));
  SceneObject* made = engine.FindByName("Particle");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Parent(), hud);
  EXPECT_EQ(made->GetRect().anchoredPosition, (Vec3{10, 20, -5}));
  StepSeconds(0.05f);
  particles->CreateParticle(1, 0, 0, 0);
  EXPECT_TRUE(Only(TakeEvents(), "particle").empty());
  StepSeconds(0.07f);
  particles->CreateParticle(1, 0, 0, 0);
  EXPECT_EQ(Only(TakeEvents(), "particle"), (std::vector<nlohmann::json>{{{"particle", 1}}}));
}

TEST_F(Effects, FastDestroyRemovesItsObjectAfterItsDelay) {
  engine.CreateObject("Flash").AddComponent<FastDestroy>();
  Step();
  StepSeconds(0.45f);
  EXPECT_NE(engine.FindByName("Flash"), nullptr);
  StepSeconds(0.1f);
  EXPECT_EQ(engine.FindByName("Flash"), nullptr);
}

class Shake : public FrontFixture {
 protected:
  void SetUp() override {
    camera = &engine.CreateObject("Main Camera");
    camera->EditRect()->anchoredPosition = {1, 2, -10};
    holder = &engine.CreateObject("CanvasHolder");
    holder->EditRect()->anchoredPosition = {5, 6, 0};
    camera->SetActive(false);
    shake = &camera->AddComponent<CamShake>();
    shake->canvasHolder = holder;
    camera->SetActive(true);
    Step();
    TakeEvents();
  }
  void Start(float d, float p) { shake->StartRoutine(shake->Shake(d, p)); }
  SceneObject* camera = nullptr;
  SceneObject* holder = nullptr;
  CamShake* shake = nullptr;
};

TEST_F(Shake, MovesBothWithAnEasedStrengthAndPutsThemBack) {
  Start(0.45f, 0.15f);
  EXPECT_TRUE(shake->isShaking);
  EXPECT_NE(camera->GetRect().anchoredPosition, (Vec3{1, 2, -10}))
      << "the frame of the request already moves";
  float previous = shake->p;
  EXPECT_LE(previous, 0.15f);
  bool movedHolder = false;
  for (int i = 0; i < 40 && shake->isShaking; ++i) {
    camera->EditRect()->anchoredPosition.z = -12;  // someone else owns the depth
    Step();
    if (!shake->isShaking) break;
    EXPECT_LE(shake->p, previous) << "the strength only falls";
    previous = shake->p;
    const Vec3 c = camera->GetRect().anchoredPosition;
    EXPECT_LE(std::abs(c.x - 1), 0.15f + 1e-5f);
    EXPECT_FLOAT_EQ(c.z, -12);
    movedHolder = movedHolder || holder->GetRect().anchoredPosition != Vec3{5, 6, 0};
    EXPECT_FLOAT_EQ(holder->GetRect().anchoredPosition.z, 0);
  }
  EXPECT_TRUE(movedHolder);
  EXPECT_FALSE(shake->isShaking);
  EXPECT_NEAR(shake->p, 0.01f, 1e-3);
  EXPECT_EQ(camera->GetRect().anchoredPosition, (Vec3{1, 2, -12}));
  EXPECT_EQ(holder->GetRect().anchoredPosition, (Vec3{5, 6, 0}));
  EXPECT_EQ(Only(TakeEvents(), "shake"), (std::vector<nlohmann::json>{{{"shake", {0.45f, 0.15f}}}}));
}

TEST_F(Shake, ARequestWhileOneRunsIsDropped) {
  Start(0.45f, 0.15f);
  Step(3);
  Start(0.95f, 0.5f);  // a blackout during the bingo shake
  StepSeconds(0.5f);
  EXPECT_FALSE(shake->isShaking) << "only the first shake ran";
  EXPECT_EQ(Only(TakeEvents(), "shake").size(), 1u);
  Start(0.95f, 0.5f);
  EXPECT_TRUE(shake->isShaking);
}

TEST_F(Shake, ZeroDurationMovesNothingAndEndsAtOnce) {
  holder->EditRect()->anchoredPosition = {50, 50, 0};  // moved since the shake woke
  Start(0, 0.5f);
  EXPECT_FALSE(shake->isShaking);
  EXPECT_EQ(camera->GetRect().anchoredPosition, (Vec3{1, 2, -10}));
  EXPECT_EQ(holder->GetRect().anchoredPosition, (Vec3{5, 6, 0})) << "back at its rest position";
}

// Both run; the camera still comes back to where it rested before either.
TEST_F(Shake, ForceShakeRunsBesideTheOneInProgress) {
  Start(0.45f, 0.15f);
  shake->ForceShake(0.2f, 0.1f);
  EXPECT_EQ(Only(TakeEvents(), "shake").size(), 2u);
  StepSeconds(0.6f);
  EXPECT_FALSE(shake->isShaking);
  EXPECT_FLOAT_EQ(camera->GetRect().anchoredPosition.x, 1);
  EXPECT_FLOAT_EQ(camera->GetRect().anchoredPosition.y, 2);
}

}  // namespace
}  // namespace daub::testing
