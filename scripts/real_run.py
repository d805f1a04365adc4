#!/usr/bin/env python3
"""The real game walked on the real backend.

Starts Xvfb and openbox, then the SDL build of the game (SDL_VIDEODRIVER=x11) with its trace on
and SDL's virtual controller plugged in, and drives it as a player would: keys and the pointer
through xdotool, pad buttons through the virtual pad's file. Each screen is checked by the game's
own trace lines and by a few pixels of a screenshot. Prints each step it reached; ends with 0
when all were reached, 1 at the first that was not (with the game's last lines).
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

PICTURE_W, PICTURE_H = 800, 600
SCREEN_W, SCREEN_H = 1280, 800


class Failed(Exception):
    pass


def say(text):
    print(f"real-run: {text}", flush=True)


def run(args, **kw):
    return subprocess.run(args, check=True, capture_output=True, **kw)


class Desktop:
    """Xvfb on a free display, with openbox managing its windows."""

    def __init__(self):
        self.procs = []
        for n in range(99, 140):
            if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
                self.display = f":{n}"
                break
        else:
            raise Failed("no free X display")
        self.env = dict(os.environ, DISPLAY=self.display)
        self.procs.append(subprocess.Popen(
            ["Xvfb", self.display, "-screen", "0", f"{SCREEN_W}x{SCREEN_H}x24", "-nolisten", "tcp"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        for _ in range(100):
            if subprocess.run(["xdotool", "getmouselocation"], env=self.env,
                              capture_output=True).returncode == 0:
                break
            time.sleep(0.05)
        else:
            raise Failed("Xvfb did not start")
        self.procs.append(subprocess.Popen(["openbox"], env=self.env,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        time.sleep(0.5)

    def close(self):
        for p in reversed(self.procs):
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()


class Game:
    """One run of the game: its trace read as it comes, its window driven and looked at."""

    def __init__(self, desktop, build, home, shots):
        self.desktop = desktop
        self.build = build
        self.home = home
        self.shots = shots
        self.pad_file = os.path.join(home, "pad")
        self.log_path = os.path.join(home, "game.log")
        self.proc = None
        self.window = None
        self.seen = 0      # how much of the log the run has read
        self.lines = []    # every trace line so far
        self.cursor = 0    # where the next wait looks from
        self.fit = (0, 0, PICTURE_W, PICTURE_H)
        self.last_fit = (PICTURE_W, PICTURE_H, PICTURE_W, PICTURE_H, 0, 0)
        self.presses = 0

    def start(self, *args):
        open(self.pad_file, "w").close()
        self.log = open(self.log_path, "wb")
        env = dict(self.desktop.env, HOME=self.home, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy",
                   VELMORA_TRACE="1", VELMORA_VIRTUAL_PAD=self.pad_file)
        for var in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"):
            env.pop(var, None)
        self.proc = subprocess.Popen([os.path.join(self.build, "velmora"), "--data", self.build, *args],
                                     env=env, stdout=self.log, stderr=subprocess.STDOUT)
        self.window = None
        self.seen = 0
        self.lines = []
        self.cursor = 0
        for _ in range(200):
            r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.proc.pid)],
                               env=self.desktop.env, capture_output=True, text=True)
            if r.returncode == 0 and r.stdout.split():
                self.window = r.stdout.split()[-1]
                break
            if self.proc.poll() is not None:
                raise Failed(f"the game ended at start with {self.proc.returncode}")
            time.sleep(0.05)
        if self.window is None:
            raise Failed("the game's window never showed")
        self.xdo("windowactivate", "--sync", self.window)

    def stop(self, expect_code=0, timeout=20):
        try:
            code = self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            raise Failed(f"the game did not end within {timeout} s")
        self.log.close()
        if code != expect_code:
            raise Failed(f"the game ended with {code}, not {expect_code}")

    def windows(self):
        """How many windows the game has shown (mapped) so far."""
        r = subprocess.run(["xdotool", "search", "--pid", str(self.proc.pid)], env=self.desktop.env,
                           capture_output=True, text=True)
        return len(r.stdout.split())

    # The trace.

    def read(self):
        with open(self.log_path, "rb") as f:
            f.seek(self.seen)
            data = f.read()
        end = data.rfind(b"\n") + 1
        self.seen += end
        for raw in data[:end].decode("utf-8", "replace").splitlines():
            self.lines.append(raw)
            m = re.search(r"window (\d+)x(\d+), picture (\d+)x(\d+) at (\d+),(\d+)", raw)
            if m:
                ow, oh, w, h, x, y = map(int, m.groups())
                self.fit = (x, y, w, h)
                self.last_fit = (ow, oh, w, h, x, y)
        return data[:end]

    def wait(self, pattern, timeout=30.0, poke=None, every=1.0):
        """Waits for a trace line matching pattern after the last one a wait matched; poke() is
        called every so often while none comes (say, to press a key that moves the game on)."""
        deadline = time.time() + timeout
        next_poke = time.time() + every
        while True:
            self.read()
            for i in range(self.cursor, len(self.lines)):
                m = re.search(pattern, self.lines[i])
                if m:
                    self.cursor = i + 1
                    return m
            if self.proc.poll() is not None:
                raise Failed(f"the game ended ({self.proc.returncode}) waiting for /{pattern}/")
            if time.time() > deadline:
                raise Failed(f"no trace line /{pattern}/ within {timeout} s")
            if poke is not None and time.time() >= next_poke:
                poke()
                next_poke = time.time() + every
            time.sleep(0.05)

    # Input.

    def xdo(self, *args):
        run(["xdotool", *args], env=self.desktop.env)

    def key(self, *names, pause=0.15):
        for name in names:
            # Through XTEST to the focused window, as a keyboard types: modifiers are keys held.
            self.xdo("key", "--clearmodifiers", name)
            self.presses += 1
            time.sleep(pause)

    def chord(self, modifier, name):
        """A key pressed with modifier held across frames, as a hand does."""
        self.xdo("keydown", modifier)
        time.sleep(0.1)
        self.xdo("key", name)
        time.sleep(0.1)
        self.xdo("keyup", modifier)
        self.presses += 1
        time.sleep(0.15)

    def pad(self, *buttons, pause=0.15):
        for button in buttons:
            with open(self.pad_file, "a") as f:
                f.write(f"{button} down\n")
            time.sleep(0.08)
            with open(self.pad_file, "a") as f:
                f.write(f"{button} up\n")
            self.presses += 1
            time.sleep(pause)

    def to_window(self, x, y):
        fx, fy, fw, fh = self.fit
        return fx + x * fw // PICTURE_W, fy + y * fh // PICTURE_H

    def click(self, x, y, button=1):
        wx, wy = self.to_window(x, y)
        self.xdo("mousemove", "--window", self.window, str(wx), str(wy))
        time.sleep(0.1)
        self.xdo("click", str(button))
        time.sleep(0.2)

    # Looking.

    def shot(self, name):
        """The window's pixels now, as (width, height, rgb bytes); kept as PNG when asked."""
        data = subprocess.run(["timeout", "10", "import", "-window", self.window, "-depth", "8", "ppm:-"],
                              env=self.desktop.env, check=True, capture_output=True).stdout
        m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
        if not m:
            raise Failed("a screenshot could not be read")
        w, h = int(m.group(1)), int(m.group(2))
        pixels = data[m.end():]
        if self.shots:
            os.makedirs(self.shots, exist_ok=True)
            subprocess.run(["convert", "ppm:-", os.path.join(self.shots, name + ".png")], input=data, check=True)
        return Shot(w, h, pixels)


