from uiforms.kit import *

FORMS = {}

LIST = "root/center/root_language/content"
# Each language under its own name, by ELanguage number; the reader's name for it comes from text rows 610-619.
NAMES = ["English", "简体中文", "繁體中文", "日本語", "한국어", "Français", "Deutsch", "Italiano", "Português", "Español"]


def language_toggle(n):
    return node(str(n), at(0, 0, 380, 140), [
        img("#5B7BD5", ray=True),
        {"type": "Toggle", "isOn": n == 0, "graphic": {"ref": f"{LIST}/{n}/Checkmark"}, "group": {"ref": LIST}}], [
        label("Name", at(-30, 22, 300, 70), NAMES[n], 46, bold=True),
        label("Label", at(-30, -36, 300, 44), "", 30, "#C8D0E0", tid=610 + n),
        icon("Checkmark", at(150, 0, 64, 64), "Image/Icon/UI/Check")])


# ---- choosing the player's language
FORMS["SelectLanguage"] = form("SelectLanguage", "UI_IF_Select_Language", [
    node("root", full(), [], [
        panel("center", at(0, 0, 880, 1320), [
            label("text_title", at(0, 570, 700, 110), "Language", 76, ACCENT, bold=True),
            glyph_button("btn_close", at(390, 610, 110, 110), RED, "Close"),
            node("root_language", at(0, 20, 800, 940), [], [
                node("content", full(), [
                    {"type": "GridLayoutGroup", "cellSize": [380, 140], "spacing": [30, 45],
                     "constraint": "FixedColumnCount", "constraintCount": 2, "childAlignment": "UpperCenter"},
                    {"type": "ToggleGroup"}], [language_toggle(n) for n in range(10)])]),
            button("btn_ok", at(0, -550, 520, 140), ACCENT, "OK", tid=44, ink=INK)])]),
], comps=pop_anims("root/center"))

# Registry names this module adds to the form path table, in table order.
ENTRIES = ['SelectLanguage']
