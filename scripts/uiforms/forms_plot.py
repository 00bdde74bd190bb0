from uiforms.kit import *

FORMS = {}

LOCK_DIM = [0.08, 0.1, 0.18, 0.6]
SOFT = "#C8D0E0"


def ref(path):
    return {"ref": path}


# ---- one plot package in the plot window
FORMS["PlotCell"] = node("PlotCell", at(0, 0, 480, 290), [{
    "type": "UI_Item_PlotCell",
    "_textName": ref("TextName"), "_imgIcon": ref("ImgIcon"),
    "_objSlideBG": ref("SlideBG"), "_imgSlide": ref("SlideBG/ImgSlide"), "_textProgress": ref("TextProgress"),
    "_imgTrailingIcon": ref("ImgTrailingIcon"), "_imgRewardCheck": ref("ImgRewardCheck"),
    "_imgLocked": ref("ImgLocked"), "_textUnlockLevel": ref("ImgLocked/TextUnlockLevel"),
    "_animAD": ref("ImgLocked/BtnAD"), "_animUnlock": ref("ImgLocked/ImgLock"),
    "_btnPlot": ref("BtnPlot"), "_btnAD": ref("ImgLocked/BtnAD"), "_objUnlocked": ref("ObjUnlocked")}], [
    node("BtnPlot", full(), [img(PANEL, ray=True), {"type": "Button"}]),
    icon("ImgIcon", at(-160, 50, 130, 130), None),
    # Two lines, so the longer names wrap instead of running out of the cell.
    label("TextName", at(75, 95, 320, 90), "", 36, bold=True, align="MiddleLeft"),
    # A tick on the icon's corner: the completion reward was collected.
    icon("ImgRewardCheck", at(-105, 105, 52, 52), "Image/Icon/UI/Check", active=False),
    node("SlideBG", at(75, 25, 320, 24), [img("#1B2338")], [
        node("ImgSlide", full(), [img(GOOD, imageType="Filled", fillMethod="Horizontal", fillOrigin=0, fillAmount=0)])]),
    label("TextProgress", at(75, -12, 320, 44), "0/0", 34, SOFT, align="MiddleLeft"),
    icon("ImgTrailingIcon", at(-195, -95, 52, 52), "Image/Icon/Reward/Gold"),
    label("TextReward", at(-100, -95, 130, 56), "+0", 38, ACCENT, bold=True, align="MiddleLeft"),
    node("ObjUnlocked", at(125, -95, 190, 70), [img(ACCENT)], [label("Label", full(), "Play", 42, INK, tid=50, bold=True)]),
    # The lock dims the cell but leaves its name readable; the padlock sits on the package's icon.
    node("ImgLocked", full(), [img(LOCK_DIM, ray=True)], [
        icon("ImgLock", at(-160, 50, 96, 96), "Image/Icon/UI/Lock", comps=[{"type": "Animator", "controller": "Anim/UI/PlotCellUnlock"}]),
        # Covers the progress row, which means nothing before the package opens.
        node("UnlockPlate", at(75, 5, 330, 100), [img("#222B44")]),
        label("TextUnlockLevel", at(80, 5, 310, 90), "", 30, SOFT, align="MiddleLeft"),
        # Clear of the reward on its left.
        button("BtnAD", at(105, -95, 250, 76), ACCENT, anim="Anim/UI/AdButton", active=False, children=[
            node("HasAD", full(), [], [label("Label", at(14, 0, 214, 70), "Unlock", 30, INK, tid=605, bold=True),
                                      label("Play", at(-104, 0, 36, 56), "▶", 28, INK)]),
            node("NoAD", full(), [img([0, 0, 0, 0.25])], [label("Label", full(), "Video loading...", 26, INK, tid=603)]),
            # Ads watched of those the package takes, on the button's upper corner.
            label("TextADCount", at(95, 56, 70, 36), "0/1", 28, SOFT, bold=True, active=False)]),
    ]),
])

# ---- shown after the last package
FORMS["PlotCellMore"] = node("PlotCellMore", at(0, 0, 480, 290), [img([1, 1, 1, 0.08])], [
    label("Text", rt(size=(-40, 0)), "More stories coming soon", 40, SOFT, tid=601)])

