#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Particles.h"
#include "engine/Ui.h"

namespace daub {
namespace {

TEST(AnimatorTest, NamedStateChangesTheLookOverScaledTime) {
  Engine engine;
  auto& o = engine.CreateObject("Panel");
  auto& animator = o.AddComponent<Animator>();
  AnimationClip out;
  out.duration = 0.5f;
  out.tracks.push_back({AnimationTrack::Property::Alpha, {{0, 1}, {0.5f, 0}}});
  out.tracks.push_back({AnimationTrack::Property::Scale, {{0, 1}, {0.5f, 2}}});
  animator.states["IntroThemeOut"] = out;
  engine.StepFixed();
  animator.Play("IntroThemeOut");
  for (int i = 0; i < 15; ++i) engine.StepFixed();
  EXPECT_NEAR(o.Alpha(), 0.5f, 1e-4);
  EXPECT_NEAR(o.GetRect().localScale.x, 1.5f, 1e-4);
  for (int i = 0; i < 30; ++i) engine.StepFixed();
  EXPECT_FLOAT_EQ(o.Alpha(), 0.0f);
  EXPECT_FALSE(animator.IsPlaying());
  animator.Play("NoSuchState");  // logged and ignored
  EXPECT_EQ(animator.CurrentState(), "IntroThemeOut");
}

TEST(AnimatorTest, ASettledTrackKeepsItsLastValueAndColourTracksChangeTheGraphic) {
  Engine engine;
  auto& o = engine.CreateObject("Cell");
  auto& image = o.AddComponent<Image>();
  auto& animator = o.AddComponent<Animator>();
  AnimationClip flash;
  flash.duration = 0.5f;
  flash.tracks.push_back({AnimationTrack::Property::Scale, {{0, 2}, {0.1f, 3}}});
  flash.tracks.push_back({AnimationTrack::Property::ColorG, {{0, 1}, {0.5f, 0}}});
  animator.states["Flash"] = flash;
  engine.StepFixed();
  animator.Play("Flash");
  for (int i = 0; i < 12; ++i) engine.StepFixed();
  EXPECT_FLOAT_EQ(o.GetRect().localScale.x, 3);
  EXPECT_NEAR(image.GetColor().g, 0.6f, 1e-4);
  o.EditRect()->localScale.x = 7;  // set by something else while the clip still plays
  engine.StepFixed();
  EXPECT_FLOAT_EQ(o.GetRect().localScale.x, 3) << "the playing clip has the last word";
  for (int i = 0; i < 30; ++i) engine.StepFixed();
  EXPECT_FLOAT_EQ(image.GetColor().g, 0);
  o.EditRect()->localScale.x = 7;
  engine.StepFixed();
  EXPECT_FLOAT_EQ(o.GetRect().localScale.x, 7) << "a finished clip sets nothing";
}

// The objects of one template share its clip: each plays it on its own clock, and a state put
// in another's place or erased while it plays leaves what is playing untouched.
TEST(AnimatorTest, ObjectsOfOneTemplateShareAClipAndEachPlaysItOnItsOwn) {
  Engine engine;
  AnimationClip fade;
  fade.duration = 1;
  fade.tracks.push_back({AnimationTrack::Property::Alpha, {{0, 1}, {1, 0}}});
  const Prefab prefab{"Text", [clip = SharedClip(std::move(fade))](SceneObject& o) {
                        o.AddComponent<Animator>().states["Fade"] = clip;
                      }};
  SceneObject& first = engine.Instantiate(prefab);
  SceneObject& second = engine.Instantiate(prefab);
  auto& a = *first.GetComponent<Animator>();
  auto& b = *second.GetComponent<Animator>();
  EXPECT_TRUE(a.states.at("Fade").SameAs(b.states.at("Fade")));
  engine.fixedFrameTime = 0.125f;
  a.Play("Fade");
  for (int i = 0; i < 2; ++i) engine.StepFixed();
  b.Play("Fade");
  for (int i = 0; i < 2; ++i) engine.StepFixed();
  EXPECT_FLOAT_EQ(first.Alpha(), 0.5f);
  EXPECT_FLOAT_EQ(second.Alpha(), 0.75f);

  AnimationClip grow;
  grow.duration = 1;
  grow.tracks.push_back({AnimationTrack::Property::Scale, {{0, 1}, {1, 3}}});
  a.states["Fade"] = grow;  // first's own state, while its old clip plays
  b.states.erase("Fade");
  for (int i = 0; i < 2; ++i) engine.StepFixed();
  EXPECT_FLOAT_EQ(first.Alpha(), 0.25f);
  EXPECT_FLOAT_EQ(second.Alpha(), 0.5f);
  EXPECT_FLOAT_EQ(first.GetRect().localScale.x, 1) << "the new state waits for the next Play";

  // A third copy still plays the template's clip, whatever the first two did to their states.
  SceneObject& third = engine.Instantiate(prefab);
  third.GetComponent<Animator>()->Play("Fade");
  engine.StepFixed();
  EXPECT_FLOAT_EQ(third.Alpha(), 0.875f);
  EXPECT_FLOAT_EQ(third.GetRect().localScale.x, 1);
  a.Play("Fade");
  engine.StepFixed();
  EXPECT_FLOAT_EQ(first.GetRect().localScale.x, 1.25f);
  EXPECT_FLOAT_EQ(first.Alpha(), 0.125f) << "the clip it played before no longer sets anything";
}

// A state that was asked for but never given a clip plays as a clip of no length.
TEST(AnimatorTest, AStateWithoutAClipPlaysAsAnEmptyOne) {
  Engine engine;
  auto& o = engine.CreateObject("Panel");
  auto& animator = o.AddComponent<Animator>();
  animator.states["Nothing"];
  engine.StepFixed();
  o.SetAlpha(0.4f);
  animator.Play("Nothing");
  EXPECT_EQ(animator.CurrentState(), "Nothing");
  engine.StepFixed();
  EXPECT_FALSE(animator.IsPlaying());
  EXPECT_FLOAT_EQ(o.Alpha(), 0.4f);
}

TEST(AudioSourceTest, PlaysThroughTheSwappableDeviceAtItsVolume) {
  Engine engine;
  auto owned = std::make_unique<RecordingAudioDevice>();
  RecordingAudioDevice* device = owned.get();
  engine.SetAudioDevice(std::move(owned));
  auto& source = engine.CreateObject("Audio").AddComponent<AudioSource>();
  source.clip = "music/0";
  source.loop = true;
  source.volume = 0.4f;
  source.Play();
  source.SetMute(true);
  source.PlayOneShot("sfx/13", 1.0f);  // a muted source plays no one-shots
  source.SetMute(false);
  source.volume = 1.0f;
  source.PlayOneShot("sfx/13", 1.0f);
  ASSERT_EQ(device->Plays().size(), 2u);
  EXPECT_EQ(device->Plays()[0].clip, "music/0");
  EXPECT_FLOAT_EQ(device->Plays()[0].volume, 0.4f);
  EXPECT_TRUE(device->Plays()[0].loop);
  EXPECT_EQ(device->Plays()[1].clip, "sfx/13");
  EXPECT_TRUE(source.IsPlaying());
  engine.Destroy(source.Object());
  engine.StepFixed();
  EXPECT_EQ(device->Records().back().op, "stop") << "a destroyed source stops its loop";
}

TEST(ParticleSystemTest, BurstFadesAwayByItself) {
  Engine engine;
  auto& ps = engine.CreateObject("Burst").AddComponent<ParticleSystem>();
  ps.burstCount = 12;
  ps.lifetime = 0.5f;
  engine.StepFixed();
  EXPECT_EQ(ps.Particles().size(), 12u);
  for (int i = 0; i < 60; ++i) engine.StepFixed();
  EXPECT_TRUE(ps.Particles().empty());
}

TEST(ParticleSystemTest, AFadedBurstRestsUntilTheNextEmit) {
  Engine engine;
  auto& ps = engine.CreateObject("Burst").AddComponent<ParticleSystem>();
  ps.burstCount = 4;
  ps.lifetime = 0.2f;
  for (int i = 0; i < 30; ++i) engine.StepFixed();
  ASSERT_TRUE(ps.Particles().empty());
  EXPECT_TRUE(ps.Sleeping());
  ps.Emit(3);
  engine.StepFixed();
  ASSERT_EQ(ps.Particles().size(), 3u);
  EXPECT_GT(ps.Particles()[0].age, 0) << "the new burst moves from the next frame on";
  for (int i = 0; i < 30; ++i) engine.StepFixed();
  EXPECT_TRUE(ps.Particles().empty());
}

TEST(SceneLoadTest, UnknownSceneIsRefusedAndTheOpenSceneStays) {
  Engine engine;
  engine.RegisterScene("A", [](Engine& e) { e.CreateObject("InA"); });
  engine.LoadScene("A");
  engine.StepFixed();
  engine.LoadScene("Nowhere");
  engine.StepFixed();
  EXPECT_EQ(engine.ActiveSceneName(), "A");
  EXPECT_NE(engine.FindByName("InA"), nullptr);
}

TEST(SceneLoadTest, ReloadingTheOpenSceneBuildsItAfresh) {
  Engine engine;
  int builds = 0;
  engine.RegisterScene("A", [&](Engine& e) {
    ++builds;
    e.CreateObject("InA");
  });
  engine.LoadScene("A");
  engine.StepFixed();
  engine.LoadScene(engine.ActiveSceneName());
  engine.StepFixed();
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(engine.FindObjectsWithTag("").size(), 1u);
}

// The recording device of a long headless session keeps the newest calls only; loops it was
// not told to stop still play.
TEST(AudioSourceTest, TheRecordingDeviceKeepsOnlyTheNewestCalls) {
  RecordingAudioDevice device(4);
  const int music = device.Play("music/0", 1, true);
  for (int n = 0; n < 10; ++n) device.Play("sfx/" + std::to_string(n), 1, false);
  device.SetVolume(music, 0.5f);
  ASSERT_EQ(device.Records().size(), 4u);
  EXPECT_EQ(device.Records()[0].clip, "sfx/7");
  EXPECT_EQ(device.Records()[3].op, "volume");
  EXPECT_TRUE(device.IsPlaying(music));
}

}  // namespace
}  // namespace daub
