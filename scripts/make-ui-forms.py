#!/usr/bin/env python3
"""Writes the game's form templates (resources/SUIFW/Forms/*.json) and adds
their entries to the form path table. Layouts are for portrait phones at the
1080x1920 reference; one accent style: deep blue panels, warm yellow action
buttons, white text. Run from the repository root."""
import json, os

OUT = "resources/SUIFW/Forms"
INK, PANEL, ACCENT, GOOD, DIM = "#2E3A59", "#3B4A75", "#FFC83D", "#7BD389", [0, 0, 0, 0.55]


def rt(amin=(0, 0), amax=(1, 1), pos=(0, 0), size=(0, 0), pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot: r["pivot"] = list(pivot)
    return r


def at(x, y, w, h, ax=0.5, ay=0.5):
    """A box of w x h whose centre sits (x, y) from the anchor point (ax, ay)."""
    return rt((ax, ay), (ax, ay), (x, y), (w, h))


def full():
    return rt()


def img(color, sprite=None, ray=False, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": ray}
    if sprite: c["sprite"] = sprite
    c.update(extra)
    return c


def txt(text, size=56, color="#FFFFFF", align="MiddleCenter", tid=None, bold=False):
    t = [{"type": "Text", "text": text, "fontSize": size, "alignment": align, "color": color,
          "raycastTarget": False, **({"fontStyle": "Bold"} if bold else {})}]
    if tid: t.append({"type": "Widget_LocalizationTextByID", "_id": tid})
    return t


def node(name, rect, comps=(), children=(), active=True):
    n = {"name": name, "layer": "UI", "components": [rect] + list(comps)}
    if children: n["children"] = list(children)
    if not active: n["active"] = False
    return n


def label(name, rect, text, size=56, color="#FFFFFF", tid=None, bold=False, align="MiddleCenter", active=True):
    return node(name, rect, txt(text, size, color, align, tid, bold), active=active)


def button(name, rect, color, text="", tid=None, size=60, ink="#FFFFFF", children=(), anim=None, active=True):
    comps = [img(color, ray=True), {"type": "Button"}]
    if anim: comps.append({"type": "Animator", "controller": anim})
    kids = list(children)
    if text or tid: kids.append(label("Label", full(), text, size, ink, tid, True))
    return node(name, rect, comps, kids, active)


def icon(name, rect, sprite, color="#FFFFFF", active=True, comps=()):
    return node(name, rect, [img(color, sprite)] + list(comps), active=active)


def form(name, cls, children, bg=None, fields=None):
    comps = [full()] + ([img(bg, ray=True)] if bg else []) + [dict({"type": cls}, **(fields or {}))]
    return {"name": name, "layer": "UI", "components": comps, "children": children}


def panel(name, rect, children, color=PANEL):
    return node(name, rect, [img(color, ray=True)], children)


def key_row(name, n, pos, size=64, gap=80):
    keys = [icon(f"Key{i}", at((i - (n - 1) / 2) * gap, 0, size, size * 0.7), None, ACCENT,
                 comps=[{"type": "Animator", "controller": "Anim/UI/KeyIcon"}]) for i in range(n)]
    return node(name, at(pos[0], pos[1], n * gap, size), [], keys)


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
             label("TapHint", at(0, 520, 1000, 90, 0.5, 0), "Tap to play", 60, "#FFFFFF", tid=None),
         ])]),
    button("BtnSet", at(240, -110, 120, 120, 0, 1), ACCENT, "⚙", size=64),
    button("BtnTask_CN", at(90, -110, 120, 120, 0, 1), ACCENT, "✓", size=64,
           children=[icon("ImgRed_TaskCN", at(44, 44, 34, 34), None, "#FF4D4D", active=False)]),
    button("BtnTask_EN", at(90, -250, 120, 120, 0, 1), ACCENT, "✓", size=64, active=False,
           children=[icon("ImgRed_TaskEN", at(44, 44, 34, 34), None, "#FF4D4D", active=False)]),
    node("BottomBar", rt((0, 0), (1, 0), (0, 150), (-80, 220)), [img([0.18, 0.23, 0.35, 0.85], ray=True)], [
        button("BtnSkin", at(-330, 0, 230, 180), "#5B7BD5", children=[
            icon("ImgPlayerIcon", at(0, 20, 110, 110), None),
            label("Text", at(0, -65, 230, 50), "Skins", 40, tid=None),
            icon("ImgCanBuySkin", at(95, 70, 34, 34), None, "#FF4D4D", active=False)]),
        button("BtnSkill", at(-110, 0, 200, 180), "#5B7BD5", children=[
            icon("Icon", at(0, 20, 100, 100), "Image/Icon/Skill/Skill_Gun"),
            label("Text", at(0, -65, 200, 50), "Skills", 40),
            icon("ImgSkillRed", at(85, 70, 34, 34), None, "#FF4D4D", active=False)]),
        button("BtnPlot", at(110, 0, 200, 180), "#5B7BD5", children=[
            icon("ImgPlot", at(0, 20, 100, 100), "Image/Icon/Plot/Plot_Space",
                 comps=[{"type": "Animator", "controller": "Anim/UI/PlotIcon"}]),
            label("Text", at(0, -65, 200, 50), "Stories", 40),
            icon("ImgRemindPlot", at(85, 70, 34, 34), None, "#FF4D4D", active=False)]),
        node("ToolsRoot", at(330, 0, 200, 180), [{"type": "ToggleGroup"}], [
            node("ToggleHome", at(0, 0, 200, 180), [img("#5B7BD5", ray=True), {"type": "Toggle", "isOn": True}],
                 [label("Label", full(), "Home", 44, bold=True)])]),
    ]),
    label("TextLevelBegin", at(-400, -250, 160, 60, 0.5, 1), "", 40, active=False),
    label("TextLevelEnd", at(400, -250, 160, 60, 0.5, 1), "", 40, active=False),
])

