from uiforms.kit import *

FORMS = {}

CELL, TILE = "#4A5C8F", "#FFFFFF"
PAGE_W, PAGE_H, PAGE_GAP = 1000, 720, 80
SKIN_PAGES = 4


def ad_badges():
    """The children the ad-button animator switches: a dim cover while no video
    is ready, a small play badge once one is."""
    return [node("NoAD", full(), [plate([0.1, 0.12, 0.2, 0.45])]),
            node("HasAD", at(-10, 10, 60, 60, 1, 0), [img(RED, UI_ICON + "Dot")], [label("Play", full(), "▶", 28, bold=True)],
                 active=False)]


def pager(name, content, pages, y):
    """A paged strip: a masked view whose content holds one page per cell and
    is the toggle group of the cells on those pages."""
    width = pages * PAGE_W + (pages - 1) * PAGE_GAP
    return node(name, rt((0.5, 0.5), (0.5, 0.5), (-PAGE_W / 2, y), (PAGE_W, PAGE_H), pivot=(0, 0.5)),
                [plate([1, 1, 1, 0.05], PANEL_PLATE, ray=True), {"type": "Mask", "showMaskGraphic": True},
                 {"type": "ScrollRect", "content": {"ref": content}, "horizontal": True, "vertical": False,
                  "inertia": False},
                 {"type": "ScrollViweCenterOnChild", "centerDur": 0.3}],
                [node(content.split("/")[-1], rt((0, 0.5), (0, 0.5), (0, 0), (width, PAGE_H), pivot=(0, 0.5)),
                      [{"type": "GridLayoutGroup", "cellSize": [PAGE_W, PAGE_H], "spacing": [PAGE_GAP, 0],
                        "constraint": "FixedRowCount", "constraintCount": 1},
                       {"type": "ToggleGroup", "allowSwitchOff": False}])])


def tab(name, x, tid, text, on):
    return node(name, at(x, 0, 360, 120), [img([0, 0, 0, 0], ray=True), {"type": "Toggle", "isOn": on, "group": {"ref": "Tabs"}}], [
        node(f"obj{name}Off", full(), [plate(PANEL)], [label("Label", full(), text, 56, tid=tid, bold=True)], active=not on),
        node(f"obj{name}On", full(), [plate(ACCENT)], [label("Label", full(), text, 56, INK, tid=tid, bold=True)], active=on)])


def hint(name, y, tid, text):
    return node(name, at(0, y, 900, 130), [plate(PANEL, PANEL_PLATE)], [label("Text", full(), text, 46, tid=tid)], active=False)


