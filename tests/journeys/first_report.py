#!/usr/bin/env python3
"""A teacher's first minutes, on the real program in a virtual X server.

From an empty data folder: open the settings, add a student and set a teacher password, log in as
the student, read a story part and give the first written answer, then go back past the password
to the student's results and print them. The printed file must be a sound PDF that names the
student.

Usage: first_report.py PROGRAM KEEP_FOLDER. KEEP_FOLDER gets a picture of the screen as each step
left it and, when a step fails, of the failure and the program's error output.

The window fills a 1368 x 768 screen, so a point of the layout is a pixel. Every step waits for
what a person would see: a part of the screen that changes and then holds still, or a file.
"""

import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import zlib
from pathlib import Path

WIDTH, HEIGHT = 1368, 768
STUDENT = "Wren Halloway"
PASSWORD = "apple"
# The start of both topics that the student can choose from.
TOPIC = "I want to write about "
STEP_TIMEOUT = 60.0
POLL = 0.1
# A region that holds the same pixels this long has finished its fade or slide.
STILL_FOR = 0.5
# The login's gears and OK button show some 200 colours each; the sky and hills behind them, at
# most some 50.
DRAWN_COLOURS = 100
# A press that shows no effect for so long was lost, for instance on a control that takes presses
# only a moment after it shows: Next on a new page does so. Only presses that do no harm when
# repeated are repeated.
AGAIN_AFTER = 8.0


class Failed(Exception):
    pass


class Rect:
    def __init__(self, x, y, width, height):
        self.x, self.y, self.width, self.height = x, y, width, height

    def centre(self):
        return self.x + self.width // 2, self.y + self.height // 2


# Places on the screen, each the whole of a control or of the part of it that must change. None
# holds a text box, whose caret blinks.
LOGIN_GEARS = Rect(319, 162, 42, 42)
LOGIN_OK = Rect(944, 478, 128, 128)
LOGIN_FIGURE = Rect(720, 225, 115, 365)
OPTIONS_ADD = Rect(970, 142, 114, 40)
OPTIONS_NAME = Rect(359, 145, 366, 33)
OPTIONS_PASSWORD = Rect(462, 371, 228, 29)
OPTIONS_RESULTS = Rect(946, 278, 138, 50)
OPTIONS_OK = Rect(936, 566, 128, 128)
ADD_USER_KEYBOARD = Rect(185, 455, 994, 62)
ADD_USER_FIGURES = Rect(320, 185, 728, 115)
ADD_USER_SIXTH_FIGURE = Rect(790, 140, 62, 160)
ADD_USER_FINISH = Rect(851, 330, 138, 50)
KEYBOARD_TOP_ROW = Rect(185, 382, 994, 62)
SHELF_FIRST_STORY = Rect(262, 120, 166, 148)
SHELF_GEARS = Rect(1277, 12, 40, 40)
TOC_FIRST_PART = Rect(500, 350, 368, 52)
TITLE_READ_AND_WRITE = Rect(1000, 480, 140, 145)
PAGE_DOTS = Rect(530, 650, 310, 22)
PAGE_NEXT = Rect(1068, 668, 78, 78)
PAGE_MARGIN = Rect(270, 560, 380, 50)
PAGE_WRITE = Rect(772, 678, 118, 64)
TOPIC_FIRST_ROW = Rect(486, 348, 28, 28)
EXIT = Rect(204, 20, 92, 52)
WARNING_YES = Rect(830, 450, 136, 48)
PASSWORD_LABEL = Rect(465, 170, 165, 28)
RESULTS_FIRST_RUN = Rect(288, 244, 610, 24)
RESULTS_PRINT = Rect(944, 270, 136, 48)
# Somewhere that nothing reacts to, where the pointer rests between clicks.
REST = (3, HEIGHT - 3)


