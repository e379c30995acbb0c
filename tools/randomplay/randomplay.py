#!/usr/bin/env python3
"""Long random play: a seeded generator of play scripts and a checker of the world
before and after, for every scene the content index lists.

  randomplay.py soak --toytown build/toytown --events 20000 --seed 7 --out /tmp/soak
  randomplay.py generate --dump before.json --events 500 --seed 3 > play.txt
  randomplay.py check before.json after.json [log.txt]

The soak runs each scene twice in the headless player: once to dump the world as it
starts, once with the generated script (plus time for every fall to end), and checks the
second dump against the first and the run's log. It prints its figures and exits 1 when
anything was found.
"""
import argparse
import json
import math
import os
import random
import re
import subprocess
import sys
import time

WIDTH, HEIGHT = 1280, 720  # the headless screen
ASPECT = WIDTH / HEIGHT
FINGERS = 5                # the mouse (0) and four touches
SETTLE_FRAMES = 240        # after the last step: pull-backs, slides and falls all end
CARRIED_LAYER = 9
HANDS = ("zuoshou", "youshou", "tou")
# Error lines the game logs in ordinary play, as its rules say: a hat let go with no head
# near enough.
ORDINARY_ERRORS = ("换帽子失败……",)
# The script player's own lines, not the game's: a world point it cannot place because the
# town has no main camera for a moment (a place switching) is fed as a screen point as it
# stands, so the touch still lands and the play goes on.
PLAYER_LINES = ("[error] Script: no main camera to place the world point",)
# The first line of each report of the instrumented program (AddressSanitizer, LeakSanitizer,
# UndefinedBehaviorSanitizer). A leak is reported after the last dump is written, so the
# dumps alone look sound; the report is in the log.
SANITIZER_REPORT = re.compile(r"==\d+==ERROR: \w+Sanitizer|: runtime error: ")


def components(node):
    return {c["type"]: c for c in node.get("components", [])}


def things(dump):
    """Nodes a finger can carry: they have a drag and a placeable component."""
    out = []
    for n in dump["nodes"]:
        c = components(n)
        if "ModelDrag" in c and "OrderContrl" in c:
            out.append(n)
    return out


def controls(dump):
    return [n for n in dump["nodes"] if n["active"] and
            any(t in components(n) for t in ("ModelButton", "SpriteButton", "Button"))]


class Generator:
    def __init__(self, seed, before):
        self.r = random.Random(seed)
        self.lines = []
        self.frame = 2
        self.down = {}          # finger -> True while down
        self.mouse_busy_until = -1
        self.busy = {}          # touch finger -> last frame of its drag
        # Where carryable things start: drags go from one to another.
        self.things = [n["position"][:2] for n in things(before) if n["active"]]
        self.controls = [n for n in controls(before)]
        self.count = 0

    def point(self):
        r = self.r
        if r.random() < 0.12:  # off the screen, negative positions included
            return (r.choice([r.uniform(-4000, -1), r.uniform(WIDTH + 1, 5000)]),
                    r.choice([r.uniform(-3000, -1), r.uniform(HEIGHT + 1, 4000), r.uniform(0, HEIGHT)]))
        return (r.uniform(0, WIDTH), r.uniform(0, HEIGHT))

    def emit(self, text):
        self.lines.append("at %d %s" % (self.frame, text))
        self.count += 1

    def free_fingers(self):
        mouse_free = self.frame > self.mouse_busy_until
        return [f for f in range(FINGERS) if f not in self.down and (f or mouse_free) and
                self.busy.get(f, -1) < self.frame]

    def step(self):
        r = self.r
        roll = r.random()
        free = self.free_fingers()
        held = list(self.down)
        if roll < 0.05 and len(self.things) >= 2 and free:
            (ax, ay), (bx, by) = r.sample(self.things, 2)
            f = r.choice(free)
            frames = r.randint(3, 40)
            start = self.frame
            self.emit("down %d world %.3f %.3f" % (f, ax, ay))
            for i in range(1, frames + 1):
                self.frame = start + i
                t = i / frames
                self.emit("move %d world %.3f %.3f" % (f, ax + (bx - ax) * t, ay + (by - ay) * t))
            self.frame = start + 1  # other fingers go on meanwhile
            self.lines.append("at %d up %d world %.3f %.3f" % (start + frames + 1, f, bx, by))
            self.count += 1
            if f == 0:
                self.mouse_busy_until = start + frames + 1
            else:
                self.busy[f] = start + frames + 1
        elif roll < 0.08 and self.controls and 0 in free:
            c = r.choice(self.controls)
            x, y = c["position"][0], c["position"][1]
            self.emit("down 0 world %.3f %.3f" % (x, y))
            self.frame += r.randint(1, 3)
            self.emit("up 0 world %.3f %.3f" % (x, y))
        elif roll < 0.35 and free:
            f = r.choice(free)
            self.emit("down %d %.1f %.1f" % ((f,) + self.point()))
            self.down[f] = True
        elif roll < 0.75 and held:
            f = r.choice(held)
            self.emit("move %d %.1f %.1f" % ((f,) + self.point()))
        elif roll < 0.92 and held:
            f = r.choice(held)
            self.emit("up %d %.1f %.1f" % ((f,) + self.point()))
            del self.down[f]
            if r.random() < 0.15:  # lifted twice
                self.emit("up %d %.1f %.1f" % ((f,) + self.point()))
        elif held and any(f > 0 for f in held):
            f = r.choice([f for f in held if f > 0])
            self.emit("cancel %d" % f)
            del self.down[f]
        # Several events share a frame (two fingers lifting together); fingers left down
        # stay down for a while.
        if r.random() < 0.3:
            self.frame += r.choice((1, 1, 1, 2, 3, 5))

    def script(self, events):
        while self.count < events:
            self.step()
        self.frame = max([self.frame, self.mouse_busy_until] + list(self.busy.values())) + 2
        for f in sorted(self.down):  # the fingers never lifted before are lifted last
            self.emit("up %d %.1f %.1f" % ((f,) + self.point()))
        self.down.clear()
        return "\n".join(self.lines) + "\n", self.frame


