from uiforms.kit import *

FORMS = {}

# ---- main menu over the idle level
FORMS["Main"] = form("Main", "UI_IF_Main", [
    node("WindowRoot", rt((0, 0), (0, 1), (0, 0), (1080, 0), pivot=(0, 0.5)),
         [{"type": "GridLayoutGroup", "cellSize": [1080, 1920], "constraint": "FixedRowCount", "constraintCount": 1}],
         [node("PageHome", full(), [], [
             label("TextTittle", at(0, -360, 1000, 160, 0.5, 1), "Tiptoe", 140, ACCENT, bold=True),
             node("ImageTittle", at(0, -460, 420, 10, 0.5, 1), [img(ACCENT)]),
             node("ImageTittle2", at(0, -480, 260, 6, 0.5, 1), [img(ACCENT)]),
             label("TextLevel", at(0, -560, 900, 100, 0.5, 1), "Level 1", 72, ACCENT, bold=True),
             label("TapHint", at(0, 520, 1000, 90, 0.5, 0), "Tap anywhere to start", 60, "#FFFFFF", tid=1),
         ])]),
    button("BtnSet", at(240, -110, 120, 120, 0, 1), ACCENT, "⚙", size=64),
    button("BtnTask_CN", at(90, -110, 120, 120, 0, 1), ACCENT, "✓", size=64,
           children=[icon("ImgRed_TaskCN", at(44, 44, 34, 34), None, "#FF4D4D", active=False)]),
    button("BtnTask_EN", at(90, -250, 120, 120, 0, 1), ACCENT, "✓", size=64, active=False,
           children=[icon("ImgRed_TaskEN", at(44, 44, 34, 34), None, "#FF4D4D", active=False)]),
    node("BottomBar", rt((0, 0), (1, 0), (0, 150), (-80, 220)), [img([0.18, 0.23, 0.35, 0.85], ray=True)], [
        button("BtnSkin", at(-330, 0, 230, 180), "#5B7BD5", children=[
            icon("ImgPlayerIcon", at(0, 20, 110, 110), None),
            label("Text", at(0, -65, 230, 50), "Skins", 40, tid=2),
            icon("ImgCanBuySkin", at(95, 70, 34, 34), None, "#FF4D4D", active=False)]),
        button("BtnSkill", at(-110, 0, 200, 180), "#5B7BD5", children=[
            icon("Icon", at(0, 20, 100, 100), "Image/Icon/Skill/Skill_Gun"),
            label("Text", at(0, -65, 200, 50), "Skills", 40, tid=4),
            icon("ImgSkillRed", at(85, 70, 34, 34), None, "#FF4D4D", active=False)]),
        button("BtnPlot", at(110, 0, 200, 180), "#5B7BD5", children=[
            icon("ImgPlot", at(0, 20, 100, 100), "Image/Icon/Plot/Plot_Space",
                 comps=[{"type": "Animator", "controller": "Anim/UI/PlotIcon"}]),
            label("Text", at(0, -65, 200, 50), "Stories", 40, tid=5),
            icon("ImgRemindPlot", at(85, 70, 34, 34), None, "#FF4D4D", active=False)]),
        node("ToolsRoot", at(330, 0, 200, 180), [{"type": "ToggleGroup"}], [
            node("ToggleHome", at(0, 0, 200, 180), [img("#5B7BD5", ray=True), {"type": "Toggle", "isOn": True}],
                 [label("Label", full(), "Home", 44, tid=500, bold=True)])]),
    ]),
    label("TextLevelBegin", at(-400, -250, 160, 60, 0.5, 1), "", 40, active=False),
    label("TextLevelEnd", at(400, -250, 160, 60, 0.5, 1), "", 40, active=False),
])

# Registry names this module adds to the form path table, in table order.
ENTRIES = ['Main']
