#!/usr/bin/env python3
"""The header layer check on small made-up trees: each case writes a README
with a layer table and a few game/ files, runs the check, and compares its
exit status and what it prints."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts',
                      'check-header-layers.py')

TABLE = '''# Made-up game

## Layout

| layer | folders | what |
| --- | --- | --- |
| 1 | `low/` | bottom |
| 2 | `mid/`, `side/` | two folders on one layer |
| 3 | `high/` | top |

## Libraries
'''

# Files every case starts from: a legal tree (own folder, lower layers).
BASE = {
    'game/low/Low.h': '#pragma once\n',
    'game/mid/Mid.h': '#pragma once\n#include "game/low/Low.h"\n',
    'game/side/Side.h': '#pragma once\n#include "game/low/Low.h"\n',
    'game/high/High.h': '#pragma once\n#include "game/mid/Mid.h"\n#include "game/side/Side.h"\n'
                        '#include "game/high/Other.h"\n#include "engine/core/Component.h"\n',
    'game/high/Other.h': '#pragma once\n',
}


class HeaderLayerCheckTest(unittest.TestCase):
    def run_check(self, files, readme=TABLE, *flags):
        with tempfile.TemporaryDirectory() as root:
            for path, text in {**BASE, **files}.items():
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, 'w') as f:
                    f.write(text)
            with open(os.path.join(root, 'README.md'), 'w') as f:
                f.write(readme)
            done = subprocess.run([sys.executable, SCRIPT, '--root', root, *flags],
                                  capture_output=True, text=True)
            return done.returncode, done.stdout + done.stderr

    def test_cases(self):
        cases = [
            ('legal tree', {}, TABLE, 0, ''),
            ('header includes a higher layer',
             {'game/low/Low.h': '#pragma once\n\n#include "game/high/High.h"\n'}, TABLE, 1,
             'game/low/Low.h:3: includes game/high/High.h: low/ (layer 1) may not include '
             'high/ (layer 3), a higher layer\n'),
            ('header includes another folder of its layer',
             {'game/mid/Mid.h': '#pragma once\n#include "game/side/Side.h"\n'}, TABLE, 1,
             'game/mid/Mid.h:2: includes game/side/Side.h: mid/ (layer 2) may not include '
             'side/ (layer 2), another folder of the same layer\n'),
            ('relative include cannot slip past',
             {'game/low/Low.h': '#pragma once\n# include "../high/Other.h"\n'}, TABLE, 1,
             'game/low/Low.h:2: includes game/high/Other.h: low/ (layer 1) may not include '
             'high/ (layer 3), a higher layer\n'),
            ('a source may include anything',
             {'game/low/Low.cpp': '#include "game/high/High.h"\n'}, TABLE, 0, ''),
            ('engine includes game code',
             {'engine/core/Thing.cpp': '#include "engine/core/Thing.h"\n#include "game/low/Low.h"\n'},
             TABLE, 1, 'engine/core/Thing.cpp:2: includes game/low/Low.h: the engine includes '
             'nothing of game/\n'),
            ('folder without a layer', {'game/extra/Extra.h': '#pragma once\n'}, TABLE, 1,
             "game/extra/ has no layer in the README's Layout table\n"),
            ('README without a layer table', {}, '# Made-up game\n\n## Layout\n\nnothing\n', 1,
             'no layer table'),
        ]
        for name, files, readme, status, output in cases:
            with self.subTest(name):
                got_status, got_output = self.run_check(files, readme)
                self.assertEqual(got_status, status, got_output)
                if status == 0 or output.endswith('\n'):
                    self.assertEqual(got_output, output)
                else:
                    self.assertIn(output, got_output)

    def test_report_counts_edges_pairs_and_cycles(self):
        status, output = self.run_check(
            {'game/low/Low.cpp': '#include "game/mid/Mid.h"\n#include "game/high/High.h"\n'},
            TABLE, '--report')
        self.assertEqual(status, 0, output)
        self.assertIn('headers: 4 folder edges, 0 mutual pairs\n', output)
        self.assertIn('all files: 6 folder edges, 1 mutual pairs\n', output)
        self.assertIn('  low -> high: 1\n', output)
        self.assertIn('    low <-> mid: 1 / 1\n', output)
        self.assertIn('  cycles (headers): none\n', output)
        self.assertIn('  cycles (all files): high low mid side\n', output)


if __name__ == '__main__':
    unittest.main()
