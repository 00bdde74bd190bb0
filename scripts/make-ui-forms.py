#!/usr/bin/env python3
"""Writes the game's form templates (resources/SUIFW/Forms/*.json) and adds
their entries to the form path table. Layouts are for portrait phones at the
1080x1920 reference. Each scripts/uiforms/forms_*.py module holds one group of
forms (FORMS: name -> tree) and the registry names it adds (ENTRIES); a
module may also hold cell templates that forms clone (ITEMS: name -> tree,
written to resources/SUIFW/Items/) and, where a template file is named
other than its registry name, FILES: name -> file name.
Run from the repository root."""
import glob, importlib, json, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
OUT = "resources/SUIFW/Forms"
ITEMS_OUT = "resources/SUIFW/Items"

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

os.makedirs(OUT, exist_ok=True)
for name, tree in FORMS.items():
    with open(os.path.join(OUT, FILES.get(name, name) + ".json"), "w", encoding="utf-8") as f:
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write("\n")

os.makedirs(ITEMS_OUT, exist_ok=True)
for name, tree in ITEMS.items():
    with open(os.path.join(ITEMS_OUT, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write("\n")

table_path = "resources/SUIFW/Json/UIFormsConfigInfo.json"
with open(table_path, encoding="utf-8") as f:
    table = json.load(f)
rows = {e["Key"]: e for e in table["ConfigInfo"]}
for name in ENTRIES:
    path = "SUIFW/Forms/" + FILES.get(name, name)
    if name in rows:
        rows[name]["Value"] = path
    else:
        table["ConfigInfo"].append({"Key": name, "Value": path})
with open(table_path, "w", encoding="utf-8") as f:
    f.write('{\n  "ConfigInfo": [\n' + ",\n".join(
        "    " + json.dumps(e, ensure_ascii=False) for e in table["ConfigInfo"]) + "\n  ]\n}\n")
