#!/usr/bin/env python3
"""Writes the skin character templates (resources/Prefab/Character/Character_*.json)
and the trail effect templates (resources/Prefab/Effect/Trailing_*.json, plus the
footprint mark) from the looks in progression_looks.py.

A skin template is only the agent's visible model, built on primitive meshes
around the agent's centre (the agent is a capsule 2 units tall, so the feet are
at y = -1). The agent puts it under its model root and the floor uses the same
template, scaled up, as a chapter boss.

    python3 scripts/make-skin-templates.py [--check]

--check writes nothing and fails when a committed file differs.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generated import REPO, GeneratedFiles  # noqa: E402
from progression_looks import SKINS, TRAILS  # noqa: E402

ROOT = os.path.join(REPO, "resources")


def part(name, mesh, colour, position, scale, rotation=None):
    node = {"name": name, "position": list(position), "scale": list(scale),
            "components": [{"type": "MeshRenderer", "mesh": mesh, "color": colour}]}
    if rotation:
        node["rotation"] = list(rotation)
    return node


def darker(hex_colour, f=0.7):
    h = hex_colour.lstrip("#")
    r, g, b = (int(h[i:i + 2], 16) for i in (0, 2, 4))
    return "#%02X%02X%02X" % (int(r * f), int(g * f), int(b * f))


def hat_parts(kind, c):
    if kind == "cap":
        return [part("Hat", "Cylinder", c, (0, 0.93, 0), (0.82, 0.08, 0.82)),
                part("HatBrim", "Box", darker(c), (0, 0.9, 0.42), (0.55, 0.04, 0.35))]
    if kind == "tophat":
        return [part("HatBrim", "Cylinder", c, (0, 0.93, 0), (0.95, 0.03, 0.95)),
                part("Hat", "Cylinder", c, (0, 1.2, 0), (0.58, 0.28, 0.58))]
    if kind == "chef":
        return [part("Hat", "Cylinder", c, (0, 1.08, 0), (0.62, 0.18, 0.62)),
                part("HatTop", "Sphere", c, (0, 1.38, 0), (0.8, 0.55, 0.8))]
    if kind == "beret":
        return [part("Hat", "Sphere", c, (0.08, 0.98, -0.02), (0.92, 0.25, 0.92))]
    if kind == "helmet":
        return [part("Hat", "Sphere", c, (0, 0.82, 0), (0.94, 0.62, 0.94))]
    if kind == "band":
        return [part("Hat", "Cylinder", c, (0, 0.78, 0), (0.84, 0.06, 0.84))]
    if kind == "crown":
        parts = [part("Hat", "Cylinder", c, (0, 1.05, 0), (0.56, 0.1, 0.56))]
        for i, (x, z) in enumerate([(0.2, 0.2), (-0.2, 0.2), (0.2, -0.2), (-0.2, -0.2)]):
            parts.append(part("HatPoint%d" % i, "Box", c, (x, 1.2, z), (0.12, 0.2, 0.12), (0, 45, 0)))
        parts.append(part("HatJewel", "Sphere", "#D83A3A", (0, 1.06, 0.28), (0.12, 0.12, 0.08)))
        return parts
    if kind == "horns":
        return [part("Hat", "Sphere", c, (0, 0.82, 0), (0.9, 0.6, 0.9)),
                part("HornL", "Capsule", "#F4F0E0", (-0.5, 1.05, 0), (0.12, 0.2, 0.12), (0, 0, 40)),
                part("HornR", "Capsule", "#F4F0E0", (0.5, 1.05, 0), (0.12, 0.2, 0.12), (0, 0, -40))]
    if kind == "antenna":
        return [part("Antenna", "Cylinder", "#5A6470", (0, 1.12, 0), (0.05, 0.16, 0.05)),
                part("AntennaTip", "Sphere", c, (0, 1.32, 0), (0.16, 0.16, 0.16))]
    if kind == "bowl":
        return [part("HatBrim", "Cylinder", c, (0, 0.92, 0), (1.25, 0.03, 1.25)),
                part("Hat", "Cylinder", c, (0, 1.05, 0), (0.62, 0.14, 0.62))]
    if kind == "hood":
        return [part("Hat", "Box", c, (0, 0.88, -0.05), (0.9, 0.3, 0.85)),
                part("HoodL", "Box", c, (-0.42, 0.45, 0.0), (0.16, 0.7, 0.45)),
                part("HoodR", "Box", c, (0.42, 0.45, 0.0), (0.16, 0.7, 0.45)),
                part("HoodStripe", "Cylinder", "#F2C230", (0, 0.78, 0), (0.86, 0.03, 0.86))]
    if kind == "cone":
        return [part("Hat0", "Cylinder", c, (0, 0.98, 0), (0.5, 0.06, 0.5)),
                part("Hat1", "Cylinder", c, (0, 1.1, 0), (0.35, 0.06, 0.35)),
                part("Hat2", "Cylinder", c, (0, 1.22, 0), (0.2, 0.06, 0.2)),
                part("HatTop", "Sphere", "#F2C230", (0, 1.34, 0), (0.18, 0.18, 0.18))]
    if kind == "bun":
        return [part("Hat", "Sphere", c, (0, 1.04, -0.05), (0.32, 0.3, 0.32))]
    if kind == "knot":
        return [part("Hat", "Sphere", c, (0, 1.0, -0.15), (0.26, 0.26, 0.26)),
                part("HatTail", "Box", c, (0, 1.05, -0.38), (0.1, 0.1, 0.3))]
    return []


def extra_parts(kind, body, c):
    if kind == "belt":
        return [part("Belt", "Cylinder", darker(body, 0.45), (0, -0.42, 0), (0.98, 0.05, 0.98))]
    if kind == "scarf":
        return [part("Scarf", "Cylinder", c, (0, 0.22, 0), (0.72, 0.07, 0.72))]
    if kind == "stripes":
        return [part("Stripe0", "Cylinder", c if c != body else "#FFFFFF", (0, -0.6, 0), (0.97, 0.03, 0.97)),
                part("Stripe1", "Cylinder", c if c != body else "#FFFFFF", (0, -0.2, 0), (0.97, 0.03, 0.97))]
    if kind == "cape":
        return [part("Cape", "Box", c, (0, -0.3, -0.48), (0.8, 0.95, 0.06))]
    return []


def skin_template(name, look):
    body, head, hat, hat_colour, extra = look
    body_scale = (1.15, 0.55, 1.15) if name == "Sumo" else (0.95, 0.55, 0.95)
    children = [
        part("Body", "Capsule", body, (0, -0.35, 0), body_scale),
        part("Head", "Sphere", head, (0, 0.6, 0), (0.8, 0.8, 0.8)),
    ]
    if name == "Robot":
        children[1] = part("Head", "Box", head, (0, 0.6, 0), (0.75, 0.7, 0.75))
    eye = "#FFFFFF" if head in ("#1E1E24", "#23262E") else "#1E1E24"
    children += [part("EyeL", "Sphere", eye, (-0.15, 0.66, 0.36), (0.12, 0.12, 0.08)),
                 part("EyeR", "Sphere", eye, (0.15, 0.66, 0.36), (0.12, 0.12, 0.08))]
    arm_colour = darker(body, 0.85)
    arm_rot = (80, 0, 0) if name == "Zombie" else (0, 0, 0)
    arm_pos_z = 0.3 if name == "Zombie" else 0
    children += [part("ArmL", "Capsule", arm_colour, (-0.56, -0.3, arm_pos_z), (0.22, 0.28, 0.22), arm_rot),
                 part("ArmR", "Capsule", arm_colour, (0.56, -0.3, arm_pos_z), (0.22, 0.28, 0.22), arm_rot)]
    if name == "Penguin":
        children += [part("Belly", "Sphere", "#FFFFFF", (0, -0.35, 0.3), (0.7, 0.85, 0.35)),
                     part("Beak", "Box", "#F2A33D", (0, 0.52, 0.42), (0.18, 0.08, 0.18))]
    if name == "Clown":
        children.append(part("Nose", "Sphere", "#E8312B", (0, 0.56, 0.42), (0.16, 0.16, 0.16)))
    if name == "Boxer":
        children += [part("GloveL", "Sphere", "#D8312B", (-0.6, -0.62, 0.12), (0.3, 0.3, 0.3)),
                     part("GloveR", "Sphere", "#D8312B", (0.6, -0.62, 0.12), (0.3, 0.3, 0.3))]
    if name == "Pirate":
        children.append(part("EyePatch", "Box", "#1E1E24", (0.15, 0.66, 0.38), (0.18, 0.16, 0.04)))
    children += hat_parts(hat, hat_colour)
    children += extra_parts(extra, body, hat_colour)
    return {"name": "Character_" + name, "children": children}


def particles(colour, second, kind, moving):
    base = {"type": "ParticleSystem", "looping": True, "playOnAwake": True,
            "simulationSpace": "world", "shape": "sphere", "shapeRadius": 0.35,
            "startColor": colour, "colorOverLifetime": [colour, second + "00"],
            "sizeOverLifetime": [1, 0.3], "maxParticles": 200}
    if moving:
        base.update({"rateOverTime": 32, "startLifetime": [0.4, 0.8], "startSpeed": [0.3, 0.8],
                     "startSize": [0.3, 0.6], "gravityModifier": 0.0})
    else:
        base.update({"rateOverTime": 6, "startLifetime": [0.8, 1.2], "startSpeed": [0.1, 0.3],
                     "startSize": [0.15, 0.3], "shape": "hemisphere"})
    if kind in ("bubble", "heart", "star", "snow"):
        base["gravityModifier"] = -0.05  # they drift up
    if kind in ("flame",):
        base["gravityModifier"] = -0.15
    if kind in ("leaf", "puff"):
        base["gravityModifier"] = 0.05
    return base


def trail_template(name, look):
    colour, second, kind = look
    # The agent's speed, measured in world space: the trail sits still under the agent.
    probe = {"type": "MC_GetCurSpeed", "isLocal": False}
    root_component = {"type": "MC_Trailing"}
    if kind == "foot":
        root_component = {"type": "MC_TrailingFootprints", "eff": "Prefab/Effect/Footprint"}
    streak_gradient = [{"time": 0, "color": colour + "CC"}, {"time": 1, "color": second + "00"}]
    if kind == "rainbow":
        streak_gradient = [{"time": 0, "color": "#E8463CDD"}, {"time": 0.25, "color": "#F2C230CC"},
                           {"time": 0.5, "color": "#5DAA3ABB"}, {"time": 0.75, "color": "#3A6FD899"},
                           {"time": 1, "color": "#8E2BB500"}]
    streak_width = 0.0 if kind == "foot" else 0.8
    return {
        "name": "Trailing_" + name,
        "components": [probe, root_component],
        "children": [
            {"name": "TuoWei", "position": [0, -0.85, 0], "components": [
                {"type": "TrailRenderer", "time": 0.8, "startWidth": streak_width, "endWidth": 0,
                 "minVertexDistance": 0.1, "colorGradient": streak_gradient, "emitting": kind != "foot"}]},
            {"name": "DongTai", "position": [0, -0.7, 0], "components": [particles(colour, second, kind, True)]},
            {"name": "JingTai", "position": [0, -0.9, 0], "components": [particles(second, colour, kind, False)]},
        ],
    }


def footprint_template():
    colour, second, _ = TRAILS["Footprints"]
    # A pooled effect: the effect manager plays it and takes it back after its life.
    return {"name": "Footprint", "components": [{"type": "ZK_Effect", "_realLife": 1.5}], "children": [
        part("Sole", "Box", colour, (0, 0, 0), (0.28, 0.02, 0.42)),
        part("Toe", "Sphere", second, (0, 0, 0.26), (0.26, 0.02, 0.18)),
    ]}


def main():
    files = GeneratedFiles(__file__)

    def write(path, data):
        files.write_text(path, json.dumps(data, indent=1) + "\n")

    characters, effects = os.path.join(ROOT, "Prefab", "Character"), os.path.join(ROOT, "Prefab", "Effect")
    files.owns(characters, "Character_*.json")
    files.owns(effects, "Trailing_*.json")
    for name, look in SKINS.items():
        write(os.path.join(characters, "Character_%s.json" % name), skin_template(name, look))
    for name, look in TRAILS.items():
        write(os.path.join(effects, "Trailing_%s.json" % name), trail_template(name, look))
    write(os.path.join(effects, "Footprint.json"), footprint_template())
    if not files.check:
        print("wrote %d skin and %d trail templates" % (len(SKINS), len(TRAILS)))
    files.finish()


if __name__ == "__main__":
    main()
