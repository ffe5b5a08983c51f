"""Single copy of the real program: two copies started at the same instant, twenty
times, under Xvfb with a private runtime folder. Each time exactly one runs and
shows its window and the other ends with exit code 0. The running copy is then
killed with SIGKILL, and nothing it leaves behind may stop the next start. Copies
killed during start-up, and lock files such a kill can leave, must not stop the
next start either. A runtime folder where no lock can be made is no running copy:
the program says why, on stderr and in a box, and ends with a non-zero exit code.

DUELARK_RELIABILITY_SEED repeats the start-up kill moments.
"""

import os
import random
import resource
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from duelark_e2e import Desktop, fail, find, find_all, press, wait_for  # noqa: E402

program = sys.argv[1]
ROUNDS = 20
seed = int(os.environ.get("DUELARK_RELIABILITY_SEED", random.SystemRandom().randrange(1 << 31)))
print("seed %d (repeat with DUELARK_RELIABILITY_SEED=%d)" % (seed, seed), flush=True)
rng = random.Random(seed)


def start_together(d, count):
    """Forks the copies, lets each wait on one pipe and releases them all at once."""
    read_end, write_end = os.pipe()
    log = os.path.join(d.root, "copies.log")
    pids = []
    for _ in range(count):
        pid = os.fork()
        if pid == 0:
            try:
                os.close(write_end)
                os.setsid()
                out = os.open(log, os.O_WRONLY | os.O_CREAT | os.O_APPEND, 0o644)
                os.dup2(out, 1)
                os.dup2(out, 2)
                os.read(read_end, 1)
                os.execve(program, [program], d.env)
            finally:
                os._exit(127)
        pids.append(pid)
    os.close(read_end)
    os.write(write_end, b"x" * count)
    os.close(write_end)
    return pids


class Copies:
    def __init__(self, pids):
        self.pids = pids
        self.status = {}

    def reap(self):
        for pid in self.pids:
            if pid not in self.status:
                got, status = os.waitpid(pid, os.WNOHANG)
                if got:
                    self.status[pid] = status
        return self.status

    def running(self):
        self.reap()
        return [pid for pid in self.pids if pid not in self.status]


def main_windows(d):
    return [w for w, name in d.x_windows()
            if (name.decode("utf-8", "replace") if isinstance(name, bytes) else name).startswith("Duelark (")]


def kill_and_reap(d, pid):
    os.kill(pid, signal.SIGKILL)
    os.waitpid(pid, 0)
    wait_for(lambda: not main_windows(d), timeout=20, what="the killed copy's window to go")


def start_one_and_check(d, why):
    copies = Copies(start_together(d, 1))
    wait_for(lambda: main_windows(d) or copies.reap(), timeout=60, what="a window after " + why)
    if copies.reap():
        fail("the start after %s ended with status %r instead of running" % (why, copies.status))
    return copies.pids[0]


def refused_start(d, env, folder, reason, limit_file_size=False):
    """Starts a copy that can make no lock: its box must name the folder and the reason,
    answering it ends the copy with a non-zero exit code, and stderr says the same."""
    def no_room():
        # A full disk: not a byte may be written (the program ignores SIGXFSZ).
        resource.setrlimit(resource.RLIMIT_FSIZE, (0, resource.RLIM_INFINITY))

    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, start_new_session=True,
                               preexec_fn=no_room if limit_file_size else None)
    try:
        app = d.application(timeout=60)
        box = wait_for(lambda: (find_all(app, lambda n: n.getRoleName() in ("dialog", "alert"))
                                or [None])[0], timeout=60, what="the box of a copy that cannot run")
        text = " ".join(n.name or "" for n in find_all(box, lambda n: n.getRoleName() == "label"))
        if folder not in text or reason not in text:
            fail("the box does not name %s and %r: %r" % (folder, reason, text))
        press(find(box, "push button", "OK"))
        code = process.wait(timeout=30)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    said = process.stderr.read().decode("utf-8", "replace")
    if code == 0:
        fail("a copy that could make no lock ended with exit code 0")
    line = [l for l in said.splitlines() if l.startswith("Duelark cannot start: the folder ")]
    if not line or folder not in line[0] or reason not in line[0]:
        fail("stderr does not name %s and %r: %r" % (folder, reason, said))
    if main_windows(d):
        fail("a copy that could make no lock showed its window")
    print("refused with exit code %d: %s" % (code, line[0]), flush=True)


with Desktop(program, keep=bool(os.environ.get("DUELARK_KEEP"))) as d:
    lock = os.path.join(d.runtime, "duelark.lock")

    for round_number in range(1, ROUNDS + 1):
        copies = Copies(start_together(d, 2))
        wait_for(lambda: copies.reap(), timeout=60, what="one of two copies to end (round %d)" % round_number)
        wait_for(lambda: main_windows(d), timeout=60, what="the window of the copy that runs")
        time.sleep(0.5)
        running = copies.running()
        if len(running) != 1:
            fail("round %d: %d copies running" % (round_number, len(running)))
        (ended,) = copies.status
        status = copies.status[ended]
        if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
            fail("round %d: the second copy ended with status %r" % (round_number, status))
        if len(main_windows(d)) != 1:
            fail("round %d: %d main windows" % (round_number, len(main_windows(d))))
        # Killed outright: the next round starts over whatever it left.
        kill_and_reap(d, running[0])
    print("%d rounds of two copies at once: one ran each time" % ROUNDS, flush=True)

    # Killed at random moments of its start-up, then started again.
    for attempt in range(10):
        (pid,) = start_together(d, 1)
        time.sleep(rng.uniform(0.0, 0.4))
        os.kill(pid, signal.SIGKILL)
        os.waitpid(pid, 0)
    wait_for(lambda: not main_windows(d), timeout=20, what="no window")
    kill_and_reap(d, start_one_and_check(d, "ten copies killed during start-up"))

    # Lock files a kill can leave: one created but not yet written, one naming a
    # copy that is gone, one holding something else.
    for state, text in (("an empty lock file", b""),
                        ("a lock file of a copy that is gone", b"999999\nduelark\n%s\n" % os.uname().nodename.encode()),
                        ("a lock file holding garbage", b"\x00\xffnot a lock\n")):
        with open(lock, "wb") as f:
            f.write(text)
        old = time.time() - 3600
        os.utime(lock, (old, old))
        kill_and_reap(d, start_one_and_check(d, state))
        print("started over %s" % state, flush=True)

    # No lock can be made: the runtime folder, and the temporary folder Qt would fall
    # back to, are a plain file; then a usable folder on a disk that takes no byte.
    plain = os.path.join(d.root, "not-a-folder")
    with open(plain, "w") as f:
        f.write("a plain file\n")
    env = dict(d.env, XDG_RUNTIME_DIR=plain, TMPDIR=plain)
    refused_start(d, env, plain, "it is not a folder")
    full = tempfile.mkdtemp(prefix="runtime-", dir=d.root)
    refused_start(d, dict(d.env, XDG_RUNTIME_DIR=full), full, "File too large",
                  limit_file_size=True)

print("ok: %d double starts, 10 start-up kills, 3 stale lock files, 2 unusable runtime folders"
      % ROUNDS)
