#!/usr/bin/env python3
# orca_session.py: the screen reader a blind player uses, Orca, run headless on the X server and
# the accessibility bus that on_xvfb.sh gives, speaking into a file: what it says is what is heard.
# SPDX-FileCopyrightText: 2026 The Ippodrom developers
# SPDX-License-Identifier: GPL-3.0-or-later
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# A speech-dispatcher output module that speaks nothing aloud: its command appends each text it is
# given, one line each, to the transcript. A real synthesiser would block without a sound device.
# Orca 48 (Debian 13) asks for the language "c" where the locale is C or missing (no locales
# installed); a language the module does not list gets its texts as ASCII, every other letter "?".
SPEECHD_CONF = """\
CommunicationMethod "unix_socket"
SocketPath "{socket}"
AudioOutputMethod "libao"
AddModule "transcript" "sd_generic" "transcript.conf"
DefaultModule "transcript"
{languages}
"""
MODULE_CONF = """\
GenericExecuteSynth "printf '%s\\\\n' \\'$DATA\\' >> {transcript}"
GenericDefaultCharset "utf-8"
{languages}
"""


def spoken_languages(language):
    """What the transcript module must take: the session's language, Russian and English (Orca's
    own words come in one of them), and "c" for Orca 48 without a locale."""
    return sorted({"ru", "en", "c", language.split("_")[0]})


def speechd_languages(language):
    return "\n".join('LanguageDefaultModule "%s" "transcript"' % code for code in spoken_languages(language))


def module_languages(language):
    return "\n".join('GenericLanguage "{0}" "{0}" "utf-8"\nAddVoice "{0}" "MALE1" "{0}"'.format(code)
                     for code in spoken_languages(language))


class Failure(Exception):
    pass


def other_orca():
    return subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True).returncode == 0


# Orca names its process "orca" (setProcessName, by prctl or setproctitle) and will not start while
# another process of that name of this user runs, on any display. Run by this launcher, Orca's own
# script with that one function left out, it keeps its interpreter's name: the Orcas of tests run at
# once do not see each other, and a desktop's Orca started meanwhile sees none of them.
ORCA_LAUNCHER = """\
import sys
script = sys.argv[1]
sys.argv = ["orca"] + sys.argv[2:]
names = {"__name__": "orca_script", "__file__": script}
exec(compile(open(script, encoding="utf-8").read(), script, "exec"), names)
if not callable(names.get("setProcessName")) or not callable(names.get("main")):
    sys.exit("orca_session: %s has no setProcessName and main to start it by" % script)
names["setProcessName"] = lambda name: True
sys.exit(names["main"]())
"""


def orca_command(*arguments):
    """Orca started by its script's interpreter (its #! line) through ORCA_LAUNCHER."""
    script = shutil.which("orca")
    with open(script, encoding="utf-8") as f:
        interpreter = f.readline()[2:].split()
    return interpreter + ["-c", ORCA_LAUNCHER, script] + list(arguments)


