#!/usr/bin/env python3
"""The town in a real browser: headless Chromium opens the page that scripts/web.sh built,
served from a local server on the loopback address, and a child's touches play it: the
title's start, the street, the farmland, two characters dragged out of its tray at once
with two fingers, the way back to the street, and the page opened again finds the prefs
and analytics lines it kept in the browser's storage. Each resting screen is compared with the
desktop build's headless picture of the same moment; any error line in the browser's
console fails the test. --case plays what goes wrong instead (a touch the browser cancels,
no WebGL, storage refused, the content not downloaded): each must give its one line and
the town must go on. With --figures it also prints the page's size and times."""

import argparse
import functools
import gzip
import http.server
import io
import os
import subprocess
import sys
import tempfile
import threading
import time

from PIL import Image, ImageChops

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

WIDTH, HEIGHT = 1280, 720
PAGE_FILES = ("toytown.html", "toytown.js", "toytown.wasm", "toytown.data")
# The desktop draws with SDL's software renderer, the browser with WebGL, and the clouds
# drift by the clock: the pictures never agree to the pixel, and edges land a pixel apart.
# So both are compared at an eighth of their size, where a cell differs when a channel is
# this far off, and a screen matches when few enough cells do (the title without its start
# control differs in 5%, a closed tray in 19%).
SCALE = 8
CELL_TOLERANCE = 24
SCREEN_TOLERANCE = 0.025

# Every step: (desktop frame, what a finger does, the picture that must follow). Points are
# window pixels from the top left (the desktop script counts from the bottom). Two fingers
# (touches 1 and 2) drag the pig and the fox out of the tray at once, away from the screen's
# edges, where the camera would scroll by the clock rather than by the frame.
STEPS = [
    (290, None, "title"),
    (300, [("down", 1, 640, 520)], None),
    (302, [("up", 1, 640, 520)], None),
    (700, None, "street"),
    (720, [("down", 1, 340, 460)], None),
    (722, [("up", 1, 340, 460)], None),
    (1065, None, "farmland"),
    (1080, [("down", 1, 66, 654)], None),
    (1082, [("up", 1, 66, 654)], None),
    (1140, None, "tray"),
    (1150, [("down", 1, 340, 640), ("down", 2, 530, 640)], None),
    (1152, [("move", 1, 340, 580), ("move", 2, 530, 580)], None),
    (1154, [("move", 1, 340, 520), ("move", 2, 530, 520)], None),
    (1160, [("move", 1, 500, 300), ("move", 2, 800, 300)], None),
    (1162, [("up", 1, 500, 300), ("up", 2, 800, 300)], None),
    (1260, None, "dragged"),
    (1280, [("down", 1, 80, 80)], None),
    (1282, [("up", 1, 80, 80)], None),
    (1640, None, "street_again"),
]

# The pig taken out of the tray, and the touch cancelled by the browser on the way: it is
# let go where it is, as a lifted finger would.
CANCEL_STEPS = STEPS[:10] + [
    (1150, [("down", 1, 340, 640)], None),
    (1152, [("move", 1, 340, 580)], None),
    (1154, [("move", 1, 340, 520)], None),
    (1160, [("move", 1, 420, 300)], None),
    (1162, [("cancel", 1, 420, 300)], None),
    (1260, None, "cancelled"),
]

# Each case: its play, what the browser is made to lack, and the one line it must give.
CASES = {
    "town": (STEPS, None, None),
    "cancel": (CANCEL_STEPS, None, "The browser cancelled a touch"),
    "no-webgl": (STEPS[:4], "no-webgl", "No accelerated renderer"),
    "storage-refused": (STEPS[:4], "storage-refused", "Browser storage refused"),
    "no-content": ([], "no-content", "The town could not be downloaded"),
}
REFUSE_STORAGE = ("Object.defineProperty(window, 'indexedDB', {get() { throw new DOMException("
                  "'The user denied permission to access the database.', 'SecurityError'); }});")


def fail(message):
    print("FAILED: " + message)
    sys.exit(1)


def desktop_pictures(game, steps, out):
    """The desktop build's headless pictures of every resting screen of the steps."""
    lines = []
    for frame, actions, picture in steps:
        for kind, finger, x, y in actions or ():
            where = "" if kind == "cancel" else f" {x} {HEIGHT - y}"
            lines.append(f"at {frame} {kind} {finger}{where}")
        if picture:
            lines.append(f"at {frame} screenshot {out}/{picture}.png")
    script = os.path.join(out, "steps.txt")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    run = subprocess.run([game, "--headless", "--prefs", os.path.join(out, "prefs.json"),
                          "--script", script], env=env, capture_output=True, text=True,
                         timeout=600)
    if run.returncode != 0:
        fail(f"the desktop build could not make its pictures:\n{run.stdout}{run.stderr}")
    return {p: Image.open(os.path.join(out, p + ".png")).convert("RGB")
            for _, _, p in steps if p}