# ---- the HUD
skill_btns = []
for i, (kind, sprite) in enumerate([("Gun", "Skill_Gun"), ("Reducer", "Skill_Reducer"), ("Potion", "Skill_Potion")]):
    skill_btns.append(button(f"Btn{kind}", at(-110, 180 + i * 200, 170, 170, 1, 0), "#FFFFFF", active=False, children=[
        icon(f"Icon{kind}", at(0, 0, 140, 140), f"Image/Icon/Skill/{sprite}",
             comps=[{"type": "Animator", "controller": "Anim/UI/SkillButton"}]),
        node(f"Img{kind}Mask", full(), [img(DIM, imageType="Filled", fillMethod="Radial360", fillAmount=0)], active=False),
        label(f"Text{kind}Timer", full(), "", 48, bold=True),
        icon(f"Img{kind}Lock", at(55, -55, 60, 60), None, "#555555", active=False)]))
FORMS["Game"] = form("Game", "UI_IF_Game", [
    node("ImgCoinBg", at(-200, -110, 320, 96, 1, 1), [img(GOOD)], [
        icon("imgCoin", at(-120, 0, 72, 72), "Image/Icon/Reward/Gold"),
        label("TextCion", rt((0, 0), (1, 1), (40, 0), (-80, 0)), "0 ", 64, bold=True)]),
    node("GameRoot", full(), [], [
        label("TextLevelNum", at(0, -110, 600, 96, 0.5, 1), "Level 1", 64, "#FFFFFF", bold=True),
        node("KeyParent", at(0, -210, 300, 70, 0.5, 1), [], [key_row("KeyRoot", 3, (0, 0))]),
        button("BtnBack", at(100, -110, 120, 110, 0, 1), ACCENT, children=[label("ImgBackIcon", full(), "◀", 60, bold=True)]),
        button("BtnReSet", at(100, -240, 120, 110, 0, 1), ACCENT, "↻", size=64),
        node("SkipRoot", at(130, 160, 200, 120, 0, 0), [], [button("BtnSkip", full(), "#5B7BD5", "Skip", tid=None, size=48)]),
        button("BtnItemList", at(0, 0, 1, 1, 0, 0), [0, 0, 0, 0]),
        node("ItemListMask", at(0, 0, 1, 1, 0, 0), []),
        node("LevelCellRoot", at(0, 0, 1, 1, 0, 0), []),
        icon("ImgEnd", at(0, 0, 1, 1, 0, 0), None, [0, 0, 0, 0]),
        icon("ImgEndBG", at(0, 0, 1, 1, 0, 0), None, [0, 0, 0, 0]),
    ] + skill_btns + [
        node("DarkMask", at(0, 0, 4000, 4000), [img([0, 0, 0, 0.6])], active=False),
        icon("ImgItemIcon", at(0, 0, 140, 140), None, active=False),
    ]),
])