class OrcaSession:
    """Orca with speech into a transcript, and the program under test; keys go in by xdotool.

    Every wait is for something Orca says, with a deadline: the transcript grows as Orca speaks."""

    def __init__(self, language):
        self.language = language  # "ru", "en" or a locale ("de_DE"): Orca's own words and the program's
        self.dir = tempfile.mkdtemp(prefix="orca-session-")
        self.transcript = os.path.join(self.dir, "transcript.txt")
        self.debug_log = os.path.join(self.dir, "orca-debug.txt")
        open(self.transcript, "w").close()
        self.read_lines = 0
        self.processes = []
        self.env = dict(os.environ)
        for name in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"):
            path = os.path.join(self.dir, name.lower())
            os.makedirs(path)
            self.env[name] = path
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + os.path.join(self.dir, "speechd.sock")
        if language == "ru":
            self.env.update(LANGUAGE="ru", LANG="C.UTF-8", LC_ALL="")
        elif language == "en":
            self.env.update(LANGUAGE="en", LANG="en_US.UTF-8", LC_ALL="")
        else:
            self.env.update(LANGUAGE=language.split("_")[0], LANG=language + ".UTF-8", LC_ALL="")
        self.env.pop("LC_ALL")
        self.env.pop("LC_MESSAGES", None)

    # ---- starting and ending -------------------------------------------------------------------
    def start(self, program):
        if not shutil.which("orca") or not shutil.which("speech-dispatcher"):
            raise Failure("orca and speech-dispatcher must be installed (tools/debian-packages.txt)")
        # Orca's own wording differs between its versions (43 on Debian 12, 48 on Debian 13).
        version = subprocess.run(orca_command("--version"), capture_output=True, text=True).stdout
        self.orca_version = tuple(int(n) for n in re.findall(r"\d+", version)[:2])
        self._start_speech()
        self._start_orca()
        self.app = self._spawn(program, "program")
        self.window = self._wait_window(self.app.pid)

    def _spawn(self, command, name, env=None):
        log = open(os.path.join(self.dir, name + ".log"), "w")
        process = subprocess.Popen(command, env=env or self.env, stdout=log, stderr=subprocess.STDOUT)
        self.processes.append(process)
        return process

    def _start_speech(self):
        conf = os.path.join(self.dir, "speechd")
        os.makedirs(os.path.join(conf, "modules"))
        socket = self.env["SPEECHD_ADDRESS"].split(":", 1)[1]
        with open(os.path.join(conf, "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONF.format(socket=socket, languages=speechd_languages(self.language)))
        with open(os.path.join(conf, "modules", "transcript.conf"), "w") as f:
            f.write(MODULE_CONF.format(transcript=self.transcript, languages=module_languages(self.language)))
        os.makedirs(os.path.join(self.dir, "speechd-log"))
        # It ends by itself five minutes after its last client, should this test be killed.
        self._spawn(["speech-dispatcher", "--run-single", "--timeout", "300", "--config-dir", conf,
                     "--communication-method", "unix_socket", "--socket-path", socket,
                     "--log-dir", os.path.join(self.dir, "speechd-log"),
                     "--pid-file", os.path.join(self.dir, "speechd.pid")], "speech-dispatcher",
                    # It ends at once in a locale the system lacks; it speaks whatever it is given.
                    dict(self.env, LANG="C.UTF-8"))
        self._wait(lambda: os.path.exists(socket), "speech-dispatcher's socket", 10)

    def _start_orca(self):
        # Orca refuses to start beside a process of this user named orca (a desktop's Orca, or a
        # test's of an older tree), and --replace would kill that one: it is waited for, and a start
        # lost to it is tried again. This session's own Orca carries no such name (ORCA_LAUNCHER).
        for attempt in range(3):
            self._wait(lambda: not other_orca(), "another Orca of this user to end", 240)
            self.orca = self._spawn(orca_command("--debug-file=" + self.debug_log), "orca")
            try:
                # Orca greets the user once it is ready ("Screen reader on.").
                self.expect(r".", 20, what="Orca's greeting")
                return
            except Failure:
                if not self.orca_gone() or attempt == 2:
                    raise
                self.processes.remove(self.orca)
                del self.orca

    def _wait_window(self, pid):
        def find():
            out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                                 capture_output=True, text=True).stdout.split()
            return out[-1] if out else None
        return self._wait(find, "the program's window", 20)

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    # ---- hearing -------------------------------------------------------------------------------
    def heard(self):
        with open(self.transcript, encoding="utf-8", errors="replace") as f:
            return [line.rstrip("\n") for line in f]

    def expect(self, pattern, seconds=10, what=None):
        """Waits until Orca says something matching pattern (a regular expression) in what it has
        said since the last match, its utterances joined by blanks (a synthesiser is handed one
        sentence at a time); consumes up to the utterance where the match ends and returns the text."""
        regex = re.compile(pattern)

        def find():
            lines = self.heard()[self.read_lines:]
            text, ends = "", []
            for line in lines:
                text += line.strip() + " "
                ends.append(len(text))
            match = regex.search(text)
            if not match:
                return None
            self.read_lines += next(i for i, end in enumerate(ends) if end >= match.end()) + 1
            return match.group(0)
        return self._wait(find, what or "Orca to say /%s/" % pattern, seconds)

    def quiet_for(self, seconds):
        """Waits until Orca has said nothing new for the given time: used only before a step whose
        answer could be confused with the tail of the previous one."""
        last, since = len(self.heard()), time.monotonic()
        while time.monotonic() - since < seconds:
            time.sleep(0.05)
            now = len(self.heard())
            if now != last:
                last, since = now, time.monotonic()

    def _wait(self, predicate, what, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            value = predicate()
            if value:
                return value
            if self.orca_gone():
                raise Failure("Orca ended while waiting for " + what)
            time.sleep(0.05)
        raise Failure("waited %g s in vain for %s" % (seconds, what))

    def orca_gone(self):
        return hasattr(self, "orca") and self.orca.poll() is not None

    # ---- the keyboard --------------------------------------------------------------------------
    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "60"] + list(keys), check=True)

    def type(self, text):
        """Types text into the focused field once the program has put the focus there, and waits
        until the field holds it; a key typed before the focus has reached the field goes elsewhere.
        Every letter must be on the keyboard map (on_xvfb.sh puts the Russian ones there): xdotool
        would bind a missing one to a spare key for the moment, which a busy program can read with
        the wrong binding."""
        missing = sorted(set(text) - keyboard_letters())
        if missing:
            raise Failure("the keyboard map lacks %r (on_xvfb.sh loads the letters the tests type)" % "".join(missing))
        self._wait(lambda: self.field_text() is not None, "a focused text field to type into", 10)
        subprocess.run(["xdotool", "type", "--delay", "110", "--", text], check=True)
        try:
            self._wait(lambda: (self.field_text() or "").endswith(text), "the field to end in %r" % text, 10)
        except Failure as failure:
            raise Failure("%s (it holds %r)" % (failure, self.field_text()))

    def field_text(self):
        """The text of the program's focused text field, read afresh, or None."""
        import pyatspi
        from atspi import application, descendants
        app = application(self.app.pid)
        if app is None:
            return None
        app.clear_cache()  # states and texts read now, not those of an earlier look
        for node in descendants(app):
            try:
                if node.getState().contains(pyatspi.STATE_FOCUSED):
                    return node.queryText().getText(0, -1)
            except Exception:
                continue
        return None

    def report(self, message):
        print("FAIL:", message, file=sys.stderr)
        print("Orca said:", file=sys.stderr)
        for line in self.heard():
            print("  ", line, file=sys.stderr)
        print("session files kept in", self.dir, file=sys.stderr)


def keyboard_letters():
    """The characters the X server's keyboard map can type: printable ASCII, which every map
    Xvfb starts with holds, and those bound by their Unicode keysym names (U0430)."""
    table = subprocess.run(["xmodmap", "-pke"], capture_output=True, text=True, check=True).stdout
    return {chr(c) for c in range(0x20, 0x7f)} | \
        {chr(int(code, 16)) for code in re.findall(r"\bU([0-9A-F]{4,6})\b", table)}


def run(language, program, steps):
    """Runs steps(session) against program under Orca; exits 1 with the transcript on a failure."""
    session = OrcaSession(language)

    def stopped(signum, frame):
        raise Failure("stopped by signal %d" % signum)
    # A test stopped from outside (its time limit) still ends its Orca and the rest of its session.
    signal.signal(signal.SIGTERM, stopped)
    try:
        session.start(program)
        steps(session)
    except Failure as failure:
        session.close()
        session.report(str(failure))
        sys.exit(1)
    session.close()
    print("Orca said:")
    for line in session.heard():
        print("  ", line)
    if os.environ.get("ORCA_SESSION_KEEP"):
        print("session files kept in", session.dir)
    else:
        shutil.rmtree(session.dir, ignore_errors=True)
