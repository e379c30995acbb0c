/*
 * Checks a place's art by its drawn pixels, not by its node boxes. FloatingPictures maps the
 * opaque pixels of each eligible sprite onto a grid of world cells, links pictures whose cells
 * touch, and floods outward from the ground or from an armature's body to find what is left
 * unconnected. SeamsBetweenTiles works in texture columns instead, comparing those on either side
 * of a join between neighbouring tiles. Both get their images from Pixels, which keeps static
 * storage between calls, and both return one readable line per finding, so an empty list means
 * nothing was found.
 */
#include "tests/support/PlaceArt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/anim/Armature.h"
#include "engine/render/Camera.h"
#include "engine/render/SpritePlacement.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/sdl/SdlRenderer.h"
#include "environment/Windows.h"
#include "environment/ambient/Clound.h"
#include "environment/ambient/Floating.h"

namespace tt::test {
namespace {

constexpr float kCell = 0.05f;  // world units: five pixels at the reference scale
constexpr float kViewHeight = 10.8f;

/// The picture as the game's renderer draws it, at its natural size.
const PixelImage& Pixels(const Texture& texture) {
  // Rendered images are kept by texture path. A failed render leaves its empty entry in place, so
  // it is not tried again, and Cover then gives that picture no cells.
  static std::map<std::string, PixelImage> cache;
  // One shared slot for textures made in memory: the next such call overwrites it, so a caller
  // must finish with the returned reference before asking for another picture.
  static PixelImage made;
  if (texture.kind() == Texture::Kind::Pixels) {
    made = {texture.width(), texture.height(), texture.pixels()};
    return made;
  }
  auto [it, fresh] = cache.try_emplace(texture.path());
  if (fresh) {
    auto r = SdlRenderer::CreateOffscreen(texture.width(), texture.height());
    if (r) {
      r->BeginFrame(Color::clear());
      SpriteDraw d;
      d.texture = &texture;
      d.source = d.dest = {0, 0, static_cast<float>(texture.width()),
                           static_cast<float>(texture.height())};
      r->DrawSprite(d);
      r->EndFrame();
      r->ReadPixels(it->second);
    }
  }
  return it->second;
}

// Looks at the node itself and then its ancestors, so anything hung below a sky item counts as sky
// too.
bool InSky(const Node* n) {
  for (; n; n = n->parent())
    if (n->GetComponent<Clound>() || n->GetComponent<Floating>() || n->GetComponent<Windows>() ||
        n->name() == "SunMoon")
      return true;
  return false;
}

bool UnderCamera(const Node* n) {
  for (; n; n = n->parent())
    if (n->GetComponent<Camera>()) return true;
  return false;
}

using CellKey = long long;
// Packs x into the high half and y into the low half. The unsigned cast matters for negative y:
// without it the sign would spread into the upper bits and disturb x. Key(1, -1) is 0x1FFFFFFFF.
CellKey Key(int x, int y) { return (static_cast<CellKey>(x) << 32) ^ static_cast<uint32_t>(y); }

struct Picture {
  const SpriteRenderer* renderer;
  std::vector<std::pair<int, int>> cells;  // world cells its opaque pixels cover
  // Keeps its huge starting value when no opaque pixel or no ground end is found, so such a
  // picture cannot pass for one standing on the ground.
  float lowest = 1e9f;                     // lowest opaque point above the ground there
};

/// The world cells under the opaque pixels of a drawn sprite.
Picture Cover(const SpriteRenderer& r, const Node* ground) {
  Picture p{&r, {}, 1e9f};
  const Sprite& s = *r.sprite;
  const PixelImage& img = Pixels(*s.texture);
  if (img.width == 0) return p;
  const Bounds local = SpriteLocalBounds(s, r.flipX, r.flipY);
  const Vec3 lo = local.min(), hi = local.max();
  const Node* left = ground ? ground->Find("left_end") : nullptr;
  const Node* right = ground ? ground->Find("right_end") : nullptr;
  std::unordered_map<CellKey, bool> seen;
  // Samples every second pixel each way, a quarter of the picture.
  const int step = 2;
  for (int py = 0; py < static_cast<int>(s.rect.height); py += step)
    for (int px = 0; px < static_cast<int>(s.rect.width); px += step) {
      const int tx = static_cast<int>(s.rect.x) + px, ty = static_cast<int>(s.rect.y) + py;
      if (tx >= img.width || ty >= img.height) continue;
      if (img.rgba[(ty * img.width + tx) * 4 + 3] < 128) continue;
      // Samples the pixel's centre. Image rows run downward while local y runs up, hence the 1 -:
      // in a rect 100 high, row 0 gives v = 0.995.
      const float u = (px + 0.5f) / s.rect.width, v = 1 - (py + 0.5f) / s.rect.height;
      // A flip mirrors the point inside the same local bounds, so the cells match the sprite as it
      // is drawn.
      const float x = r.flipX ? hi.x - u * (hi.x - lo.x) : lo.x + u * (hi.x - lo.x);
      const float y = r.flipY ? hi.y - v * (hi.y - lo.y) : lo.y + v * (hi.y - lo.y);
      const Vec3 w = r.node()->TransformPoint({x, y, 0});
      const int cx = static_cast<int>(std::floor(w.x / kCell)),
                cy = static_cast<int>(std::floor(w.y / kCell));
      // Later pixels in a cell already seen are skipped, for the height below as well, so lowest
      // is only good to about a cell.
      if (!seen.emplace(Key(cx, cy), true).second) continue;
      p.cells.emplace_back(cx, cy);
      if (left && right) {
        const Vec3 a = left->position(), b = right->position();
        // The ground is a straight line between its two ends, held level beyond them. With ends at
        // (0, 0) and (10, 1), a point at (5, 0.8) is 0.3 above it. Ends at the same x would divide
        // by zero, so t is 0 there.
        const float t = b.x != a.x ? std::clamp((w.x - a.x) / (b.x - a.x), 0.f, 1.f) : 0;
        p.lowest = std::min(p.lowest, w.y - (a.y + (b.y - a.y) * t));
      }
    }
  return p;
}

/// Which pictures touch one another: sharing a cell or side by side.
struct Contacts {
  // Cell to the indices of the pictures covering it. The indices refer to the vector passed in, so
  // that vector must keep its order while this is in use.
  std::unordered_map<CellKey, std::vector<int>> at;
  explicit Contacts(const std::vector<Picture>& pictures) {
    for (int i = 0; i < static_cast<int>(pictures.size()); ++i)
      for (auto [x, y] : pictures[i].cells) at[Key(x, y)].push_back(i);
  }
  template <typename F>
  void Touching(const Picture& p, F&& visit) const {
    // Looks at the 3 by 3 block around each cell, so a diagonal neighbour counts as contact. The
    // visitor is called repeatedly for the same picture, and for p itself, and has to tolerate
    // that.
    for (auto [x, y] : p.cells)
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (auto it = at.find(Key(x + dx, y + dy)); it != at.end())
            for (int j : it->second) visit(j);
  }
};

/// Every picture reachable from the seeds through touching pictures among `members`.
std::vector<bool> Reach(const std::vector<Picture>& pictures, const Contacts& contacts,
                        const std::vector<bool>& members, std::vector<int> todo) {
  std::vector<bool> reached(pictures.size(), false);
  for (int i : todo) reached[i] = true;
  while (!todo.empty()) {
    const int i = todo.back();
    todo.pop_back();
    contacts.Touching(pictures[i], [&](int j) {
      if (members[j] && !reached[j]) reached[j] = true, todo.push_back(j);
    });
  }
  return reached;
}

std::string Name(const Picture& p) { return p.renderer->node()->Path(); }

}  // namespace

std::vector<std::string> FloatingPictures(const Node& place) {
  const Node* ground = place.Find("Ground");
  // Without both ground ends there is no height to measure, and the armature check is skipped
  // along with the resting check.
  if (!ground || !ground->Find("left_end") || !ground->Find("right_end")) return {};
  std::vector<Picture> pictures;
  for (const SpriteRenderer* r : place.GetComponentsInChildren<SpriteRenderer>()) {
    if (!r->enabled() || !r->sprite || !r->sprite->texture || r->color.a <= 0) continue;
    if (UnderCamera(r->node())) continue;
    const Bounds b = r->bounds();
    // A backdrop or an overlay the size of the view holds nothing up.
    if (b.size().y >= kViewHeight || b.size().x * b.size().y <= 0) continue;
    pictures.push_back(Cover(*r, ground));
  }
  const Contacts contacts(pictures);
  std::vector<std::string> found;
  if (!place.GetComponentsInChildren<Clound>().empty()) {  // out of doors
    std::vector<bool> members(pictures.size());
    std::vector<int> seeds;
    for (size_t i = 0; i < pictures.size(); ++i) {
      members[i] = !InSky(pictures[i].renderer->node());
      // Seeds stand within two cells, 0.1 units, of the ground line or reach below it. Everything
      // else must be held up through contact: a lamp on a table passes because the table is a
      // seed.
      if (members[i] && pictures[i].lowest <= 2 * kCell) seeds.push_back(static_cast<int>(i));
    }
    const auto held = Reach(pictures, contacts, members, seeds);
    for (size_t i = 0; i < pictures.size(); ++i)
      if (members[i] && !held[i] && !pictures[i].cells.empty())
        found.push_back(Name(pictures[i]) + ": rests on nothing");
  }
  for (const Armature* a : place.GetComponentsInChildren<Armature>()) {
    if (UnderCamera(a->node())) continue;
    // Membership is limited to this armature's own pictures, so a part cannot count as joined
    // through scenery that happens to touch it.
    std::vector<bool> members(pictures.size());
    int first = -1;
    for (size_t i = 0; i < pictures.size(); ++i) {
      members[i] =
          pictures[i].renderer->GetComponentInParent<Armature>() == a && !pictures[i].cells.empty();
      if (members[i] && first < 0) first = static_cast<int>(i);
    }
    if (first < 0) continue;
    // The piece the armature's largest part belongs to is the body; the rest must meet it.
    for (size_t i = 0; i < pictures.size(); ++i)
      if (members[i] && pictures[i].cells.size() > pictures[first].cells.size())
        first = static_cast<int>(i);
    const auto joined = Reach(pictures, contacts, members, {first});
    for (size_t i = 0; i < pictures.size(); ++i)
      if (members[i] && !joined[i])
        found.push_back(Name(pictures[i]) + ": apart from " + Name(pictures[first]));
  }
  return found;
}

namespace {

// The widest gap in a single channel, alpha included, between two pixels of one row. Both columns
// and the row must lie inside the image.
int Differs(const PixelImage& img, int x0, int x1, int y) {
  const uint8_t* a = &img.rgba[(y * img.width + x0) * 4];
  const uint8_t* b = &img.rgba[(y * img.width + x1) * 4];
  int most = 0;
  for (int c = 0; c < 4; ++c) most = std::max(most, std::abs(a[c] - b[c]));
  return most;
}

/// Rows where column x0 and column x1 differ, as runs: a line crossing between them at a
/// slant leaves a short run; a line running beside them leaves a long one.
std::vector<std::pair<int, int>> Runs(const PixelImage& img, int x0, int x1) {
  std::vector<std::pair<int, int>> runs;
  int start = -1;
  // Goes one row past the bottom so that a run reaching the last row is still closed; the height
  // test stops that extra row from being read. Rows 3, 4 and 5 differing give the pair (3, 3).
  for (int y = 0; y <= img.height; ++y) {
    const bool differs = y < img.height && Differs(img, x0, x1, y) > 48;
    if (differs && start < 0) start = y;
    if (!differs && start >= 0) runs.emplace_back(start, y - start), start = -1;
  }
  return runs;
}

}  // namespace

std::vector<std::string> SeamsBetweenTiles(const Node& backdrop) {
  std::vector<const SpriteRenderer*> tiles;
  for (const SpriteRenderer* r : backdrop.GetComponentsInChildren<SpriteRenderer>())
    if (r->sprite && r->sprite->texture) tiles.push_back(r);
  // Sorted by left edge, so the loop below need only compare each tile with the next.
  std::sort(tiles.begin(), tiles.end(),
            [](auto* a, auto* b) { return a->bounds().min().x < b->bounds().min().x; });
  std::vector<std::string> found;
  constexpr int kInside = 8;  // pixels in from the edge where a slant shows
  for (size_t i = 0; i + 1 < tiles.size(); ++i) {
    const SpriteRenderer *a = tiles[i], *b = tiles[i + 1];
    if (a->sprite->texture != b->sprite->texture) continue;
    if (std::fabs(a->bounds().max().x - b->bounds().min().x) > 0.01f) continue;
    const PixelImage& img = Pixels(*a->sprite->texture);
    // Narrower pictures have no column kInside pixels in from the edge, and an unreadable one has
    // no columns at all.
    if (img.width <= kInside) continue;
    const int last = img.width - 1;
    // The picture's columns either side of the join: the left tile's right edge and the
    // right tile's left edge, as each is drawn.
    const int edgeA = a->flipX ? 0 : last, edgeB = b->flipX ? last : 0;
    const std::string where = a->node()->name() + "|" + b->node()->name() + " at x " +
                              std::to_string(a->bounds().max().x);
    int jumps = 0;
    for (int y = 0; y < img.height; ++y) jumps += Differs(img, edgeA, edgeB, y) > 48;
    if (jumps > 4) found.push_back(where + ": " + std::to_string(jumps) + " rows jump in colour");
    // Tiles flipped alike cannot mirror each other. Where the flips differ, both sides of the join
    // show the same texture column, so the jump count above is zero and only the slant can give
    // the join away.
    if (a->flipX == b->flipX) continue;
    // For a picture 100 wide whose left tile is unflipped, this compares column 99 with column 91.
    // A colour edge falling one row per column makes 8 rows differ, inside the 3 to 40 reported
    // below; flatter or steeper lines fall outside it.
    const int inward = edgeA == 0 ? kInside : last - kInside;
    for (auto [row, length] : Runs(img, edgeA, inward))
      if (length >= 3 && length <= 5 * kInside)
        found.push_back(where + ": a line meets its mirror image in a V at row " +
                        std::to_string(row));
  }
  return found;
}

}  // namespace tt::test
