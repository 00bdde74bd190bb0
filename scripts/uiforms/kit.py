"""Building blocks shared by every form module: rect helpers, images, texts,
buttons, panels. One friendly style: rounded deep-blue cards, raised rounded
buttons (warm yellow for the main action), white text. Panels and buttons are
white rounded plates from resources/Image/UI/ (scripts/make-ui-sprites.py),
tinted by their colour and drawn nine-sliced, so the corners stay round at
any size and code that recolours a plate keeps the shape."""

INK, PANEL, ACCENT, GOOD, DIM = "#2E3A59", "#3B4A75", "#FFC83D", "#7BD389", [0, 0, 0, 0.55]
BLUE, RED, GREY = "#5B7BD5", "#FF6B6B", "#8A93A8"

# Rounded plates: sprite, border in sprite pixels (corner plus lip), UI units per pixel.
PANEL_PLATE = ("Image/UI/Panel", 56, 1.0)
BUTTON_PLATE = ("Image/UI/Button", 56, 0.9)
# A flat plate with small corners (thin bars, strips); shrinks to a pill in a low rectangle.
PILL = ("Image/UI/Pill", 24, 1.0)
UI_ICON = "Image/UI/"
BUTTON_INSET = 36  # UI units a button's label leaves free across, both ends together


def _clear(color):
    return isinstance(color, (list, tuple)) and len(color) == 4 and color[3] == 0


def plate(color, kind=BUTTON_PLATE, ray=False, **extra):
    """An Image of a rounded plate tinted `color` (a fully transparent colour stays a bare hit area)."""
    if _clear(color):
        return img(color, ray=ray, **extra)
    sprite, border, scale = kind
    return img(color, sprite, ray=ray, imageType="Sliced", sliceBorder=border, sliceScale=scale, **extra)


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
    # Every label shrinks to its box (down to half its size) rather than spill
    # out of it: the longest translations (de, fr) are a third longer than English.
    t = [{"type": "Text", "text": text, "fontSize": size, "alignment": align, "color": color,
          "raycastTarget": False, **({"fontStyle": "Bold"} if bold else {}),
          "resizeTextForBestFit": True, "resizeTextMinSize": max(12, size // 2)}]
    if tid: t.append({"type": "Widget_LocalizationTextByID", "_id": tid})
    return t


def node(name, rect, comps=(), children=(), active=True):
    n = {"name": name, "layer": "UI", "components": [rect] + list(comps)}
    if children: n["children"] = list(children)
    if not active: n["active"] = False
    return n


def label(name, rect, text, size=56, color="#FFFFFF", tid=None, bold=False, align="MiddleCenter", active=True, comps=()):
    return node(name, rect, txt(text, size, color, align, tid, bold) + list(comps), active=active)


def button(name, rect, color, text="", tid=None, size=60, ink="#FFFFFF", children=(), anim=None, active=True):
    comps = [plate(color, ray=True), {"type": "Button"}]
    if anim: comps.append({"type": "Animator", "controller": anim})
    kids = list(children)
    # The label keeps clear of the plate's rounded ends, so a long word that
    # shrinks to fit never touches the button's edge.
    if text or tid: kids.append(label("Label", rt(size=(-BUTTON_INSET, 0)), text, size, ink, tid, True))
    return node(name, rect, comps, kids, active)


def icon(name, rect, sprite, color="#FFFFFF", active=True, comps=()):
    return node(name, rect, [img(color, sprite)] + list(comps), active=active)


def form(name, cls, children, bg=None, fields=None, comps=()):
    own = [full()] + ([img(bg, ray=True)] if bg else []) + [dict({"type": cls}, **(fields or {}))] + list(comps)
    return {"name": name, "layer": "UI", "components": own, "children": children}


def pop_anims(panel_path):
    """A pop-up's show and hide animations: its panel (path from the form's
    root) springs up from 70% past full size and settles, and shrinks away
    again when it closes; the mask behind fades in step."""
    ref = {"ref": panel_path}
    show = {"type": "UIAnim", "str": "show", "list": [{"rectT": ref, "style": "scale", "ScaleData": [
        {"timer": 0.14, "startScale": 0.7, "targetScale": 1.06}, {"timer": 0.08, "startScale": 1.06, "targetScale": 1.0}]}]}
    hide = {"type": "UIAnim", "str": "hide", "list": [{"rectT": ref, "style": "scale", "isHide": True, "ScaleData": [
        {"timer": 0.12, "startScale": 1.0, "targetScale": 0.7}]}]}
    return [show, hide]


def panel(name, rect, children, color=PANEL):
    return node(name, rect, [plate(color, PANEL_PLATE, ray=True)], children)


def key_row(name, n, pos, size=64, gap=80, lit=False):
    """A row of key cards. With `lit`, each card has an "On" (gold) and an "Off"
    (dim) face that the KeyIcon animator switches; else the card itself is shown
    or hidden by code."""
    def card(i):
        rect = at((i - (n - 1) / 2) * gap, 0, size, size * 0.75)
        anim = [{"type": "Animator", "controller": "Anim/UI/KeyIcon"}]
        if not lit:
            return icon(f"Key{i}", rect, UI_ICON + "KeyCard", ACCENT, comps=anim)
        return node(f"Key{i}", rect, anim, [icon("On", full(), UI_ICON + "KeyCard", ACCENT, active=False),
                                            icon("Off", full(), UI_ICON + "KeyCard", [1, 1, 1, 0.25])])
    return node(name, at(pos[0], pos[1], n * gap, size), [], [card(i) for i in range(n)])


def dot(name, rect, color=RED, active=False):
    """A round badge (the red attention dots)."""
    return icon(name, rect, UI_ICON + "Dot", color, active=active)


def glyph(name, rect, glyph_name, color="#FFFFFF", active=True):
    """One of the small white pictograms of resources/Image/UI/ (Gear, Back, Restart, Close, Check, Star, Lock)."""
    return icon(name, rect, UI_ICON + glyph_name, color, active=active)


def glyph_button(name, rect, color, glyph_name, glyph_size=None, children=(), active=True, glyph_child="Glyph"):
    """A round-cornered button showing a pictogram instead of a word."""
    w, h = rect["sizeDelta"]
    g = glyph_size or min(w, h) * 0.6
    return button(name, rect, color, children=[glyph(glyph_child, at(0, 4, g, g), glyph_name)] + list(children),
                  active=active)

