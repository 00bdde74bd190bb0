"""Building blocks shared by every form module: rect helpers, images, texts,
buttons, panels. One accent style: deep blue panels, warm yellow action
buttons, white text."""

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
