"""A stand-in for the desktop's notification service on the test's session bus.

It owns org.freedesktop.Notifications, answers as a service that shows actions,
writes every call it gets as one JSON line to the record file given, and offers
the test a method, org.duelark.Test.Invoke(id, key), that sends ActionInvoked as
a user's click on an action would. Started by the test; ends with the bus.

    fake_notifications.py RECORD_FILE [SERVER_NAME [silent]]

"silent" makes it a service that never answers GetCapabilities.
"""

import json
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NAME = "org.freedesktop.Notifications"
PATH = "/org/freedesktop/Notifications"


class Service(dbus.service.Object):
    def __init__(self, bus, record, server_name, silent):
        super().__init__(bus, PATH)
        self.record = record
        self.server_name = server_name
        self.silent = silent
        self.unanswered = []
        self.next_id = 0

    def write(self, entry):
        with open(self.record, "a", encoding="utf-8") as f:
            f.write(json.dumps(entry) + "\n")

    @dbus.service.method(NAME, out_signature="as", async_callbacks=("reply", "error"))
    def GetCapabilities(self, reply, error):
        self.write({"call": "GetCapabilities"})
        if self.silent:
            self.unanswered.append(reply)  # kept, never called
            return
        reply(["actions", "body", "persistence"])

    @dbus.service.method(NAME, out_signature="ssss")
    def GetServerInformation(self):
        return (self.server_name, "Duelark tests", "1", "1.2")

    @dbus.service.method(NAME, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app, replaces_id, icon, title, body, actions, hints, timeout):
        if replaces_id:
            nid = int(replaces_id)
        else:
            self.next_id += 1
            nid = self.next_id
        self.write({"call": "Notify", "id": nid, "replaces_id": int(replaces_id), "app": str(app),
                    "icon": str(icon), "title": str(title), "body": str(body),
                    "actions": [str(a) for a in actions],
                    "urgency": int(hints.get("urgency", 1))})
        return nid

    @dbus.service.method(NAME, in_signature="u")
    def CloseNotification(self, nid):
        self.write({"call": "CloseNotification", "id": int(nid)})
        self.NotificationClosed(nid, 3)

    @dbus.service.signal(NAME, signature="uu")
    def NotificationClosed(self, nid, reason):
        pass

    @dbus.service.signal(NAME, signature="us")
    def ActionInvoked(self, nid, key):
        pass

    @dbus.service.method("org.duelark.Test", in_signature="us")
    def Invoke(self, nid, key):
        self.write({"call": "Invoke", "id": int(nid), "key": str(key)})
        self.ActionInvoked(nid, key)


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    service = Service(bus, sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else "duelark-fake",
                      len(sys.argv) > 3 and sys.argv[3] == "silent")
    name = dbus.service.BusName(NAME, bus, do_not_queue=True)
    service.write({"call": "ready"})
    loop = GLib.MainLoop()
    bus.add_signal_receiver(loop.quit, signal_name="Disconnected")
    loop.run()
    del name


if __name__ == "__main__":
    main()
