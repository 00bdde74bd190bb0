"""The looks of the skins and trails, shared by the icon painter and the
template writer so that a skin's icon and its model agree.

Colours are "#RRGGBB". Each skin: body (suit) colour, head colour, and a hat
(or none) from a small set of shapes both scripts know how to draw.
"""

# name: (body, head, hat, hat colour, extra)
# hats: cap, tophat, chef, beret, helmet, band, crown, horns, antenna, bowl,
#       hood, cone, bun, knot, none;  extra: belt, scarf, stripes, cape, none
SKINS = {
    "Agent":       ("#2F3A4F", "#F2C9A0", "none",    "#000000", "belt"),
    "Ninja":       ("#1E1E24", "#1E1E24", "band",    "#D83A3A", "belt"),
    "Sprinter":    ("#E8463C", "#E9B48A", "band",    "#FFFFFF", "stripes"),
    "Chef":        ("#F4F4F0", "#F2C9A0", "chef",    "#FFFFFF", "scarf"),
    "Painter":     ("#5B8BD9", "#F2C9A0", "beret",   "#C0392B", "scarf"),
    "Postman":     ("#3D6FB6", "#E9B48A", "cap",     "#2A4E86", "belt"),
    "Farmer":      ("#4E8C3A", "#D9A57A", "bowl",    "#D8B35A", "belt"),
    "Sailor":      ("#F4F6FA", "#F2C9A0", "cap",     "#FFFFFF", "stripes"),
    "Student":     ("#F2B33D", "#F2C9A0", "cap",     "#3A6FD8", "none"),
    "Gardener":    ("#7FB848", "#E9B48A", "bowl",    "#6B4A2B", "scarf"),
    "Astronaut":   ("#E6E9EF", "#9FD3F0", "helmet",  "#E6E9EF", "belt"),
    "Firefighter": ("#C93A2B", "#E9B48A", "helmet",  "#F2C230", "stripes"),
    "Doctor":      ("#FFFFFF", "#F2C9A0", "band",    "#6FC3B2", "scarf"),
    "Pirate":      ("#7A2E2E", "#E9B48A", "tophat",  "#1E1E24", "belt"),
    "Cowboy":      ("#A56A3A", "#E9B48A", "bowl",    "#7A4A22", "scarf"),
    "Diver":       ("#1F7A8C", "#9FD3F0", "helmet",  "#F2A33D", "stripes"),
    "Robot":       ("#9AA3AE", "#C4CBD4", "antenna", "#E8463C", "stripes"),
    "Penguin":     ("#23262E", "#23262E", "none",    "#000000", "belt"),
    "Mummy":       ("#E8E0C8", "#E8E0C8", "band",    "#CFC6AA", "stripes"),
    "Clown":       ("#E84A9C", "#FFFFFF", "cone",    "#3AB0E8", "scarf"),
    "Knight":      ("#8C96A3", "#8C96A3", "helmet",  "#B7C0CB", "cape"),
    "Zombie":      ("#5D7A4A", "#9BC48A", "none",    "#000000", "stripes"),
    "Boxer":       ("#D8312B", "#E9B48A", "band",    "#F2C230", "belt"),
    "Sumo":        ("#F2DCC0", "#F2C9A0", "bun",     "#1E1E24", "belt"),
    "Samurai":     ("#3A3F8C", "#F2C9A0", "knot",    "#1E1E24", "cape"),
    "Pharaoh":     ("#F2C230", "#C98A55", "hood",    "#2A5FB0", "stripes"),
    "Viking":      ("#8C5A34", "#F2C9A0", "horns",   "#B7C0CB", "cape"),
    "King":        ("#8E2BB5", "#F2C9A0", "crown",   "#F2C230", "cape"),
}

# trail name: (main colour, second colour, kind) ; kind picks the particle look
TRAILS = {
    "Dust":        ("#C8B89A", "#EDE3D0", "puff"),
    "Rainbow":     ("#E8463C", "#3A6FD8", "rainbow"),
    "Stardust":    ("#F2C230", "#FFFFFF", "star"),
    "Flames":      ("#F2702B", "#F2C230", "flame"),
    "Bubbles":     ("#7FD3F0", "#FFFFFF", "bubble"),
    "Footprints":  ("#4A3A2B", "#7A6450", "foot"),
    "Hearts":      ("#E84A7A", "#FFB3C8", "heart"),
    "Leaves":      ("#5DAA3A", "#C8E07A", "leaf"),
    "Lightning":   ("#F2E23D", "#7FD3F0", "bolt"),
    "Snowflakes":  ("#DDEFFF", "#9FC8F0", "snow"),
}


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))
