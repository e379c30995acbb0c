#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "tests/engine/content/Fixtures.h"

namespace tt::test {
namespace {

struct FakeClip {
  std::string name;
  bool silent = false;
  Json meta;
};

class Assets : public ::testing::Test {
 protected:
  Assets() : db(dir.root()) {
    db.RegisterKind<FakeClip>("audio clip", {"sound/"}, {".wav", ".ogg"});
    db.SetLoader<FakeClip>([this](const AssetFile& f) {
      ++loads;
      return std::make_shared<FakeClip>(FakeClip{f.name, false, f.meta});
    });
    db.SetStandIn<FakeClip>([](const std::string& n) {
      return std::make_shared<FakeClip>(FakeClip{n, true, nullptr});
    });
    dir.Write("sound/Sound/Common/eat.wav", "RIFF");
    dir.Write("sound/Sound/Common/eat.wav.meta", R"({"volume": 0.5})");
    dir.Write("sound/yifu/shirt/b.ogg", "x");
    dir.Write("sound/yifu/shirt/a.wav", "x");
    dir.Write("sound/yifu/shirt/notes.txt", "x");
    // Lies outside sound/, just where "../secret" would lead if names could climb.
    dir.Write("secret.wav", "x");
  }
  // Declared before db, which is constructed from its path.
  ContentDir dir;
  AssetDatabase db;
  int loads = 0;
};

TEST_F(Assets, LoadsByNameOnceWithMetadata) {
  auto a = db.Load<FakeClip>("Sound/Common/eat");
  ASSERT_NE(a, nullptr);
  EXPECT_FALSE(a->silent);
  EXPECT_EQ(a->meta["volume"], 0.5);
  // The same pointer and a count of 1 show that the second call reuses the loaded asset.
  EXPECT_EQ(db.Load<FakeClip>("Sound/Common/eat"), a);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(db.NameOf(a.get()), "Sound/Common/eat");
}

TEST_F(Assets, MissingAssetIsNamedInTheLogAndYieldsTheStandIn) {
  LogCapture log;
  auto clip = db.Load<FakeClip>("Sound/Common/none");
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(clip->silent);
  EXPECT_TRUE(log.Contains("audio clip not found: \"Sound/Common/none\"", LogLevel::Error));
  // A kind without a stand-in yields none.
  EXPECT_EQ(db.Load<TextAsset>("Clothjson"), nullptr);
  EXPECT_TRUE(log.Contains("text asset not found: \"Clothjson\"", LogLevel::Error));
}

TEST_F(Assets, FolderListsItsOwnKindInNameOrder) {
  // b.ogg was written first and notes.txt has no registered extension, so the list shows both
  // sorting and filtering.
  auto all = db.LoadAll<FakeClip>("yifu/shirt");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->name, "yifu/shirt/a");
  EXPECT_EQ(all[1]->name, "yifu/shirt/b");
  EXPECT_EQ(db.Names(typeid(FakeClip)),
            (std::vector<std::string>{"Sound/Common/eat", "yifu/shirt/a", "yifu/shirt/b"}));
}

TEST_F(Assets, NamesCannotLeaveTheContentFolder) {
  LogCapture log;
  for (const char* name : {"../secret", "/etc/passwd", "a/../../secret", "..\\secret"}) {
    // Starts true so that the check proves TryLoad clears it.
    bool found = true;
    auto clip = db.TryLoad<FakeClip>(name, found);
    EXPECT_FALSE(found) << name;
    EXPECT_TRUE(clip->silent) << name;
  }
  EXPECT_TRUE(db.LoadAll<FakeClip>("../").empty());
}

}  // namespace
}  // namespace tt::test