class Shot:
    def __init__(self, w, h, pixels):
        self.w, self.h, self.pixels = w, h, pixels

    def at(self, x, y):
        i = (y * self.w + x) * 3
        return tuple(self.pixels[i:i + 3])

    def black(self, x, y):
        return max(self.at(x, y)) <= 8

    def drawn_rows(self):
        """The first and last rows holding anything but black."""
        rows = [y for y in range(self.h) if any(not self.black(x, y) for x in range(0, self.w, 7))]
        return (rows[0], rows[-1]) if rows else (None, None)

    def drawn_columns(self):
        cols = [x for x in range(self.w) if any(not self.black(x, y) for y in range(0, self.h, 7))]
        return (cols[0], cols[-1]) if cols else (None, None)


# The walk.

def check_fit(game, name, want_w, want_h, ready=None):
    """After the window was asked to become want_w x want_h (a window manager may keep it a
    little smaller, inside the screen): the trace tells the fit, and the screenshot (once ready's
    line came, when given) shows the whole picture inside it with black bars around, its shape
    kept."""
    game.wait(r"window (\d+)x(\d+), picture (\d+)x(\d+) at (\d+),(\d+)", timeout=10)
    # The window manager may answer the size asked with another a moment later: the last fit.
    time.sleep(1.0)
    game.read()
    ow, oh, w, h, x, y = game.last_fit
    if not (want_w - 40 <= ow <= want_w and want_h - 40 <= oh <= want_h):
        raise Failed(f"{name}: the window is {ow}x{oh}, asked {want_w}x{want_h}")
    if ready:
        game.wait(ready)
    if abs(w * PICTURE_H - h * PICTURE_W) > max(PICTURE_W, PICTURE_H):
        raise Failed(f"{name}: the picture is {w}x{h}, not 4:3")
    if not (w == ow or h == oh):
        raise Failed(f"{name}: the picture {w}x{h} does not fill the window {ow}x{oh} either way")
    time.sleep(0.5)
    shot = game.shot(name)
    if (shot.w, shot.h) != (ow, oh):
        raise Failed(f"{name}: the window shows {shot.w}x{shot.h}, the trace says {ow}x{oh}")
    left, right = shot.drawn_columns()
    top, bottom = shot.drawn_rows()
    # The picture reaches its box's edges (a pixel or two of rounding) and nothing lies outside.
    if left is None or abs(left - x) > 2 or abs(right - (x + w - 1)) > 2 or abs(top - y) > 2 or \
            abs(bottom - (y + h - 1)) > 2:
        raise Failed(f"{name}: drawn {left}..{right} x {top}..{bottom}, the fit is {w}x{h} at {x},{y}")
    say(f"{name}: the whole picture, {w}x{h} at {x},{y} in {ow}x{oh}, black bars around")


