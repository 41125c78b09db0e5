"""The Debian package: built with cpack from the build tree, its control data and contents
checked (--part=control), and, as root, installed, looked at, started under Xvfb and
purged (--part=install; skipped with exit 77 when not root or when zavelto is already
installed on this machine).

    test_deb.py --build=<build dir> --version=<x.y> --part=control|install
"""
import fcntl
import grp
import os
import platform
import re
import shutil
import stat
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import harness  # noqa: E402

SKIP = 77
CONFIG = {}
PROGRAMS = ("zavelto", "zavelto-sim", "zavelto-card")


def run(*argv, check=True):
    done = subprocess.run(list(argv), capture_output=True, text=True)
    if check and done.returncode != 0:
        raise AssertionError(f"{argv} ended with {done.returncode}: {done.stdout}{done.stderr}")
    return done


def build_package(into):
    """Runs cpack on the build tree; answers the path of the one .deb it made."""
    done = run("cpack", "-G", "DEB", "--config",
               os.path.join(CONFIG["build"], "CPackConfig.cmake"), "-B", into, check=False)
    if done.returncode != 0:
        raise AssertionError("cpack failed:\n" + done.stdout + done.stderr)
    debs = [f for f in os.listdir(into) if f.endswith(".deb")]
    if len(debs) != 1:
        raise AssertionError(f"expected one .deb from cpack, got {debs}")
    return os.path.join(into, debs[0])


def depends_names(deb):
    """The package names in Depends, version constraints and alternatives taken apart."""
    field = run("dpkg-deb", "-f", deb, "Depends").stdout.strip()
    names = []
    for clause in field.split(","):
        for alternative in clause.split("|"):
            names.append(re.sub(r"\(.*\)", "", alternative).strip())
    return field, names


def installed(package):
    done = run("dpkg-query", "-W", "-f=${Status}", package, check=False)
    return done.returncode == 0 and done.stdout.strip() == "install ok installed"


class ControlData(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="zavelto-deb-")
        cls.deb = build_package(cls.work)
        cls.root = os.path.join(cls.work, "root")
        run("dpkg-deb", "-x", cls.deb, cls.root)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def field(self, name):
        return run("dpkg-deb", "-f", self.deb, name).stdout.strip()

    def test_identity(self):
        arch = run("dpkg", "--print-architecture").stdout.strip()
        for name, expected in (("Package", "zavelto"), ("Version", CONFIG["version"]),
                               ("Architecture", arch)):
            self.assertEqual(self.field(name), expected, name)
        self.assertTrue(self.field("Maintainer"), "a package needs a Maintainer")
        self.assertTrue(self.field("Description"), "a package needs a Description")

    def test_depends_are_debian_package_names(self):
        field, names = depends_names(self.deb)
        self.assertTrue(names, "no Depends at all")
        for name in names:
            self.assertRegex(name, r"^[a-z0-9][a-z0-9+.-]+$", f"in Depends: {field}")
            known = installed(name) or run("apt-cache", "show", name, check=False).returncode == 0
            self.assertTrue(known, f"{name} (from Depends: {field}) is no package of this system")

    def test_every_shared_library_comes_from_a_dependency(self):
        _, names = depends_names(self.deb)
        # The loader's cache: library name -> path, of this machine's own word size.
        libraries = {}
        on_x86_64 = platform.machine() == "x86_64"
        for line in run("ldconfig", "-p").stdout.splitlines()[1:]:
            m = re.match(r"\s*(\S+) \(([^)]*)\) => (\S+)", line)
            if m and (not on_x86_64 or "x86-64" in m.group(2)):
                libraries.setdefault(m.group(1), m.group(3))
        for program in PROGRAMS:
            path = os.path.join(self.root, "usr/bin", program)
            needed = re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]",
                                run("readelf", "-d", path).stdout)
            for library in needed:
                where = libraries.get(library)
                self.assertIsNotNone(where, f"{program} needs {library}, which is not installed")
                owner = run("dpkg", "-S", os.path.realpath(where), check=False)
                if owner.returncode != 0:
                    owner = run("dpkg", "-S", where)
                package = owner.stdout.split(":")[0].strip()
                self.assertIn(package, names, f"{program} needs {library} from {package}, "
                                              f"which Depends does not name")

    def test_contents_and_modes(self):
        expected = {
            "usr/bin/zavelto", "usr/bin/zavelto-sim", "usr/bin/zavelto-card",
            "usr/share/applications/zavelto.desktop",
            "usr/share/applications/zavelto-sim.desktop",
            "usr/share/icons/hicolor/32x32/apps/zavelto.png",
            "usr/share/icons/hicolor/64x64/apps/zavelto.png",
            "usr/share/icons/hicolor/128x128/apps/zavelto.png",
            "usr/share/man/man1/zavelto.1", "usr/share/man/man1/zavelto-sim.1",
            "usr/share/man/man1/zavelto-card.1", "usr/share/doc/zavelto/copyright",
        }
        found = set()
        for top, _, files in os.walk(self.root):
            for f in files:
                found.add(os.path.relpath(os.path.join(top, f), self.root))
        self.assertEqual(found, expected)
        for program in PROGRAMS:
            mode = os.lstat(os.path.join(self.root, "usr/bin", program)).st_mode
            self.assertFalse(mode & (stat.S_ISUID | stat.S_ISGID),
                             f"{program} is set-id in the archive: {oct(mode)}")
        control = os.path.join(self.work, "control")
        run("dpkg-deb", "-e", self.deb, control)
        for script in ("postinst", "postrm"):
            path = os.path.join(control, script)
            self.assertTrue(os.access(path, os.X_OK), f"{script} missing or not executable")
            run("sh", "-n", path)


