#!/usr/bin/env python3
"""Tests of tools/layers/check_layers.py on small made-up trees."""

import contextlib
import io
import json
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "layers"))
import check_layers  # noqa: E402

# The headers every made-up tree has, so that includes beside a file resolve.
BASE_TREE = {
    "toolkit/api.h": '#include "toolkit/api/types.h"\n',
    "toolkit/api/types.h": "#include <stdint.h>\n",
    "toolkit/core/internal.h": '#include "platform/pmwin.h"\n#include "toolkit/api.h"\n',
    "platform/pmtypes.h": "#include <stddef.h>\n",
    "platform/pmwin.h": '#include "pmtypes.h"\n',
    "platform/pmgpi.h": '#include "pmtypes.h"\n',
    "platform/pmdos.h": '#include <stdio.h>\n#include "pmtypes.h"\n',
    "platform/win/wm.h": '#include <QRegion>\n#include "platform/pmwin.h"\n',
    "platform/qt/widgets.h": "#include <QWidget>\n",
    "drawprog/skmain.h": '#include "toolkit/api.h"\n',
    "drawprog/skmain.cpp": ('#include <string.h>\n#include "drawprog/skmain.h"\n'
                            '#include "platform/pmwin.h"\n#include "platform/pmdos.h"\n'),
    "tests/platform/wm_test.cpp": ('#include <QImage>\n#include "platform/win/wm.h"\n'
                                   '#include "toolkit/core/internal.h"\n'),
    "tools/qarrc/rc.cpp": '#include <QString>\n#include "platform/res/format.h"\n',
}


def make_tree(root, extra):
    for path, text in {**BASE_TREE, **extra}.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)


def run_checker(*args):
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        status = check_layers.main(list(args))
    return status, out.getvalue()


class IncludeRules(unittest.TestCase):
    # (case, file added to the tree, its text, text of the fault or None)
    CASES = [
        ("clean tree", "drawprog/skfile.cpp", '#include "drawprog/skmain.h"\n', None),
        ("program includes a toolkit internal header", "drawprog/skfile.cpp",
         '#include "toolkit/core/internal.h"\n', 'program may not include "toolkit/core/internal.h"'),
        ("program reaches a toolkit internal by a relative path", "drawprog/skfile.cpp",
         '#include "../toolkit/core/internal.h"\n', "(toolkit/core/internal.h)"),
        ("program includes a Qt header", "drawprog/skfile.cpp", "#include <QImage>\n",
         "includes Qt header <QImage>"),
        ("example includes its own header and the key codes", "examples/note.cpp",
         '#include "platform/pmwin.h"\n#include "toolkit/api.h"\n', None),
        ("example includes a toolkit internal header", "examples/note.cpp",
         '#include "toolkit/core/internal.h"\n', 'example may not include "toolkit/core/internal.h"'),
        ("program includes a Qt header by module path", "drawprog/skfile.cpp",
         "#include <QtGui/QImage>\n", "includes Qt header <QtGui/QImage>"),
        ("program includes a platform header it does not call", "drawprog/skfile.cpp",
         '#include "platform/pmgpi.h"\n', 'program may not include "platform/pmgpi.h"'),
        ("program includes a platform internal", "drawprog/skfile.cpp",
         '#include "platform/win/wm.h"\n', 'program may not include "platform/win/wm.h"'),
        ("program includes its direct calls' headers", "drawprog/skfile.cpp",
         '#include "platform/pmwin.h"\n#include "platform/pmdos.h"\n', None),
        ("toolkit includes the platform's interface", "toolkit/draw/box.cpp",
         '#include "platform/pmgpi.h"\n#include "toolkit/core/internal.h"\n', None),
        ("toolkit includes a window-manager internal", "toolkit/draw/box.cpp",
         '#include "platform/win/wm.h"\n', 'toolkit may not include "platform/win/wm.h"'),
        ("toolkit includes the Qt realisation", "toolkit/draw/box.cpp",
         '#include "platform/qt/widgets.h"\n', 'toolkit may not include "platform/qt/widgets.h"'),
        ("toolkit includes Qt", "toolkit/draw/box.cpp", "#include <qglobal.h>\n",
         "includes Qt header <qglobal.h>"),
        ("toolkit includes the program", "toolkit/draw/box.cpp", '#include "drawprog/skmain.h"\n',
         'toolkit may not include "drawprog/skmain.h"'),
        ("toolkit interface includes a toolkit internal", "toolkit/api/draw.h",
         '#include "toolkit/core/internal.h"\n',
         'toolkit interface may not include "toolkit/core/internal.h"'),
        ("toolkit interface includes the platform", "toolkit/api/draw.h",
         '#include "platform/pmgpi.h"\n', 'toolkit interface may not include "platform/pmgpi.h"'),
        ("platform includes the toolkit", "platform/gpi/box.cpp", '#include "toolkit/api.h"\n',
         'platform may not include "toolkit/api.h"'),
        ("platform includes Qt and its own internals", "platform/gpi/box.cpp",
         '#include <QPainter>\n#include "platform/win/wm.h"\n', None),
        ("a folder outside the layers includes Qt", "scripts/gen.cpp", "#include <QString>\n",
         "includes Qt header <QString>"),
        ("an include inside a comment is no include", "drawprog/skfile.cpp",
         "// #include <QImage>\n/* old:\n#include \"toolkit/core/internal.h\"\n*/\n", None),
        ("spaces after the hash still include", "drawprog/skfile.cpp",
         '#  include "toolkit/core/internal.h"\n', 'program may not include'),
    ]

    def test_cases(self):
        for case, path, text, fault in self.CASES:
            with self.subTest(case), tempfile.TemporaryDirectory() as root:
                make_tree(root, {path: text})
                status, out = run_checker("--root", root)
                if fault is None:
                    self.assertEqual((status, out), (0, ""))
                else:
                    self.assertEqual(status, 1)
                    self.assertIn(fault, out)
                    self.assertTrue(out.startswith(path + ":"), out)

    def test_build_trees_are_not_sources(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, {"build-asan/gen/x.cpp": "#include <QImage>\n",
                             "out/CMakeCache.txt": "", "out/y.cpp": "#include <QImage>\n"})
            self.assertEqual(run_checker("--root", root), (0, ""))