def settings_for_the_run(home):
    """Rivals and text at once: the run walks the game, it does not watch it."""
    folder = os.path.join(home, ".config", "velmora")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "settings.ini"), "w") as f:
        f.write("rival_speed=instant\ntext_speed=instant\n")


class Counter:
    """Presses per screen, for the report."""

    def __init__(self, game, device):
        self.game, self.device, self.rows = game, device, []
        self.start = game.presses

    def screen(self, name):
        self.rows.append((name, self.game.presses - self.start))
        self.start = self.game.presses

    def report(self):
        say(f"{self.device} only: " + ", ".join(f"{name} {n}" for name, n in self.rows) +
            f" presses; {sum(n for _, n in self.rows)} in all")


def seat0_turn(game):
    """The phase of the last phase line when it is the player's action or buy, else None."""
    for line in reversed(game.lines):
        m = re.search(r"phase (\w+) turn (\d+) seat (\d+)", line)
        if m:
            if m.group(3) == "0" and m.group(1) in ("Act", "Buy"):
                return m.group(1), int(m.group(2))
            return None
    return None


def play_until(game, end_phase, stop, timeout=240):
    """Ends each of the player's phases (end_phase presses the device's key) until stop() says
    so; the rivals play as they like."""
    deadline = time.time() + timeout
    pressed_at, lines_then = 0.0, -1
    while time.time() < deadline:
        game.read()
        if stop():
            return
        turn = seat0_turn(game)
        # Once for each phase line; again only when the phase still waits a while later (the
        # press fell on a card sliding), never on a line not read yet.
        if turn is not None and (len(game.lines) != lines_then or time.time() - pressed_at > 3.0):
            time.sleep(0.3)
            game.read()
            if seat0_turn(game) == turn and not stop():
                end_phase()
                pressed_at, lines_then = time.time(), len(game.lines)
        time.sleep(0.1)
    raise Failed(f"the match did not reach its point within {timeout} s")


