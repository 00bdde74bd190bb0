from uiforms.kit import *

FORMS = {}
ITEMS = {}

# Cell colours: in progress, reward waiting, reward taken; description ink.
TASKING, COMPLETED, FINISHED = "#3B4A75", "#5B7BD5", "#2A3350"
DES_NORMAL, DES_COMPLETED = "#FFFFFF", "#FFE066"
GOLD_ICON, CHECK_ICON, BURST_ICON = "Image/Icon/Reward/Gold", "Image/Icon/UI/Check", "Image/Icon/UI/Burst"


def burst(name, size=220):
    """A flourish played once by the cell (Anim/UI/CellEffect, state "EffectBurst")."""
    return node(name, at(0, 0, size, size), [{"type": "Animator", "controller": "Anim/UI/CellEffect"}],
                [icon("Burst", full(), BURST_ICON, active=False)])


def coins(name, rect, size=52):
    """The coin amount with the coin in front of it; both hide for a skin or trail reward."""
    return node(name, rect, txt("0", size, "#FFFFFF", "MiddleLeft", bold=True),
                [icon("ImgGold", at(-40, 0, 70, 70, 0, 0.5), GOLD_ICON)])


def cell_colours():
    return {"_colorTasking": TASKING, "_colorCompleted": COMPLETED, "_colorFinished": FINISHED,
            "_colorDesNormal": DES_NORMAL, "_colorDesCompleted": DES_COMPLETED}


def refs(**paths):
    return {k: {"ref": v} for k, v in paths.items()}


def reward_cell(component, **paths):
    """The reward cell component with the children every day and task cell
    keeps in the same place, plus the cell's own `paths`."""
    return dict({"type": component}, **cell_colours(), **refs(
        _imgBG="", _textDes="TextDes", _rewardRoot="RewardRoot", _btnGet="BtnGet", _textGet="BtnGet/TextGet",
        _imgCheck="ImgCheck", _effMoney="EffMoney", **paths))


# ---- one day of the calendar: "Day N", the reward, the claim button or the tick
ITEMS["ItemSignIn"] = {"name": "ItemSignIn", "layer": "UI", "components": [
    at(0, 0, 940, 150), img(TASKING, ray=True),
    reward_cell("UI_Item_ToggleSignIn", _textCoin="RewardRoot/TextCoin", _imgItemBG="RewardRoot/ImgItemBG",
                _ImgSkinIcon="RewardRoot/ImgItemBG/ImgSkinIcon",
                _ImgTrailingIcon="RewardRoot/ImgItemBG/ImgTrailingIcon", _effLight="EffLight")], "children": [
    label("TextDes", at(-300, 0, 300, 100), "Day 1", 56, bold=True, align="MiddleLeft"),
    node("RewardRoot", full(), [], [
        coins("TextCoin", at(120, 0, 220, 90)),
        node("ImgItemBG", at(80, 0, 130, 130), [img("#E9EEF9")], [
            icon("ImgSkinIcon", at(0, 0, 116, 116), None, active=False),
            icon("ImgTrailingIcon", at(0, 0, 116, 116), None, active=False)], active=False)]),
    button("BtnGet", at(330, 0, 220, 110), GOOD, active=False,
           children=[label("TextGet", full(), "", 50, INK, bold=True)]),
    icon("ImgCheck", at(340, 0, 100, 100), CHECK_ICON, active=False),
    burst("EffMoney"), burst("EffLight", 180),
]}

# ---- one task: description and progress, the reward, the button or the tick
ITEMS["ItemTask"] = {"name": "ItemTask", "layer": "UI", "components": [
    at(0, 0, 940, 170), img(TASKING, ray=True),
    reward_cell("UI_Item_ToggleTask", _textProgress="TextProgress", _textCoin="RewardRoot/TextCoin",
                _ImgSkinIcon="RewardRoot/ImgSkinIcon", _ImgTrailingIcon="RewardRoot/ImgTrailingIcon")], "children": [
    label("TextDes", at(-215, 28, 450, 70), "", 46, bold=True, align="MiddleLeft"),
    label("TextProgress", at(-215, -40, 450, 50), "", 38, "#C8D2F0", align="MiddleLeft"),
    node("RewardRoot", at(190, 0, 200, 150), [], [
        coins("TextCoin", at(30, 0, 160, 90), 48),
        icon("ImgSkinIcon", at(0, 0, 110, 110), None, active=False),
        icon("ImgTrailingIcon", at(0, 0, 110, 110), None, active=False)]),
    button("BtnGet", at(375, 0, 150, 100), GOOD, active=False,
           children=[label("TextGet", full(), "", 46, INK, bold=True)]),
    icon("ImgCheck", at(370, 0, 90, 90), CHECK_ICON, active=False),
    burst("EffMoney"),
]}


def tab(name, x, on_name, off_name, tid, text):
    """A tab of the page switch: its "on" art over its "off" art."""
    return node(name, at(x, 0, 440, 120), [img([0, 0, 0, 0], ray=True),
                                           {"type": "Toggle", "isOn": False, "group": {"ref": "TottleToggleGroup"}}], [
        node(off_name, full(), [img("#4A5470")], [label("Label", full(), text, 52, "#C8D2F0", tid, True)]),
        node(on_name, full(), [img(ACCENT)], [label("Label", full(), text, 52, INK, tid, True)], active=False)])


def page(name, content, hint_tid, hint):
    """A vertically scrolling list between the tabs and the close button."""
    return node(name, rt((0, 0), (1, 1), (0, -40), (-80, -720)),
                [img([0, 0, 0, 0.25], ray=True),
                 {"type": "ScrollRect", "content": {"ref": f"{name}/Viewport/{content}"},
                  "viewport": {"ref": f"{name}/Viewport"}, "horizontal": False, "vertical": True,
                  "movementType": "Clamped"}], [
        node("Viewport", full(), [img([1, 1, 1, 1], ray=True), {"type": "Mask", "showMaskGraphic": False}], [
            node(content, rt((0, 1), (1, 1), (0, 0), (0, 100), pivot=(0.5, 1)),
                 [{"type": "VerticalLayoutGroup", "spacing": 16, "padding": {"top": 20, "bottom": 20},
                   "childAlignment": "UpperCenter", "childForceExpandWidth": False,
                   "childForceExpandHeight": False}])]),
        label("TextHint", at(0, -50, 940, 70, 0.5, 0), hint, 40, "#C8D2F0", hint_tid)])


FORMS["SignInAndTask"] = form("SignInAndTask", "UI_IF_SignInAndTask", [
    node("BG", full(), [img(INK, ray=True)]),
    node("TottleToggleGroup", at(0, -300, 900, 120, 0.5, 1), [{"type": "ToggleGroup"}], [
        tab("ToggleSignIn", -225, "objToggleSignInOn", "objToggleSignInOff", 12, "Daily Rewards"),
        tab("ToggleTask", 225, "objToggleTaskOn", "objToggleTaskOff", 13, "Tasks")]),
    page("ScrollViewSignIn", "ContentSignIn", 703, "Come back every day for a new reward!"),
    page("ScrollViewTask", "ContentTask", 704, "Pass levels to complete tasks"),
    glyph_button("BtnClose", at(100, -110, 120, 120, 0, 1), RED, "Close"),
], fields={"_itemSignIn": "SUIFW/Items/ItemSignIn", "_itemTask": "SUIFW/Items/ItemTask"})

# Registry names this module adds to the form path table, in table order.
ENTRIES = ['SignInAndTask']