FORMS["GameTop"] = form("GameTop", "UI_IF_GameTop", [
    node("LevelTop", rt((0, 1), (1, 1), (0, -250), (0, 120)), [], [
        node("LevelsParent", full(), [], [
            label("TextLevelBegin", at(-440, 0, 140, 80), "1F", 44, bold=True),
            node("LevelsRoot", at(0, 0, 700, 44), [{"type": "HorizontalLayoutGroup", "spacing": 10}]),
            label("TextLevelEnd", at(440, 0, 140, 80), "10F", 44, bold=True)]),
        label("TextLevelNum", full(), "", 64, bold=True, active=False),
        icon("ImgBoss", at(200, 0, 80, 80), None, "#FF6B6B", active=False)]),
], fields={"_levelLong": "SUIFW/Forms/GameTopCellLong", "_levelShort": "SUIFW/Forms/GameTopCellShort"})
FORMS["GameTopCellShort"] = node("CellShort", at(0, 0, 60, 28), [img("#FFFFFF"), {"type": "Animator", "controller": "Anim/UI/LevelCell"}])
FORMS["GameTopCellLong"] = node("CellLong", at(0, 0, 60, 44), [img("#FFFFFF"), {"type": "Animator", "controller": "Anim/UI/LevelCell"}], [
    node("Item_LevelGuide", at(0, 0, 40, 40), [], [icon("Image", full(), None)], active=False),
    node("Item_LevelEnd", at(0, 0, 40, 40), [img("#FF6B6B")], active=False)])

# ---- end of a run
FORMS["GameRevive"] = form("GameRevive", "UI_IF_GameRevive", [
    node("BGroot", full(), [img(DIM, ray=True)], active=False),
    node("root", full(), [], [
        panel("Panel", at(0, 80, 900, 900), [
            label("TextLevel", at(0, 340, 800, 100), "Level 1", 72, ACCENT, bold=True),
            label("Caught", at(0, 230, 800, 90), "Caught!", 64, tid=None),
            icon("ImgSkinIcon", at(0, 20, 260, 260), None),
            button("BtnRevive", at(0, -230, 600, 150), ACCENT, "Retry", ink=INK, size=64),
            node("SkipRoot", at(0, -390, 600, 120), [], [button("BtnSkip", full(), "#5B7BD5", "Skip level", size=52)])]),
        node("BtnClose", at(0, 0, 1, 1), []), node("BtnAddLife", at(0, 0, 1, 1), []), node("BtnContinue", at(0, 0, 1, 1), []),
        node("ImgHPBG", at(0, 0, 1, 1), []), node("ImgInfinite", at(0, 0, 1, 1), [])], active=False),
])

FORMS["Settlement"] = form("Settlement", "UI_IF_Settlement", [
    node("BG", full(), [img([1, 1, 1, 0], ray=True)]),
    node("root", full(), [], [
        label("TextLevel", at(0, 300, 900, 120), "Level 1", 80, INK, bold=True),
        button("BtnClose", at(0, -200, 600, 150), ACCENT, "OK", ink=INK)], active=False),
])