def quit_and_take_up(game, end_phase, quit_keys, after_quit, level_words):
    """Plays to the player's second buy phase, quits there by the game menu, takes the match up
    again from the title and checks it waits at the same decision; then plays it to its end."""
    play_until(game, end_phase, lambda: seat0_turn(game) is not None and seat0_turn(game)[0] == "Buy" and
               seat0_turn(game)[1] >= 2)
    time.sleep(0.5)
    quit_keys()
    kept = game.wait(r"match kept at (.*)", timeout=20).group(1)
    say(f"{level_words}: quit at {kept}")
    after_quit()
    taken = game.wait(r"match taken up at (.*)", timeout=30).group(1)
    if taken != kept:
        raise Failed(f"{level_words}: kept at {kept}, taken up at {taken}")
    say(f"{level_words}: taken up at the same decision")
    play_until(game, end_phase, lambda: any("match over" in l for l in game.lines[-5:]), timeout=300)
    over = game.wait(r"match over: (.*)", timeout=5).group(1)
    say(f"{level_words}: played to its end, {over}")


def keyboard_walk(desktop, build, home, shots, game_of):
    """A fresh start with the keyboard only: the prologue, then a match against 初級, 中級 and
    上級, quit to the title by the game menu and taken up again."""
    game = Game(desktop, build, home, shots)
    game_of["now"] = game
    settings_for_the_run(home)
    game.start("--windowed")
    count = Counter(game, "keyboard")
    check_fit(game, "title-800x600", PICTURE_W, PICTURE_H, ready=r"scene Title")
    if game.windows() != 1:
        raise Failed(f"the game showed {game.windows()} windows at start, not one")
    game.key("Down", "Return")  # the ring shows on プロローグ; Enter takes it
    game.wait(r"scene Prologue")
    count.screen("title")
    # The story: Enter reads on; at its question an arrow wakes the ring on the first answer.
    game.wait(r"story choice 1", timeout=60, poke=lambda: game.key("Return"), every=0.3)
    game.wait(r"story choice 2", timeout=5)
    time.sleep(0.5)
    game.key("Up", "Return")
    game.wait(r"scene Title", timeout=30, poke=lambda: game.key("Return"), every=0.5)
    count.screen("prologue")
    say("keyboard: title, prologue read through and its question answered, back at the title")
    time.sleep(1.0)  # the title fades in; the ring comes back to プロローグ
    game.key("Down", "Return")  # from プロローグ to ゲーム
    game.wait(r"phase Set")
    time.sleep(1.0)  # the screen fades in; the ring lands on its first face
    count.screen("title")
    # タヴォ, オルラ and ケシュ; 中級 for the second, 上級 for the third; then 対戦開始.
    game.key("Return", "Right", "Return", "Down", "Left", "Return", "Right", "Right", "Right", "Return",
             "Down", "Right", "Return", "Left", "Left", "Left", "Left", "Return")
    game.wait(r"match dealt: rivals 1 at level 0, 2 at level 1, 3 at level 2")
    count.screen("selection")
    say("keyboard: a match against タヴォ 初級, オルラ 中級 and ケシュ 上級")

    def escape_to_title():
        game.key("Escape")
        game.wait(r"menu opened")
        time.sleep(0.5)  # the menu offers its buttons from its next frame on
        game.key("Down", "Down", "Return")  # 続ける, 設定, タイトルへ戻る

    def continue_from_title():
        game.wait(r"scene Title")
        count.screen("match until quit")
        game.key("Return")  # the ring stands on 対戦のつづき, where it was

    quit_and_take_up(game, lambda: game.key("e"), escape_to_title, continue_from_title, "初級, 中級 and 上級")
    count.screen("match to its end")
    game.key("Return")  # the result page
    # The reward scene's question: again, choose again, or the title, the third.
    game.wait(r"story choice 3: to title", timeout=20, poke=lambda: game.key("Return"), every=2)
    time.sleep(0.5)
    game.key("Down", "Down", "Return")
    game.wait(r"scene Title", timeout=20, poke=lambda: game.key("Return"), every=0.5)
    count.screen("result")
    count.report()
    game.key("Escape")  # the title is where a player leaves
    game.stop(0)


