from uiforms.kit import *

FORMS = {}


def outlined(lbl, width=5):
    """A label with a soft white rim, so it stays readable over the level behind it."""
    lbl["components"].append({"type": "Outline8", "effectColor": [1, 1, 1, 0.85], "effectDistance": [width, -width]})
    return lbl


# ---- main menu over the idle level
FORMS["Main"] = form("Main", "UI_IF_Main", [
    node("WindowRoot", rt((0, 0), (0, 1), (0, 0), (1080, 0), pivot=(0, 0.5)),
         [{"type": "GridLayoutGroup", "cellSize": [1080, 1920], "constraint": "FixedRowCount", "constraintCount": 1}],
         [node("PageHome", full(), [], [
             # Below the top row of buttons (y 50-170) and the HUD's chapter strip (y 190-310).
             outlined(label("TextTittle", at(0, -420, 1000, 160, 0.5, 1), "Tiptoe", 140, ACCENT, bold=True), 6),
             node("ImageTittle", at(0, -530, 420, 12, 0.5, 1), [plate(ACCENT, PILL)]),
             node("ImageTittle2", at(0, -556, 260, 8, 0.5, 1), [plate(ACCENT, PILL)]),
             outlined(label("TextLevel", at(0, -640, 900, 100, 0.5, 1), "Level 1", 72, ACCENT, bold=True), 4),
             label("TapHint", at(0, 340, 1000, 90, 0.5, 0), "Tap anywhere to start", 60, "#FFFFFF", tid=1,
                   comps=[{"type": "ModifiedShadow", "effectColor": [0, 0, 0, 0.45], "effectDistance": [4, -4]}]),
         ])]),
    glyph_button("BtnSet", at(240, -110, 120, 120, 0, 1), ACCENT, "Gear"),
    glyph_button("BtnTask_CN", at(90, -110, 120, 120, 0, 1), ACCENT, "Check",
                 children=[dot("ImgRed_TaskCN", at(48, 48, 36, 36))]),
    glyph_button("BtnTask_EN", at(90, -250, 120, 120, 0, 1), ACCENT, "Check", active=False,
                 children=[dot("ImgRed_TaskEN", at(48, 48, 36, 36))]),
    node("BottomBar", rt((0, 0), (1, 0), (0, 150), (-60, 230)), [plate([0.18, 0.23, 0.35, 0.85], PANEL_PLATE, ray=True)], [
        button("BtnSkin", at(-345, 0, 220, 190), BLUE, children=[
            icon("ImgPlayerIcon", at(0, 22, 110, 110), None),
            label("Text", at(0, -62, 220, 50), "Skins", 40, tid=2),
            dot("ImgCanBuySkin", at(92, 78, 36, 36))]),
        button("BtnSkill", at(-115, 0, 220, 190), BLUE, children=[
            icon("Icon", at(0, 22, 100, 100), "Image/Icon/Skill/Skill_Gun"),
            label("Text", at(0, -62, 220, 50), "Skills", 40, tid=4),
            dot("ImgSkillRed", at(92, 78, 36, 36))]),
        button("BtnPlot", at(115, 0, 220, 190), BLUE, children=[
            icon("ImgPlot", at(0, 22, 100, 100), "Image/Icon/Plot/Plot_Space",
                 comps=[{"type": "Animator", "controller": "Anim/UI/PlotIcon"}]),
            label("Text", at(0, -62, 220, 50), "Stories", 40, tid=5),
            dot("ImgRemindPlot", at(92, 78, 36, 36))]),
        node("ToolsRoot", at(345, 0, 220, 190), [{"type": "ToggleGroup"}], [
            node("ToggleHome", at(0, 0, 220, 190), [plate(BLUE, ray=True), {"type": "Toggle", "isOn": True}],
                 [glyph("ImgHome", at(0, 22, 96, 96), "Home"),
                  label("Label", at(0, -62, 220, 50), "Home", 40, tid=500)])]),
    ]),
    label("TextLevelBegin", at(-400, -250, 160, 60, 0.5, 1), "", 40, active=False),
    label("TextLevelEnd", at(400, -250, 160, 60, 0.5, 1), "", 40, active=False),
])

# Registry names this module adds to the form path table, in table order.
ENTRIES = ['Main']
