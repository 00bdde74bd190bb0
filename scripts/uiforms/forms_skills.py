from uiforms.kit import *

FORMS = {}
ITEMS = {}

GOLD_ICON, LOCK_ICON, BURST_ICON = "Image/Icon/Reward/Gold", "Image/Icon/UI/Lock", "Image/Icon/UI/Burst"
SOFT = "#C8D2F0"
SKILLS = 5

# ---- one skill: icon under its lock, name and level, unlock level, the two
# description lines, the current and next value, the upgrade button with its cost
ITEMS["ItemSkill"] = {"name": "ItemSkill", "layer": "UI", "components": [
    at(0, 0, 1000, 250), img(PANEL, ray=True),
    {"type": "UI_Item_Skill", "_imgIcon": {"ref": "ImgIcon"}, "_textName": {"ref": "TextName"},
     "_textDes1": {"ref": "TextDes1"}, "_textDes2": {"ref": "TextDes2"},
     "_textCurValue": {"ref": "TextCurValue"}, "_textNextValue": {"ref": "Next/TextNextValue"},
     "_textLevel": {"ref": "TextLevel"}, "_objNext": {"ref": "Next"}, "_btnUpgrade": {"ref": "BtnUpgrade"},
     "_objMax": {"ref": "ImgMax"}, "_objLock": {"ref": "LockRoot/Lock"}, "_animLock": {"ref": "LockRoot"},
     "_animLight": {"ref": "LightRoot"}, "_textUnlockLevel": {"ref": "TextUnlockLevel"},
     "_textCost": {"ref": "BtnUpgrade/TextCost"}, "_effUpgrade": {"ref": "EffUpgrade"}}], "children": [
    node("LightRoot", full(), [{"type": "Animator", "controller": "Anim/UI/UpgradeLight"}],
         [node("Light", full(), [img([1, 0.95, 0.7, 0.35])], active=False)]),
    # Left column: the icon under its lock, the level below it.
    icon("ImgIcon", at(-405, 22, 150, 150), None),
    node("LockRoot", at(-405, 22, 160, 160), [{"type": "Animator", "controller": "Anim/UI/SkillLock"}], [
        node("Lock", full(), [img([0.1, 0.12, 0.2, 0.72])], [icon("ImgLock", at(0, 0, 84, 84), LOCK_ICON)],
             active=False)]),
    label("TextLevel", at(-405, -90, 170, 50), "LV.1", 40, bold=True),
    # Middle column: name, unlock level, and room for two lines under each description.
    label("TextName", at(-45, 90, 540, 56), "", 42, ACCENT, bold=True, align="MiddleLeft"),
    label("TextUnlockLevel", at(-45, 48, 540, 36), "", 28, SOFT, align="MiddleLeft"),
    label("TextDes1", at(-45, -12, 540, 72), "", 28, align="MiddleLeft"),
    label("TextDes2", at(-45, -84, 540, 64), "", 26, SOFT, align="MiddleLeft"),
    # Right column: the value now and next, the upgrade button with its cost.
    # What the value is: a cool-down for the skills used in play, a bonus for the others.
    label("TextCurLabel", at(365, 110, 230, 30), "", 26, SOFT),
    label("TextCurValue", at(365, 76, 230, 46), "", 42, GOOD, bold=True),
    node("Next", at(365, 38, 230, 46), [], [
        label("TextNextLabel", at(-60, 0, 110, 46), "Next", 30, SOFT, 33, align="MiddleRight"),
        label("TextNextValue", at(60, 0, 110, 46), "", 34, align="MiddleLeft")]),
    button("BtnUpgrade", at(365, -60, 230, 100), ACCENT, children=[
        icon("ImgCoin", at(-65, 0, 64, 64), GOLD_ICON),
        label("TextCost", at(35, 0, 140, 80), "0", 48, INK, bold=True, align="MiddleLeft")]),
    node("ImgMax", at(365, -60, 230, 100), [img(GOOD)],
         [label("Label", full(), "Max Level", 40, INK, 32, True)], active=False),
    node("EffUpgrade", at(0, 0, 320, 320), [{"type": "Animator", "controller": "Anim/UI/CellEffect"}],
         [icon("Burst", full(), BURST_ICON, active=False)]),
]}


def road_icon(i):
    """One stop of the unlock road: the skill's icon and the floor it unlocks at."""
    x = (i - (SKILLS - 1) / 2) * 140
    path = f"Header/IconList/SkillIcon{i}"  # references start at the form's root
    return node(f"SkillIcon{i}", at(x, 0, 120, 150), [
        {"type": "UI_Item_SkillIcon", "_imgIcon": {"ref": path + "/ImgIcon"}, "_textLevel": {"ref": path + "/TextLevel"}},
        {"type": "Animator", "controller": "Anim/UI/SkillIcon"}], [
        icon("ImgIcon", at(0, 20, 110, 110), None),
        label("TextLevel", at(0, -58, 120, 40), "", 34, ACCENT, bold=True)])


FORMS["GetItem"] = form("GetItem", "UI_IF_GetItem", [
    node("BG", full(), [img(INK, ray=True)]),
    glyph_button("BtnBack", at(100, -110, 120, 120, 0, 1), RED, "Close"),
    label("Title", at(-60, -250, 600, 110, 0.5, 1), "Skills", 84, ACCENT, 4, True),
    node("Header", at(0, -420, 1000, 190, 0.5, 1), [img(PANEL)], [
        node("PlayerFrame", at(-400, 0, 170, 170), [img("#5B7BD5")], [
            icon("ImgPlayerIcon", at(0, 0, 150, 150), None)]),
        node("Road", at(90, 0, 720, 6), [img([1, 1, 1, 0.25])]),
        node("IconList", at(90, 0, 720, 160), [], [road_icon(i) for i in range(SKILLS)])]),
    node("ListBG", rt((0.5, 1), (0.5, 1), (0, -540), (1000, 1320), pivot=(0.5, 1)),
         [{"type": "VerticalLayoutGroup", "spacing": 14, "childAlignment": "UpperCenter",
           "childForceExpandWidth": False, "childForceExpandHeight": False}]),
], fields={"_ItemSkill": "SUIFW/Items/ItemSkill"})

# Registry names this module adds to the form path table, in table order.
ENTRIES = ['GetItem']
