#!/usr/bin/python3
# A desktop notification service for the tests, on the bus that dbus-run-session made for it. It reports
# as JSON lines: its bus address once it serves, then every call. It ends when its input closes.
import json
import os
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

INTERFACE = "org.freedesktop.Notifications"


def report(kind, value):
    print(json.dumps({kind: value}), flush=True)


class Service(dbus.service.Object):
    last_id = 0

    @dbus.service.method(INTERFACE, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app, replaces, icon, title, body, actions, hints, timeout):
        Service.last_id += 1
        report("Notify", {"app": app, "replaces": int(replaces), "icon": icon, "title": title, "body": body,
                          "actions": list(actions), "hints": {k: bool(v) for k, v in hints.items()},
                          "timeout": int(timeout), "id": Service.last_id})
        return Service.last_id

    @dbus.service.method(INTERFACE, in_signature="u")
    def CloseNotification(self, id):
        report("CloseNotification", int(id))


dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
name = dbus.service.BusName(INTERFACE, bus)
service = Service(bus, "/org/freedesktop/Notifications")
loop = GLib.MainLoop()
GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, lambda *_: sys.stdin.readline() != "" or loop.quit())
report("address", os.environ["DBUS_SESSION_BUS_ADDRESS"])
loop.run()