# ---- the list of plot packages
FORMS["PlotWindow"] = form("PlotWindow", "UI_IF_PlotWindow", [
    node("root", full(), [], [
        # Between the close button and the HUD's coin counter, which stays shown over this window.
        label("TextTitle", at(-20, -110, 400, 110, 0.5, 1), "Stories", 72, ACCENT, tid=5, bold=True),
        glyph_button("BtnClose", at(100, -110, 120, 120, 0, 1), RED, "Close"),
        node("CellRoot", at(0, -90, 1010, 1560), [{
            "type": "GridLayoutGroup", "cellSize": [480, 290], "spacing": [26, 22],
            "constraint": "FixedColumnCount", "constraintCount": 2, "childAlignment": "UpperCenter"}]),
    ]),
], bg=[0.1, 0.13, 0.22, 1], fields={"plotCell": "SUIFW/Forms/PlotCell", "plotCellMore": "SUIFW/Forms/PlotCellMore"})


def progress_bar(name, path, pos, size):
    return node(name, at(pos[0], pos[1], size[0], size[1]),
                [img("#1B2338"), {"type": "Slider", "interactable": False, "fillRect": ref(path + "/Fill Area/Fill"),
                                  "minValue": 0, "maxValue": 1, "value": 0},
                 {"type": "Animator", "controller": "Anim/UI/ProgressBar"}],
                [node("Fill Area", rt(size=(-10, -10)), [], [node("Fill", rt((0, 0), (0, 1)), [img(GOOD)])])])


# ---- a plot level won
FORMS["PlotSettlementSucceed"] = form("PlotSettlementSucceed", "UI_IF_PlotSettlementSucceed", [
    node("Dim", full(), [img(DIM, ray=True)]),
    node("root", full(), [], [
        panel("Panel", at(0, 60, 920, 1150), [
            label("TextLevel", at(0, 480, 820, 110), "Stage 1", 76, ACCENT, bold=True),
            label("Done", at(0, 375, 820, 90), "Stage complete!", 64, GOOD, tid=600, bold=True),
            icon("ImgPlotIcon", at(0, 170, 260, 260), None),
            label("TextPlotName", at(0, -10, 820, 90), "", 60, bold=True),
            progress_bar("SliderProgress", "root/Panel/SliderProgress", (-50, -140), (640, 56)),
            icon("ImgTrailingIcon", at(330, -140, 110, 110), "Image/Icon/Reward/Gold"),
            label("TextProgress", at(-50, -225, 400, 70), "0/0", 52, bold=True),
            button("BtnClose", at(0, -420, 620, 150), ACCENT, "Next stage", ink=INK, active=False)])]),
])

# ---- a plot package completed
FORMS["GetPlotReward"] = form("GetPlotReward", "UI_IF_GetPlotReward", [
    node("Dim", full(), [img(DIM, ray=True)]),
    node("root", full(), [], [
        panel("Panel", at(0, 60, 920, 1150), [
            label("Title", at(0, 470, 820, 110), "Story complete!", 76, ACCENT, tid=42, bold=True),
            icon("ImgPlotIcon", at(0, 260, 260, 260), None),
            label("TextName", at(0, 75, 820, 90), "", 60, bold=True),
            icon("CoinIcon", at(-165, -60, 110, 110), "Image/Icon/Reward/Gold"),
            label("TextCoin", at(60, -60, 320, 120), "+0", 84, ACCENT, bold=True, align="MiddleLeft"),
            label("TextCollected", at(0, -170, 820, 70), "Reward already collected", 46, GOOD, tid=602, active=False),
            button("BtnMultAD", at(0, -290, 620, 150), ACCENT, ink=INK, anim="Anim/UI/AdButton", children=[
                label("TextMult", full(), "x3", 68, INK, bold=True),
                node("HasAD", at(-230, 0, 80, 80), [], [label("Label", full(), "▶", 56, INK)]),
                node("NoAD", at(0, -100, 600, 50), [], [label("Label", full(), "Video loading...", 34, SOFT, tid=603)])]),
            button("BtnClose", at(0, -470, 620, 120), "#5B7BD5", "Continue", tid=22, size=56)])]),
])

# Registry names this module adds to the form path table, in table order.
ENTRIES = ['PlotWindow', 'PlotSettlementSucceed', 'GetPlotReward']
