"""The HUD's developer test panel: switched off unless the game runs with
--dev, then a DEV button opens it. Developer-facing, so its labels are plain
English rather than text-table rows."""
from uiforms.kit import *

ROOT = "TestPanel/TestOpenRoot/Panel"


def field(name, rect, text=""):
    """A one-line text box (InputField) showing its text in the child "Text"."""
    return node(name, rect, [plate("#1B2338", PILL, ray=True), {"type": "InputField", "text": text}], [
        label("Text", rt((0, 0), (1, 1), (0, 0), (-30, 0)), text, 44, align="MiddleLeft")])


def slider(name, y):
    path = f"{ROOT}/{name}/Fill Area/Fill"
    return node(name, at(10, y, 540, 44), [
        plate("#1B2338", PILL, ray=True),
        {"type": "Slider", "fillRect": {"ref": path}, "minValue": 0, "maxValue": 255, "wholeNumbers": True, "value": 255}],
        [node("Fill Area", rt(size=(-8, -8)), [], [node("Fill", rt((0, 0), (0, 1)), [plate("#FFFFFF", PILL)])])])


def caption(text, y, x=-375):
    return label("Label" + text.replace(" ", ""), at(x, y, 200, 80), text, 40, align="MiddleLeft")


def setter(title, y, input_name, button_name, verb="Set", extra=()):
    return [caption(title, y), field(input_name, at(-95, y, 300, 88)),
            button(button_name, at(150, y, 150, 88), BLUE, verb, size=40)] + list(extra)


def panel_tree():
    rows = [label("Title", at(0, 640, 800, 90), "Developer", 60, ACCENT, bold=True)]
    rows += setter("Level", 525, "InputLevel", "BtnLevel", "Go", [
        button("BtnLastLevel", at(290, 525, 110, 88), BLUE, "-1", size=40),
        button("BtnNextLevel", at(405, 525, 110, 88), BLUE, "+1", size=40)])
    rows += setter("Tilt", 410, "InputPitchSensitivity", "BtnPitchSensitivity")
    rows += setter("Steer", 295, "InputYawSensitivity", "BtnYawSensitivity")
    for ch, y in (("R", 185), ("G", 100), ("B", 15)):
        rows += [caption(ch, y), slider("Slider" + ch, y), label("Text" + ch, at(360, y, 140, 70), "255", 40)]
    rows += [node("ImgGroundColor", at(-330, -95, 160, 88), [plate("#FFFFFF", PILL)]),
             button("BtnBGColor", at(-40, -95, 380, 88), BLUE, "Background", size=40),
             button("BtnUIColor", at(290, -95, 240, 88), BLUE, "UI", size=40)]
    rows += [button("BtnResetCD", at(-215, -205, 400, 88), BLUE, "Reset cool-downs", size=40),
             button("BtnAddGold", at(215, -205, 400, 88), ACCENT, "+10000 coins", size=40, ink=INK)]
    rows += setter("Language", -315, "InputLanguage", "BtnLanguage")
    rows += [button("BtnUnlockSkin", at(-215, -425, 400, 88), BLUE, "Unlock skins", size=40),
             button("BtnUnlockPlot", at(215, -425, 400, 88), BLUE, "Unlock plots", size=40),
             button("BtnReset", at(-215, -540, 400, 88), RED, "Reset archive", size=40),
             button("BtnCancel", at(215, -540, 400, 88), GREY, "Close", size=40)]
    return node("TestPanel", full(), [{"type": "UI_GameTestPanel"}], [
        button("BtnTest", at(80, 300, 130, 84, 0, 0.5), RED, "DEV", size=36),
        node("TestOpenRoot", full(), [img(DIM, ray=True)], [panel("Panel", at(0, 40, 960, 1420), rows)], active=False)],
        active=False)