class Screen:
    """Reads pixels of an X display."""

    class Image(ctypes.Structure):
        _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                    ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_char)),
                    ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                    ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                    ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                    ("bits_per_pixel", ctypes.c_int)]

    ALL_PLANES = 0xFFFFFFFF
    Z_PIXMAP = 2
    CLIENT_MESSAGE = 33

    def __init__(self, display):
        self._x = ctypes.CDLL("libX11.so.6")
        self._x.XOpenDisplay.restype = ctypes.c_void_p
        self._x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self._x.XDefaultRootWindow.restype = ctypes.c_ulong
        self._x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self._x.XGetImage.restype = ctypes.POINTER(Screen.Image)
        self._x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self._x.XFree.argtypes = [ctypes.c_void_p]
        self._x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self._display = self._x.XOpenDisplay(display.encode())
        if not self._display:
            raise Failed(f"Cannot open the display {display}")
        self._root = self._x.XDefaultRootWindow(self._display)

    def close(self):
        self._x.XCloseDisplay(self._display)

    def ask_to_close(self, window):
        """Does what a window manager's close button does: sends the window WM_DELETE_WINDOW."""
        class ClientMessage(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                        ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                        ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                        ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

        class Event(ctypes.Union):
            _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

        self._x.XInternAtom.restype = ctypes.c_ulong
        self._x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self._x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                       ctypes.c_long, ctypes.POINTER(Event)]
        self._x.XFlush.argtypes = [ctypes.c_void_p]
        event = Event()
        event.xclient.type = Screen.CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = self._x.XInternAtom(self._display, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = self._x.XInternAtom(self._display, b"WM_DELETE_WINDOW", 0)
        if not self._x.XSendEvent(self._display, window, 0, 0, ctypes.byref(event)):
            raise Failed("The window cannot be asked to close")
        self._x.XFlush(self._display)

    def pixels(self, rect):
        """The region as rows of 32-bit pixels."""
        image = self._x.XGetImage(self._display, self._root, rect.x, rect.y, rect.width,
                                  rect.height, Screen.ALL_PLANES, Screen.Z_PIXMAP)
        if not image:
            raise Failed("The screen cannot be read")
        try:
            row = rect.width * 4
            stride = image.contents.bytes_per_line
            data = ctypes.string_at(image.contents.data, stride * rect.height)
            return b"".join(data[y * stride:y * stride + row] for y in range(rect.height))
        finally:
            self._x.XFree(image.contents.data)
            self._x.XFree(image)

    def save_png(self, path):
        pixels = self.pixels(Rect(0, 0, WIDTH, HEIGHT))
        rows = bytearray()
        for y in range(HEIGHT):
            rows.append(0)
            line = pixels[y * WIDTH * 4:(y + 1) * WIDTH * 4]
            # The server keeps blue, green, red and a pad byte.
            rgb = bytearray(WIDTH * 3)
            rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
            rows += rgb

        def chunk(kind, body):
            return (len(body).to_bytes(4, "big") + kind + body +
                    zlib.crc32(kind + body).to_bytes(4, "big"))

        header = WIDTH.to_bytes(4, "big") + HEIGHT.to_bytes(4, "big") + bytes([8, 2, 0, 0, 0])
        Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                               chunk(b"IDAT", zlib.compress(bytes(rows))) + chunk(b"IEND", b""))