def line_y(points, x):
    """The ground line under x, as the game reads it; None when there is none."""
    right = left = None
    for p in points:
        if p[0] > x and (right is None or p[0] - x < right[0] - x):
            right = p
        if p[0] <= x and (left is None or x - p[0] < x - left[0]):
            left = p
    if right is None or left is None:
        return None
    return right[1] + (x - right[0]) * (left[1] - right[1]) / (left[0] - right[0])


def bottom(node):
    """The bottom of a thing's box in the world (its own scale; rotation left out)."""
    box = components(node).get("BoxCollider")
    if not box:
        return None
    f = box["fields"]
    sy = node.get("localScale", [1, 1, 1])[1]
    return node["position"][1] + (f["center"][1] - f["size"][1] / 2) * sy


def ground_lines(dump):
    """Each place's ground line: the bare points under its node tagged "Ground" (what is put
    down there is parented to it too)."""
    lines = {}
    for n in dump["nodes"]:
        if n["tag"] == "Ground":
            lines[n["path"]] = [c["position"] for c in dump["nodes"]
                                if c["parent"] == n["path"] and not c["components"]]
    return lines


def check(before, after, log=""):
    problems = []
    # Two things may share a path ("Egg" twice): any of them counts. A thing of a scene the
    # play reached later (a button led there) has no start: whether it moved is unknown.
    start = {}
    for n in before["nodes"]:
        start.setdefault(n["path"], []).append(n["position"])
    started = {n.get("scene") for n in before["nodes"]}
    lines = ground_lines(after)
    grounded = {n["path"].split("/")[0] for n in after["nodes"] if n["tag"] == "Ground"}
    by_path = {n["path"]: n for n in after["nodes"]}
    cams = [n for n in after["nodes"] if n["tag"] == "MainCamera" and n["active"]]
    limits = None
    if cams:
        cam = cams[0]
        c = components(cam)
        ortho = c.get("Camera", {}).get("fields", {}).get("orthographicSize", 5.4)
        pan = c.get("MoveCamera")
        cx, cy = cam["position"][0], cam["position"][1]
        if pan and pan["enabled"]:
            f = pan["fields"]
            limits = (f["Left"], f["Right"], f.get("ToleranceValue", 0))
            left, right = cx - ortho * ASPECT, cx + ortho * ASPECT
            if left < limits[0] - limits[2] - 0.02 or right > limits[1] + limits[2] + 0.02:
                problems.append("the camera at x %.3f shows %.2f..%.2f, beyond its limits %.2f..%.2f"
                                % (cx, left, right, limits[0], limits[1]))
        view = (cy - ortho, cy + ortho)
        place = cam["path"].split("/")[0]
    for n in things(after):
        p = n["position"]
        if any(not math.isfinite(v) for v in p):
            problems.append("%s is at %s" % (n["path"], p))
            continue
        if not n["active"]:
            continue
        parent = n["parent"] or ""
        # The tray ("Grid") draws on the carried layer and slides out of view when it closes,
        # with what it holds, and what a character seated there holds in a hand.
        in_tray = parent.endswith("Grid") or "/Grid/" in parent
        if n["layer"] == CARRIED_LAYER and not in_tray:
            problems.append("%s is still carried (layer 9) with no finger down" % n["path"])
        known = n.get("scene") in started
        moved = not known or not any(all(abs(a - b) <= 1e-4 for a, b in zip(q, p))
                                     for q in start.get(n["path"], []))
        if not moved or in_tray or not cams or not n["path"].startswith(place + "/"):
            continue
        # Placement parents what it puts down to the node tagged "Ground"; a place without
        # one leaves things where they were let go.
        # A thing the content puts under the place's root rests there until a finger takes
        # it; one that moved and is still there was let go and never placed.
        if known and moved and parent == place and place in grounded:
            problems.append("%s was let go and never placed (its parent is the place itself, at %.2f, %.2f)"
                            % (n["path"], p[0], p[1]))
        # Whatever rests on the ground, as placed or as the content put it, stands on its line;
        # characters take no ground line and stay where they are let go.
        ground = lines.get(place + "/Ground")
        low = bottom(n)
        fields = components(n)["OrderContrl"]["fields"]
        if (ground and low is not None and parent in (place, place + "/Ground") and
                fields.get("UseGravity", True) and fields.get("_type") != "human"):
            y = line_y(ground, p[0])
            if y is not None and low > y + 0.05:
                problems.append("%s hangs in the air: its bottom at %.2f, the ground at %.2f"
                                % (n["path"], low, y))
        if limits and not (limits[0] - 0.5 <= p[0] <= limits[1] + 0.5):
            problems.append("%s at x %.2f is outside the world %.2f..%.2f" % (n["path"], p[0], limits[0], limits[1]))
        # What a hand or a head holds goes where its holder goes; the holder is checked.
        held_now = parent.split("/")[-1] in HANDS
        if not held_now and not (view[0] - 0.5 <= p[1] <= view[1] + 0.5):
            problems.append("%s at y %.2f is outside the view %.2f..%.2f" % (n["path"], p[1], view[0], view[1]))
    held = {}
    for n in things(after):
        parent = n["parent"] or ""
        if parent.split("/")[-1] in HANDS:
            held.setdefault(parent, []).append(n["path"])
    for hand, items in sorted(held.items()):
        if len(items) > 1:
            problems.append("%s holds %d things: %s" % (hand, len(items), ", ".join(items)))
    problems += ["sanitizer: " + line for line in sanitizer_reports(log)]
    for line in log.splitlines():
        if line.startswith(PLAYER_LINES):
            continue
        if "[error]" in line and not any(t in line for t in ORDINARY_ERRORS):
            problems.append("log: " + line.strip())
    return problems