def pad_walk(desktop, build, home, shots, game_of):
    """The pad only: a match against ルネ 達人, quit by the game menu's ゲーム終了, the game
    started again and the match taken up from the title."""
    game = Game(desktop, build, home, shots)
    game_of["now"] = game
    settings_for_the_run(home)
    game.start("--windowed")
    count = Counter(game, "pad")
    game.wait(r"scene Title")
    time.sleep(1.0)  # the title fades in
    # The first press shows the ring nearest the pointer, wherever that is: up to the top (設定)
    # first, then down to プロローグ and ゲーム.
    game.pad("dpup", "dpup", "dpup", "dpup", "dpup", "dpdown", "dpdown", "a")
    game.wait(r"phase Set")
    time.sleep(1.0)
    count.screen("title")
    # ルネ at 達人: down to ケシュ, right to ルネ; over to the first slot's levels, right to 達人
    # (the last of the row: a press more stays there);
    # back left to the faces and down to 対戦開始.
    game.pad("dpdown", "dpright", "a", "dpright", "dpup", "dpright", "dpright", "dpright", "dpright", "a",
             "dpleft", "dpleft", "dpleft", "dpleft", "dpleft", "dpdown", "dpdown", "a")
    game.wait(r"match dealt: rivals 4 at level 3")
    count.screen("selection")
    say("pad: a match against ルネ 達人")

    def quit_game():
        game.pad("back")
        game.wait(r"menu opened")
        time.sleep(0.5)  # the menu offers its buttons from its next frame on
        game.pad("dpdown", "dpdown", "dpdown", "a")  # ゲーム終了

    def start_again():
        game.stop(0)
        count.screen("match until quit")
        say("pad: ゲーム終了 left the game with status 0, keeping the match")
        game.start("--windowed")
        game.wait(r"scene Title")
        time.sleep(1.0)  # the title fades in
        # Up to the top (設定), then down to 対戦のつづき: wherever the ring first shows.
        game.pad("dpup", "dpup", "dpup", "dpup", "dpup", "dpup", "dpdown", "a")
        count.screen("title")

    quit_and_take_up(game, lambda: game.pad("y"), quit_game, start_again, "達人")
    count.screen("match to its end")
    game.pad("a")
    game.wait(r"story choice 3: to title", timeout=20, poke=lambda: game.pad("a"), every=2)
    time.sleep(0.5)
    game.pad("dpdown", "dpdown", "a")
    game.wait(r"scene Title", timeout=20, poke=lambda: game.pad("a"), every=0.5)
    count.screen("result")
    count.report()
    game.chord("ctrl", "q")
    game.stop(0)


