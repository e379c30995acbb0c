/*
 * Checks the committed clothing data against the art folders. Each garment needs an entry with a
 * body piece, as many pieces as its folder has piece pictures, and an existing picture for each
 * piece. The asset database is made current before the text is loaded, and an error logged on the
 * way fails the test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "characters/ClothData.h"
#include "characters/WardrobeAssets.h"
#include "engine/base/Log.h"
#include "engine/reflection/AssetDatabase.h"

namespace tt {
namespace {

// The committed clothing data names every garment's pieces exactly as the art has them.
TEST(ClothjsonContent, EveryGarmentHasAnEntryAndEveryPieceItsPicture) {
  LogCapture log;
  Log::SetConsole(false);
  AssetDatabase db("content");
  db.MakeCurrent();
  auto text = WardrobeAssets::LoadText("Clothjson");
  ASSERT_TRUE(text);
  auto dic = ParseClothDic(*text);
  ASSERT_TRUE(dic);
  // Exactly twenty entries, with yi1 to yi20 each found below, leave no room for a stray name.
  EXPECT_EQ(dic->Dic.size(), 20u);
  for (int n = 1; n <= 20; ++n) {
    const std::string garment = "yi" + std::to_string(n);
    ASSERT_EQ(dic->Dic.count(garment), 1u) << garment;
    const auto& pieces = dic->Dic[garment].clothDataDic;
    EXPECT_EQ(pieces.count("shenti"), 1u) << garment;
    size_t pictures = 0;
    for (auto& entry : std::filesystem::directory_iterator("content/art/yifu/" + garment)) {
      if (entry.path().extension() != ".svg") continue;
      std::string stem = entry.path().stem().string();
      // The _rest and _carry pictures show the garment off a body, so they are not counted as
      // pieces.
      pictures += stem.find("_rest") == std::string::npos && stem.find("_carry") == std::string::npos;
    }
    EXPECT_EQ(pieces.size(), pictures) << garment;
    for (const auto& [part, piece] : pieces) {
      EXPECT_EQ(piece.ParentName, part) << garment;
      EXPECT_TRUE(std::filesystem::exists("content/art/yifu/" + garment + "/" + piece.name + ".svg"))
          << piece.name;
    }
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace tt
