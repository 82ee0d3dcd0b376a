#!/usr/bin/env python3
"""Writes the small drawing files the scenarios open (run it here after a
change; the files are kept in the tree).  Each is the magic number, the
settings block of an inch drawing on a 6 x 4 inch page, the one-byte print
record and a few shapes, little-endian."""
import struct


def settings(units=0, page=(60, 40), paper=(60, 40), snap=3):
    return struct.pack('<9h', units, page[0], 1000, page[1], 1000, paper[0], paper[1], snap,
                       0) + bytes(82)


def record(kind, bounds, part=b''):
    top, left, bottom, right = bounds
    common = struct.pack('<h3h4h4hhi', kind, 1, 2, 0, top, left, bottom, right,
                         top, left, bottom, right, 0, 0)
    return common + part.ljust(18, b'\0')


def rect(bounds, brush):
    return record(11, bounds, struct.pack('<h', brush))


def oval(bounds, brush):
    return record(3, bounds, struct.pack('<h', brush))


def end(kind):
    return struct.pack('<h', kind) + bytes(46)


def drawing(*shapes, units=0):
    return b'\x31\xd4' + settings(units) + b'\0' + b''.join(shapes) + end(17)


FILES = {
    'HOUSE.ARD': drawing(rect((500, 500, 2500, 3000), 3), oval((1000, 3500, 2500, 5000), 4)),
    'PLAN.ARD': drawing(rect((200, 200, 1200, 1500), 2)),
    'DRAWINGS/TREE.ARD': drawing(oval((300, 300, 2000, 1500), 5)),
    'BAD.ARD': b'This is no drawing.\n',
    'NOTES.TXT': b'Not a drawing either.\n',
}

for name, data in FILES.items():
    with open(name, 'wb') as f:
        f.write(data)
