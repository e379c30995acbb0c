/*
 * Checks that the content validator finds mistakes in a content folder and names the file, the
 * place in its JSON and the reason. Most tests write a small folder, open an AssetDatabase on it,
 * run ValidateContent and compare the problems it returns; the number of problems is compared too,
 * so one mistake must not set off a string of reports. The main test is driven by a table of
 * broken files. The last three tests leave the temporary folders and use the project's own
 * "content" folder, first validating it, then loading its scenes and playing an animation from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/anim/Armature.h"
#include "engine/audio/WavFile.h"
#include "engine/base/Log.h"
#include "engine/content/SceneManager.h"
#include "engine/content/Validator.h"
#include "engine/render/Sprite.h"
#include "tests/engine/content/Fixtures.h"
#include "tests/support/SmallStack.h"

namespace tt::test {
namespace {

// One mistake to plant in a folder that is otherwise valid, with the report it must cause. To
// cover a new rule of the validator, add a row to the table below; the test needs no change unless
// the rule leans on a file the folder lacks.
struct Broken {
  const char* what;
  const char* file;  // written under the content folder
  const char* text;
  // Compared in full. It is a path of keys and list positions, counted from 0:
  // "/roots/0/components/1" is the second component of the first root. It is empty where the
  // report points at no single value, as with a syntax error or a picture.
  const char* jsonPath;
  // Matched as a substring, so a row can leave out wording that varies, such as the full path of a
  // file.
  const char* message;  // part of the problem's text
  // Compared exactly. Only the sidecar that does not parse sets it to 2; the sidecar with a short
  // pivot parses, and is reported once.
  size_t problems = 1;  // a broken sidecar is also named by the picture it describes
};

const Broken kBroken[] = {
    {"does not parse", "scenes/Main.json", "{\"roots\": [\n  {\"name\": 1,,}]}", "",
     "line 2, column 14: syntax error"},
    {"unknown type", "scenes/Main.json",
     R"({"roots": [{"name": "a", "components": [{"type": "Cow"}]}]})", "/roots/0/components/0/type",
     "unknown component type \"Cow\""},
    {"unknown field", "scenes/Main.json",
     R"({"roots": [{"name": "a", "components": [{"type": "Probe", "fields": {"colour": "#ffffff"}}]}]})",
     "/roots/0/components/0/fields/colour", "Probe has no field \"colour\""},
    {"wrong kind", "scenes/Main.json",
     R"({"roots": [{"name": "a", "components": [{"type": "Probe", "fields": {"size": [1]}}]}]})",
     "/roots/0/components/0/fields/size", "expected a list of 2 numbers"},
    {"bad colour", "scenes/Main.json",
     R"({"roots": [{"name": "a", "components": [{"type": "Probe", "fields": {"tint": "red"}}]}]})",
     "/roots/0/components/0/fields/tint", "expected a colour"},
    {"unknown enum value", "scenes/Main.json",
     R"({"roots": [{"name": "a", "components": [{"type": "Probe", "fields": {"mood": "grumpy"}}]}]})",
     "/roots/0/components/0/fields/mood", "unknown value \"grumpy\" (one of: calm, happy, sleepy)"},
    {"unknown path", "scenes/Main.json",
     R"({"roots": [{"name": "a", "components": [{"type": "Probe", "fields": {"spots": [{"StartParent": "a/b"}]}}]}]})",
     "/roots/0/components/0/fields/spots/0/StartParent", "no node at the path \"a/b\""},
    {"node without the component", "scenes/Main.json",
     R"({"roots": [{"name": "a", "components": [{"type": "Probe", "fields": {"receiver": "a"}}]}]})",
     "/roots/0/components/0/fields/receiver", "the node \"a\" has no Receiver"},
    {"missing asset", "scenes/Main.json",
     R"({"roots": [{"name": "a", "components": [{"type": "Probe", "fields": {"data": "Nojson"}}]}]})",
     "/roots/0/components/0/fields/data", "text asset not found: \"Nojson\""},
    {"missing prefab", "scenes/Main.json", R"({"roots": [{"prefab": "ghost"}]})", "/roots/0/prefab",
     "prefab not found: \"ghost\""},
    {"unknown method", "scenes/Main.json",
     R"({"roots": [{"name": "a", "components": [{"type": "Receiver"}, {"type": "Probe", "fields": {
        "OnHit": [{"target": "a", "component": "Receiver", "method": "Shout"}]}}]}]})",
     "/roots/0/components/1/fields/OnHit/0/method", "Receiver has no bindable method \"Shout\""},
    {"wrong argument", "scenes/Main.json",
     R"({"roots": [{"name": "a", "components": [{"type": "Receiver"}, {"type": "Probe", "fields": {
        "OnHit": [{"target": "a", "component": "Receiver", "method": "Flag", "arg": "yes"}]}}]}]})",
     "/roots/0/components/1/fields/OnHit/0/arg", "the method takes a bool argument, got a string"},
    {"binding target lacks the component", "scenes/Main.json",
     R"({"roots": [{"name": "a", "components": [{"type": "Probe", "fields": {
        "OnHit": [{"target": "a", "component": "Receiver", "method": "Ping"}]}}]}]})",
     "/roots/0/components/0/fields/OnHit/0/target", "the node \"a\" has no Receiver"},
    {"unknown node key", "scenes/Main.json", R"({"roots": [{"name": "a", "colour": 1}]})",
     "/roots/0/colour", "unknown node key \"colour\""},
    {"override of a missing child", "scenes/Main.json",
     R"({"roots": [{"prefab": "ok", "overrides": [{"path": "nose", "active": false}]}]})",
     "/roots/0/overrides/0/path", "no node at the path \"nose\" in the instance"},
    {"broken prefab", "prefabs/bad.json",
     R"({"root": {"name": "b", "components": [{"type": "Probe", "fields": {"count": 1.5}}]}})",
     "/root/components/0/fields/count", "expected a whole number in range"},
    {"index names a missing scene", "scenes/index.json", R"({"scenes": ["Main", "Title"]})",
     "/scenes/1", "no scene file for \"Title\""},
    {"roots not a list", "scenes/Main.json", R"({"roots": {"name": "a"}})", "/",
     "a scene file needs a \"roots\" list"},
    {"infinite as a float", "scenes/Main.json",
     R"({"roots": [{"name": "a", "position": [1e308, 0, 0]}]})", "/roots/0/position/0",
     "out of range"},
    {"absurd scale", "scenes/Main.json", R"({"roots": [{"name": "a", "scale": [1, -1e9, 1]}]})",
     "/roots/0/scale/1", "out of range"},
    {"vanishing orthographic size", "scenes/Main.json",
     R"({"roots": [{"name": "a", "components": [{"type": "Camera", "fields": {"orthographicSize": 1e-30}}]}]})",
     "/roots/0/components/0/fields/orthographicSize", "must be between 0.01 and 1000"},
    {"a sprite scaled ten thousand times", "scenes/Main.json",
     R"({"roots": [{"name": "a", "scale": [10000, 10000, 1], "components": [{"type": "SpriteRenderer", "fields": {"sprite": "dot"}}]}]})",
     "/roots/0/scale", "a scale is at most 1000 either way"},
    {"a sprite mirrored at ten thousand times", "prefabs/ok.json",
     R"({"root": {"name": "ok", "children": [{"name": "b", "scale": [1, -10000, 1]}]}})",
     "/root/children/0/scale", "a scale is at most 1000 either way"},
    {"a ground line of no points", "scenes/Main.json",
     R"({"roots": [{"name": "Farm", "children": [{"name": "Ground", "components": [{"type": "LinearEquation"}]}]}]})",
     "", "the ground line \"Farm/Ground\" has no two points at different x"},
    {"a ground line of one point", "prefabs/ok.json",
     R"({"root": {"name": "Farm", "children": [{"name": "Ground", "components": [{"type": "LinearEquation"}], "children": [{"name": "p", "position": [1, -3]}]}]}})",
     "", "the ground line \"Farm/Ground\" has no two points at different x"},
    {"a ground line of two points at one x", "scenes/Main.json",
     R"({"roots": [{"name": "Ground", "position": [4, 0], "components": [{"type": "LinearEquation"}], "children": [{"name": "p", "position": [1, -3]}, {"name": "q", "position": [1, 2]}]}]})",
     "", "the ground line \"Ground\" has no two points at different x"},
    {"settings do not parse", "settings.json", "{\n  \"store_id\": ,\n}", "", "line 2, column"},
    {"a setting that is not text", "settings.json", R"({"store_id": 5})", "",
     "the setting \"store_id\" must be a string"},
    {"sidecar does not parse", "art/dot.svg.meta", "{\"pivot\": [0.5,", "", "line 1, column", 2},
    {"sidecar pivot of one number", "art/dot.svg.meta", R"({"pivot": [0.5]})", "/pivot",
     "a pivot is a list of 2 numbers"},
    {"sidecar of no picture", "art/ghost.svg.meta", R"({"pivot": [0.5, 0]})", "",
     "\"ghost.svg\", which does not exist"},
    {"empty picture", "art/blank.svg", "", "", "has no <svg> root element"},
    {"picture of an absurd size", "art/huge.svg",
     R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000000000" height="10"></svg>)", "",
     "has an unusable size"},
    {"corrupt clip", "sound/generated/pop.wav", "RIFFjunk", "", "cannot read"},
    {"truncated armature", "anim/bird.json", "{\"slots\": [\n  {\"name\": \"wing\"", "",
     "line 2, column"},
    {"clothing text does not parse", "text/Clothjson.json", "{\"Dic\": {\"yi1\": ", "",
     "line 1, column"},
    {"garment piece without its picture", "text/Clothjson.json",
     R"({"Dic": {"yi1": {"clothDataDic": {"shenti": {"name": "yi1_0", "Pos": {"x": 0, "y": 0, "z": 0}}}}}})",
     "/Dic/yi1/clothDataDic/shenti/name", "sprite not found: \"yifu/yi1/yi1_0\""},
    // Beside sound/mix.json of the fixture (the mix settings and the clip "pool/00_pop").
    {"sound recipe does not parse", "sound/room.json", "{\"clips\": [\n  {\"file\": }]}", "",
     "line 2, column 12: syntax error"},
    {"sound recipe without its file", "sound/room.json",
     R"({"clips": [{"length": 0.2, "layers": [{"type": "tone", "duration": 0.1}]}]})", "/clips/0",
     "needs \"file\""},
    {"sound layer of an unknown type", "sound/room.json",
     R"({"clips": [{"file": "a", "length": 0.2, "layers": [{"type": "saw", "duration": 0.1}]}]})",
     "/clips/0/layers/0/type", "unknown layer type \"saw\""},
    {"misspelt sound layer key", "sound/room.json",
     R"({"clips": [{"file": "a", "length": 0.2, "layers": [{"type": "tone", "duration": 0.1, "atack": 0}]}]})",
     "/clips/0/layers/0/atack", "unknown key \"atack\""},
    {"sound clip of an absurd length", "sound/room.json",
     R"({"clips": [{"file": "a", "length": 1e9, "layers": [{"type": "tone", "duration": 0.1}]}]})",
     "/clips/0/length", "must be above 0 and at most 60"},
    {"sound clip written outside its folder", "sound/room.json",
     R"({"clips": [{"file": "../../a", "length": 0.2, "layers": [{"type": "tone", "duration": 0.1}]}]})",
     "/clips/0/file", "is not a path inside the clip folder"},
    {"sound clip made by two rooms", "sound/room.json",
     R"({"clips": [{"file": "pool/00_pop", "length": 0.2, "layers": [{"type": "tone", "duration": 0.1}]}]})",
     "/clips/0/file", "is made by"},
    {"sound number taken by another room", "sound/room.json",
     R"({"clips": [{"file": "b", "number": 0, "length": 0.2, "layers": [{"type": "tone", "duration": 0.1}]}]})",
     "/clips/0/number", "sound number 0 is taken by \"pool/00_pop\""},
    {"mix setting stated twice", "sound/room.json", R"({"peakLimit": 0.4})", "/peakLimit",
     "peakLimit is set in"},
};

// Rows for sound/room.json collide with this on purpose: one makes the same file "pool/00_pop",
// one takes the same number 0, and one sets peakLimit again. Renaming or renumbering anything here
// means changing those rows and their messages as well.
const char* kMixRecipes = R"({"sampleRate": 22050, "targetRms": 0.1, "peakLimit": 0.5, "clips": [
  {"file": "pool/00_pop", "number": 0, "length": 0.2, "layers": [{"type": "tone", "duration": 0.1}]}]})";

// Runs each row in a fresh folder, so that one row's broken file cannot be reported in the next.
TEST(Validator, CatchesEachKindOfError) {
  for (const Broken& b : kBroken) {
    SCOPED_TRACE(b.what);
    ContentDir dir;
    // The files up to the mix recipes form the valid base. They must cause no problem of their
    // own, because the number of problems is compared exactly. Some rows also lean on them: "dot"
    // is the sprite scaled too far, and "ok" is the prefab whose override names a missing child.
    dir.Write("scenes/index.json", R"({"scenes": ["Main"]})");
    dir.Write("scenes/Main.json", R"({"roots": [{"name": "fine"}]})");
    dir.Write("prefabs/ok.json", R"({"root": {"name": "ok"}})");
    dir.Write("settings.json", R"({"store_id": ""})");
    dir.Write("art/dot.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"></svg>)");
    dir.Write("sound/mix.json", kMixRecipes);
    // Written last, so that a row naming a file of the base, such as settings.json, replaces it.
    // Other rows, such as the one for art/ghost.svg.meta, add a file instead.
    dir.Write(b.file, b.text);
    AssetDatabase db(dir.root());
    LogCapture quiet;
    auto problems = ValidateContent(db);
    // An assertion that ends the test, since the lines below read problems[0], which an empty list
    // does not have. The streamed text guards against the empty list for the same reason.
    ASSERT_EQ(problems.size(), b.problems)
        << (problems.empty() ? "" : problems[0].ToString() + " ...");
    // Where a row causes two problems their order is not relied on: the one for the broken file is
    // searched for. Comparing the end of the path ignores the temporary folder in front, and still
    // tells "art/dot.svg.meta" from the picture "art/dot.svg".
    auto named = std::find_if(problems.begin(), problems.end(),
                              [&](const ContentProblem& p) { return p.file.ends_with(b.file); });
    ASSERT_NE(named, problems.end()) << problems[0].ToString();
    EXPECT_EQ(named->jsonPath, b.jsonPath);
    EXPECT_NE(named->message.find(b.message), std::string::npos) << named->message;

    std::ostringstream out;
    // The command line form reads the same folder again. It must return 1 when there are problems,
    // and print the reason as well as counting it.
    EXPECT_EQ(RunValidator(dir.root(), out), 1);
    EXPECT_NE(out.str().find(b.message), std::string::npos) << out.str();
  }
}

TEST(Validator, ATreeTooDeepIsOneProblemNotAStackOverflow) {
  // A hundred thousand levels, in a scene and in a prefab.
  std::string deep = "{\"name\": \"n\"}";
  // Each level opens an object and a list, and closes both with "]}". As every closing piece is
  // the same, the two strings can grow side by side and be joined around the innermost node, with
  // no need to reverse anything.
  std::string open, close;
  for (int i = 0; i < 100000; ++i) {
    open += "{\"name\": \"n\", \"children\": [";
    close += "]}";
  }
  deep = open + deep + close;
  // Scenes and prefabs each get the deep tree in turn, in a new folder, since either kind of file
  // could be read by its own code.
  for (const char* file : {"scenes/Main.json", "prefabs/deep.json"}) {
    SCOPED_TRACE(file);
    ContentDir dir;
    dir.Write("scenes/index.json", R"({"scenes": ["Main"]})");
    // For the prefab this valid scene stays; for the scene it is overwritten below. Either way the
    // deep file is the one mistake.
    dir.Write("scenes/Main.json", R"({"roots": [{"name": "fine"}]})");
    dir.Write("settings.json", "{}");
    // A scene wraps its nodes in a "roots" list while a prefab has a single "root" object. With
    // the wrong wrapper the file would be reported for its shape and the depth would go untested.
    dir.Write(file, std::string(file).starts_with("scenes") ? "{\"roots\": [" + deep + "]}"
                                                            : "{\"root\": " + deep + "}");
    AssetDatabase db(dir.root());
    LogCapture quiet;
    auto problems = ValidateContent(db);
    // One problem for 100,000 levels means that the walk stops where the limit is passed, and does
    // not report every level below it.
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems[0].ToString());
    EXPECT_NE(problems[0].message.find("nest more than 256 levels"), std::string::npos)
        << problems[0].ToString();
  }
}

TEST(Validator, AClothingTextNestedAHundredThousandDeepIsAProblemNotAStackOverflow) {
  ContentDir dir;
  dir.Write("scenes/index.json", R"({"scenes": ["Main"]})");
  dir.Write("scenes/Main.json", R"({"roots": [{"name": "fine"}]})");
  dir.Write("settings.json", "{}");
  // The brackets balance, so the text is valid JSON however deep it is. What is wrong is the kind
  // of value: yi1 must be an object and is a list, and that is the message expected below.
  dir.Write("text/Clothjson.json",
            "{\"Dic\": {\"yi1\": " + std::string(100000, '[') + std::string(100000, ']') + "}}");
  AssetDatabase db(dir.root());
  LogCapture quiet;
  std::vector<ContentProblem> problems;
  // With 1 << 20 bytes of stack, 100,000 levels leave about ten bytes for each, too little for a
  // function call per level. Reading, checking or freeing the value by recursion would therefore
  // crash here, even where a normal stack might be large enough to hide it. The result is stored
  // outside the lambda, so the checks run on the test's own stack.
  test::RunOnSmallStack(1 << 20, [&] { problems = ValidateContent(db); });
  ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems[0].ToString());
  EXPECT_NE(problems[0].message.find("yi1 is not an object"), std::string::npos)
      << problems[0].ToString();
}

// A clip's file is the build's output; a name that only a file left by an earlier build
// answers must not pass, as a fresh build has no such clip.
TEST(Validator, EveryClipTheContentNamesHasARecipe) {
  ContentDir dir;
  dir.Write("scenes/index.json", R"({"scenes": ["Main"]})");
  // Two roots that differ only in their clip: mix.json has a recipe for the first and none for the
  // second.
  dir.Write("scenes/Main.json", R"({"roots": [
    {"name": "made", "components": [{"type": "AudioSource", "fields": {"clip": "Sound/pool/00_pop"}}]},
    {"name": "stale", "components": [{"type": "AudioSource", "fields": {"clip": "Sound/old"}}]}]})");
  dir.Write("settings.json", "{}");
  dir.Write("sound/mix.json", kMixRecipes);
  WavData wav;
  wav.sampleRate = 22050;
  // 2205 samples at 22050 a second are 0.1 s of silence. The files have to be readable, or the
  // validator would report them as corrupt and hide the problem looked for here.
  wav.samples.assign(2205, 0);
  // Creating "pool" also creates the folder above it, which is where old.wav goes.
  std::filesystem::create_directories(dir.root() / "sound/generated/pool");
  // Both clips exist on disk, so a check that only looked for the file would accept both names.
  for (const char* clip : {"pool/00_pop", "old"})
    ASSERT_TRUE(WriteWav((dir.root() / "sound/generated" / clip).string() + ".wav", wav));
  AssetDatabase db(dir.root());
  LogCapture quiet;
  auto problems = ValidateContent(db);
  ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems[0].ToString());
  EXPECT_TRUE(problems[0].file.ends_with("scenes/Main.json")) << problems[0].file;
  // Root 1 is "stale"; nothing is reported for root 0, whose clip is made by a recipe.
  EXPECT_EQ(problems[0].jsonPath, "/roots/1/components/0/fields/clip");
  EXPECT_NE(problems[0].message.find("no sound recipe makes the clip \"Sound/old\""),
            std::string::npos)
      << problems[0].message;
}

// Tests run from the source folder (see tests/CMakeLists.txt).
TEST(Validator, TheProjectContentIsValid) {
  std::ostringstream out;
  // The validator's own output is the failure text, so a broken content file is named directly in
  // the test log.
  EXPECT_EQ(RunValidator("content", out), 0) << out.str();
}

TEST(ProjectContent, EveryListedSceneLoadsWithoutErrors) {
  AssetDatabase db("content");
  World world;
  auto& scenes = world.Get<SceneManager>();
  scenes.SetAssets(&db);
  // Captures from before the first load, so that errors raised while loading are checked at the
  // end along with those of the frames.
  LogCapture log;
  ASSERT_NE(scenes.LoadFirstScene(), nullptr);
  EXPECT_EQ(scenes.activeSceneName(), scenes.FirstSceneName());
  // The scenes replace one another in one world, so trouble in taking down the previous scene is
  // caught too, not just trouble in loading.
  for (auto& name : scenes.SceneNames()) {
    SCOPED_TRACE(name);
    ASSERT_NE(scenes.LoadSceneNow(name), nullptr);
    // One frame after each load lets components run, as some errors would appear only then.
    world.Step(1.0 / 60);
  }
  // Warnings pass; anything at Error or above fails and shows its text.
  for (auto& line : log.lines()) EXPECT_LT(line.level, LogLevel::Error) << line.text;
}

TEST(ProjectContent, TheDemoBirdFlapsFromItsArmatureFile) {
  AssetDatabase db("content");
  World world;
  world.Get<SceneManager>().SetAssets(&db);
  ASSERT_NE(world.Get<SceneManager>().LoadSceneNow("Demo"), nullptr);
  auto* bird = world.Find("bird")->GetComponent<Armature>();
  ASSERT_NE(bird->data, nullptr);
  ASSERT_NE(bird->data->FindAnimation("flap"), nullptr);
  // Slot 1 and display 0 follow the order in the armature file, so reordering its slots breaks
  // this line even if the bird looks the same.
  EXPECT_EQ(bird->data->slots[1].displays[0]->name, "demo/bird_wing");
  Node* wing = world.Find("bird/body/wing");
  // Read before any frame has run, to have a starting angle to compare with.
  float before = wing->localEulerAngles().z;
  // Nine frames are 0.15 s. The check needs the wing to be at another angle by then, so a new flap
  // that returns to its start in exactly that time would fail it.
  for (int i = 0; i < 9; ++i) world.Step(1.0 / 60);
  EXPECT_NE(wing->localEulerAngles().z, before);
}

}  // namespace
}  // namespace tt::test
