"""Two Syncthing instances on this machine that keep one folder in step, on
loopback addresses only: no global or local discovery, no relays, no NAT
traversal; each knows the other by tcp://127.0.0.1:PORT. Each gets an API key
made for this run, and the REST API answers whether the folder is in sync."""

import json
import os
import secrets
import socket
import subprocess
import time
import urllib.request
import xml.etree.ElementTree as ET

FOLDER_ID = "duelark"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Syncthing:
    def __init__(self, root, name, folder):
        self.name = name
        self.home = os.path.join(root, "syncthing-" + name)
        self.folder = folder
        self.port = free_port()
        self.gui_port = free_port()
        self.key = secrets.token_hex(16)
        self.process = None
        subprocess.run(["syncthing", "generate", "--home=" + self.home, "--no-default-folder"],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.config = os.path.join(self.home, "config.xml")
        self.device_id = ET.parse(self.config).getroot().find("device").get("id")

    def configure(self, other):
        tree = ET.parse(self.config)
        root = tree.getroot()
        own = root.find("device")
        own.find("address").text = "tcp://127.0.0.1:%d" % self.port
        peer = ET.SubElement(root, "device", id=other.device_id, name=other.name,
                             compression="metadata", introducer="false")
        ET.SubElement(peer, "address").text = "tcp://127.0.0.1:%d" % other.port
        ET.SubElement(peer, "autoAcceptFolders").text = "false"
        gui = root.find("gui")
        gui.find("address").text = "127.0.0.1:%d" % self.gui_port
        gui.find("apikey").text = self.key
        options = root.find("options")
        for element in options.findall("listenAddress"):
            options.remove(element)
        ET.SubElement(options, "listenAddress").text = "tcp://127.0.0.1:%d" % self.port
        for key, value in {"globalAnnounceEnabled": "false", "localAnnounceEnabled": "false",
                           "relaysEnabled": "false", "natEnabled": "false", "urAccepted": "-1",
                           "autoUpgradeIntervalH": "0", "startBrowser": "false",
                           "crashReportingEnabled": "false", "reconnectionIntervalS": "1",
                           "setLowPriority": "false"}.items():
            element = options.find(key)
            if element is None:
                element = ET.SubElement(options, key)
            element.text = value
        folder = ET.SubElement(root, "folder", id=FOLDER_ID, label="Duelark", path=self.folder,
                               type="sendreceive", rescanIntervalS="60", fsWatcherEnabled="true",
                               fsWatcherDelayS="1", ignorePerms="false", autoNormalize="true")
        for device in (self.device_id, other.device_id):
            ET.SubElement(folder, "device", id=device, introducedBy="")
        ET.SubElement(folder, "markerName").text = ".stfolder"
        # Left out, it reads as 0, and Syncthing then drops the losing version of a
        # conflict instead of keeping it as a conflict copy.
        ET.SubElement(folder, "maxConflicts").text = "10"
        tree.write(self.config)
        os.makedirs(os.path.join(self.folder, ".stfolder"), exist_ok=True)
        # A save's temporary file is no business of the other machine.
        with open(os.path.join(self.folder, ".stignore"), "w") as f:
            f.write("(?d).*~tmp-*\n")

    def start(self, env):
        env = dict(env)
        env.update({"STNOUPGRADE": "1", "STNODEFAULTFOLDER": "1", "STNORESTART": "1"})
        self.process = subprocess.Popen(
            ["syncthing", "serve", "--home=" + self.home, "--no-browser", "--no-restart",
             "--no-upgrade", "--logfile=" + os.path.join(self.home, "syncthing.log")],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()

    def api(self, path, method="GET"):
        request = urllib.request.Request("http://127.0.0.1:%d%s" % (self.gui_port, path),
                                         method=method, headers={"X-API-Key": self.key})
        with urllib.request.urlopen(request, timeout=10) as response:
            body = response.read()
        return json.loads(body) if body else None

    def ready(self):
        try:
            return self.api("/rest/system/ping").get("ping") == "pong"
        except Exception:
            return False

    def connected(self, other):
        try:
            connection = self.api("/rest/system/connections")["connections"].get(other.device_id)
            return bool(connection and connection.get("connected"))
        except Exception:
            return False

    def scan(self):
        try:
            self.api("/rest/db/scan?folder=" + FOLDER_ID, method="POST")
        except Exception:
            pass

    def pause(self, other):
        """Takes the link to the other device down, as when one machine is offline."""
        self.api("/rest/system/pause?device=" + other.device_id, method="POST")

    def resume(self, other):
        self.api("/rest/system/resume?device=" + other.device_id, method="POST")

    def in_sync_with(self, other):
        """This folder is idle with nothing to fetch, and the other device has all of it."""
        try:
            status = self.api("/rest/db/status?folder=" + FOLDER_ID)
            completion = self.api("/rest/db/completion?folder=%s&device=%s"
                                  % (FOLDER_ID, other.device_id))
        except Exception:
            return False
        return (status.get("state") == "idle" and status.get("needTotalItems", 1) == 0
                and completion.get("completion") == 100 and completion.get("needItems", 1) == 0)


def wait_in_sync(a, b, timeout=120.0):
    """Until both report the folder in sync with each other twice in a row."""
    deadline = time.monotonic() + timeout
    streak = 0
    while time.monotonic() < deadline:
        if a.in_sync_with(b) and b.in_sync_with(a):
            streak += 1
            if streak >= 2:
                return True
        else:
            streak = 0
        time.sleep(0.5)
    return False
