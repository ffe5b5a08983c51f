"""Desktop integration and the Debian package, checked with a packager's tools.

Needs a built tree: DUELARK_BUILD_DIR names it and DUELARK_SOURCE_DIR the
sources (ctest sets both). Run one group with
    python3 test_packaging.py -v MetadataTest|InstallTest|PackageTest
"""

import configparser
import os
import re
import shutil
import signal
import struct
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
import zlib

ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)

# Debian 12's desktop-file-validate predates version 1.5 of the desktop entry
# format, which brought SingleMainWindow; these are the only complaints it may
# make about a correct 1.5 file.
PRE_15_VALIDATOR_COMPLAINTS = (
    re.compile(r'error: value "1\.5" for key "Version" in group "Desktop Entry" is not a known version'),
    re.compile(r'error: file contains key "SingleMainWindow" in group "Desktop Entry", '
               r'but keys extending the format should start with "X-"'),
)

# The application's id: the launcher's and the metadata's file names, the AppStream
# component id, the icon's name and the window's desktop file name.
APP_ID = "org.duelark.Duelark"
LAUNCHER = APP_ID + ".desktop"
METAINFO = APP_ID + ".metainfo.xml"


def source_dir():
    return os.environ["DUELARK_SOURCE_DIR"]


def build_dir():
    return os.environ["DUELARK_BUILD_DIR"]


def cache_value(name):
    with open(os.path.join(build_dir(), "CMakeCache.txt"), encoding="utf-8") as cache:
        for line in cache:
            key, sep, value = line.rstrip("\n").partition("=")
            if sep and key.split(":")[0] == name:
                return value
    raise AssertionError(name + " is not in the CMake cache")


def run(args, **kwargs):
    return subprocess.run(args, capture_output=True, text=True, **kwargs)


def appstream_complaints(path):
    """Every error, warning and info of the AppStream validator. (Its pedantic
    level would only note the upper-case letter that the id must have.)"""
    result = run(["appstreamcli", "validate", "--no-net", "--no-color", path])
    complaints = [line for line in (result.stdout + result.stderr).splitlines()
                  if re.match(r"^\s*[EWI]:", line)]
    if result.returncode != 0 and not complaints:
        complaints = [result.stdout + result.stderr]
    return complaints


def read_desktop_entry(path):
    parser = configparser.ConfigParser(interpolation=None, strict=True)
    parser.optionxform = str  # keys are case-sensitive
    with open(path, encoding="utf-8") as file:
        parser.read_file(file)
    return parser["Desktop Entry"]


def png_size_and_ink(path):
    """Returns (width, height, whether any pixel is not fully transparent-black)."""
    with open(path, "rb") as file:
        data = file.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise AssertionError(path + " is not a PNG file")
    pos, width, height, color_type, idat = 8, 0, 0, 0, b""
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, _depth, color_type = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = len(raw) // height
    # Whatever the row filter, an all-zero image filters to all-zero bytes.
    ink = any(raw[row * stride + 1:(row + 1) * stride].strip(b"\0") for row in range(height))
    return width, height, color_type, ink


class MetadataTest(unittest.TestCase):
    """The launcher, the autostart entry and the AppStream metadata pass their validators."""

    def desktop_file_complaints(self, path):
        result = run(["desktop-file-validate", path])
        lines = [line for line in (result.stdout + result.stderr).splitlines() if line.strip()]
        return [line for line in lines
                if not any(pattern.search(line) for pattern in PRE_15_VALIDATOR_COMPLAINTS)]

    def test_desktop_files_validate(self):
        for name in (LAUNCHER, "duelark-autostart.desktop"):
            with self.subTest(name):
                path = os.path.join(source_dir(), "data", name)
                self.assertEqual(self.desktop_file_complaints(path), [])

    def test_validator_still_rejects_a_broken_launcher(self):
        # Guards the tolerance above: it must not hide real faults.
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "broken.desktop")
            with open(os.path.join(source_dir(), "data", LAUNCHER), encoding="utf-8") as f:
                text = f.read()
            with open(path, "w", encoding="utf-8") as f:
                f.write(text.replace("Categories=Office;Finance;", "Categories=NoSuchCategory;"))
            self.assertNotEqual(self.desktop_file_complaints(path), [])

    def test_metainfo_validates(self):
        path = os.path.join(build_dir(), "packaging", METAINFO)
        self.assertEqual(appstream_complaints(path), [])

    def test_metainfo_names_this_release_and_page(self):
        root = ElementTree.parse(os.path.join(build_dir(), "packaging", METAINFO)).getroot()
        self.assertEqual(root.findtext("id"), APP_ID)
        self.assertEqual(root.find("launchable").text, LAUNCHER)
        # The id it had before, so that software centres follow the rename.
        self.assertEqual(root.findtext("provides/id"), "duelark")
        self.assertEqual(root.findtext("project_license"), "GPL-3.0-or-later")
        self.assertEqual(root.find("url[@type='homepage']").text, cache_value("DUELARK_PRODUCT_URL"))
        release = root.find("releases/release")
        self.assertEqual(release.get("version"), cache_value("CMAKE_PROJECT_VERSION"))
        self.assertRegex(release.get("date"), r"^\d{4}-\d{2}-\d{2}$")
        self.assertIsNotNone(root.find("content_rating"))

    def test_launcher_and_autostart_start_the_program(self):
        launcher = read_desktop_entry(os.path.join(source_dir(), "data", LAUNCHER))
        autostart = read_desktop_entry(os.path.join(source_dir(), "data", "duelark-autostart.desktop"))
        for entry in (launcher, autostart):
            self.assertEqual(entry["Exec"], "duelark")
            self.assertEqual(entry["Icon"], APP_ID)
        self.assertEqual(launcher["Name"], "Duelark")
        self.assertEqual(launcher["GenericName"], "Bill Reminder")
        self.assertEqual(launcher["Categories"], "Office;Finance;")
        self.assertEqual(launcher["SingleMainWindow"], "true")
        self.assertEqual(autostart["X-GNOME-Autostart-enabled"], "true")
        # The user switches autostart off by a Hidden=true copy of their own.
        self.assertNotIn("Hidden", autostart)
        self.assertNotIn("NoDisplay", autostart)


