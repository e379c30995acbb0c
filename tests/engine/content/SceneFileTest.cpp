/*
 * These tests write small JSON scenes to a content folder, load them into a world and check the
 * live node tree, the log or the parse error that results. The fixture shares one folder, one
 * asset database and one world within a test, and its helper writes the text and loads it in one
 * call. Dumping the loaded tree back to JSON closes the loop, so reader and writer are checked
 * against each other. Other tests cover very deep trees, bad input and event bindings that call
 * methods on components.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/content/Instantiate.h"
#include "engine/content/SceneDump.h"
#include "engine/content/SceneManager.h"
#include "tests/engine/content/Fixtures.h"
#include "tests/support/SmallStack.h"

namespace tt::test {
namespace {

// Written as the dump writes it, so load-then-dump must give back the same JSON.
const char* kCanonicalScene = R"({
  "scene": "Town",
  "roots": [
    {"name": "Run", "tag": "Ground", "layer": 9, "position": [1.5, -2, 0.25],
     "rotation": [0, 0, 90], "scale": [2, 2, 1],
     "components": [
       {"type": "Probe", "fields": {
         "count": 3, "speed": 0.1, "on": true, "text": "hello",
         "size": [1, 2], "offset": [0, -1, 5], "tint": "#ff800080", "mood": "happy",
         "numbers": [1, 2, 3], "table": {"a": 0.5, "b": -1},
         "spot": {"Sn": "Farmland", "StartParent": "Run/box/zui"},
         "spots": [{"Sn": "Home", "StartParent": "Home"}, {"Sn": "none", "StartParent": null}],
         "target": "Home", "receiver": "Run/box",
         "data": "Clothjson", "Template": "eat",
         "curve": [[0, 0], [1, 2, 0.5, -0.5]],
         "OnHit": [{"target": "Run/box", "component": "Receiver", "method": "Say", "arg": "hi"}],
         "OnCount": [{"target": "Run/box", "component": "Receiver", "method": "Point",
                      "arg": "Home"}]}}],
     "children": [
       {"name": "box", "active": false,
        "components": [{"type": "Receiver", "enabled": false, "fields": {"label": "b"}}],
        "children": [{"name": "zui"}]}]},
    {"name": "Home",
     "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0],
              "anchoredPosition": [10, 20], "sizeDelta": [-4, 300]}}
  ]
})";

// Member order matters here: the database is built from the folder's root, so the folder must be
// declared first. Destruction runs in reverse, so the world and its nodes go before the database
// and the folder.
class SceneFile : public ::testing::Test {
 protected:
  SceneFile() : db(dir.root()) {
    db.MakeCurrent();
    // The canonical scene names these two assets in "data" and "Template". They must be on disk
    // before that scene is loaded, or the references could not resolve.
    dir.Write("text/Clothjson.json", R"({"clothes": []})");
    dir.Write("prefabs/eat.json", R"({"root": {"name": "eat"}})");
    manager().SetAssets(&db);
  }
  SceneManager& manager() { return world.Get<SceneManager>(); }
  // Writes the text as scenes/<name>.json and loads it by that name at once. The result is null
  // when the text does not parse. Loading a second text under the same name overwrites the first
  // file.
  Scene* Load(const std::string& name, const std::string& text) {
    dir.Write("scenes/" + name + ".json", text);
    return manager().LoadSceneNow(name);
  }

  ContentDir dir;
  AssetDatabase db;
  World world;
};

TEST_F(SceneFile, RoundTripGivesTheSameTree) {
  Scene* scene = Load("Town", kCanonicalScene);
  ASSERT_NE(scene, nullptr);
  // Parsed values are compared, not text, so the line breaks and indentation of the literal do not
  // count. A field the dump leaves out, adds or rounds differently does.
  EXPECT_EQ(DumpScene(*scene, world, &db), Json::parse(kCanonicalScene));

  // And the live tree holds what the file says.
  Node* run = world.Find("Run");
  ASSERT_NE(run, nullptr);
  auto* probe = run->GetComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  Node* box = run->Find("box");
  // The file gives a node path, "Run/box", but the field is a component reference, so it must
  // resolve to the Receiver on that node.
  EXPECT_EQ(probe->receiver.get(), box->GetComponent<Receiver>());
  // Paths in the file start at a root ("Run/box/zui"), while a search from a node is relative to
  // it ("box/zui"). Both must end at the same node.
  EXPECT_EQ(probe->spot.StartParent.get(), run->Find("box/zui"));
  EXPECT_EQ(probe->spots[0].StartParent.get(), scene->roots()[1].get());
  EXPECT_EQ(probe->Template->name, "eat");
  EXPECT_EQ(probe->data->text, R"({"clothes": []})");
  // The text "#ff800080" is read in pairs as red, green, blue, alpha: ff is 255, 80 is 128, 00 is
  // 0 and 80 is 128.
  EXPECT_EQ(probe->tint, Color::FromRgba8(255, 128, 0, 128));
  // The node is inactive, yet the searches above found it, so lookup by path does not skip
  // inactive nodes.
  EXPECT_FALSE(box->activeSelf());
  EXPECT_FALSE(box->GetComponent<Receiver>()->enabled());
  // Time 1 is exactly the second key, [1, 2, 0.5, -0.5], so the result is that key's value
  // whatever the tangents do in between.
  EXPECT_FLOAT_EQ(probe->curve.Evaluate(1), 2);
  EXPECT_EQ(manager().activeSceneName(), "Town");
}

TEST_F(SceneFile, AChainBuiltInCodeFarDeeperThanAFileMayNestIsDumpedAndCopiedInPart) {
  constexpr int kDepth = 20000;  // a call a level would need megabytes
  World deep;
  Node* root = deep.CreateNode("n");
  Node* leaf = root;
  // Counting starts at 1 because the root is the first level. Each pass hangs a new node under the
  // last, which ends in a single chain of 20000 nodes.
  for (int i = 1; i < kDepth; ++i) leaf = deep.CreateNode("n", leaf);
  leaf->SetName("leaf");
  // The stack of 262144 bytes leaves about 13 bytes for each of the 20000 levels, so recursion
  // anywhere in dumping, or in destroying the dump when the lambda ends, would overflow it.
  test::RunOnSmallStack(256 * 1024, [&] {
    Json dump = DumpScene(*deep.activeScene(), deep, &db);
    const Json* level = &dump["roots"][0];
    int depth = 1;
    // The walk moves a pointer instead of recursing, for the same reason. It stops at the leaf,
    // since a node without children is dumped with no "children" key. Depth starts at 1 for the
    // root, so it ends equal to the number of nodes.
    for (; level->contains("children"); ++depth) level = &(*level)["children"][0];
    EXPECT_EQ(depth, kDepth);
    EXPECT_EQ((*level)["name"], "leaf");
  });

  // A copy is built as a file would be (its builder goes a call a level, to the depth
  // limit): the levels within the limit, and one error.
  LogCapture log;
  Node* copy = Instantiate(*root);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(log.Contains("nest more than 256 levels", LogLevel::Error));
}

TEST_F(SceneFile, UnknownThingsAreLoggedWithTheirPathAndTheRestLoads) {
  LogCapture log;
  // Three faults sit in separate places: an unregistered type, a text where a number belongs, and
  // a reference to a node that does not exist. Each is logged by itself and none stops the load.
  Scene* scene = Load("Bad", R"({"roots": [
    {"name": "a", "components": [{"type": "Nope"}, {"type": "Probe", "fields": {"count": "x", "speed": 2}}]},
    {"name": "b", "children": [{"name": "c", "components": [{"type": "Probe", "fields": {"target": "a/missing"}}]}]}
  ]})");
  ASSERT_NE(scene, nullptr);
  // The path counts list items from zero: "Nope" is component 0 of root 0, and the Probe after it
  // keeps index 1 although the component before it could not be made.
  EXPECT_TRUE(
      log.Contains("/roots/0/components/0/type: unknown component type \"Nope\"", LogLevel::Error));
  EXPECT_TRUE(
      log.Contains("/roots/0/components/1/fields/count: expected a whole number", LogLevel::Error));
  EXPECT_TRUE(log.Contains(
      "/roots/1/children/0/components/0/fields/target: no node at the path \"a/missing\"",
      LogLevel::Error));
  // The bad "count" comes before "speed" in the same component, so this shows that one rejected
  // field does not end the reading of the others.
  EXPECT_FLOAT_EQ(world.Find("a")->GetComponent<Probe>()->speed, 2);
  EXPECT_NE(world.Find("b/c"), nullptr);
}

TEST_F(SceneFile, ParseErrorNamesFileLineAndReason) {
  ParseError seen;
  // The handler copies the error into a local of this test through a reference, so it has to be
  // removed before the test returns, or a later error would write to a dead variable.
  SetFatalContentHandler([&](const ParseError& e) { seen = e; });
  EXPECT_EQ(Load("Broken", "{\n  \"roots\": [\n    {\"name\": \"a\",}\n  ]\n}"), nullptr);
  SetFatalContentHandler(nullptr);
  EXPECT_NE(seen.file.find("Broken.json"), std::string::npos);
  // The third line is four spaces and then {"name": "a",}. The brace opens at column 5, the comma
  // is at 17 and the closing brace at 18, with both line and column counted from 1.
  EXPECT_EQ(seen.line, 3);
  EXPECT_EQ(seen.column, 18);  // the stray "}"
  EXPECT_NE(seen.reason.find("syntax error"), std::string::npos) << seen.reason;
}

TEST_F(SceneFile, ParseErrorsNeverThrow) {
  struct Case {
    const char* text;
    int line;
    const char* reason;
  } cases[] = {{"{\"a\": [1,\n 2e999]}", 2, "number overflow"},
               {"{\"a\": 1", 1, "unexpected end of input"},
               {"\xff", 1, "invalid literal"},
               {"{\"a\": \"\\ud800\"}", 1, "surrogate"}};
  for (auto& c : cases) {
    ParseError err;
    EXPECT_FALSE(ParseContent(c.text, "x.json", &err).has_value()) << c.text;
    EXPECT_EQ(err.line, c.line) << c.text;
    EXPECT_NE(err.reason.find(c.reason), std::string::npos) << err.reason;
  }
}

// A binding calls the named method of the target's component with its fixed argument.
TEST_F(SceneFile, BindingsReachTheRightMethodWithTheRightArgument) {
  struct Case {
    const char* binding;
    std::vector<std::string> calls;
  } cases[] = {
      {R"({"target": "r", "component": "Receiver", "method": "Ping"})", {"Ping"}},
      {R"({"target": "r", "component": "Receiver", "method": "Say", "arg": "Main"})", {"Say:Main"}},
      {R"({"target": "r", "component": "Receiver", "method": "Count", "arg": 7})", {"Count:7"}},
      {R"({"target": "r", "component": "Receiver", "method": "Flag", "arg": false})",
       {"Flag:false"}},
      {R"({"target": "r", "component": "Receiver", "method": "Point", "arg": "r/kid"})",
       {"Point:r/kid"}},
      {R"({"target": "r", "component": "Receiver", "method": "Twice", "arg": 4})", {"Twice:4"}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.binding);
    // The same binding is put on both events. The second Receiver, on "other", is there to catch a
    // call that goes to the wrong node with a component of the right type.
    std::string scene = std::string(R"({"roots": [
      {"name": "r", "components": [{"type": "Receiver"}], "children": [{"name": "kid"}]},
      {"name": "other", "components": [{"type": "Receiver"}]},
      {"name": "p", "components": [{"type": "Probe", "fields": {"OnHit": [)") +
                        c.binding + R"(], "OnCount": [)" + c.binding + "]}}]}]}";
    // Each case loads the scene anew in place of the last one, so the call list starts empty and
    // the pointers have to be looked up again.
    ASSERT_NE(Load("Bind", scene), nullptr);
    auto* probe = world.Find("p")->GetComponent<Probe>();
    auto* receiver = world.Find("r")->GetComponent<Receiver>();
    probe->OnHit.Invoke();
    EXPECT_EQ(receiver->calls, c.calls);
    probe->OnCount.Invoke(12);  // the fixed argument wins over the event's
    // One call came from each event, and the list is not cleared between them.
    EXPECT_EQ(receiver->calls.size(), 2u);
    EXPECT_TRUE(world.Find("other")->GetComponent<Receiver>()->calls.empty());
  }
}

TEST_F(SceneFile, BindingToADestroyedComponentDoesNothing) {
  ASSERT_NE(Load("Gone", R"({"roots": [
    {"name": "r", "components": [{"type": "Receiver"}]},
    {"name": "p", "components": [{"type": "Probe", "fields": {
      "OnHit": [{"target": "r", "component": "Receiver", "method": "Ping"}]}}]}]})"),
            nullptr);
  // The binding was resolved when the scene loaded, so it outlives its target. Destroying at once,
  // not at the end of the frame, makes the target gone before the event fires.
  DestroyImmediate(world.Find("r"));
  world.Find("p")->GetComponent<Probe>()->OnHit.Invoke();  // must not crash
  SUCCEED();
}

}  // namespace
}  // namespace tt::test
