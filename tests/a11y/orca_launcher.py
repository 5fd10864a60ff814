"""Starts Orca as its own launcher (/usr/bin/orca) does, but beside any other Orca of the same
user: that launcher refuses to start while any process named orca runs anywhere on the machine,
be it the screen reader of the desktop the tests were started from or the session of another
test run. This Orca has a session of its own to read, and touches no other.

    python3 orca_launcher.py DEBUG-LOG SETTINGS-FOLDER
"""

import importlib.util
import sys

from orca import debug


def main(log, settings):
    # What the launcher's --debug-file does: every debug line, no event tracing.
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(log, "w", encoding="utf-8")

    # Looked up, not imported: Orca 43 must import its main module first, which picks the GTK
    # version its other modules then find loaded.
    if importlib.util.find_spec("orca.settings_manager") is None:
        return main_with_gsettings(settings)

    from orca import orca, settings_manager

    # Orca 43 names its settings manager's calls in camel case, Orca 48 in snake case.
    if hasattr(settings_manager, "get_manager"):
        manager = settings_manager.get_manager()
        prefs_dir = manager.get_prefs_dir
    else:
        manager = settings_manager.getManager()
        prefs_dir = manager.getPrefsDir
    manager.activate(settings, {})
    sys.path.insert(0, prefs_dir())
    return orca.main()


def main_with_gsettings(settings):
    """Orca 51 keeps its settings in GSettings and has no settings manager; its modules import each
    other in a circle that only its own launcher's order of imports enters safely."""
    # pylint: disable=import-outside-toplevel,unused-import
    from orca import (debugging_tools_manager, extension_loader, gsettings_registry, messages,
                      screen_reader_manager, speech_manager)

    # The customizations file is for the settings module Orca 51 no longer has: what it asks
    # for is set here, for this run only.
    debug.debugFile.reconfigure(line_buffering=True)
    registry = gsettings_registry.get_registry()
    registry.set_active_profile("default")
    registry.set_runtime_value("typing-echo", "key-echo", False)
    registry.set_runtime_value("braille", "enabled", False)
    sys.path.insert(0, settings)
    from orca import orca
    return orca.main()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
