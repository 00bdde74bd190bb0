"""Where the content generators put what they make.

A generator hands every file it makes to one GeneratedFiles. Run plainly, the
files are written; run with --check, nothing is written: the files are kept
in memory and compared with the committed ones, and the run fails naming
every file that differs, so a hand edit of generated content (or a change to
a generator that nobody ran) fails the suite. Standard library only.
"""
import fnmatch
import os
import struct
import sys
import zlib

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))


def _png_picture(data):
    """A PNG's header and inflated pixel rows, or None if `data` is not a PNG.
    Two encoders (or zlib builds) may pack the same picture differently."""
    if not data.startswith(b"\x89PNG\r\n\x1a\n"):
        return None
    header, packed, at = b"", bytearray(), 8
    try:
        while at + 8 <= len(data):
            length, tag = struct.unpack(">I4s", data[at:at + 8])
            body = data[at + 8:at + 8 + length]
            if tag == b"IHDR":
                header = body
            elif tag == b"IDAT":
                packed += body
            at += 12 + length
        return header, zlib.decompress(bytes(packed))
    except (struct.error, zlib.error):
        return None


def same_content(made, committed):
    if made == committed:
        return True
    picture = _png_picture(made)
    return picture is not None and picture == _png_picture(committed)


class GeneratedFiles:
    """The files one generator makes, written or (with --check) compared."""

    def __init__(self, script, argv=None):
        args = sys.argv[1:] if argv is None else list(argv)
        self.check = "--check" in args
        # What is left for the generator itself (make-sounds takes a folder).
        self.args = [a for a in args if a != "--check"]
        self.script = script
        self._made = {}
        self._owned = []

    def write_bytes(self, path, data):
        path = os.path.normpath(os.path.abspath(path))
        self._made[path] = bytes(data)
        if not self.check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)

    def write_text(self, path, text):
        self.write_bytes(path, text.encode("utf-8"))

    def read_text(self, path):
        """A file as this run made it, or as it stands on disk if this run has not made it."""
        made = self._made.get(os.path.normpath(os.path.abspath(path)))
        if made is not None:
            return made.decode("utf-8")
        with open(path, encoding="utf-8") as f:
            return f.read()

    def owns(self, folder, pattern):
        """Every file in `folder` matching `pattern` is this generator's: one it
        no longer makes is left over (a renamed icon, a removed form)."""
        self._owned.append((os.path.normpath(os.path.abspath(folder)), pattern))

    def problems(self):
        """What --check reports: files whose content differs from what the
        generator makes, files it makes that are missing, and left-over files."""
        found = []
        for path, made in sorted(self._made.items()):
            try:
                with open(path, "rb") as f:
                    committed = f.read()
            except OSError:
                found.append("missing: " + self._show(path))
                continue
            if not same_content(made, committed):
                found.append("differs: " + self._show(path))
        for folder, pattern in self._owned:
            names = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
            for name in names:
                path = os.path.join(folder, name)
                if fnmatch.fnmatch(name, pattern) and path not in self._made and os.path.isfile(path):
                    found.append("not made by the generator: " + self._show(path))
        return found

    def finish(self):
        """Ends the run: with --check, exits 1 listing the problems, else 0."""
        if not self.check:
            return
        found = self.problems()
        name = os.path.basename(self.script)
        if not found:
            print(f"{name}: all {len(self._made)} generated files are up to date")
            return
        for line in found:
            print(f"{name}: {line}")
        print(f"{name}: run python3 scripts/{name} to regenerate "
              "(and put any hand edit into the generator first)")
        sys.exit(1)

    @staticmethod
    def _show(path):
        rel = os.path.relpath(path, REPO)
        return path if rel.startswith("..") else rel
