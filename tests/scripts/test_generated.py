"""GeneratedFiles, which every content generator under scripts/ writes
through: run plainly it writes, with --check it compares and fails."""
import contextlib
import io
import os
import struct
import sys
import tempfile
import unittest
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from generated import GeneratedFiles, same_content  # noqa: E402


def png(rows, level=9):
    """A 2 x len(rows) RGBA picture; each row is 8 channel bytes."""
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    raw = b"".join(b"\0" + bytes(r) for r in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 2, len(rows), 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, level)) + chunk(b"IEND", b""))


ROWS = [[10, 20, 30, 255, 0, 0, 0, 0], [255] * 8]


class GeneratedFilesTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = self.dir.name
        self.addCleanup(self.dir.cleanup)

    def path(self, name):
        return os.path.join(self.root, name)

    def commit(self, name, data):
        with open(self.path(name), "wb") as f:
            f.write(data)

    def check(self, make):
        """Runs `make` on a --check GeneratedFiles; returns (exit status, printed lines)."""
        files = GeneratedFiles("scripts/make-things.py", ["--check"])
        make(files)
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            try:
                files.finish()
                status = 0
            except SystemExit as stop:
                status = stop.code
        return status, out.getvalue().splitlines()

    def test_plain_run_writes_and_check_of_the_same_output_passes(self):
        def make(files):
            files.write_text(os.path.join(self.root, "sub", "a.json"), '{"é": 1}\n')
            files.write_bytes(self.path("b.png"), png(ROWS))
        plain = GeneratedFiles("make-things.py", [])
        make(plain)
        plain.finish()
        with open(self.path("sub/a.json"), encoding="utf-8") as f:
            self.assertEqual(f.read(), '{"é": 1}\n')
        self.assertEqual(self.check(make), (0, ["make-things.py: all 2 generated files are up to date"]))

    def test_check_writes_nothing_and_names_every_stale_file_with_the_script_to_run(self):
        self.commit("edited.json", b"{}\n")
        self.commit("kept.json", b"[]\n")
        self.commit("old.json", b"{}\n")
        self.commit("notes.txt", b"made by hand\n")

        def make(files):
            files.owns(self.root, "*.json")
            files.write_text(self.path("edited.json"), "{\"a\": 1}\n")
            files.write_text(self.path("kept.json"), "[]\n")
            files.write_text(self.path("new.json"), "{}\n")
        status, lines = self.check(make)
        self.assertEqual(status, 1)
        shown = [line.replace(self.root + os.sep, "") for line in lines]
        self.assertEqual(shown, [
            "make-things.py: differs: edited.json",
            "make-things.py: missing: new.json",
            "make-things.py: not made by the generator: old.json",
            "make-things.py: run python3 scripts/make-things.py to regenerate "
            "(and put any hand edit into the generator first)"])
        self.assertFalse(os.path.exists(self.path("new.json")))
        with open(self.path("edited.json"), "rb") as f:
            self.assertEqual(f.read(), b"{}\n")

    def test_a_picture_counts_by_its_pixels_not_by_its_packing(self):
        changed = [ROWS[0][:3] + [254] + ROWS[0][4:], ROWS[1]]
        cases = [("same bytes", png(ROWS), True),
                 ("packed at another zlib level", png(ROWS, level=1), True),
                 ("one channel changed", png(changed), False),
                 ("not a picture at all", b"GIF89a", False),
                 ("cut short", png(ROWS)[:40], False)]
        for name, committed, same in cases:
            with self.subTest(name):
                self.assertEqual(same_content(png(ROWS), committed), same)

    def test_a_variant_built_on_a_made_file_reads_this_runs_content_not_the_committed_one(self):
        self.commit("base.json", b'{"speed": 2}\n')
        files = GeneratedFiles("make-things.py", ["--check"])
        self.assertEqual(files.read_text(self.path("base.json")), '{"speed": 2}\n')
        files.write_text(self.path("base.json"), '{"speed": 3}\n')
        self.assertEqual(files.read_text(self.path("base.json")), '{"speed": 3}\n')


if __name__ == "__main__":
    unittest.main()
