from uiforms.kit import *
from uiforms.dev_panel import panel_tree

FORMS = {}

# ---- the HUD
skill_btns = []
for i, (kind, sprite) in enumerate([("Gun", "Skill_Gun"), ("Reducer", "Skill_Reducer"), ("Potion", "Skill_Potion")]):
    skill_btns.append(button(f"Btn{kind}", at(-110, 180 + i * 200, 170, 170, 1, 0), "#FFFFFF", active=False, children=[
        icon(f"Icon{kind}", at(0, 0, 140, 140), f"Image/Icon/Skill/{sprite}",
             comps=[{"type": "Animator", "controller": "Anim/UI/SkillButton"}]),
        # The timer lives in the cool-down mask, so a usable skill shows no "0s".
        node(f"Img{kind}Mask", at(0, 0, 150, 150), [img(DIM, UI_ICON + "Dot", imageType="Filled", fillMethod="Radial360", fillAmount=0)],
             [label(f"Text{kind}Timer", rt((0, 0), (1, 1), (0, 0), (40, 0)), "", 44, bold=True,
                    comps=[{"type": "ModifiedShadow", "effectColor": [0, 0, 0, 0.6], "effectDistance": [3, -3]}])], active=False),
        glyph(f"Img{kind}Lock", at(55, -55, 60, 60), "Lock", "#555555", active=False)]))
FORMS["Game"] = form("Game", "UI_IF_Game", [
    node("ImgCoinBg", at(-200, -110, 320, 96, 1, 1), [plate(GOOD)], [
        icon("imgCoin", at(-120, 0, 72, 72), "Image/Icon/Reward/Gold"),
        label("TextCion", rt((0, 0), (1, 1), (40, 0), (-80, 0)), "0 ", 64, bold=True)]),
    node("GameRoot", full(), [], [
        # The top bar ("GameTop") shows the level number in play, with the boss mark; this
        # copy stays hidden so the number is not written twice.
        label("TextLevelNum", at(0, -110, 600, 96, 0.5, 1), "Level 1", 64, "#FFFFFF", bold=True, active=False),
        node("KeyParent", at(0, -340, 300, 70, 0.5, 1), [], [key_row("KeyRoot", 3, (0, 0))]),
        glyph_button("BtnBack", at(100, -110, 120, 110, 0, 1), ACCENT, "Back", glyph_child="ImgBackIcon"),
        glyph_button("BtnReSet", at(100, -240, 120, 110, 0, 1), ACCENT, "Restart"),
        node("SkipRoot", at(180, 160, 300, 120, 0, 0), [], [button("BtnSkip", full(), BLUE, "Skip Level", tid=21, size=40)]),
        button("BtnItemList", at(0, 0, 1, 1, 0, 0), [0, 0, 0, 0]),
        node("ItemListMask", at(0, 0, 1, 1, 0, 0), []),
        node("LevelCellRoot", at(0, 0, 1, 1, 0, 0), []),
        icon("ImgEnd", at(0, 0, 1, 1, 0, 0), None, [0, 0, 0, 0]),
        icon("ImgEndBG", at(0, 0, 1, 1, 0, 0), None, [0, 0, 0, 0]),
    ] + skill_btns + [
        # Night falls on the floor, not on the HUD: the mask draws below every
        # form, the chapter strip with the stage label (sorted at -1) included.
        node("DarkMask", at(0, 0, 4000, 4000), [{"type": "HoleMask", "color": [0, 0, 0, 0.6], "raycastTarget": False,
                                                   "holeRadius": 120, "edgeWidth": 240},
                                                  {"type": "Canvas", "overrideSorting": True, "sortingOrder": -2}], active=False),
        icon("ImgItemIcon", at(0, 0, 140, 140), None, active=False),
    ]),
    panel_tree(),
])

FORMS["GameTop"] = form("GameTop", "UI_IF_GameTop", [
    node("LevelTop", rt((0, 1), (1, 1), (0, -250), (0, 120)), [], [
        node("LevelsParent", full(), [], [
            label("TextLevelBegin", at(-440, 0, 140, 80), "1F", 44, bold=True),
            node("LevelsRoot", at(0, 0, 700, 44), [{"type": "HorizontalLayoutGroup", "spacing": 10}]),
            label("TextLevelEnd", at(440, 0, 140, 80), "10F", 44, bold=True)]),
        label("TextLevelNum", full(), "", 64, bold=True, active=False),
        glyph("ImgBoss", at(200, 0, 80, 80), "Star", RED, active=False)]),
], fields={"_levelLong": "SUIFW/Forms/GameTopCellLong", "_levelShort": "SUIFW/Forms/GameTopCellShort"})
FORMS["GameTopCellShort"] = node("CellShort", at(0, 0, 60, 28), [plate("#FFFFFF", PILL), {"type": "Animator", "controller": "Anim/UI/LevelCell"}])
FORMS["GameTopCellLong"] = node("CellLong", at(0, 0, 60, 44), [plate("#FFFFFF", PILL), {"type": "Animator", "controller": "Anim/UI/LevelCell"}], [
    node("Item_LevelGuide", at(0, 0, 40, 40), [], [icon("Image", full(), None)], active=False),
    node("Item_LevelEnd", at(0, 0, 40, 40), [img(RED, UI_ICON + "Star")], active=False)])

# Registry names this module adds to the form path table, in table order.
ENTRIES = ['Game', 'GameTop']
