from uiforms.kit import *

FORMS = {}

def toggle(name, y, title, tid):
    """A switch and its caption beside it (a sibling, so the switch's bounce leaves the caption still)."""
    return [node(name, at(220, y, 280, 100), [plate(BLUE, ray=True), {"type": "Toggle", "isOn": True},
                                              {"type": "Animator", "controller": "Anim/UI/Toggle"}], [
        node("On", full(), [plate(GOOD)], [label("Label", rt(size=(-BUTTON_INSET, 0)), "ON", 48, INK, tid=502, bold=True)]),
        node("Off", full(), [plate(GREY)], [label("Label", rt(size=(-BUTTON_INSET, 0)), "OFF", 48, tid=503, bold=True)], active=False)]),
        label(name + "Title", at(-200, y, 420, 100), title, 56, tid=tid, align="MiddleLeft")]


FORMS["Setting"] = form("Setting", "UI_IF_Setting", [
    panel("BG", at(0, 0, 860, 900), [
        label("Title", at(0, 350, 700, 100), "Settings", 76, ACCENT, bold=True, tid=6),
        *toggle("ToggleSound", 160, "Sound", 7),
        *toggle("ToggleVibration", 10, "Vibration", 9),
        button("BtnLanguage", at(0, -150, 700, 110), BLUE, "Language", tid=18, size=48),
        button("BtnPrivacyPolicy", at(0, -280, 700, 110), BLUE, "Privacy Policy", tid=10, size=48),
        button("BtnRestore", at(0, -400, 700, 110), BLUE, "Restore purchases", tid=501, size=48, active=False),
        glyph_button("BtnClose", at(380, 400, 110, 110), RED, "Close")]),
], comps=pop_anims("BG"))

FORMS["Guide"] = form("Guide", "UI_IF_Guide", [
    panel("Panel", at(0, 0, 860, 1000), [
        label("New", at(0, 400, 760, 80), "New skill!", 56, GOOD, tid=34, bold=True),
        label("textTittle", at(0, 300, 760, 110), "", 76, ACCENT, bold=True),
        icon("imgIcon", at(0, 60, 300, 300), None),
        label("textTip", at(0, -190, 760, 200), "", 48),
        button("btnOK", at(0, -390, 520, 140), ACCENT, "OK", tid=44, ink=INK)]),
])

FORMS["Tips"] = form("Tips", "UI_IF_Tips", [
    panel("Panel", at(0, 0, 860, 700), [
        label("TextTittle", at(0, 250, 760, 100), "", 68, ACCENT, bold=True),
        label("TextTips", at(0, 30, 760, 300), "", 50),
        label("TextNum", at(0, -120, 760, 60), "", 44),
        button("BtnOK", at(0, -250, 460, 130), ACCENT, "OK", tid=44, ink=INK),
        glyph_button("BtnClose", at(380, 300, 110, 110), RED, "Close")]),
], comps=pop_anims("Panel"))

FORMS["RateUs"] = form("RateUs", "UI_IF_RateUs", [
    panel("Panel", at(0, 0, 860, 700), [
        label("Title", at(0, 210, 760, 200), "Enjoying Tiptoe?\\nGive us five stars!", 60, ACCENT, tid=46, bold=True),
        node("Stars", at(0, 40, 600, 110), [], [glyph(f"Star{i}", at((i - 2) * 115, 0, 100, 100), "Star", ACCENT) for i in range(5)]),
        button("btn_sure", at(0, -120, 520, 130), ACCENT, "Rate Us", tid=11, ink=INK),
        button("btn_Later", at(0, -270, 520, 100), [0, 0, 0, 0], "Later", tid=45, size=48)]),
], comps=pop_anims("Panel"))

FORMS["OffLine"] = form("OffLine", "UI_IF_OffLine", [
    panel("Panel", at(0, 0, 860, 800), [
        label("TextTips", at(0, 275, 760, 170), "Welcome back!", 64, ACCENT, tid=504, bold=True),
        icon("ImgCoin", at(0, 95, 140, 140), "Image/Icon/Reward/Gold"),
        label("MultipleText", at(0, 0, 760, 70), "", 52),
        label("MultipleNoadText", at(0, -60, 760, 60), "", 44),
        button("BtnAD", at(0, -170, 520, 130), ACCENT, "x3", ink=INK, anim="Anim/UI/AdButton"),
        button("BtnOK", at(0, -310, 520, 110), BLUE, "OK", tid=44, size=52),
        node("BtnLight", at(0, 0, 1, 1), [])]),
], comps=pop_anims("Panel"))

# Registry names this module adds to the form path table, in table order.
ENTRIES = ['Setting', 'Guide', 'Tips', 'RateUs', 'OffLine']
