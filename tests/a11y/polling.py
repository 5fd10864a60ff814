"""Waiting for a desktop session to catch up with a step, shared by the session harnesses: each
step is checked again and again until it holds, never after a fixed sleep."""

import time

# Generous, for the sanitized build on a machine busy with the rest of the suite.
TIMEOUT = 30
# How long to wait between two checks.
INTERVAL = 0.05


def eventually(check, what, timeout=TIMEOUT):
    """Polls `check` until it gives a true value, and returns that value; fails, naming `what`,
    once `timeout` seconds have passed."""
    deadline = time.monotonic() + timeout
    while True:
        result = check()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(INTERVAL)