class Journey:
    def __init__(self, program, keep):
        self.keep = Path(keep)
        shutil.rmtree(self.keep, ignore_errors=True)
        self.work = Path(tempfile.mkdtemp(prefix="first-report-"))
        self.data = self.work / "data"
        self.data.mkdir()
        self.opened = self.work / "opened"
        self.errors = self.work / "errors"
        self.server = None
        self.app = None
        self.screen = None
        self._step = "starting"
        self.shots = 0
        self._start_server()
        self._start_program(program)

    @property
    def step(self):
        return self._step

    @step.setter
    def step(self, name):
        """Starts a step, keeping a picture of the screen as the last one left it."""
        if self.screen and self.app:
            self.keep.mkdir(parents=True, exist_ok=True)
            self.shots += 1
            done = "".join(c if c.isalnum() else "-" for c in self._step)
            self.screen.save_png(self.keep / f"{self.shots:02}-{done}.png")
        self._step = name

    # The virtual X server and the program.

    def _start_server(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{WIDTH}x{HEIGHT}x24",
             "-nolisten", "tcp"], pass_fds=[write], stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            number = numbers.readline().strip()
        if not number:
            raise Failed("The virtual X server did not start")
        self.display = f":{number}"
        self.screen = Screen(self.display)

    def _start_program(self, program):
        # The viewer that printing opens: it notes what it was given.
        tools = self.work / "bin"
        tools.mkdir()
        viewer = tools / "xdg-open"
        viewer.write_text(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{self.opened}"\n')
        viewer.chmod(0o755)

        environment = dict(os.environ, DISPLAY=self.display, XDG_DATA_HOME=str(self.data),
                           XDG_CONFIG_HOME=str(self.data),
                           PATH=f"{tools}:{os.environ.get('PATH', '/usr/bin:/bin')}")
        for name in ("WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XAUTHORITY"):
            environment.pop(name, None)
        with open(self.errors, "wb") as errors:
            self.app = subprocess.Popen([program], env=environment, stdout=subprocess.DEVNULL,
                                        stderr=errors, cwd=self.work)

    def close(self):
        if self.app and self.app.poll() is None:
            self.app.send_signal(signal.SIGTERM)
            try:
                self.app.wait(30)
            except subprocess.TimeoutExpired:
                self.app.kill()
                self.app.wait()
        if self.screen:
            self.screen.close()
        if self.server:
            self.server.terminate()
            self.server.wait()
        shutil.rmtree(self.work, ignore_errors=True)

    def error_output(self):
        lines = self.errors.read_text(errors="replace").splitlines()
        return [line for line in lines if not line.startswith("ALSA lib ")]

    def keep_evidence(self):
        self.keep.mkdir(parents=True, exist_ok=True)
        shot = self.keep / "failed.png"
        try:
            self.screen.save_png(shot)
        except Failed:
            pass
        (self.keep / "errors.txt").write_text("\n".join(self.error_output()) + "\n")
        return shot

    # Waiting for what shows.

    def ensure_running(self):
        if self.app.poll() is not None:
            raise Failed(f"The program ended with {self.app.returncode}")

    def wait_until(self, what, condition, timeout=STEP_TIMEOUT):
        deadline = time.monotonic() + timeout
        while True:
            self.ensure_running()
            result = condition()
            if result:
                return result
            if time.monotonic() > deadline:
                raise Failed(f"Waited {timeout:.0f} s for {what}")
            time.sleep(POLL)

    def grab(self, regions):
        return b"".join(self.screen.pixels(rect) for rect in regions)

    def colours(self, rect):
        pixels = self.screen.pixels(rect)
        return len({pixels[index:index + 4] for index in range(0, len(pixels), 4)})

    def still(self, *regions):
        """The regions' pixels once they hold still."""
        state = {"pixels": None, "since": 0.0}

        def settled():
            pixels, now = self.grab(regions), time.monotonic()
            if pixels != state["pixels"]:
                state.update(pixels=pixels, since=now)
            return now - state["since"] >= STILL_FOR and pixels

        where = ", ".join(f"{rect.x},{rect.y}" for rect in regions)
        return self.wait_until(f"the screen at {where} to hold still", settled)

    def changed(self, regions, before, what, timeout=STEP_TIMEOUT):
        """Waits until the regions differ from `before` and hold still, and returns their pixels.
        None when they have not begun to change within `timeout`."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.ensure_running()
            if self.grab(regions) != before:
                pixels = self.still(*regions)
                if pixels != before:
                    return pixels
            time.sleep(POLL)
        return None

    def await_change(self, rect, before, what):
        pixels = self.changed((rect,), before, what)
        if not pixels:
            raise Failed(f"Waited {STEP_TIMEOUT:.0f} s for {what}")
        return pixels

    # Acting.

    def click(self, rect):
        x, y = rect.centre()
        self.xdotool("mousemove", str(x), str(y), "click", "1")
        self.xdotool("mousemove", str(REST[0]), str(REST[1]))

    def click_and_wait(self, target, watched, what, again_after=None):
        """Clicks the target once it holds still, and waits for the watched regions to change.
        With `again_after`, a click that shows no effect for so long is repeated."""
        watched = watched if isinstance(watched, tuple) else (watched,)
        self.still(target)
        before = self.still(*watched)
        deadline = time.monotonic() + STEP_TIMEOUT
        while time.monotonic() < deadline:
            self.click(target)
            wait = min(again_after or STEP_TIMEOUT, deadline - time.monotonic())
            pixels = self.changed(watched, before, what, max(wait, 0))
            if pixels:
                return pixels
            print(f"Pressing again, for {what}")
        raise Failed(f"Waited {STEP_TIMEOUT:.0f} s for {what}")

    def type(self, text):
        self.xdotool("type", "--delay", "40", text)

    def key(self, name):
        self.xdotool("key", name)

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], check=True, timeout=30,
                       env=dict(os.environ, DISPLAY=self.display))

    # The journey.

    def run(self):
        self.step = "the login dialog"
        self.wait_until("the window", lambda: subprocess.run(
            ["xdotool", "search", "--name", "^Veskora$"], capture_output=True,
            env=dict(os.environ, DISPLAY=self.display)).returncode == 0)
        # The sky comes first, and the dialog over it.
        self.wait_until("the login dialog's buttons", lambda: all(
            self.colours(rect) >= DRAWN_COLOURS for rect in (LOGIN_GEARS, LOGIN_OK)))
        self.still(LOGIN_GEARS, LOGIN_OK, LOGIN_FIGURE)

        self.step = "the settings"
        self.click_and_wait(LOGIN_GEARS, OPTIONS_ADD, "the settings", AGAIN_AFTER)
        self.add_student()
        self.set_password()

        self.step = "logging in"
        before = self.still(LOGIN_FIGURE)
        self.click(OPTIONS_OK)
        self.await_change(LOGIN_FIGURE, before, "the login dialog with the student")
        self.click_and_wait(LOGIN_OK, SHELF_FIRST_STORY, "the story shelf")

        self.step = "opening a story"
        self.click_and_wait(SHELF_FIRST_STORY, TOC_FIRST_PART, "the story's parts", AGAIN_AFTER)
        self.click_and_wait(TOC_FIRST_PART, TITLE_READ_AND_WRITE, "the part's title page",
                            AGAIN_AFTER)
        self.click_and_wait(TITLE_READ_AND_WRITE, PAGE_DOTS, "the first page", AGAIN_AFTER)

        self.step = "reading"
        self.read_to_the_end()

        self.step = "writing"
        record = self.write_first_answer()

        self.step = "the teacher's results"
        self.click_and_wait(EXIT, WARNING_YES, "the question whether to leave", AGAIN_AFTER)
        self.click_and_wait(WARNING_YES, SHELF_GEARS, "the story shelf")
        self.click_and_wait(SHELF_GEARS, PASSWORD_LABEL, "the teacher password")
        self.type(PASSWORD)
        before = self.still(OPTIONS_RESULTS)
        self.key("Return")
        self.await_change(OPTIONS_RESULTS, before, "the settings behind the password")
        self.click_and_wait(OPTIONS_RESULTS, RESULTS_FIRST_RUN, "the list of results")
        self.click_and_wait(RESULTS_FIRST_RUN, RESULTS_PRINT, "Print to be offered")

        self.step = "printing"
        self.click(RESULTS_PRINT)
        printed = self.wait_until("the viewer to be opened", self.printed_file)
        self.check_report(printed)

        self.step = "after printing"
        self.ensure_running()
        unexpected = [line for line in self.error_output() if line.strip()]
        if unexpected:
            raise Failed("The program wrote errors:\n" + "\n".join(unexpected[:20]))
        print(f"{STUDENT}'s first answer, {record.name}, printed as {printed.name}")

        # A sanitized build reports what is left unfreed when the program ends, and then ends
        # with 1.
        self.step = "closing the window"
        window = subprocess.run(["xdotool", "search", "--name", "^Veskora$"], capture_output=True,
                                text=True, env=dict(os.environ, DISPLAY=self.display))
        self.screen.ask_to_close(int(window.stdout.split()[0]))
        try:
            self.app.wait(STEP_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failed(f"Waited {STEP_TIMEOUT:.0f} s for the program to end")
        if self.app.returncode != 0:
            raise Failed(f"The program ended with {self.app.returncode}")
        if any(line.strip() for line in self.error_output()):
            raise Failed("The program wrote errors as it ended")

    def add_student(self):
        self.step = "adding a student"
        # The keyboard comes up once the name box has the focus.
        self.click_and_wait(OPTIONS_ADD, ADD_USER_KEYBOARD, "the Add User dialog's keyboard",
                            AGAIN_AFTER)
        self.type(STUDENT)
        before = self.still(ADD_USER_FIGURES)
        self.key("Return")
        self.await_change(ADD_USER_FIGURES, before, "the figures to choose from")
        self.click_and_wait(ADD_USER_SIXTH_FIGURE, ADD_USER_FINISH, "Finish to be offered",
                            AGAIN_AFTER)
        self.click_and_wait(ADD_USER_FINISH, OPTIONS_NAME, "the new student in the settings",
                            AGAIN_AFTER)
        self.wait_until("the student's preferences", lambda: (
            self.data / "veskora" / "Users" / STUDENT / "prefs.xml").is_file())

    def set_password(self):
        self.step = "setting the teacher password"
        self.click_and_wait(OPTIONS_PASSWORD, KEYBOARD_TOP_ROW, "the on-screen keyboard")
        before = self.still(KEYBOARD_TOP_ROW)
        self.type(PASSWORD)
        self.key("Return")
        self.await_change(KEYBOARD_TOP_ROW, before, "the keyboard to close")

    def read_to_the_end(self):
        # Next either turns the page or, on a page that starts a chapter, lifts the veil and the
        # writing pop-up from it. Either way the page's lower margin or the dots change.
        no_write = self.still(PAGE_WRITE)
        for _ in range(40):
            self.click_and_wait(PAGE_NEXT, (PAGE_DOTS, PAGE_MARGIN), "the next page",
                                AGAIN_AFTER)
            if self.still(PAGE_WRITE) != no_write:
                return
        raise Failed("Forty presses of Next on, there is still no Write button")

    def write_first_answer(self):
        results = self.data / "veskora" / "Users" / STUDENT / "Results"
        self.click_and_wait(PAGE_WRITE, TOPIC_FIRST_ROW, "the first writing question", AGAIN_AFTER)
        self.click(TOPIC_FIRST_ROW)

        def record():
            runs = [path for path in results.glob("*.xml") if path.name != "Results.xml"]
            return runs[0] if runs and (results / "Results.xml").is_file() else None

        # Next sends the answer. It is repeated while nothing is saved: the page after the topic
        # holds Next back until its sentence is built.
        deadline = time.monotonic() + STEP_TIMEOUT
        while time.monotonic() < deadline:
            self.click(PAGE_NEXT)
            try:
                return self.wait_until("the answer to be saved", record, AGAIN_AFTER)
            except Failed:
                self.ensure_running()
                print("Pressing Next again, for the answer to be saved")
        raise Failed(f"Waited {STEP_TIMEOUT:.0f} s for the answer to be saved")

    def printed_file(self):
        if not self.opened.is_file():
            return None
        lines = self.opened.read_text().splitlines()
        return Path(lines[0]) if lines else None

    def check_report(self, printed):
        if printed.suffix != ".pdf" or not printed.is_file():
            raise Failed(f"The viewer was given {printed}, which is no PDF file")
        check = subprocess.run(["qpdf", "--check", str(printed)], capture_output=True, text=True)
        if check.returncode != 0:
            raise Failed("qpdf finds faults in the report:\n" + check.stdout + check.stderr)
        text = subprocess.run(["pdftotext", str(printed), "-"], capture_output=True, text=True,
                              check=True).stdout
        for expected in (STUDENT, "Radio Nine", TOPIC):
            if expected not in text:
                raise Failed(f'The report does not say "{expected}":\n{text[:2000]}')


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    journey = None
    try:
        journey = Journey(sys.argv[1], sys.argv[2])
        journey.run()
    except (Failed, subprocess.SubprocessError) as failure:
        where = journey.step if journey else "starting"
        print(f"Failed at {where}: {failure}", file=sys.stderr)
        if journey and journey.screen:
            print(f"The screen is in {journey.keep_evidence()}", file=sys.stderr)
            print("\n".join(journey.error_output()[-40:]), file=sys.stderr)
        sys.exit(1)
    finally:
        if journey:
            journey.close()


if __name__ == "__main__":
    main()