def expected_layout(prefix, sysconfdir):
    """The installed files, relative to the root, for an install under `prefix`."""
    data = prefix + "/share/"
    files = {
        prefix + "/bin/duelark",
        data + "applications/" + LAUNCHER,
        data + "metainfo/" + METAINFO,
        data + "icons/hicolor/scalable/apps/%s.svg" % APP_ID,
        data + "duelark/README",
        # The autostart entry keeps its first name: the upgrade replaces the same
        # conffile, and users' Hidden=true copies of that name still hide it.
        sysconfdir + "/xdg/autostart/duelark.desktop",
    }
    files.update(data + "icons/hicolor/%dx%d/apps/%s.png" % (n, n, APP_ID) for n in ICON_SIZES)
    return files


def installed_files(root):
    found = set()
    for folder, _dirs, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


class InstallTest(unittest.TestCase):
    """`cmake --install` lays out exactly the program and its desktop files."""

    def install(self, prefix, destdir):
        env = dict(os.environ, DESTDIR=destdir)
        result = run(["cmake", "--install", build_dir(), "--prefix", prefix], env=env)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_layout_for_each_prefix(self):
        # (case, prefix, where the autostart entry's etc folder lands)
        cases = (
            ("system prefix puts autostart in /etc", "/usr", "etc"),
            ("local prefix keeps it under the prefix", "/usr/local", "usr/local/etc"),
            ("prefix in /opt puts it in /etc/opt", "/opt/duelark", "etc/opt/duelark"),
        )
        for name, prefix, sysconfdir in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as destdir:
                self.install(prefix, destdir)
                root = prefix.strip("/")
                self.assertEqual(installed_files(destdir), expected_layout(root, sysconfdir))
                self.assertTrue(os.access(os.path.join(destdir, root, "bin", "duelark"), os.X_OK))

    def test_icon_bitmaps_are_drawn_at_their_size(self):
        with tempfile.TemporaryDirectory() as destdir:
            self.install("/usr", destdir)
            for n in ICON_SIZES:
                with self.subTest(size=n):
                    path = os.path.join(destdir, "usr/share/icons/hicolor/%dx%d/apps/%s.png" % (n, n, APP_ID))
                    width, height, color_type, ink = png_size_and_ink(path)
                    self.assertEqual((width, height), (n, n))
                    self.assertEqual(color_type, 6, "needs an alpha channel")
                    self.assertTrue(ink, "the bitmap is empty")

    def test_installed_metadata_validates(self):
        with tempfile.TemporaryDirectory() as destdir:
            self.install("/usr", destdir)
            metainfo = os.path.join(destdir, "usr/share/metainfo", METAINFO)
            self.assertEqual(appstream_complaints(metainfo), [])
            # The launchable must name the installed launcher.
            launchable = ElementTree.parse(metainfo).getroot().find("launchable").text
            self.assertTrue(os.path.isfile(os.path.join(destdir, "usr/share/applications", launchable)))