FORMS["SettlementSucceed"] = form("SettlementSucceed", "UI_IF_SettlementSucceed", [
    node("Dim", full(), [img(DIM, ray=True)]),
    node("root", full(), [], [
        panel("Panel", at(0, 60, 920, 1100), [
            label("TextLevel", at(0, 450, 820, 110), "Level 1", 76, ACCENT, bold=True),
            label("Done", at(0, 340, 820, 90), "Complete!", 64, GOOD, bold=True),
            icon("CoinIcon", at(-150, 190, 110, 110), "Image/Icon/Reward/Gold"),
            label("TextCoin", at(60, 190, 300, 120), "+0", 84, ACCENT, bold=True, align="MiddleLeft"),
            label("TextLucky", at(0, 40, 820, 70), "New skin progress", 48),
            node("SliderProgress", at(0, -50, 700, 56),
                 [img("#1B2338"), {"type": "Slider", "interactable": False, "fillRect": {"ref": "root/Panel/SliderProgress/Fill Area/Fill"},
                                   "minValue": 0, "maxValue": 1, "value": 0},
                  {"type": "Animator", "controller": "Anim/UI/ProgressBar"}],
                 [node("Fill Area", rt(size=(-10, -10)), [], [node("Fill", rt((0, 0), (0, 1)), [img(GOOD)])])]),
            label("TextProgress", at(0, -130, 400, 70), "0%", 52, bold=True),
            button("BtnMultAD", at(0, -290, 620, 150), ACCENT, ink=INK, anim="Anim/UI/AdButton", children=[
                label("TextMult", full(), "x3", 68, INK, bold=True)]),
            node("BtnRoot", at(0, -450, 620, 120), [], [button("BtnClose", full(), "#5B7BD5", "Continue", size=56)], active=False)])]),
])

