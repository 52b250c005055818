/*
 * Covers the round trip of sprites through a pack file and what happens when that file is
 * unusable. The fixture gives each test a fresh folder and removes it afterwards. Packs are
 * written there as sprites.pack, the name under which SpriteLibrary finds them when given the
 * folder. Drawings from SpriteArt serve as the expected result both for a good pack and for the
 * fallback.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "assets/SpriteArt.h"
#include "assets/SpriteLibrary.h"
#include "assets/SpritePack.h"

namespace daub {
namespace {

class SpritePackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("daub-pack-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything left by a run that ended before TearDown, so no old pack is picked up.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(SpritePackTest, ReadsBackWhatTheArtDraws) {
  const auto file = dir_ / "sprites.pack";
  ASSERT_TRUE(SpritePack::Write(file));
  SpritePack pack;
  ASSERT_TRUE(pack.Open(file));
  EXPECT_EQ(pack.Count(), SpriteArt::Ids().size());
  for (const std::string id : {"ui/panel", "ball/G", "theme/2/background", "tutorial/5"}) {
    const auto loaded = pack.Load(id);
    const auto drawn = SpriteArt::Draw(id);
    ASSERT_TRUE(loaded.has_value()) << id;
    EXPECT_EQ(loaded->width, drawn->width);
    EXPECT_EQ(loaded->height, drawn->height);
    EXPECT_EQ(loaded->border, drawn->border);
    EXPECT_EQ(loaded->rgba, drawn->rgba) << id;
  }
  EXPECT_FALSE(pack.Load("not/there").has_value());
}

TEST_F(SpritePackTest, RefusesDamagedFilesAndTheLibraryDrawsInstead) {
  const auto file = dir_ / "sprites.pack";
  ASSERT_TRUE(SpritePack::Write(file));
  const auto size = std::filesystem::file_size(file);
  struct Case {
    const char* name;
    std::uintmax_t keep;  // truncate to this many bytes
    bool badMagic;
  };
  for (const Case& c : {Case{"cut in the index", 40, false}, Case{"cut in the pixels", size / 2, false},
                        Case{"empty", 0, false}, Case{"wrong magic", size, true}}) {
    // Each case damages the file, so it is written whole again first. The cuts use the size
    // measured above, which relies on every write having the same length.
    ASSERT_TRUE(SpritePack::Write(file));
    std::filesystem::resize_file(file, c.keep);
    if (c.badMagic) {
      // Opening for both reading and writing keeps the contents, so only the first four bytes
      // change; out alone would empty the file.
      std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
      f.write("XXXX", 4);
    }
    SpritePack pack;
    EXPECT_FALSE(pack.Open(file)) << c.name;
    EXPECT_FALSE(pack.Load("ui/panel").has_value()) << c.name;
    // Created after the damage, so the library meets the bad file from the start and has to draw
    // the sprite itself.
    SpriteLibrary library(dir_);
    EXPECT_FALSE(library.HasPack()) << c.name;
    const auto art = library.Get("ui/panel");
    ASSERT_TRUE(art.has_value()) << c.name;
    EXPECT_EQ(art->rgba, SpriteArt::Draw("ui/panel")->rgba) << c.name;
  }
}

TEST_F(SpritePackTest, LibraryUsesThePackWhenThere) {
  ASSERT_TRUE(SpritePack::Write(dir_ / "sprites.pack"));
  SpriteLibrary library(dir_);
  EXPECT_TRUE(library.HasPack());
  EXPECT_TRUE(library.Get("board/cell").has_value());
  EXPECT_FALSE(library.Get("no/such").has_value());
}

}  // namespace
}  // namespace daub