# ---- the wardrobe
FORMS["SelectSkin"] = form("SelectSkin", "UI_IF_SelectSkin", [
    glyph_button("BtnClose", at(100, -110, 120, 120, 0, 1), RED, "Close"),
    node("Tabs", at(0, -260, 740, 120, 0.5, 1), [{"type": "ToggleGroup", "allowSwitchOff": False}], [
        tab("ToggleSkin", -185, 2, "Skins", True), tab("ToggleTrailing", 185, 3, "Trails", False)]),
    node("PlayerPanel", at(0, 465, 340, 340), [plate(PANEL, PANEL_PLATE)], [icon("ImgPlayer", at(0, 0, 300, 300), None)]),
    node("SkinRoot", full(), [], [
        pager("SkinScrollViewCenter", "SkinRoot/SkinScrollViewCenter/SkinContent", SKIN_PAGES, -130),
        button("BtnPagePrev", at(-510, -130, 60, 200), [1, 1, 1, 0.15], "◀", size=40),
        button("BtnPageNext", at(510, -130, 60, 200), [1, 1, 1, 0.15], "▶", size=40),
        node("PointRoot_Skin", at(0, -530, 400, 40), [{"type": "HorizontalLayoutGroup", "spacing": 24, "childAlignment": "MiddleCenter"}], [
            icon("ImgPoint", at(0, 0, 32, 32), "Image/Icon/UI/Point_On")]),
        node("RootBtnList", at(0, -665, 640, 150), [], [
            button("BtnUnlockByMoney", full(), ACCENT, children=[
                label("Label", at(0, 30, 620, 64), "Unlock Random Skin", 46, INK, tid=26, bold=True),
                icon("Coin", at(-75, -34, 56, 56), "Image/Icon/Reward/Gold"),
                label("TextUnlockCost", at(65, -34, 160, 60), "300", 50, INK, bold=True, align="MiddleLeft")])]),
        hint("ImgChest", -665, 27, "Win these in the chest room"),
        hint("ImgChapter", -665, 28, "Fill the skin bar by winning levels"),
        button("BtnGetMoneyAD", at(0, -840, 600, 120), GOOD, anim="Anim/UI/AdButton", children=[
            icon("Coin", at(-230, 0, 64, 64), "Image/Icon/Reward/Gold"),
            label("TextGetMoneyAD", at(-135, 0, 110, 70), "+100", 52, INK, bold=True),
            label("Label", at(100, 0, 280, 70), "Free Coins", 44, INK, tid=25, bold=True)] + ad_badges()),
    ]),
    node("TrailingRoot", full(), [], [
        pager("TrailingScrollViewCenter", "TrailingRoot/TrailingScrollViewCenter/TrailingContent", 1, -130),
        node("PointRoot_Trailing", at(0, -530, 400, 40), [{"type": "HorizontalLayoutGroup", "spacing": 24, "childAlignment": "MiddleCenter"}]),
        hint("ImgTrailing", -665, 29, "Find a trail pick-up in a level to try it"),
    ], active=False),
], bg=INK, fields={"skinGroupObj": "SUIFW/Forms/SelectSkinPage", "trailingGroupObj": "SUIFW/Forms/SelectTrailPage",
                   "_spritePointOn": "Image/Icon/UI/Point_On", "_spritePointOff": "Image/Icon/UI/Point_Off",
                   "_effect": "SUIFW/Forms/SelectSkinFocus"})


def page(name, cls, cell):
    return node(name, at(0, 0, PAGE_W, PAGE_H), [
        {"type": "GridLayoutGroup", "cellSize": [220, 220], "spacing": [20, 20], "constraint": "FixedColumnCount",
         "constraintCount": 4, "childAlignment": "UpperCenter"},
        {"type": cls, "toggleObj": cell}])


def cell(name, cls, silhouette, extra=()):
    """One cell: a frame lit while its toggle is on, the icon, and a lock over
    it (over a dark copy of the icon for skins) while the item is locked."""
    lock = ([icon("ImgUnlockIcon", at(0, 0, 180, 180), None, [0, 0, 0, 0.55])] if silhouette else []) + [
        glyph("Lock", at(0, 0, 90, 90), "Lock")]
    return node(name, at(0, 0, 220, 220),
                [img([0, 0, 0, 0], ray=True), {"type": "Toggle", "isOn": False, "graphic": {"ref": "Selected"}}, {"type": cls}], [
        node("Selected", full(), [plate(ACCENT, PILL)]),
        node("Inner", rt(size=(-20, -20)), [plate(CELL, PILL)]),
        icon("ImgIcon", at(0, 0, 176, 176), None),
        node("ImgLocked", rt(size=(-20, -20)), [plate([0.08, 0.1, 0.18, 0.75], PILL)], lock, active=False),
    ] + list(extra))


FORMS["SelectSkinPage"] = page("SkinPage", "UI_Item_SkinGroup", "SUIFW/Forms/SelectSkinCell")
FORMS["SelectTrailPage"] = page("TrailPage", "UI_Item_TrailingGroup", "SUIFW/Forms/SelectTrailCell")
FORMS["SelectSkinCell"] = cell("SkinCell", "UI_Item_ToggleSkin", True)
FORMS["SelectTrailCell"] = cell("TrailCell", "UI_Item_ToggleTrailing", False, [
    node("ImgMask", rt(size=(-20, -20)), [plate([0.08, 0.1, 0.18, 0.55], PILL)], active=False),
    button("BtnADGet", at(0, -62, 170, 70), GOOD, anim="Anim/UI/AdButton", active=False, children=[
        label("Label", full(), "▶ Free", 36, INK, bold=True)] + ad_badges()[:1]),
])
FORMS["SelectSkinFocus"] = node("SkinFocus", at(0, 0, 240, 240),
                                [img([1, 0.85, 0.3, 0.45]), {"type": "Animator", "controller": "Anim/UI/SkinFocus"}])


