// Walks over the tree keep their order, and a tree built in code far deeper than content may
// nest is walked, named, switched and freed without a call per level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "tests/support/SmallStack.h"

namespace tt {
namespace {

class Mark : public Component {};

TEST(TreeWalk, VisitsEachNodeBeforeItsChildrenInTheirOrder) {
  World w;
  Node* root = w.CreateNode("root");
  Node* a = w.CreateNode("a", root);
  w.CreateNode("a1", a);
  w.CreateNode("a11", w.CreateNode("a2", a));
  w.CreateNode("b1", w.CreateNode("b", root));
  Node* c = w.CreateNode("c", root);
  std::vector<std::string> seen;
  root->Walk([&](Node* n) {
    seen.push_back(n->name());
    // A child added to the node being visited is visited in its turn.
    if (n == c) w.CreateNode("c1", c);
    return n->name() != "b";  // skips what hangs under b
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"root", "a", "a1", "a2", "a11", "b", "c", "c1"}));
}

TEST(TreeWalk, AChainAHundredThousandDeepIsWalkedNamedSwitchedAndFreed) {
  test::RunOnSmallStack(256 * 1024, [] {
    constexpr int kDepth = 100000;
    World w;
    Node* root = w.CreateNode("n");
    Node* leaf = root;
    Node* middle = nullptr;
    for (int i = 1; i < kDepth; ++i) {
      leaf = w.CreateNode("n", leaf);
      if (i == kDepth / 2) middle = leaf;
    }
    leaf->AddComponent<Mark>();

    int visited = 0;
    root->Walk([&](Node*) {
      ++visited;
      return true;
    });
    EXPECT_EQ(visited, kDepth);
    EXPECT_EQ(root->GetComponentInChildren<Mark>(), leaf->GetComponent<Mark>());
    EXPECT_EQ(w.Find("n")->GetComponentsInChildren<Mark>().size(), 1u);

    std::string path = leaf->Path();
    EXPECT_EQ(path.size(), 2u * kDepth - 1);
    EXPECT_EQ(path.substr(0, 6), "n/n/n/");

    root->SetActive(false);
    EXPECT_FALSE(leaf->activeInHierarchy());
    root->SetActive(true);
    EXPECT_TRUE(leaf->activeInHierarchy());

    // Half freed at once, the other half with the world.
    Ref<Node> leafRef(leaf);
    w.DestroyImmediate(middle);
    EXPECT_FALSE(leafRef);
    visited = 0;
    root->Walk([&](Node*) {
      ++visited;
      return true;
    });
    EXPECT_EQ(visited, kDepth / 2);
  });
}

}  // namespace
}  // namespace tt