class InstalledPackage(unittest.TestCase):
    """Installs the package on this machine, so only as root, one at a time, and only when
    no zavelto is installed already (that one is not ours to purge)."""

    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="zavelto-deb-")
        cls.deb = CONFIG["deb"]
        run("dpkg", "-i", cls.deb)

    @classmethod
    def tearDownClass(cls):
        run("dpkg", "--purge", "zavelto", check=False)
        shutil.rmtree(cls.work, ignore_errors=True)
        shutil.rmtree(os.path.dirname(cls.deb), ignore_errors=True)

    def test_1_zavelto_is_for_its_group_with_the_port_capability_only(self):
        info = os.stat("/usr/bin/zavelto")
        self.assertEqual(info.st_uid, 0, "owner")
        self.assertEqual(info.st_gid, grp.getgrnam("zavelto").gr_gid, "group")
        self.assertEqual(stat.S_IMODE(info.st_mode), 0o750, oct(info.st_mode))
        caps = run("getcap", "/usr/bin/zavelto").stdout
        self.assertRegex(caps, r"cap_sys_rawio[=+]ep\s*$", caps)
        for other in ("zavelto-sim", "zavelto-card"):
            info = os.stat("/usr/bin/" + other)
            self.assertEqual(stat.S_IMODE(info.st_mode), 0o755, other)
            self.assertEqual(run("getcap", "/usr/bin/" + other).stdout.strip(), "", other)

    def test_2_installed_zavelto_sim_shows_its_panel_and_ends_with_exit(self):
        xvfb = harness.Xvfb()
        desktop = harness.Desktop(xvfb, os.path.join(self.work, "artifacts"))
        here = os.path.join(self.work, "run")
        os.mkdir(here)
        program = desktop.start(["/usr/bin/zavelto-sim"], here)
        try:
            # No setup file yet: message 502 first, closed with Enter.
            box = desktop.find_window("^Halvern for Windows$")
            x, y, w, h = desktop.geometry(box)
            desktop.move(x + w // 2, y + h // 2)
            desktop.key("Return")
            panel = self.other_window("^Halvern for Windows$", box, desktop)
            x, y, w, h = desktop.geometry(panel)
            desktop.move(x + w // 2, y + h // 2)
            desktop.key("alt+e")
            status = program.wait(10)
            self.assertEqual(status, 1, "Exit ends with Ctl3dUnregister's 1" +
                             program.stderr_text())
            self.assertEqual(os.path.getsize(os.path.join(here, "Zavelto.cfg")), 542)
        finally:
            program.stop()
            xvfb.stop()

    def other_window(self, name, than, desktop, timeout=10):
        """A visible window named like `name` other than `than`, once there is one."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            others = [w for w in desktop.windows(name) if w != than]
            if others:
                return others[-1]
            time.sleep(0.05)
        raise AssertionError(f"expected a window {name!r} besides {than} within {timeout}s")

    def test_3_purge_removes_the_program_and_its_group(self):
        # Runs last: the tests run in the order of their names; the class purges again, harmlessly.
        run("dpkg", "--purge", "zavelto")
        self.assertFalse(installed("zavelto"))
        for program in PROGRAMS:
            self.assertFalse(os.path.exists("/usr/bin/" + program), program)
        self.assertEqual(run("getent", "group", "zavelto", check=False).returncode, 2,
                         "the zavelto group outlived the purge")


def main():
    for arg in sys.argv[1:]:
        name, _, value = arg.lstrip("-").partition("=")
        CONFIG[name] = value
    for tool in ("cpack", "dpkg-deb", "readelf"):
        if shutil.which(tool) is None:
            print(f"skipped: {tool} is not installed", file=sys.stderr)
            sys.exit(SKIP)
    if CONFIG.get("part") == "control":
        tests = ControlData
    else:
        if os.geteuid() != 0:
            print("skipped: installing the package needs root", file=sys.stderr)
            sys.exit(SKIP)
        if installed("zavelto"):
            print("skipped: a zavelto package is already installed here; not touching it",
                  file=sys.stderr)
            sys.exit(SKIP)
        missing = [t for t in ("getcap", "Xvfb", "xdotool", "xwininfo") if not shutil.which(t)]
        CONFIG["deb"] = build_package(tempfile.mkdtemp(prefix="zavelto-deb-"))
        _, names = depends_names(CONFIG["deb"])
        missing += [n for n in names if not installed(n)]
        if missing:
            print("skipped: missing " + ", ".join(missing), file=sys.stderr)
            sys.exit(SKIP)
        tests = InstalledPackage
    # One package test at a time on this machine, whichever build tree it comes from.
    lock = open(os.path.join(tempfile.gettempdir(), f"zavelto-deb-test-{os.getuid()}.lock"), "w")
    fcntl.flock(lock, fcntl.LOCK_EX)
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(tests)
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
