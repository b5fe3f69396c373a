#!/usr/bin/env python3
"""The built program on a real X server (Xvfb) under a window manager (openbox),
driven with xdotool as a person would, in a private HOME and XDG folders.

Offscreen tests cannot see what this sees: where the focus goes after a dialog, the
window manager's close request, real key events with their texts, the X clipboard.

    e2e_test.py PATH/TO/vell
Exits 0 when every scenario passes, 1 on the first failure, 77 (skipped) only when
Xvfb cannot be started at all.
"""

import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
WAIT = 15.0  # seconds for any one thing to happen on a busy machine


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=WAIT):
    """Polls probe() until it returns something true; returns that or fails."""
    deadline = time.monotonic() + timeout
    last = None
    while time.monotonic() < deadline:
        last = probe()
        if last:
            return last
        time.sleep(0.1)
    raise Failure(f"timed out waiting for {what} (last seen: {last!r})")


class Desktop:
    """Xvfb on a free display, openbox on it, and a private home."""

    def __init__(self, scratch):
        self.scratch = scratch
        self.processes = []

    def start(self):
        xvfb = shutil.which("Xvfb")
        if xvfb is None:
            print("SKIP: Xvfb is not installed (package xvfb)")
            sys.exit(SKIPPED)
        # -displayfd lets the server pick a free display and tell us its number.
        read_end, write_end = os.pipe()
        self.server_log = os.path.join(self.scratch, "Xvfb.log")
        with open(self.server_log, "wb") as log:
            server = subprocess.Popen(
                [xvfb, "-displayfd", str(write_end), "-screen", "0", "1280x800x24",
                 "-nolisten", "tcp"],
                pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=log)
        os.close(write_end)
        self.processes.append(server)
        # The number comes in more than one write; closing the pipe before the line
        # ends kills the server, so read to the line break and keep it open.
        self.display_pipe = read_end
        answer = b""
        deadline = time.monotonic() + WAIT
        while not answer.endswith(b"\n") and time.monotonic() < deadline:
            ready, _, _ = select.select([read_end], [], [], 0.5)
            chunk = os.read(read_end, 32) if ready else b""
            if ready and not chunk:
                break  # the server went away
            answer += chunk
        number = answer.decode().strip() if answer.endswith(b"\n") else ""
        if not number:
            server.kill()
            server.wait()
            with open(self.server_log, errors="replace") as log:
                error = log.read().strip()
            print(f"SKIP: Xvfb could not start: {error or 'no display number after 15 s'}")
            sys.exit(SKIPPED)

        home = os.path.join(self.scratch, "home")
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "DISPLAY": ":" + number,
            "QT_QPA_PLATFORM": "xcb",
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, "config"),
            "XDG_DATA_HOME": os.path.join(home, "data"),
            "XDG_STATE_HOME": os.path.join(home, "state"),
            "XDG_CACHE_HOME": os.path.join(home, "cache"),
            "XDG_RUNTIME_DIR": os.path.join(self.scratch, "runtime"),
            "LANG": "C.UTF-8",
        }
        for key in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                    "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"):
            os.makedirs(self.env[key], mode=0o700, exist_ok=True)

        self.wm_log = os.path.join(self.scratch, "openbox.log")
        with open(self.wm_log, "wb") as log:
            self.processes.append(subprocess.Popen(
                ["openbox"], env=self.env, stdout=log, stderr=subprocess.STDOUT))
        # openbox is up once it answers for the desktops it manages.
        wait_for("openbox", lambda: self.xdotool("get_num_desktops", check=False))

    def stop(self):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
        if hasattr(self, "display_pipe"):
            os.close(self.display_pipe)

    def xdotool(self, *arguments, check=True):
        result = subprocess.run(["xdotool", *arguments], env=self.env,
                                capture_output=True, timeout=WAIT)
        if check and result.returncode != 0:
            raise Failure(f"xdotool {' '.join(arguments)}: {result.stderr.decode().strip()}")
        return result.stdout.decode(errors="replace").strip() if result.returncode == 0 else ""

    def active_title(self):
        return self.xdotool("getactivewindow", "getwindowname", check=False)

    def wait_title(self, expected):
        """Waits until the window with the keyboard focus has this title (or, with a
        trailing '*', a title beginning so)."""
        if expected.endswith("*"):
            matches = lambda title: title.startswith(expected[:-1])
        else:
            matches = lambda title: title == expected
        wait_for(f"the focused window to be '{expected}'",
                 lambda: (lambda t: t if matches(t) else None)(self.active_title()))

    def keys(self, *names):
        self.xdotool("key", "--delay", "40", *names)

    def type(self, text):
        self.xdotool("type", "--delay", "30", text)


def wait_bytes(path, expected):
    def probe():
        try:
            with open(path, "rb") as file:
                content = file.read()
        except OSError:
            return None
        probe.last = content
        return content == expected
    probe.last = None
    try:
        wait_for(f"{path} to hold {expected!r}", probe)
    except Failure as failure:
        raise Failure(f"{failure}; it holds {probe.last!r}") from None


def start_vell(desktop, vell, folder, *arguments):
    log = open(os.path.join(desktop.scratch, "vell.log"), "ab")
    process = subprocess.Popen([vell, *arguments], cwd=folder, env=desktop.env,
                               stdout=log, stderr=log)
    desktop.processes.append(process)  # ended with the desktop should a step fail
    return process


def wait_exit(process):
    try:
        return process.wait(WAIT)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end after its window closed") from None