def sanitizer_reports(log):
    return [line.strip() for line in log.splitlines() if SANITIZER_REPORT.search(line)]


def run(toytown, args, cwd):
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    p = subprocess.run([toytown] + args, cwd=cwd, env=env, capture_output=True, text=True)
    return p.returncode, p.stdout + p.stderr


def soak(a):
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    content = a.content or os.path.join(root, "content")
    with open(os.path.join(content, "scenes", "index.json")) as f:
        scenes = a.scenes or json.load(f)["scenes"]
    os.makedirs(a.out, exist_ok=True)
    found = 0
    total_events = 0
    total_frames = 0
    started = time.time()
    for i, scene in enumerate(scenes):
        out = os.path.join(a.out, scene)
        os.makedirs(out, exist_ok=True)
        base = ["--headless", "--scene", scene, "--content", content]
        rc, log = run(a.toytown, base + ["--frames", "2", "--dump", os.path.join(out, "before.json")], root)
        if rc != 0:
            print("%s: the run to dump the start failed (%d)\n%s" % (scene, rc, log))
            found += 1
            continue
        with open(os.path.join(out, "before.json")) as f:
            before = json.load(f)
        per_scene = max(1, a.events // len(scenes))
        text, last = Generator(a.seed * 1000 + i, before).script(per_scene)
        with open(os.path.join(out, "play.txt"), "w") as f:
            f.write(text)
        frames = last + SETTLE_FRAMES
        rc, log = run(a.toytown, base + ["--script", os.path.join(out, "play.txt"), "--frames", str(frames),
                                         "--dump", os.path.join(out, "after.json")], root)
        with open(os.path.join(out, "log.txt"), "w") as f:
            f.write(log)
        total_events += per_scene
        total_frames += frames
        if rc != 0:
            print("%s: the run failed (exit %d); log in %s" % (scene, rc, out))
            print("\n".join(sanitizer_reports(log) + log.splitlines()[-20:]))
            found += 1
            continue
        with open(os.path.join(out, "after.json")) as f:
            after = json.load(f)
        problems = check(before, after, log)
        for p in problems:
            print("%s: %s" % (scene, p))
        found += len(problems)
    print("random play: %d scenes, %d events, %d frames, seed %d, %.1f s, %d problem(s)"
          % (len(scenes), total_events, total_frames, a.seed, time.time() - started, found))
    return 1 if found else 0


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = p.add_subparsers(dest="command", required=True)
    s = sub.add_parser("soak")
    s.add_argument("--toytown", required=True)
    s.add_argument("--content")
    s.add_argument("--events", type=int, default=20000)
    s.add_argument("--seed", type=int, default=1)
    s.add_argument("--out", default="randomplay-out")
    s.add_argument("--scenes", nargs="*")
    g = sub.add_parser("generate")
    g.add_argument("--dump", required=True)
    g.add_argument("--events", type=int, default=1000)
    g.add_argument("--seed", type=int, default=1)
    c = sub.add_parser("check")
    c.add_argument("before")
    c.add_argument("after")
    c.add_argument("log", nargs="?")
    a = p.parse_args()
    if a.command == "soak":
        return soak(a)
    if a.command == "generate":
        with open(a.dump) as f:
            text, _ = Generator(a.seed, json.load(f)).script(a.events)
        sys.stdout.write(text)
        return 0
    with open(a.before) as f:
        before = json.load(f)
    with open(a.after) as f:
        after = json.load(f)
    log = open(a.log).read() if a.log else ""
    problems = check(before, after, log)
    for pr in problems:
        print(pr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