def mouse_walk(desktop, build, home, shots, game_of):
    """The pointer, with a match kept a purchase from winning: the win, the reward, the album,
    the game menu there, the settings; the window at three shapes and full screen."""
    data = os.path.join(home, ".local", "share", "velmora")
    os.makedirs(data, exist_ok=True)
    end = os.path.join(home, "end.txt")
    subprocess.run([os.path.join(build, "velmora-sim"), "--data", build, "--players", "1:2,4:1", "--matches", "40",
                    "--seed", "1", "--keep-end", end], check=True, stdout=subprocess.DEVNULL)
    with open(end) as f, open(os.path.join(data, "match.txt"), "w") as out:
        out.write(f.read() + "rivals 4 1 5\n")
    game = Game(desktop, build, home, shots)
    game_of["now"] = game
    settings_for_the_run(home)
    game.start("--windowed")
    game.wait(r"scene Title")
    time.sleep(1.0)
    game.click(665, 255)  # 対戦のつづき
    taken = game.wait(r"match taken up at (.*)").group(1)
    if not taken.endswith("seat 0 to buy"):
        raise Failed(f"the kept match was taken up at {taken}, not at the player's buy")
    game.wait(r"phase Buy turn \d+ seat 0", timeout=20)
    time.sleep(1.0)
    game.click(50, 585)  # the phase banner: ここで終了
    over = game.wait(r"match over: (.*)", timeout=20).group(1)
    if not over.startswith("seat 0 won"):
        raise Failed(f"the match ended with {over}")
    say(f"mouse: the kept match taken up at {taken} and won ({over})")
    game.shot("won")
    # The result page, then the reward's story, read through with clicks; its last question's
    # first answer (again) leads to the selection screen, left by the game menu.
    game.wait(r"story choice 3: to title", timeout=120, poke=lambda: game.click(400, 500), every=0.4)
    game.wait(r"phase Set", timeout=30, poke=lambda: game.click(400, 500), every=0.4)
    time.sleep(1.0)
    game.key("Escape")
    game.wait(r"menu opened")
    time.sleep(0.5)  # the menu offers its buttons from its next frame on
    game.click(400, 322)  # タイトルへ戻る
    game.wait(r"scene Title")
    say("mouse: the result page and the reward's story, the selection screen, back at the title by its menu")
    game.click(665, 495)  # シーン鑑賞
    game.wait(r"scene Album")
    game.shot("album")
    game.key("Escape")
    game.wait(r"menu opened")
    time.sleep(0.5)  # the menu offers its buttons from its next frame on
    game.shot("album-menu")
    game.key("Escape")
    game.wait(r"menu closed")
    say("mouse: the album, its game menu opened and closed by Escape")
    game.click(400, 300, button=3)  # a right click goes back to the title
    game.wait(r"scene Title")

    for name, w, h in (("1200x500", 1200, 500), ("600x740", 600, 740)):
        game.xdo("windowsize", "--sync", game.window, str(w), str(h))
        check_fit(game, f"title-{name}", w, h)
    # Clicked through the fit at this shape (a portrait window within the screen beside its frame): 設定 opens.
    game.click(730, 38)
    game.wait(r"settings opened")
    game.shot("settings-600x740")
    game.key("Escape")
    game.wait(r"settings closed")
    say("mouse: the settings opened by a click at 600x740 and closed by Escape")
    game.key("alt+Return")
    check_fit(game, "fullscreen", SCREEN_W, SCREEN_H)
    game.key("alt+Return")
    check_fit(game, "back-from-fullscreen", 600, 740)
    game.chord("ctrl", "q")
    game.stop(0)
    say("mouse: Ctrl+Q left the game with status 0")


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    shots = os.environ.get("VELMORA_RUN_SHOTS", "")
    began = time.time()
    desktop = Desktop()
    scratch = tempfile.mkdtemp(prefix="velmora-run-")
    current = None
    game_of = {}
    try:
        for walk in (keyboard_walk, pad_walk, mouse_walk):
            home = os.path.join(scratch, walk.__name__)
            os.makedirs(home)
            current = home
            walk(desktop, build, home, shots, game_of)
        say(f"every step reached in {time.time() - began:.0f} s")
        return 0
    except (Failed, subprocess.CalledProcessError) as e:
        say(f"FAILED: {e}")
        game = game_of.get("now")
        if shots and game is not None and game.proc is not None and game.proc.poll() is None:
            try:
                game.shot("failed")
            except (Failed, subprocess.CalledProcessError):
                pass
        if current is not None:
            log = os.path.join(current, "game.log")
            if os.path.exists(log):
                with open(log, errors="replace") as f:
                    tail = f.read().splitlines()[-25:]
                say("the game's last lines:\n  " + "\n  ".join(tail))
        return 1
    finally:
        subprocess.run(["pkill", "-f", f"{build}/velmora --data"], check=False)
        desktop.close()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
