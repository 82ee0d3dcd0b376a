#!/usr/bin/env python3
"""Checks that every #include of the tree goes the right way between layers.

    check_layers.py [--root DIR]
        scans the sources below DIR (default: the tree this script is in)
    check_layers.py --compile-commands FILE [--root DIR]
        checks the include paths the build gives the program's and the
        toolkit's own files: only their layer's folders, never Qt

Prints one line per fault (file:line: what) and exits 1 when there is one.

The layers, from the top: the program (drawprog/) and the example programs
(examples/) see the toolkit's public interface (toolkit/api.h,
toolkit/api/), their own headers and the headers of their direct platform
calls; the toolkit (toolkit/) sees itself and the platform's public
headers (platform/pm*.h); the toolkit's public interface stands alone; the
platform (platform/) sees itself and Qt.  Only the platform, the tests and
the tools (tests/, tools/, bench/, fuzz/) may include Qt.  The build enforces
the same through include directories (cmake/QarLayers.cmake); this check
also catches relative includes ("../toolkit/core/internal.h") that include
directories cannot stop.
"""

import argparse
import json
import os
import re
import shlex
import sys

# The folders a quoted or angled include can name in the tree.
TREE_TOPS = ("platform", "toolkit", "drawprog", "examples", "tools", "tests", "bench", "fuzz",
             "resources")
# Folders whose files may include Qt.
QT_ALLOWED = ("platform/", "tests/", "tools/", "bench/", "fuzz/")
SOURCE_SUFFIXES = (".cpp", ".cc", ".cxx", ".c", ".h", ".hpp", ".inc")

# The program's direct platform calls (command-line segment, key state,
# error information and its release) are declared in these headers.
PROGRAM_PLATFORM = ("platform/pmwin.h", "platform/pmdos.h", "platform/pmtypes.h")

INCLUDE_RE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def is_public_platform(path):
    """platform/pm*.h: the platform's interface, not its internals."""
    return re.fullmatch(r"platform/pm[a-z0-9_]*\.h", path) is not None


def is_toolkit_api(path):
    return path == "toolkit/api.h" or path.startswith("toolkit/api/")


def is_qt(name):
    """A Qt header: <QImage>, <QtCore/QString>, <qglobal.h>, <qpa/...>."""
    first = name.split("/")[0]
    if re.match(r"Q[A-Za-z]", first) or first == "qpa":
        return True
    return re.fullmatch(r"q[a-z0-9_]*\.h", os.path.basename(name)) is not None


# (layer, test of the including file's path), most specific first.
LAYERS = (
    ("toolkit interface", is_toolkit_api),
    ("program", lambda p: p.startswith("drawprog/")),
    ("example", lambda p: p.startswith("examples/")),
    ("toolkit", lambda p: p.startswith("toolkit/")),
    ("platform", lambda p: p.startswith("platform/")),
)

# What each layer may include of the tree (a path relative to the root).
ALLOWED = {
    "toolkit interface": is_toolkit_api,
    "program": lambda t: t.startswith("drawprog/") or is_toolkit_api(t) or t in PROGRAM_PLATFORM,
    "example": lambda t: t.startswith("examples/") or is_toolkit_api(t) or t in PROGRAM_PLATFORM,
    "toolkit": lambda t: t.startswith("toolkit/") or is_public_platform(t),
    "platform": lambda t: t.startswith("platform/"),
}

WHY = {
    "toolkit interface": "the toolkit's interface includes only itself",
    "program": "the program sees toolkit/api.h, toolkit/api/ and its direct platform calls' headers",
    "example": "an example sees toolkit/api.h, toolkit/api/ and its direct platform calls' headers",
    "toolkit": "the toolkit sees itself and the platform's pm*.h only",
    "platform": "the platform includes nothing above it",
}


def layer_of(path):
    for name, test in LAYERS:
        if test(path):
            return name
    return None


def resolve(root, including, name, quoted):
    """The tree path an include names, or None for a system header.

    A quoted name that starts with ./ or ../, or is found beside the
    including file, is taken relative to that file (the compiler looks there
    first, and include directories cannot stop it); otherwise a name whose
    first folder is one of the tree's is taken from the root, as the build's
    include directories give it."""
    beside = os.path.normpath(os.path.join(os.path.dirname(including), name)).replace(os.sep, "/")
    if quoted:
        if name.startswith(("./", "../")):
            return beside  # a path leaving the tree starts with ".." and fits no layer
        if os.path.isfile(os.path.join(root, beside)):
            return beside
    if name.split("/")[0] in TREE_TOPS:
        return os.path.normpath(name).replace(os.sep, "/")
    return None


