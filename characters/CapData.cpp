/*
 * Builds the table of hat poses and hands out its rows. Awake visits each hat and kind, takes the
 * position from kPositions and the kind's default scale and angle, lets the two exception lists
 * replace those, and files the result through Add under the kind's name. Users fetch the table
 * with GetInstance and then ask Row for one pose. A single column index serves kPositions, both
 * default arrays, the Kind enum and rig::kKinds, so all of them must keep the same order.
 */
#include "characters/CapData.h"

#include "core/RigNames.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/World.h"

namespace tt {

void CapData::Bind(TypeBuilder<CapData>& t) { (void)t; }
TT_REGISTER_COMPONENT(CapData);

namespace {
// Every column array takes its width from rig::kKinds. A kind added there without new columns here
// still compiles, because missing array elements become zero: its position would be (0, 0) and its
// default scale 0, which shrinks the hat to nothing. A kind removed there leaves too many
// initialisers and stops the build.
constexpr int kKindCount = static_cast<int>(rig::kKinds.size());
// Column numbers of rig::kKinds.
enum Kind { houzi, gou, cjl, dx, huli, ls, lu, hm, mao, niao, shizi, tuzi, zhu };

// A hat's offset from the head node, in that node's local space. Depth is left out because Awake
// passes 0 for it and Add supplies the small nudge.
struct XY {
  float x, y;
};

// Positions (x, y) by hat number (rows) and kind (columns, in rig::kKinds order).
constexpr std::array<std::array<XY, kKindCount>, CapData::kHatCount> kPositions = {{
    {{{-0.02, 0.55},
      {-0.05, 0.72},
      {-0.03, 0.26},
      {-0.05, 0.67},
      {-0.14, -0.25},
      {-0.02, 0.27},
      {0.05, 0.32},
      {0.02, 0.72},
      {0.02, 0.59},
      {-0.03, 0.5},
      {0.01, 0.55},
      {0.04, -0.02},
      {-0.06, 0.57}}},  // hat 0
    {{{-0.02, 0.65},
      {-0.05, 0.82},
      {-0.03, 0.36},
      {-0.05, 0.77},
      {-0.14, -0.15},
      {-0.36, 0.27},
      {0.05, 0.42},
      {0.02, 0.82},
      {-0.3, 0.69},
      {-0.03, 0.6},
      {0.01, 0.65},
      {0.04, 0.08},
      {-0.06, 0.67}}},  // hat 1
    {{{-0.02, 0.55},
      {-0.05, 0.72},
      {-0.03, 0.26},
      {-0.05, 0.67},
      {-0.14, -0.25},
      {0, 0.4},
      {0.05, 0.32},
      {0.02, 0.72},
      {-0.3, 0.59},
      {-0.03, 0.5},
      {0.01, 0.55},
      {0.04, -0.02},
      {-0.06, 0.57}}},  // hat 2
    {{{-0.02, 0.65},
      {-0.05, 0.82},
      {-0.03, 0.36},
      {-0.05, 0.77},
      {-0.14, -0.15},
      {-0.36, 0.27},
      {0.05, 0.42},
      {0.02, 0.82},
      {-0.3, 0.69},
      {-0.03, 0.6},
      {0.01, 0.65},
      {0.04, 0.08},
      {-0.06, 0.67}}},  // hat 3
    {{{-0.02, 0.65},
      {-0.05, 0.82},
      {-0.03, 0.36},
      {-0.05, 0.77},
      {-0.14, -0.15},
      {-0.36, 0.27},
      {0.05, 0.42},
      {0.02, 0.82},
      {0.09, 0.8},
      {-0.03, 0.6},
      {0.01, 0.65},
      {0.04, 0.08},
      {-0.06, 0.67}}},  // hat 4
    {{{-0.02, 0.65},
      {-0.05, 0.82},
      {-0.03, 0.36},
      {-0.05, 0.77},
      {-0.14, -0.15},
      {-0.36, 0.27},
      {0.05, 0.42},
      {0.02, 0.82},
      {-0.3, 0.69},
      {-0.03, 0.6},
      {0.01, 0.65},
      {0.04, 0.08},
      {-0.06, 0.67}}},  // hat 5
    {{{-0.02, 0.65},
      {-0.05, 0.82},
      {-0.03, 0.36},
      {-0.05, 0.77},
      {-0.14, -0.15},
      {-0.36, 0.27},
      {0.05, 0.42},
      {0.02, 0.82},
      {-0.3, 0.69},
      {-0.03, 0.6},
      {0.01, 0.65},
      {0.04, 0.08},
      {-0.06, 0.67}}},  // hat 6
    {{{0, 0},
      {0, 0.1},
      {0, -0.13},
      {0, 0.1},
      {-0.45, -0.57},
      {0, 0},
      {0, -0.16},
      {0, 0.34},
      {0, 0},
      {0, -0.16},
      {0, 0},
      {0.1, -0.65},
      {0, 0}}},  // hat 7
    {{{0.08, 0.65},
      {0.05, 0.82},
      {0.07, 0.36},
      {0.05, 0.77},
      {-0.04, -0.15},
      {0.1, 0.41},
      {0.15, 0.42},
      {0.12, 0.82},
      {-0.2, 0.69},
      {0.07, 0.6},
      {0.11, 0.65},
      {0.14, 0.08},
      {0.04, 0.67}}},  // hat 8
    {{{-0.02, 0.82},
      {-0.05, 0.99},
      {-0.03, 0.53},
      {-0.05, 0.94},
      {-0.14, 0.02},
      {-0.04, 0.42},
      {0.05, 0.59},
      {0.02, 0.99},
      {-0.3, 0.86},
      {-0.03, 0.77},
      {0.01, 0.82},
      {0.04, 0.25},
      {-0.06, 0.84}}},  // hat 9
    {{{-0.02, 0.92},
      {-0.05, 0.99},
      {-0.03, 0.63},
      {-0.05, 1.04},
      {-0.14, 0.12},
      {-0.36, 0.54},
      {0.05, 0.69},
      {0.02, 0.99},
      {0.02, 0.96},
      {-0.03, 0.77},
      {0.01, 0.92},
      {0.04, 0.35},
      {-0.06, 0.94}}},  // hat 10
    {{{-0.2, 0.64},
      {-0.21, 0.79},
      {-0.17, 0.34},
      {-0.14, 0.67},
      {-0.36, -0.1},
      {-0.19, 0.32},
      {-0.12, 0.46},
      {-0.19, 0.75},
      {-0.15, 0.65},
      {-0.18, 0.52},
      {-0.22, 0.56},
      {-0.06, 0.09},
      {-0.17, 0.63}}},  // hat 11
    {{{0.42, 0.67},
      {-0.39, 0.82},
      {-0.25, 0.4},
      {-0.52, 0.75},
      {-0.68, 0.1},
      {-0.36, 0.44},
      {-0.31, 0.64},
      {-0.33, 0.92},
      {-0.42, 0.72},
      {-0.45, 0.58},
      {-0.42, 0.62},
      {-0.22, 0.06},
      {-0.32, 0.65}}},  // hat 12
    {{{-0.34, 0.67},
      {-0.16, 0.82},
      {-0.23, 0.4},
      {-0.29, 0.75},
      {-0.45, 0.1},
      {-0.13, 0.44},
      {-0.08, 0.64},
      {-0.1, 0.92},
      {-0.19, 0.72},
      {-0.22, 0.58},
      {-0.19, 0.62},
      {0.01, 0.06},
      {-0.09, 0.65}}},  // hat 13
    {{{-0.42, 0.67},
      {-0.39, 0.82},
      {-0.25, 0.4},
      {-0.52, 0.75},
      {-0.68, 0.1},
      {-0.36, 0.44},
      {-0.31, 0.64},
      {-0.33, 0.92},
      {-0.42, 0.72},
      {-0.45, 0.58},
      {-0.42, 0.62},
      {-0.22, 0.06},
      {-0.32, 0.65}}},  // hat 14
    {{{-0.02, 0.82},
      {-0.05, 0.99},
      {-0.03, 0.53},
      {-0.05, 0.94},
      {-0.14, 0.02},
      {0, 0.44},
      {0.05, 0.59},
      {0.02, 0.99},
      {0, 0.86},
      {-0.03, 0.77},
      {0.01, 0.82},
      {0.04, 0.25},
      {-0.06, 0.84}}},  // hat 15
    {{{-0.09, 0.82},
      {-0.03, 1.01},
      {-0.01, 0.63},
      {0.02, 0.96},
      {-0.22, 0.11},
      {-0.04, 0.61},
      {-0.02, 0.59},
      {-0.01, 0.97},
      {0.01, 0.91},
      {-0.04, 0.65},
      {-0.01, 0.83},
      {0.05, 0.29},
      {0.02, 0.85}}},  // hat 16
    {{{-0.02, 0.65},
      {-0.05, 0.82},
      {-0.03, 0.36},
      {-0.05, 0.77},
      {-0.14, -0.15},
      {-0.36, 0.27},
      {0.05, 0.42},
      {0.02, 0.82},
      {0, 0.69},
      {-0.03, 0.6},
      {0.01, 0.65},
      {0.04, 0.08},
      {-0.06, 0.67}}},  // hat 17
}};

// The scale of a kind's hats unless kExceptions has a row for the pair; Awake applies the one
// factor to x, y and z. Read by column: index 2 (cjl) gives 0.8, index 4 (huli) 0.7, index 6 (lu)
// 0.9.
constexpr std::array<float, kKindCount> kDefaultScale = {1, 1, 0.8f, 1, 0.7f, 0.8f, 0.9f,
                                                         1, 1, 1,    1, 1,    1};

// The fox wears its hats tilted, as it holds its head.
constexpr std::array<float, kKindCount> kDefaultAngle = {0, 0, 0, 0, -24.7f, 0, 0,
                                                         0, 0, 0, 0, 0,      0};

// Replaces the default scale for one hat on one kind; it is not multiplied with it. Hat 7 on huli
// is drawn at 0.65, not at 0.7 times 0.65.
struct Exception {
  int hat;
  Kind kind;
  float scale;
};

// Replaces the default tilt, in degrees about z, for one hat on one kind. A row with angle 0 is
// not redundant: it cancels the -24.7 that huli would otherwise get.
struct AngleException {
  int hat;
  Kind kind;
  float angle;
};

// The fox's glasses and clips sit level; its propeller cap leans a little less.
constexpr AngleException kAngleExceptions[] = {
    {7, huli, 0}, {12, huli, 0}, {13, huli, 0}, {14, huli, 0}, {16, huli, -21.27f}};

// The hats whose scale differs from the kind's default.
constexpr Exception kExceptions[] = {
    {7, cjl, 0.65f},    {7, huli, 0.65f},  {7, lu, 0.8f},       {7, hm, 0.8f},
    {7, niao, 0.9f},    {11, gou, 1.043f}, {11, cjl, 0.9f},     {11, dx, 1.043f},
    {11, huli, 1},      {11, ls, 1},       {11, lu, 0.8f},      {11, hm, 1.14f},
    {11, niao, 0.9f},   {12, cjl, 1},      {12, huli, 0.8f},    {12, lu, 1},
    {13, cjl, 0.6f},    {13, huli, 0.8f},  {13, lu, 1},         {14, cjl, 1},
    {14, huli, 0.8f},   {14, lu, 1},       {16, houzi, 0.925f}, {16, gou, 0.925f},
    {16, cjl, 0.925f},  {16, dx, 0.925f},  {16, huli, 0.925f},  {16, ls, 0.925f},
    {16, lu, 1},        {16, mao, 0.925f}, {16, niao, 0.925f},  {16, shizi, 0.925f},
    {16, tuzi, 0.925f}, {16, zhu, 0.925f},
};
}  // namespace

// Makes the table on first use, so a scene needs no CapData node of its own. When none exists yet
// there must be a current world, since it is used at once to create the node. Awake also fills
// instance_ when it is empty, and the assignment here then stores the same component again.
CapData* CapData::GetInstance() {
  if (!instance_) {
    World* w = World::Current();
    instance_ = w->CreateNode("CapData")->AddComponent<CapData>();
  }
  return instance_.get();
}

void CapData::Add(std::map<std::string, capData>& dic, const std::string& Key, Vec3 pos, Vec3 Scale,
                  float Rotation) {
  // An existing row with the same key is overwritten. The nudge lowers z, so Awake's z of 0 is
  // stored as -0.000001, which keeps the hat from lying at exactly the head's depth. The angle
  // goes into z alone, so the hat turns within the picture plane.
  dic[Key] = {pos + Vec3{0, 0, -0.000001f}, Scale, {0, 0, Rotation}};
}

// The hat number is checked before it indexes the array, as 18 or a negative number would reach
// outside it. The lookup uses find, so asking for an unknown kind adds no empty row. The returned
// pointer leads into the table's own map: callers must not keep it beyond the table's life.
const capData* CapData::Row(int hat, const std::string& kind) const {
  if (hat < 0 || hat >= kHatCount) return nullptr;
  auto it = TransData[hat].find(kind);
  return it == TransData[hat].end() ? nullptr : &it->second;
}

void CapData::Awake() {
  // A table that is already registered stays the shared one; a second CapData still fills its own
  // rows but does not take its place.
  if (!instance_) instance_ = this;
  for (int hat = 0; hat < kHatCount; ++hat) {
    // Worked through for hat 16 on huli (column 4): the position is (-0.22, 0.11), the scale
    // starts at 0.7 and becomes 0.925, and the angle starts at -24.7 and becomes -21.27. Hat 0 on
    // huli has no exception and keeps 0.7 and -24.7.
    for (int k = 0; k < kKindCount; ++k) {
      float scale = kDefaultScale[k];
      // The scan does not stop at a match, so if two rows named the same hat and kind, the later
      // one would win. The angle scan below behaves the same way.
      for (const Exception& e : kExceptions)
        if (e.hat == hat && e.kind == k) scale = e.scale;
      float angle = kDefaultAngle[k];
      for (const AngleException& e : kAngleExceptions)
        if (e.hat == hat && e.kind == k) angle = e.angle;
      XY p = kPositions[hat][k];
      // The key must equal the wearer's node name exactly, because ChangeCap passes that name to
      // Row.
      Add(TransData[hat], std::string(rig::kKinds[k]), {p.x, p.y, 0}, {scale, scale, scale}, angle);
    }
  }
}

}  // namespace tt