NO_THANKS_ROOM = 150  # the strip at a panel's foot that holds "No Thanks"


def offer(name, cls, height, children):
    """An offer pop-up: a panel `height` tall holding `children` (placed from
    its centre as if the panel were that tall), with "No Thanks" in a strip
    added at its foot. Inside the panel it never sits on the screen behind
    (the main menu's tap hint shows through the dim)."""
    for child in children:
        child["components"][0]["anchoredPosition"][1] += NO_THANKS_ROOM / 2
    whole = height + NO_THANKS_ROOM
    close = button("BtnClose", at(0, -whole / 2 + NO_THANKS_ROOM / 2 + 5, 500, 100), [0, 0, 0, 0], "No Thanks", tid=23, size=48)
    f = form(name, cls, [node("Dim", full(), [img(DIM, ray=True)]),
                         panel("Panel", at(0, 60 - NO_THANKS_ROOM / 2, 900, whole), children + [close])])
    f["components"].append({"type": "Animator", "controller": "Anim/UI/OfferForm"})
    return f


def ad_button(name, y, tid, text, extra=()):
    # With a coin and an amount before it the label takes the button's right part only.
    box = at(120, 0, 340, 80) if extra else at(0, 0, 490, 80)
    return button(name, at(0, y, 620, 140), GOOD, anim="Anim/UI/AdButton", children=list(extra) + [
        label("Label", box, text, 52, INK, tid=tid, bold=True)] + ad_badges())

# ---- the offers that follow a full skin bar, and the trail offer after a try-out
FORMS["GetDiscountSkin"] = offer("GetDiscountSkin", "UI_IF_GetDiscountSkin", 1160, [
    label("Title", at(0, 480, 820, 110), "Special Offer", 76, ACCENT, tid=36, bold=True),
    node("SkinBG", at(0, 180, 420, 420), [plate(CELL, PANEL_PLATE)], [icon("ImgSkinIcon", at(0, 0, 380, 380), None)]),
    node("Badge", at(300, 320, 200, 200), [img(RED, UI_ICON + "Dot")], [label("TextOff", full(), "50%\nOFF", 52, bold=True)]),
    icon("Coin", at(-115, -100, 90, 90), "Image/Icon/Reward/Gold"),
    label("TextCoin", at(85, -100, 260, 100), "0", 76, ACCENT, bold=True, align="MiddleLeft"),
    button("BtnBuy", at(0, -250, 620, 140), ACCENT, "Buy", tid=37, ink=INK, size=64),
    ad_button("BtnAD", -420, 25, "Free Coins", [
        icon("Coin", at(-238, 0, 64, 64), "Image/Icon/Reward/Gold"),
        label("TextADMoney", at(-130, 0, 140, 80), "+100", 52, INK, bold=True)]),
])

FORMS["GetSpecialSkin"] = offer("GetSpecialSkin", "UI_IF_GetSpecialSkin", 1000, [
    label("Title", at(0, 400, 820, 110), "Special Offer", 76, ACCENT, tid=36, bold=True),
    node("SkinBG", at(0, 80, 460, 460), [plate(CELL, PANEL_PLATE)], [icon("ImgSkinIcon", at(0, 0, 420, 420), None)]),
    ad_button("BtnAD", -320, 38, "Get it free"),
])

FORMS["GetTrailing"] = offer("GetTrailing", "UI_IF_GetTrailing", 1000, [
    label("Title", at(0, 400, 820, 110), "New Trail!", 76, ACCENT, tid=650, bold=True),
    node("TrailBG", at(0, 110, 400, 400), [plate(CELL, PANEL_PLATE)], [icon("ImgTrailingIcon", at(0, 0, 360, 360), None)]),
    label("TextTrailingName", at(0, -160, 820, 90), "", 60, bold=True),
    ad_button("BtnGetTrailing", -320, 38, "Get it free"),
])

# The ad-only offer's template is named for what it does: the skin is got by an ad.
FILES = {"GetSpecialSkin": "GetSkinByAd"}

# Registry names this module adds to the form path table, in table order.
ENTRIES = ['SelectSkin', 'GetDiscountSkin', 'GetSpecialSkin', 'GetTrailing']
