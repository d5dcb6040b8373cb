# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
# The Python tests' one way to start a virtual X screen, as scripts/xvfb.sh is the scripts'.
import os
import subprocess


def start_xvfb():
    """Starts Xvfb, 1280 x 1024, on a display it finds free itself; returns its process, which the
    caller stops, and the display's name, once the screen accepts connections. Without -noreset
    the screen would start afresh whenever its last client leaves, refusing connections meanwhile.
    """
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
         "-noreset"], pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        return server, ":" + numbers.readline().strip()
