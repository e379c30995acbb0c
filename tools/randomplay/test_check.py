#!/usr/bin/env python3
"""The checker finds each fault it looks for, on a small world written out by hand."""
import copy
import sys
import unittest

sys.path.insert(0, __file__.rsplit("/", 1)[0])
import randomplay  # noqa: E402


def node(path, position, layer=0, kind="other", extra=()):
    parent = path.rsplit("/", 1)[0] if "/" in path else None
    comps = [{"type": "ModelDrag", "enabled": True, "fields": {}},
             {"type": "OrderContrl", "enabled": True, "fields": {"_type": kind}},
             {"type": "BoxCollider", "enabled": True,
              "fields": {"center": [0, 0, 0], "size": [1, 1, 0.2]}}]
    comps += list(extra)
    return {"path": path, "parent": parent, "active": True, "layer": layer, "tag": "Untagged",
            "scene": "Main", "position": list(position), "components": comps}


def point(path, position):
    return {"path": path, "parent": path.rsplit("/", 1)[0], "active": True, "layer": 0,
            "tag": "Untagged", "scene": "Main", "position": list(position), "components": []}


def world():
    cam = {"path": "Home/Main Camera", "parent": "Home", "active": True, "layer": 0,
           "tag": "MainCamera", "position": [0, 0, -10],
           "components": [{"type": "Camera", "enabled": True, "fields": {"orthographicSize": 5.4}},
                          {"type": "MoveCamera", "enabled": True,
                           "fields": {"Left": -19.2, "Right": 19.2, "ToleranceValue": 1}}]}
    hand = {"path": "Home/Ground/cat/zuoshou", "parent": "Home/Ground/cat", "active": True,
            "layer": 0, "tag": "Untagged", "position": [0, 0, 0], "components": []}
    ground = {"path": "Home/Ground", "parent": "Home", "active": True, "layer": 0,
              "tag": "Ground", "position": [0, 0, 0], "components": []}
    # The ground line at y -3, so a box a unit high rests with its centre at -2.5.
    return {"nodes": [cam, hand, ground, point("Home/Ground/left", (-30, -3, 0)),
                      point("Home/Ground/right", (30, -3, 0)),
                      node("Home/Ground/ball", (1, -2.5, 0.2)),
                      node("Home/Ground/cup", (3, -2.5, 0.2)), node("Home/pail", (5, -2.5, 0.2))]}


class CheckTest(unittest.TestCase):
    def test_a_quiet_world_passes(self):
        self.assertEqual(randomplay.check(world(), world(), "[info] fine"), [])

    def test_each_fault_is_found(self):
        def moved(path, to, **kw):
            def change(after):
                n = next(n for n in after["nodes"] if n["path"] == path)
                n.update(kw)
                n["position"] = list(to)
            return change

        def rename(path, new):
            def change(after):
                n = next(n for n in after["nodes"] if n["path"] == path)
                n["path"], n["parent"] = new, new.rsplit("/", 1)[0]
            return change

        def two_in_hand(after):
            rename("Home/Ground/ball", "Home/Ground/cat/zuoshou/ball")(after)
            rename("Home/Ground/cup", "Home/Ground/cat/zuoshou/cup")(after)

        def camera_far(after):
            after["nodes"][0]["position"] = [30, 0, -10]

        cases = {
            "not a number": moved("Home/Ground/ball", (float("nan"), 0, 0)),
            "still carried": moved("Home/Ground/ball", (1, -2.5, 0.2), layer=9),
            "outside the world": moved("Home/Ground/ball", (25, -2.5, 0.2)),
            "above the view": moved("Home/Ground/ball", (1, 9, 0.2)),
            "let go and never placed": rename("Home/Ground/ball", "Home/ball"),
            "hanging in the air": moved("Home/Ground/ball", (1, -1.5, 0.2)),
            "hanging under the place's root": moved("Home/pail", (5, -2, 0.2)),
            "two in one hand": two_in_hand,
            "camera past its limits": camera_far,
        }
        for what, change in cases.items():
            with self.subTest(what):
                after = copy.deepcopy(world())
                change(after)
                self.assertNotEqual(randomplay.check(world(), after), [], what)

    def test_a_scene_reached_during_play_is_judged_only_by_what_is_seen(self):
        # The play tapped its way from another scene: nothing of this one has a start, and
        # what the content put under a place's root and nobody touched rests there.
        before = {"nodes": [dict(world()["nodes"][0], path="Main Camera", parent=None,
                                 scene="AppMap")]}
        self.assertEqual(randomplay.check(before, world()), [])
        after = world()
        after["nodes"][-1]["position"] = [5, -1, 0.2]
        self.assertNotEqual(randomplay.check(before, after), [])

    def test_what_a_character_in_the_tray_holds_rides_on_the_trays_layer(self):
        after = world()
        ball = next(n for n in after["nodes"] if n["path"] == "Home/Ground/ball")
        ball.update(path="Home/Main Camera/Grid/cat/zuoshou/ball", parent="Home/Main Camera/Grid/cat/zuoshou",
                    layer=9, position=[4, -6, -6])
        self.assertEqual(randomplay.check(world(), after), [])

    def test_error_lines_count_but_ordinary_ones_do_not(self):
        self.assertEqual(len(randomplay.check(world(), world(), "[error] Boom")), 1)
        self.assertEqual(randomplay.check(world(), world(), "[error] 换帽子失败……"), [])

    def test_the_script_players_own_lines_are_left_out_and_the_games_kept(self):
        log = ("[error] Script: no main camera to place the world point (9.5, -4.1)\n"
               "[error] Boom: no main camera to place the world point (1, 2)\n"
               "[error] Script line 3: no active node 'ball' to drag from\n")
        self.assertEqual(randomplay.check(world(), world(), log),
                         ["log: [error] Boom: no main camera to place the world point (1, 2)",
                          "log: [error] Script line 3: no active node 'ball' to drag from"])

    def test_each_sanitizer_report_counts_once(self):
        # Logs as the instrumented program writes them; a leak comes after the last dump.
        log = ("[info] Dump: wrote after.json\n"
               "\n=================================================================\n"
               "==5983==ERROR: LeakSanitizer: detected memory leaks\n\n"
               "Direct leak of 100 byte(s) in 1 object(s) allocated from:\n"
               "    #0 0x7f5a in malloc\n\n"
               "SUMMARY: AddressSanitizer: 100 byte(s) leaked in 1 allocation(s).\n"
               "core/Tween.cpp:7:50: runtime error: signed integer overflow: 2 + 2147483646\n"
               "==6001==ERROR: AddressSanitizer: heap-use-after-free on address 0x6020\n"
               "SUMMARY: AddressSanitizer: heap-use-after-free core/Node.cpp:12 in Walk\n")
        self.assertEqual(randomplay.check(world(), world(), log), [
            "sanitizer: ==5983==ERROR: LeakSanitizer: detected memory leaks",
            "sanitizer: core/Tween.cpp:7:50: runtime error: signed integer overflow: 2 + 2147483646",
            "sanitizer: ==6001==ERROR: AddressSanitizer: heap-use-after-free on address 0x6020"])


if __name__ == "__main__":
    unittest.main()
