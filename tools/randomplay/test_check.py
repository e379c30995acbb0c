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
             {"type": "OrderContrl", "enabled": True, "fields": {"_type": kind}}]
    comps += list(extra)
    return {"path": path, "parent": parent, "active": True, "layer": layer, "tag": "Untagged",
            "position": list(position), "components": comps}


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
    return {"nodes": [cam, hand, ground, node("Home/Ground/ball", (1, -2.5, 0.2)),
                      node("Home/Ground/cup", (3, -2.5, 0.2))]}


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
            "two in one hand": two_in_hand,
            "camera past its limits": camera_far,
        }
        for what, change in cases.items():
            with self.subTest(what):
                after = copy.deepcopy(world())
                change(after)
                self.assertNotEqual(randomplay.check(world(), after), [], what)

    def test_error_lines_count_but_ordinary_ones_do_not(self):
        self.assertEqual(len(randomplay.check(world(), world(), "[error] Boom")), 1)
        self.assertEqual(randomplay.check(world(), world(), "[error] 换帽子失败……"), [])


if __name__ == "__main__":
    unittest.main()
