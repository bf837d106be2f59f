#!/usr/bin/env python3
"""Drops every file under FOLDER from the page cache, so that the next read of them
comes from the disk (a cold start) without touching the rest of the machine's cache."""
import os
import sys

for top, _, files in os.walk(sys.argv[1]):
    for name in files:
        path = os.path.join(top, name)
        if os.path.islink(path):
            continue
        fd = os.open(path, os.O_RDONLY)
        try:
            os.fdatasync(fd)
            os.posix_fadvise(fd, 0, 0, os.POSIX_FADV_DONTNEED)
        finally:
            os.close(fd)
