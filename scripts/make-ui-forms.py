#!/usr/bin/env python3
"""Writes the game's form templates (resources/SUIFW/Forms/*.json) and adds
their entries to the form path table. Layouts are for portrait phones at the
1080x1920 reference. Each scripts/uiforms/forms_*.py module holds one group of
forms (FORMS: name -> tree) and the registry names it adds (ENTRIES); a
module may also hold cell templates that forms clone (ITEMS: name -> tree,
written to resources/SUIFW/Items/) and, where a template file is named
other than its registry name, FILES: name -> file name.

    python3 scripts/make-ui-forms.py [--check]

--check writes nothing and fails when a committed file differs."""
import glob, importlib, json, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generated import REPO, GeneratedFiles  # noqa: E402

OUT = os.path.join(REPO, "resources/SUIFW/Forms")
ITEMS_OUT = os.path.join(REPO, "resources/SUIFW/Items")
files = GeneratedFiles(__file__)

FORMS, ENTRIES, ITEMS = {}, [], {}
# Registry name -> template file name, where a module names the file otherwise.
FILES = {}
for path in sorted(glob.glob(os.path.join(os.path.dirname(os.path.abspath(__file__)), "uiforms", "forms_*.py"))):
    module = importlib.import_module("uiforms." + os.path.basename(path)[:-3])
    for name in module.FORMS:
        if name in FORMS:
            sys.exit(f"make-ui-forms: form {name} is defined twice")
    FORMS.update(module.FORMS)
    ENTRIES += module.ENTRIES
    for name in getattr(module, "ITEMS", {}):
        if name in ITEMS:
            sys.exit(f"make-ui-forms: cell template {name} is defined twice")
    ITEMS.update(getattr(module, "ITEMS", {}))
    FILES.update(getattr(module, "FILES", {}))

for name, tree in FORMS.items():
    files.write_text(os.path.join(OUT, FILES.get(name, name) + ".json"),
                     json.dumps(tree, ensure_ascii=False, indent=1) + "\n")

for name, tree in ITEMS.items():
    files.write_text(os.path.join(ITEMS_OUT, name + ".json"), json.dumps(tree, ensure_ascii=False, indent=1) + "\n")

# The table also lists forms made by hand: their rows are kept as they stand.
table_path = os.path.join(REPO, "resources/SUIFW/Json/UIFormsConfigInfo.json")
table = json.loads(files.read_text(table_path))
rows = {e["Key"]: e for e in table["ConfigInfo"]}
for name in ENTRIES:
    path = "SUIFW/Forms/" + FILES.get(name, name)
    if name in rows:
        rows[name]["Value"] = path
    else:
        table["ConfigInfo"].append({"Key": name, "Value": path})
files.write_text(table_path, '{\n  "ConfigInfo": [\n' + ",\n".join(
    "    " + json.dumps(e, ensure_ascii=False) for e in table["ConfigInfo"]) + "\n  ]\n}\n")
files.finish()