def editing_session(desktop, vell, folder):
    """Two files from the command line; typing, Save, Find and Search Again, Go To Line
    and typing on after the dialog, the save question when the window is closed."""
    one = os.path.join(folder, "one.txt")
    two = os.path.join(folder, "two.txt")
    with open(one, "wb") as file:
        file.write(b"alpha beta\r\ngamma beta\r\n")
    with open(two, "wb") as file:
        file.write(b"second\n")

    vell_process = start_vell(desktop, vell, folder, "one.txt", "two.txt")
    step("the last file named is the active page, its full path the caption")
    desktop.wait_title(two)
    desktop.keys("ctrl+Tab")
    desktop.wait_title(one)

    step("typing and Ctrl+S write the file, keeping its CR LF")
    desktop.type("X1 ")
    desktop.keys("ctrl+s")
    wait_bytes(one, b"X1 alpha beta\r\ngamma beta\r\n")

    step("Find selects the first match, Search Again the next; typing replaces each")
    desktop.keys("ctrl+f")
    desktop.wait_title("Find*")
    desktop.type("beta")
    desktop.keys("Return")
    desktop.wait_title(one)
    desktop.type("B1")
    desktop.keys("F3")
    desktop.type("B2")
    desktop.keys("ctrl+s")
    wait_bytes(one, b"X1 alpha B1\r\ngamma B2\r\n")

    step("after Go To Line closes, typing goes on into the text at that line")
    desktop.keys("ctrl+g")
    desktop.wait_title("Go To Line*")
    desktop.type("2")
    desktop.keys("Return")
    desktop.wait_title(one)
    desktop.type("Z")
    desktop.keys("ctrl+s")
    wait_bytes(one, b"X1 alpha B1\r\nZgamma B2\r\n")

    step("closing through the window manager asks to save; Yes saves and the program ends")
    desktop.type("Q")
    desktop.keys("alt+F4")
    desktop.wait_title("Confirm*")
    desktop.keys("Return")
    code = wait_exit(vell_process)
    if code != 0:
        raise Failure(f"exit code {code}")
    wait_bytes(one, b"X1 alpha B1\r\nZQgamma B2\r\n")
    wait_bytes(two, b"second\n")

    step("the settings and the desktop's recent list went to the private XDG folders")
    settings = os.path.join(desktop.env["XDG_CONFIG_HOME"], "Korvan", "Vell.ini")
    with open(settings, encoding="utf-8", errors="replace") as file:
        if one not in file.read():
            raise Failure(f"{settings} does not list {one}")
    recent = os.path.join(desktop.env["XDG_DATA_HOME"], "recently-used.xbel")
    with open(recent, encoding="utf-8") as file:
        if "file://" + one not in file.read():
            raise Failure(f"{recent} does not list {one}")


def column_session(desktop, vell, folder):
    """A column cut through the real X clipboard; the save question answered Cancel,
    then No."""
    cols = os.path.join(folder, "cols.txt")
    with open(cols, "wb") as file:
        file.write(b"abcd\r\nefgh\r\n")
    vell_process = start_vell(desktop, vell, folder, cols)
    desktop.wait_title(cols)

    step("after '--', a name like an option is a file name: a new page, no file yet")
    dashed = start_vell(desktop, vell, folder, "--", "--help")
    desktop.wait_title(os.path.join(folder, "--help"))
    desktop.keys("alt+F4")
    if wait_exit(dashed) != 0 or os.path.exists(os.path.join(folder, "--help")):
        raise Failure("'vell -- --help' did not open and close an unsaved page '--help'")
    desktop.wait_title(cols)

    step("with word wrap off, a selection in one line cuts those columns of every line")
    desktop.keys("ctrl+w", "ctrl+Home", "shift+Right", "shift+Right", "ctrl+shift+x")
    desktop.keys("ctrl+s")
    wait_bytes(cols, b"cd\r\ngh\r\n")

    step("the block is on the clipboard, a line break after each line")
    desktop.keys("ctrl+End", "ctrl+v", "ctrl+s")
    wait_bytes(cols, b"cd\r\ngh\r\nab\r\nef\r\n")

    step("Cancel on the save question keeps the window; No closes without saving")
    desktop.type("Q")
    desktop.keys("alt+F4")
    desktop.wait_title("Confirm*")
    desktop.keys("Escape")
    desktop.wait_title(cols)
    if vell_process.poll() is not None:
        raise Failure("the program ended although the question was cancelled")
    desktop.keys("alt+F4")
    desktop.wait_title("Confirm*")
    desktop.keys("alt+n")
    code = wait_exit(vell_process)
    if code != 0:
        raise Failure(f"exit code {code}")
    wait_bytes(cols, b"cd\r\ngh\r\nab\r\nef\r\n")


def step(text):
    print("  " + text, flush=True)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    vell = os.path.abspath(sys.argv[1])
    for tool in ("openbox", "xdotool"):
        if shutil.which(tool) is None:
            print(f"FAIL: {tool} is not installed; scripts/vell.sh test installs it")
            return 1
    scratch = tempfile.mkdtemp(prefix="vell-e2e-")
    desktop = Desktop(scratch)
    try:
        desktop.start()
        folder = os.path.join(scratch, "files")
        os.makedirs(folder)
        for scenario in (editing_session, column_session):
            print(scenario.__name__ + ":", flush=True)
            scenario(desktop, vell, folder)
        print("every scenario passed")
        return 0
    except Failure as failure:
        print(f"FAIL: {failure}")
        print(f"display {desktop.env.get('DISPLAY') if hasattr(desktop, 'env') else None}")
        for name in ("Xvfb.log", "openbox.log", "vell.log"):
            log = os.path.join(scratch, name)
            if os.path.exists(log):
                with open(log, errors="replace") as file:
                    print(f"{name}:\n" + file.read())
        return 1
    finally:
        desktop.stop()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
