from uiforms.kit import *

FORMS = {}

WOOD, WOOD_DARK = "#C68A4E", "#8B5A2B"


def rays(name, size, color, active=True):
    """Slowly turning light beams behind a prize."""
    return node(name, at(0, 0, size, size), [img(color, UI_ICON + "Rays"), {"type": "Animator", "controller": "Anim/UI/Spin"}],
                active=active)


def sparkles(name, spots, size=54):
    """Twinkling four-point stars at the given offsets."""
    return node(name, full(), [], [
        node(f"Sparkle{i}", at(x, y, size, size), [img("#FFFFFF", UI_ICON + "Sparkle"),
                                                  {"type": "Animator", "controller": "Anim/UI/Twinkle"}])
        for i, (x, y) in enumerate(spots)])


def chest_box():
    """The closed chest: a wooden body, a darker lid, a gold band and a lock plate."""
    return node("BtnBox", full(), [img([0, 0, 0, 0])], [
        node("Body", at(0, -35, 230, 150), [plate(WOOD)]),
        node("Lid", at(0, 55, 250, 95), [plate(WOOD_DARK)]),
        node("Band", at(0, 8, 236, 18), [img(ACCENT)]),
        node("Lock", at(0, 5, 62, 72), [plate(ACCENT)], [glyph("Glyph", at(0, 2, 40, 40), "Lock", INK)])])


def prize(name, color, ink, icon_size):
    return node(name, full(), [plate(color)], [
        icon("ImgGift", at(0, 25, icon_size, icon_size), "Image/Icon/Reward/Gold"),
        label("TextItemNum", at(0, -90, 240, 60), "", 48, ink, bold=True)], active=False)


# ---- chest room
chests = []
for i in range(9):
    x, y = (i % 3 - 1) * 300, (1 - i // 3) * 300
    chests.append(node(f"Chest{i}", at(x, y, 260, 260),
                       [img([0, 0, 0, 0], ray=True), {"type": "UI_Item_Chest"}, {"type": "Animator", "controller": "Anim/UI/Chest"}], [
        # Shown while the chest stands open: light behind the prize.
        node("FX", full(), [], [node("Glow", at(0, 0, 440, 440), [img([1, 0.9, 0.55, 0.9], UI_ICON + "Glow")]),
                                rays("Rays", 500, [1, 0.92, 0.6, 0.8])], active=False),
        chest_box(),
        prize("GiftBG", BLUE, "#FFFFFF", 140),
        prize("BestGiftBG", ACCENT, INK, 170)]))

FORMS["ChestRoom"] = form("ChestRoom", "UI_IF_ChestRoom", [
    node("BG", full(), [img(INK, ray=True)]),
    label("Title", at(0, -190, 1000, 120, 0.5, 1), "Chest Room", 80, ACCENT, tid=14, bold=True),
    panel("Best", at(0, -350, 560, 170, 0.5, 1), [
        label("Text", at(-90, 0, 320, 80), "Best prize", 52, tid=41),
        node("BestFX", at(150, 0, 200, 200), [img([1, 0.9, 0.55, 0.7], UI_ICON + "Glow")]),
        icon("ImgBestIcon", at(150, 0, 130, 130), "Image/Icon/Reward/Gold")]),
    # Stands behind the last chest opened once all nine are open.
    node("EffectStar", at(0, 0, 300, 300), [], [rays("Rays", 520, [1, 0.85, 0.3, 0.9]),
                                                 sparkles("Sparkles", [(-150, 135), (150, 120), (-140, -150), (150, -140)])],
         active=False),
    # The room between the best-prize panel (455 from the top) and the buttons (450 from the
    # bottom); the room form shrinks the 3 x 3 grid to fit on a short screen.
    node("BoxRoot", rt((0, 0), (1, 1), (0, -2.5), (0, -905)), [], chests),
    panel("ImgKeyBG", at(0, 330, 520, 120, 0.5, 0), [key_row("KeyRoot", 3, (0, 0), 84, 130, lit=True)]),
    button("BtnAddKey", at(0, 360, 820, 140, 0.5, 0), ACCENT, "Get 3 more keys", tid=40, ink=INK, anim="Anim/UI/AdButton", active=False),
    button("BtnNoThanks", at(0, 200, 500, 100, 0.5, 0), [0, 0, 0, 0], "No Thanks", tid=23, size=48, active=False),
    button("BtnClose", at(0, 300, 820, 140, 0.5, 0), GOOD, "Continue", tid=22, ink=INK, active=False),
])

# Registry names this module adds to the form path table, in table order.
ENTRIES = ['ChestRoom']