class CompileCommands(unittest.TestCase):
    def run_on(self, root, program_dirs):
        entries = [
            {"directory": root + "/build", "file": root + "/drawprog/skmain.cpp",
             "command": "c++ " + " ".join("-I" + d for d in program_dirs) + " -c skmain.cpp"},
            {"directory": root + "/build", "file": root + "/toolkit/core/start.cpp",
             "command": f"c++ -I{root}/build/include/toolkit_api -I{root}/build/include/toolkit_src "
                        f"-I {root}/build/include/platform_api -c start.cpp"},
            {"directory": root + "/build", "file": root + "/platform/win/wm.cpp",
             "command": "c++ -isystem /usr/include/x86_64-linux-gnu/qt6/QtCore -c wm.cpp"},
        ]
        name = os.path.join(root, "compile_commands.json")
        with open(name, "w", encoding="utf-8") as f:
            json.dump(entries, f)
        return run_checker("--root", root, "--compile-commands", name)

    def test_cases(self):
        facades = ["/build/include/toolkit_api", "/build/include/drawprog_src",
                   "/build/include/program_platform"]
        cases = [
            ("the layer's folders only", [], None),
            ("Qt's include path", ["/usr/include/x86_64-linux-gnu/qt6/QtCore"],
             "compiled with Qt's include path"),
            ("the source root", ["ROOT"], "not one of the program's folders"),
            ("the toolkit's internals", ["ROOT/build/include/toolkit_src"],
             "not one of the program's folders"),
        ]
        for case, extra, fault in cases:
            with self.subTest(case), tempfile.TemporaryDirectory() as root:
                dirs = [root + d for d in facades] + [d.replace("ROOT", root) for d in extra]
                status, out = self.run_on(root, dirs)
                if fault is None:
                    self.assertEqual((status, out), (0, ""))
                else:
                    self.assertEqual(status, 1)
                    self.assertIn("drawprog/skmain.cpp: " , out)
                    self.assertIn(fault, out)

    def test_a_fuzz_target_may_compile_a_program_file_with_more(self):
        with tempfile.TemporaryDirectory() as root:
            qt = " -isystem /usr/include/x86_64-linux-gnu/qt6/QtCore"
            entries = [
                {"directory": root + "/build", "file": root + "/drawprog/help_read.cpp",
                 "command": f"c++ -I{root}/build/include/toolkit_api"
                            " -o drawprog/CMakeFiles/qardraw_core.dir/help_read.cpp.o -c h.cpp"},
                {"directory": root + "/build", "file": root + "/drawprog/help_read.cpp",
                 "command": "c++" + qt + " -o fuzz/CMakeFiles/help_fuzz.dir/__/drawprog/"
                            "help_read.cpp.o -c h.cpp"},
                {"directory": root + "/build", "file": root + "/toolkit/core/start.cpp",
                 "command": f"c++ -I{root}/build/include/toolkit_src"
                            " -o toolkit/CMakeFiles/qar.dir/core/start.cpp.o -c s.cpp"},
            ]
            name = os.path.join(root, "compile_commands.json")
            with open(name, "w", encoding="utf-8") as f:
                json.dump(entries, f)
            self.assertEqual(run_checker("--root", root, "--compile-commands", name), (0, ""))
            # The program's own object with Qt's path is a fault.
            entries[0]["command"] += qt
            with open(name, "w", encoding="utf-8") as f:
                json.dump(entries, f)
            status, out = run_checker("--root", root, "--compile-commands", name)
            self.assertEqual(status, 1)
            self.assertIn("drawprog/help_read.cpp: compiled with Qt's include path", out)


if __name__ == "__main__":
    unittest.main()