class PackageTest(unittest.TestCase):
    """The .deb builds, declares its dependencies, and the program it carries starts."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="duelark-deb-")
        result = run(["cpack", "-G", "DEB", "--config", os.path.join(build_dir(), "CPackConfig.cmake"),
                      "-B", cls.tmp])
        if result.returncode != 0:
            shutil.rmtree(cls.tmp, ignore_errors=True)
            raise AssertionError("cpack failed:\n" + result.stdout + result.stderr)
        debs = [name for name in os.listdir(cls.tmp) if name.endswith(".deb")]
        if len(debs) != 1:
            shutil.rmtree(cls.tmp, ignore_errors=True)
            raise AssertionError("expected one .deb, found %r" % debs)
        cls.deb = os.path.join(cls.tmp, debs[0])

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def control(self):
        result = run(["dpkg-deb", "-f", self.deb])
        self.assertEqual(result.returncode, 0, result.stderr)
        fields = {}
        for line in result.stdout.splitlines():
            if line[:1] not in (" ", "\t") and ":" in line:
                key, _sep, value = line.partition(":")
                fields[key] = value.strip()
        return fields

    def test_control_fields(self):
        fields = self.control()
        version = cache_value("CMAKE_PROJECT_VERSION")
        self.assertEqual(fields["Package"], "duelark")
        self.assertEqual(fields["Version"], version)
        self.assertEqual(fields["Maintainer"], "Duelark developers <dev@duelark.invalid>")
        self.assertEqual(fields["Section"], "utils")
        self.assertEqual(fields["Homepage"], cache_value("DUELARK_PRODUCT_URL"))
        self.assertTrue(fields["Description"])
        self.assertEqual(os.path.basename(self.deb), "duelark_%s_%s.deb" % (version, fields["Architecture"]))

    def test_dependencies(self):
        info = run(["dpkg-deb", "-I", self.deb])
        self.assertEqual(info.returncode, 0, info.stderr)
        self.assertIn("Depends:", info.stdout)
        depends = {re.split(r"[ (]", item.strip())[0] for item in self.control()["Depends"].split(",")}
        # The Qt libraries the program links, and the SVG plugins it only loads.
        for package in ("libc6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6svg6"):
            with self.subTest(package):
                self.assertIn(package, depends)

    def test_contents_and_conffiles(self):
        listing = run(["dpkg-deb", "-c", self.deb])
        self.assertEqual(listing.returncode, 0, listing.stderr)
        paths = {line.split()[-1].lstrip(".") for line in listing.stdout.splitlines()}
        for path in expected_layout("usr", "etc"):
            with self.subTest(path):
                self.assertIn("/" + path, paths)
        self.assertFalse([p for p in paths if p.startswith("/usr/local")])
        self.assertFalse([p for p in paths if "iconrender" in p])
        with tempfile.TemporaryDirectory() as control:
            self.assertEqual(run(["dpkg-deb", "-e", self.deb, control]).returncode, 0)
            with open(os.path.join(control, "conffiles"), encoding="utf-8") as f:
                self.assertEqual(f.read().split(), ["/etc/xdg/autostart/duelark.desktop"])

    def test_extracted_program_starts(self):
        root = os.path.join(self.tmp, "root")
        result = run(["dpkg-deb", "-x", self.deb, root])
        self.assertEqual(result.returncode, 0, result.stderr)
        home = os.path.join(self.tmp, "home")
        runtime = os.path.join(self.tmp, "runtime")
        os.makedirs(os.path.join(home, ".config"))
        os.makedirs(runtime, mode=0o700)
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("XDG_", "DBUS_", "QT_", "WAYLAND_")) and key != "DISPLAY"}
        env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb")
        title = "Duelark (%s)" % cache_value("CMAKE_PROJECT_VERSION")
        # Inside a private X server and session bus: start the program, wait for
        # its window, then end it. Exit 3 when no window came, 4 when it died.
        script = r"""
            "$1" & pid=$!
            for _ in $(seq 1 600); do
                if xdotool search --name "$2" >/dev/null 2>&1; then
                    sleep 0.5; kill "$pid"; wait "$pid"; exit 0
                fi
                kill -0 "$pid" 2>/dev/null || exit 4
                sleep 0.1
            done
            kill "$pid"; wait "$pid"; exit 3
        """
        pattern = "^" + re.sub(r"([.()\\[\]^$*+?{}|])", r"\\\1", title) + "$"
        process = subprocess.Popen(
            ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", "dbus-run-session", "--",
             "bash", "-c", script, "duelark",
             os.path.join(root, "usr/bin/duelark"), pattern],
            env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, start_new_session=True)
        try:
            output, _ = process.communicate(timeout=180)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            output, _ = process.communicate()
            self.fail("the program did not finish in time:\n" + output)
        self.assertEqual(process.returncode, 0, "no window titled %r:\n%s" % (title, output))
        self.assertTrue(os.path.isdir(os.path.join(home, "Documents", "Duelark", "History")), output)


if __name__ == "__main__":
    unittest.main()