def differing(a, b):
    """The share of cells in which two pictures of one size differ visibly."""
    size = (a.width // SCALE, a.height // SCALE)
    a, b = a.resize(size, Image.BOX), b.resize(size, Image.BOX)
    histogram = ImageChops.difference(a, b).convert("L").histogram()
    return sum(histogram[CELL_TOLERANCE:]) / (size[0] * size[1])


class Page:
    def __init__(self, browser, out):
        self.browser = browser
        self.out = out

    def picture(self):
        return Image.open(io.BytesIO(self.browser.screenshot())).convert("RGB")

    def wait_for(self, name, expected, seconds):
        """Screenshots until one matches the desktop's picture; fails with the closest."""
        deadline = time.time() + seconds
        best = None
        while True:
            shot = self.picture()
            share = differing(shot, expected)
            if best is None or share < best[0]:
                best = (share, shot)
            if share <= SCREEN_TOLERANCE:
                print(f"ok: the {name} screen matches the desktop's ({share:.1%} differs)")
                return time.time()
            if time.time() > deadline:
                path = os.path.join(self.out, f"browser_{name}.png")
                best[1].save(path)
                fail(f"the browser never showed the {name} screen within {seconds} s: at best "
                     f"{best[0]:.1%} of it differs from the desktop's (tolerance "
                     f"{SCREEN_TOLERANCE:.0%}); its closest screen is {path}")
            time.sleep(0.2)

    def frames(self, n):
        """Waits until the page has stepped n more frames, as the desktop's script does
        between two of its steps."""
        start = self.browser.evaluate("Module.frames")
        deadline = time.time() + 10
        while self.browser.evaluate("Module.frames") < start + n and time.time() < deadline:
            time.sleep(0.005)

    def fingers(self, actions, down):
        """One touch event per kind of change, with every finger still down, as browsers
        send them."""
        for kind in ("down", "move", "up", "cancel"):
            changed = [(f, x, y) for k, f, x, y in actions if k == kind]
            if not changed:
                continue
            for f, x, y in changed:
                down[f] = (x, y)
            event = {"down": "touchStart", "move": "touchMove", "up": "touchEnd",
                     "cancel": "touchCancel"}[kind]
            points = [(f, x, y) for f, (x, y) in down.items()]
            if kind in ("up", "cancel"):
                for f, _, _ in changed:
                    del down[f]
                points = [(f, x, y) for f, (x, y) in down.items()]
            self.browser.touch(event, points)


def serve(folder):
    class Quiet(http.server.SimpleHTTPRequestHandler):
        extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                          ".wasm": "application/wasm", ".data": "application/octet-stream"}

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                             functools.partial(Quiet, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def five_fingers(page, seconds):
    """Five fingers moving over the street; the page's own frame times meanwhile (ms)."""
    browser = page.browser
    browser.evaluate("Module.frameTimes.length = 0")
    start = time.time()
    points = [(f, 200 + 200 * f, 200) for f in range(1, 6)]
    browser.touch("touchStart", points)
    step = 0
    while time.time() - start < seconds:
        step += 1
        points = [(f, 200 + 200 * f + (step * 7 % 120), 200 + (step * 5 + 40 * f) % 200)
                  for f in range(1, 6)]
        browser.touch("touchMove", points)
        time.sleep(1 / 60)
    browser.touch("touchEnd", [])
    return browser.evaluate("Module.frameTimes.slice()")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--page", required=True, help="the folder scripts/web.sh built")
    parser.add_argument("--game", required=True, help="the desktop build's toytown")
    parser.add_argument("--case", choices=CASES, default="town")
    parser.add_argument("--figures", action="store_true", help="print sizes and times")
    parser.add_argument("--wait", type=float, default=90, help="seconds a screen may take")
    parser.add_argument("--start-at", type=int, nargs=2, metavar=("X", "Y"),
                        help="tap the title here instead of on its start (a play that must "
                             "never reach the street)")
    args = parser.parse_args()
    play, lack, line = CASES[args.case]
    # The desktop's pictures always come from the real play.
    steps = list(play)
    if args.start_at:
        steps[1:3] = [(300, [("down", 1, *args.start_at)], None),
                      (302, [("up", 1, *args.start_at)], None)]

    missing = [f for f in PAGE_FILES if not os.path.isfile(os.path.join(args.page, f))]
    if missing:
        fail(f"no browser build in {args.page} (missing {', '.join(missing)}): run scripts/web.sh")
    work = tempfile.mkdtemp(prefix="toytown-web-test-")
    expected = desktop_pictures(args.game, play, work) if play else {}
    folder = os.path.abspath(args.page)
    if lack == "no-content":
        folder = os.path.join(work, "page")
        os.mkdir(folder)
        for f in PAGE_FILES:
            if f != "toytown.data":
                os.symlink(os.path.join(os.path.abspath(args.page), f), os.path.join(folder, f))

    server = serve(folder)
    browser = cdp.Browser(WIDTH, HEIGHT, ["--disable-3d-apis"] if lack == "no-webgl" else [])
    try:
        if lack == "storage-refused":
            browser.send("Page.addScriptToEvaluateOnNewDocument", source=REFUSE_STORAGE)
        page = Page(browser, work)
        url = f"http://127.0.0.1:{server.server_port}/toytown.html"
        navigated = time.time()
        browser.send("Page.navigate", url=url)
        if lack == "no-content":
            expect_download_failure(browser, line, args.wait)
            print("1 passed, 0 failed")
            return
        first_frame = None
        while first_frame is None and time.time() - navigated < args.wait:
            if browser.evaluate("typeof Module !== 'undefined' && Module.frames > 0"):
                first_frame = time.time()
            else:
                time.sleep(0.02)
        if first_frame is None:
            fail(f"the page drew no frame within {args.wait} s: {browser.console_errors()}")
        seen = {}
        down = {}
        last = 0
        for frame, actions, picture in steps:
            # As many frames between two steps as the desktop's script has; a picture's
            # frame counts from when the browser showed it.
            page.frames(frame - last)
            last = frame
            if actions:
                page.fingers(actions, down)
            if picture:
                seen[picture] = page.wait_for(picture, expected[picture], args.wait)
        frame_times = five_fingers(page, 5) if args.figures else []
        if args.case == "town":
            expect_kept_after_reload(browser, url, args.wait)
        errors = browser.console_errors()
        if errors:
            fail("the browser's console has error lines:\n  " + "\n  ".join(errors))
        if line:
            said = [text for text in browser.console_lines() if line in text]
            if len(said) != 1:
                fail(f"the console should say \"{line}...\" once; it said it {len(said)} times")
            print(f"ok: the console says \"{said[0]}\"")
    finally:
        browser.close()
        server.shutdown()

    if args.figures:
        sizes = {f: os.path.getsize(os.path.join(args.page, f)) for f in PAGE_FILES}
        packed = {f: len(gzip.compress(open(os.path.join(args.page, f), "rb").read(), 9))
                  for f in PAGE_FILES}
        print(f"page: {sum(sizes.values()) / 1e6:.1f} MB, {sum(packed.values()) / 1e6:.1f} MB "
              "gzip-compressed; " + ", ".join(f"{f} {sizes[f] / 1e6:.2f}/{packed[f] / 1e6:.2f}"
                                               for f in PAGE_FILES))
        print(f"first frame {first_frame - navigated:.2f} s after navigation, title "
              f"{seen['title'] - navigated:.2f} s, street {seen['street'] - navigated:.2f} s")
        if frame_times:
            times = sorted(frame_times)
            print(f"street, five fingers moving: {len(times)} frames, median "
                  f"{times[len(times) // 2]:.2f} ms, 95th {times[int(len(times) * .95)]:.2f} ms, "
                  f"max {times[-1]:.2f} ms")
    print("1 passed, 0 failed")


READ_STORAGE = """new Promise((done) => {
  const open = indexedDB.open("/libsdl");
  open.onerror = () => done(null);
  open.onsuccess = () => {
    try {
      const db = open.result;
      const files = db.transaction(db.objectStoreNames[0]).objectStore(db.objectStoreNames[0]);
      const read = (path) => new Promise((got) => {
        const r = files.get("/libsdl/toytown/toytown/" + path);
        r.onsuccess = () => got(r.result ? new TextDecoder().decode(r.result.contents) : null);
        r.onerror = () => got(null);
      });
      Promise.all([read("prefs.json"), read("events_checked.jsonl")]).then(done);
    } catch (e) {
      done(null);  // no store at all: nothing was kept
    }
  };
})"""


def expect_kept_after_reload(browser, url, seconds):
    """The prefs and analytics lines of the visit are in the browser's storage when the page
    is opened again."""
    browser.send("Page.navigate", url=url)
    deadline = time.time() + seconds
    while not browser.evaluate("typeof Module !== 'undefined' && Module.frames > 0"):
        if time.time() > deadline:
            fail("the page opened again drew no frame")
        time.sleep(0.05)
    kept = browser.send("Runtime.evaluate", expression=READ_STORAGE, awaitPromise=True,
                        returnByValue=True)["result"].get("value")
    prefs, events = kept or (None, None)
    if not prefs or '"Count"' not in prefs:
        fail(f"the prefs were not kept in the browser's storage: {prefs!r}")
    if not events or '"event"' not in events:
        fail(f"the analytics lines were not kept in the browser's storage: {events!r}")
    print(f"ok: the browser kept the prefs ({' '.join(prefs.split())}) and "
          f"{events.count(chr(10))} analytics lines")


def expect_download_failure(browser, line, seconds):
    """Without its content the page says so, once, on the page and in the console; the only
    other error line is the browser's own for the missing file."""
    deadline = time.time() + seconds
    status = ""
    while time.time() < deadline and "could not be downloaded" not in status:
        time.sleep(0.2)
        status = browser.evaluate("document.getElementById('status').textContent") or ""
    if "could not be downloaded" not in status:
        fail(f"the page without its content says \"{status}\"")
    errors = browser.console_errors()
    ours = [e for e in errors if line in e]
    others = [e for e in errors if line not in e and "toytown.data" not in e]
    if len(ours) != 1 or others:
        fail("without its content the page should say one line; its errors:\n  " +
             "\n  ".join(errors))
    print(f"ok: the page says \"{status}\" and the console \"{ours[0]}\"")


if __name__ == "__main__":
    main()
