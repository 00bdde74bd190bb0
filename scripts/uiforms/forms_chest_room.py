from uiforms.kit import *

FORMS = {}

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
    label("Title", at(0, -200, 1000, 120, 0.5, 1), "Chest Room", 80, ACCENT, tid=14, bold=True),
    node("Best", at(0, -380, 500, 160, 0.5, 1), [img(PANEL)], [label("Text", at(-80, 0, 300, 80), "Best prize", 52, tid=41),
                                                                 icon("ImgBestIcon", at(120, 0, 130, 130), None)]),
    node("BoxRoot", full(), [], chests),
    node("EffectStar", at(0, 0, 300, 300), [img([1, 0.85, 0.2, 0.35])], active=False),
    node("ImgKeyBG", at(0, 330, 500, 110, 0.5, 0), [img(PANEL)], [key_row("KeyRoot", 3, (0, 0), 72, 110)]),
    button("BtnAddKey", at(0, 360, 620, 140, 0.5, 0), ACCENT, "Get 3 more keys", tid=40, ink=INK, anim="Anim/UI/AdButton", active=False),
    button("BtnNoThanks", at(0, 200, 500, 100, 0.5, 0), [0, 0, 0, 0], "No Thanks", tid=23, size=48, active=False),
    button("BtnClose", at(0, 300, 620, 140, 0.5, 0), GOOD, "Continue", tid=22, ink=INK, active=False),
])

# Registry names this module adds to the form path table, in table order.
ENTRIES = ['ChestRoom']