# ---- chest room
chests = []
for i in range(9):
    x, y = (i % 3 - 1) * 300, (1 - i // 3) * 300 + 60
    chests.append(node(f"Chest{i}", at(x, y, 260, 260),
                       [img([0, 0, 0, 0], ray=True), {"type": "UI_Item_Chest"}, {"type": "Animator", "controller": "Anim/UI/Chest"}], [
        node("BtnBox", full(), [img("#B9804A")], [node("Lid", at(0, 70, 260, 60), [img("#8B5A2B")]),
                                                   node("Lock", at(0, 30, 50, 60), [img(ACCENT)])]),
        node("GiftBG", full(), [img("#5B7BD5")], [icon("ImgGift", at(0, 30, 140, 140), "Image/Icon/Reward/Gold"),
                                                  label("TextItemNum", at(0, -90, 240, 60), "", 48, bold=True)], active=False),
        node("BestGiftBG", full(), [img(ACCENT)], [icon("ImgGift", at(0, 0, 180, 180), None),
                                                   label("TextItemNum", at(0, -90, 240, 60), "", 48, INK)], active=False)]))
FORMS["ChestRoom"] = form("ChestRoom", "UI_IF_ChestRoom", [
    node("BG", full(), [img(INK, ray=True)]),
    label("Title", at(0, -200, 1000, 120, 0.5, 1), "Treasure room", 80, ACCENT, bold=True),
    node("Best", at(0, -380, 500, 160, 0.5, 1), [img(PANEL)], [label("Text", at(-80, 0, 300, 80), "Best:", 52),
                                                                 icon("ImgBestIcon", at(120, 0, 130, 130), None)]),
    node("BoxRoot", full(), [], chests),
    node("EffectStar", at(0, 0, 300, 300), [img([1, 0.85, 0.2, 0.35])], active=False),
    node("ImgKeyBG", at(0, 330, 500, 110, 0.5, 0), [img(PANEL)], [key_row("KeyRoot", 3, (0, 0), 72, 110)]),
    button("BtnAddKey", at(0, 360, 620, 140, 0.5, 0), ACCENT, "+3 keys", ink=INK, anim="Anim/UI/AdButton", active=False),
    button("BtnNoThanks", at(0, 200, 500, 100, 0.5, 0), [0, 0, 0, 0], "No, thanks", size=48, active=False),
    button("BtnClose", at(0, 300, 620, 140, 0.5, 0), GOOD, "Continue", ink=INK, active=False),
])


def toggle(name, y, title):
    return node(name, at(120, y, 240, 110), [img("#5B7BD5", ray=True), {"type": "Toggle", "isOn": True},
                                            {"type": "Animator", "controller": "Anim/UI/Toggle"}], [
        node("On", full(), [img(GOOD)], [label("Label", full(), "ON", 48, INK, bold=True)]),
        node("Off", full(), [img("#8A93A8")], [label("Label", full(), "OFF", 48, bold=True)], active=False),
        label("Title", at(-400, 0, 440, 100), title, 56, align="MiddleLeft")])


FORMS["Setting"] = form("Setting", "UI_IF_Setting", [
    panel("BG", at(0, 0, 860, 900), [
        label("Title", at(0, 350, 700, 100), "Settings", 76, ACCENT, bold=True, tid=None),
        toggle("ToggleSound", 160, "Sound"),
        toggle("ToggleVibration", 10, "Vibration"),
        button("BtnPrivacyPolicy", at(0, -180, 560, 110), "#5B7BD5", "Privacy policy", size=48),
        button("BtnRestore", at(0, -300, 560, 110), "#5B7BD5", "Restore", size=48, active=False),
        button("BtnClose", at(380, 400, 110, 110), "#FF6B6B", "X", size=56)]),
])

FORMS["Guide"] = form("Guide", "UI_IF_Guide", [
    panel("Panel", at(0, 0, 860, 1000), [
        label("New", at(0, 400, 760, 80), "New skill!", 56, GOOD, bold=True),
        label("textTittle", at(0, 300, 760, 110), "", 76, ACCENT, bold=True),
        icon("imgIcon", at(0, 60, 300, 300), None),
        label("textTip", at(0, -190, 760, 200), "", 48),
        button("btnOK", at(0, -390, 520, 140), ACCENT, "OK", ink=INK)]),
])

FORMS["Tips"] = form("Tips", "UI_IF_Tips", [
    panel("Panel", at(0, 0, 860, 700), [
        label("TextTittle", at(0, 250, 760, 100), "", 68, ACCENT, bold=True),
        label("TextTips", at(0, 30, 760, 300), "", 50),
        label("TextNum", at(0, -120, 760, 60), "", 44),
        button("BtnOK", at(0, -250, 460, 130), ACCENT, "OK", ink=INK),
        button("BtnClose", at(380, 300, 100, 100), "#FF6B6B", "X", size=52)]),
])

FORMS["RateUs"] = form("RateUs", "UI_IF_RateUs", [
    panel("Panel", at(0, 0, 860, 700), [
        label("Title", at(0, 220, 760, 120), "Enjoying Tiptoe?", 68, ACCENT, bold=True),
        label("Stars", at(0, 60, 760, 120), "★★★★★", 96, ACCENT),
        button("btn_sure", at(0, -120, 520, 130), ACCENT, "Rate us", ink=INK),
        button("btn_Later", at(0, -270, 520, 100), [0, 0, 0, 0], "Later", size=48)]),
])

FORMS["OffLine"] = form("OffLine", "UI_IF_OffLine", [
    panel("Panel", at(0, 0, 860, 800), [
        label("TextTips", at(0, 240, 760, 200), "Welcome back!", 64, ACCENT, bold=True),
        label("MultipleText", at(0, 60, 760, 80), "", 52),
        label("MultipleNoadText", at(0, -30, 760, 80), "", 44),
        button("BtnAD", at(0, -170, 520, 130), ACCENT, "x3", ink=INK, anim="Anim/UI/AdButton"),
        button("BtnOK", at(0, -310, 520, 110), "#5B7BD5", "OK", size=52),
        node("BtnLight", at(0, 0, 1, 1), [])]),
])

ENTRIES = ["Main", "Game", "GameTop", "GameRevive", "Settlement", "SettlementSucceed", "ChestRoom",
           "Setting", "Guide", "Tips", "RateUs", "OffLine"]

os.makedirs(OUT, exist_ok=True)
for name, tree in FORMS.items():
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write("\n")

table_path = "resources/SUIFW/Json/UIFormsConfigInfo.json"
with open(table_path, encoding="utf-8") as f:
    table = json.load(f)
known = {e["Key"] for e in table["ConfigInfo"]}
for name in ENTRIES:
    if name not in known:
        table["ConfigInfo"].append({"Key": name, "Value": "SUIFW/Forms/" + name})
with open(table_path, "w", encoding="utf-8") as f:
    f.write('{\n  "ConfigInfo": [\n' + ",\n".join(
        "    " + json.dumps(e, ensure_ascii=False) for e in table["ConfigInfo"]) + "\n  ]\n}\n")