def sources(root):
    for top, dirs, files in os.walk(root):
        # Build trees and hidden folders (.git, .cache) are not sources.
        dirs[:] = sorted(d for d in dirs if not d.startswith(".") and
                         not os.path.exists(os.path.join(top, d, "CMakeCache.txt")) and
                         not (top == root and d.startswith("build")))
        for f in sorted(files):
            if f.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(top, f), root).replace(os.sep, "/")


def check_file(root, path):
    faults = []
    layer = layer_of(path)
    qt_ok = path.startswith(QT_ALLOWED)
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        in_comment = False
        for number, line in enumerate(f, 1):
            # Lines inside a /* ... */ comment are no directives.
            if in_comment:
                if "*/" in line:
                    in_comment = False
                    line = line.split("*/", 1)[1]
                else:
                    continue
            m = INCLUDE_RE.match(line)
            if not m:
                if "/*" in line and "*/" not in line.split("/*", 1)[1]:
                    in_comment = True
                continue
            name = m.group(2).strip()
            target = resolve(root, path, name, m.group(1) == '"')
            if target is None:
                if is_qt(name) and not qt_ok:
                    faults.append(f"{path}:{number}: includes Qt header <{name}>: "
                                  "only platform/, tests and tools may include Qt")
                continue
            if layer is not None and not ALLOWED[layer](target):
                faults.append(f'{path}:{number}: {layer} may not include "{name}" ({target}): '
                              f"{WHY[layer]}")
    return faults


def check_tree(root):
    faults = []
    for path in sources(root):
        faults += check_file(root, path)
    return faults


# The include folders the build may give each layer's own files.
FACADES = {
    "program": ("toolkit_api", "drawprog_src", "program_platform"),
    "example": ("toolkit_api", "examples_src", "program_platform"),
    "toolkit": ("toolkit_api", "toolkit_src", "platform_api"),
}


def include_dirs(command):
    words = shlex.split(command)
    dirs = []
    i = 0
    while i < len(words):
        w = words[i]
        for flag in ("-I", "-isystem", "-iquote", "-idirafter"):
            if w == flag and i + 1 < len(words):
                dirs.append(words[i + 1])
                i += 1
                break
            if w.startswith(flag) and len(w) > len(flag):
                dirs.append(w[len(flag):])
                break
        i += 1
    return dirs


def output_of(entry, command):
    """The object file of a compile command, relative to its build folder."""
    out = entry.get("output")
    if out is None:
        words = shlex.split(command)
        if "-o" in words[:-1]:
            out = words[words.index("-o") + 1]
    if out is None:
        return None
    if os.path.isabs(out):
        out = os.path.relpath(out, entry.get("directory", ""))
    return out.replace(os.sep, "/")


def check_compile_commands(root, file_name):
    """The program's and the toolkit's files compile with their layer's
    include folders only: no Qt directory, no source root."""
    faults = []
    root = os.path.realpath(root)
    with open(file_name, encoding="utf-8") as f:
        entries = json.load(f)
    seen = {"program": 0, "toolkit": 0}  # layers every build has
    for e in entries:
        src = os.path.realpath(os.path.join(e.get("directory", ""), e["file"]))
        if not src.startswith(root + os.sep):
            continue
        rel = os.path.relpath(src, root).replace(os.sep, "/")
        layer = layer_of(rel)
        if layer == "toolkit interface":
            layer = "toolkit"
        if layer not in FACADES:
            continue
        seen[layer] = seen.get(layer, 0) + 1
        command = e.get("command") or shlex.join(e.get("arguments", []))
        # A test or fuzz target that compiles a layer's file itself (into
        # its own folder of the build) may see more; the layer's own
        # targets put their objects below the layer's folder.
        out = output_of(e, command)
        if out is not None and out.split("/")[0] != rel.split("/")[0]:
            continue
        for d in include_dirs(command):
            leaf = os.path.basename(os.path.normpath(d))
            if re.search(r"(^|/)(qt6?|Qt[A-Za-z]*)(/|$)", d):
                faults.append(f"{rel}: compiled with Qt's include path {d}")
            elif leaf not in FACADES[layer] or os.path.basename(os.path.dirname(
                    os.path.normpath(d))) != "include":
                faults.append(f"{rel}: compiled with include path {d}, not one of the "
                              f"{layer}'s folders ({', '.join(FACADES[layer])})")
    for layer, count in seen.items():
        if count == 0:
            faults.append(f"{file_name}: no file of the {layer} in the compile commands")
    return faults


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--root", default=os.path.normpath(os.path.join(here, "..", "..")))
    parser.add_argument("--compile-commands")
    args = parser.parse_args(argv)
    if args.compile_commands:
        faults = check_compile_commands(args.root, args.compile_commands)
    else:
        faults = check_tree(args.root)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
