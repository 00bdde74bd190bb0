#!/usr/bin/env python3
"""Writes the guard and prop templates under resources/Prefab/Guard and
resources/Prefab/Props. The pieces are built from primitive meshes; keeping
them in one script keeps sizes, colours and layers consistent between them.

    python3 scripts/make-guard-prop-templates.py [--check]

--check writes nothing and fails when a committed file differs."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generated import REPO, GeneratedFiles  # noqa: E402

ROOT = os.path.join(REPO, "resources", "Prefab")
files = GeneratedFiles(__file__)
files.owns(os.path.join(ROOT, "Guard"), "*.json")
files.owns(os.path.join(ROOT, "Props"), "*.json")
files.owns(os.path.join(ROOT, "Props", "Materials"), "*.json")


def solid(name, mesh, material, pos, scale, rot=None, color=None, children=None, extra=None):
    comp = {"type": "MeshRenderer", "mesh": mesh, "material": material}
    if color:
        comp["color"] = color
    node = {"name": name, "position": pos, "scale": scale, "components": [comp] + (extra or [])}
    if rot:
        node["rotation"] = rot
    if children:
        node["children"] = children
    return node


def trigger(size, center=(0, 0, 0)):
    return {"type": "BoxCollider", "isTrigger": True, "size": list(size), "center": list(center)}


def write(path, node):
    if path.startswith("Guard/"):
        # Every guard kind names its helmet; the guard's own set-up wears it only in space levels.
        for comp in node["components"]:
            if comp["type"].startswith("ZK_Guard_"):
                comp["_objHelmet"] = {"ref": "Guard/Helmet"}
    files.write_text(os.path.join(ROOT, path + ".json"), json.dumps(node, indent=1) + "\n")


def load(path):
    """A template as this run wrote it, to build a variant on."""
    return json.loads(files.read_text(os.path.join(ROOT, path + ".json")))


# ---------------------------------------------------------------- guards

def guard_looks(uniform, cap, lying=False):
    """The guard model: body, head, cap and visor. A sleeping guard lies on its back."""
    parts = [
        solid("Torso", "Capsule", uniform, [0, 1, 0], [0.9, 0.5, 0.9]),
        solid("Head", "Sphere", "Materials/GuardSkin", [0, 2.05, 0], [0.62, 0.62, 0.62]),
        solid("Cap", "Cylinder", cap, [0, 2.3, 0.05], [0.66, 0.07, 0.66]),
        solid("Visor", "Box", cap, [0, 2.22, 0.34], [0.5, 0.05, 0.3]),
        solid("Eyes", "Box", "Materials/Eyes", [0, 2.08, 0.29], [0.36, 0.08, 0.06]),
    ]
    model = {"name": "Model", "components": [{"type": "Animator", "controller": "Anim/Guard"}], "children": parts}
    if lying:
        model["rotation"] = [-90, 0, 0]
        model["position"] = [0, 0.45, 1.1]
    return model


def helmet():
    """A space helmet: a clear dome over the head with a rim at the neck. It starts
    hidden; the guard moves it under its model (local position zero), so its
    pieces stand where the model's head is."""
    return {"name": "Helmet", "active": False, "children": [
        solid("Dome", "Sphere", "Materials/Glass", [0, 2.1, 0.02], [0.95, 0.95, 0.95]),
        solid("Rim", "Cylinder", "Materials/WallTop", [0, 1.68, 0], [0.8, 0.06, 0.8])]}


def cone(angle, rng):
    return {"name": "ConeOfSight", "position": [0, 0.08, 0], "rotation": [0, -90, 0],
            "components": [{"type": "SightConeRenderer", "sightAngle": angle, "range": rng},
                           {"type": "ZK_ConeOfSight", "_sightAngle": angle, "_maxDistance": rng}]}


def body(with_cone, uniform="Materials/Guard", cap="Materials/Guard", rigid=True, lying=False):
    comps = []
    if rigid:
        comps.append({"type": "Rigidbody", "mass": 1, "useGravity": False, "constraints": "FreezeRotation"})
    comps += [{"type": "CapsuleCollider", "radius": 0.45, "height": 2, "center": [0, 1, 0],
               "material": {"friction": 0.2, "bounciness": 0}},
              {"type": "MC_OnColl_Guard"}]
    children = [guard_looks(uniform, cap, lying), helmet()]
    if with_cone:
        children.append(cone(60, 6))
    return {"name": "Guard", "layer": "Guard", "components": comps, "children": children}


def route(points):
    kinds = {"normal": "MC_RoadPoint_Normal", "stand": "MC_RoadPoint_Stand",
             "wait": "MC_RoadPoint_WaitTime", "event": "MC_RoadPoint_WatiEvent"}
    children = []
    for i, (kind, pos) in enumerate(points):
        children.append({"name": "P%d" % (i + 1), "position": pos, "components": [{"type": kinds[kind]}]})
    return {"name": "RoadPoint", "children": children}


# A patrol guard walking back and forth between two points 6 units apart;
# levels move the points with overrides ("RoadPoint/P1", "RoadPoint/P2").
write("Guard/Patrol", {"name": "PatrolGuard", "components": [{"type": "ZK_Guard_Patrol", "_guardType": 0, "_moveSpeed": 2,
                                                             "_vertigoEffect": {"ref": "Guard/Dizzy"}}],
                       "children": [{"name": "StartPoint"},
                                    dict(body(True), children=body(True)["children"] + [
                                        solid("Dizzy", "Sphere", "Materials/Coin", [0, 2.9, 0], [0.25, 0.25, 0.25])]),
                                    route([("normal", [0, 0, 6]), ("normal", [0, 0, 0])])]})
# The dizzy marker starts hidden.
p = load("Guard/Patrol")
p["children"][1]["children"][-1]["active"] = False
write("Guard/Patrol", p)

# A patrol guard on call: it waits at its first point (facing that point's
# forward) until one of the point's event sources fires, walks out to P2 and
# back, and waits again. Levels fill "RoadPoint/P1"'s eventObjList with the
# decorations, glass or guard triggers it listens to, and move the points.
oncall = load("Guard/Patrol")
oncall["name"] = "PatrolOnCallGuard"
oncall["children"][2] = route([("event", [0, 0, 0.01]), ("normal", [0, 0, 6])])
write("Guard/PatrolOnCall", oncall)

# A stand guard: walks from its start point to its stand point and stays.
write("Guard/Stand", {"name": "StandGuard", "components": [{"type": "ZK_Guard_Stand", "_guardType": 2, "_moveSpeed": 2,
                                                           "_guard": {"ref": "Guard"}}],
                      "children": [{"name": "StartPoint"}, {"name": "StandPoint"}, body(True, "Materials/Guard")]})

# A shout guard: a red-capped guard with a short route; no cone (its sight is its sector).
write("Guard/Shout", {"name": "ShoutGuard", "components": [{"type": "ZK_Guard_Shout", "_guardType": 3, "_moveSpeed": 1.5,
                                                           "_attackAngle": 90, "_attackDis": 7}],
                      "children": [{"name": "StartPoint"},
                                   dict(body(False, cap="Materials/Laser"), children=body(False, cap="Materials/Laser")["children"] + [
                                       solid("Megaphone", "Cylinder", "Materials/Laser", [0.45, 1.6, 0.35], [0.2, 0.25, 0.2], rot=[90, 0, 0])]),
                                   route([("stand", [0, 0, 0.01])])]})

# A shout guard pacing back and forth between two points 6 units apart
# (levels move "RoadPoint/P1" and "RoadPoint/P2"), watching ahead as it walks.
pacing = load("Guard/Shout")
pacing["name"] = "ShoutPatrolGuard"
pacing["children"][2] = route([("normal", [0, 0, 6]), ("normal", [0, 0, 0])])
write("Guard/ShoutPatrol", pacing)

# A patrol guard held back for an alarm: it waits at its first point until one
# of that point's event sources fires (a shout guard, glass; levels list them in
# "RoadPoint/P1"), then walks to its second point and stands watch there for good.
on_alarm = load("Guard/Patrol")
on_alarm["name"] = "PatrolOnAlarmGuard"
on_alarm["children"][2] = route([("event", [0, 0, 0.01]), ("stand", [0, 0, 6])])
write("Guard/PatrolOnAlarm", on_alarm)

# A patrol guard on a post: walks to its one stand point and watches from there
# for good, facing that point's forward; levels turn "StartPoint" and
# "RoadPoint/P1" to aim it. Unlike a stand guard, its cone catches.
post = load("Guard/Patrol")
post["name"] = "PatrolPostGuard"
post["children"][2] = route([("stand", [0, 0, 0.01])])
write("Guard/PatrolPost", post)

# A patrol guard walking a loop of four points (a square 6 units a side, round
# to its start), so it circles a block instead of pacing one line; levels move
# "RoadPoint/P1".."P4" to fit the block.
loop = load("Guard/Patrol")
loop["name"] = "PatrolLoopGuard"
loop["children"][2] = route([("normal", [6, 0, 0]), ("normal", [6, 0, 6]), ("normal", [0, 0, 6]), ("normal", [0, 0, 0])])
write("Guard/PatrolLoop", loop)

# A patrol guard that stops at both ends of its line for a while before
# turning back (wait-time points, 2 s unless a level sets "_waitTime" on
# "RoadPoint/P1" or "P2"), so its back is turned for a known time.
wait = load("Guard/Patrol")
wait["name"] = "PatrolWaitGuard"
wait["children"][2] = route([("wait", [0, 0, 6]), ("wait", [0, 0, 0])])
for point in wait["children"][2]["children"]:
    point["components"][0]["_waitTime"] = 2
write("Guard/PatrolWait", wait)

# A sleeping guard: lies in its wake-up zone; no rigid body until it wakes or dies.
# The zone reaches 5 units out, as far as the agent's knife: a knife skin cannot
# creep up and stab a sleeper without waking it first, so the sleeper stays a
# danger to walk around. A faint square on the floor shows the zone; it belongs
# to the sleep look and goes with it when the guard wakes or dies.
SLEEP_ZONE = 10
write("Guard/Sleep", {"name": "SleepGuard",
                      "components": [{"type": "ZK_Guard_Sleep", "_guardType": 1, "_sleepEffect": {"ref": "Sleeping"}},
                                     trigger((SLEEP_ZONE, 2, SLEEP_ZONE), (0, 1, 0))],
                      "children": [body(False, rigid=False, lying=True),
                                   {"name": "Sleeping", "children": [
                                       solid("Zzz", "Sphere", "Materials/Coin", [0, 1.6, 0], [0.3, 0.3, 0.3], color="#B8D8FF"),
                                       solid("Zone", "Box", "Prefab/Props/Materials/SleepZone", [0, 0.015, 0],
                                             [SLEEP_ZONE, 0.01, SLEEP_ZONE])]}]})
if not files.check:
    print("guards written")


# ---------------------------------------------------------------- props

MAT = "Prefab/Props/Materials/"


def material(name, shader, color, extra=None):
    props = {"_Color": color}
    props.update(extra or {})
    files.write_text(os.path.join(ROOT, "Props", "Materials", name + ".json"),
                     json.dumps({"shader": "Shaders/" + shader, "properties": props}) + "\n")


material("SwitchOn", "Standard", "#3DDC84", {"_EmissionColor": [0.05, 0.3, 0.1, 0]})
material("SwitchOff", "Standard", "#E0A030")
material("SwitchBase", "Standard", "#5B6272")
material("Wire", "UnlitTransparent", [0.4, 0.85, 1, 0.95])
material("Spark", "UnlitTransparent", [0.8, 0.95, 1, 0.8])
material("Trap", "Standard", "#A0522D")
material("TrapEdge", "Standard", "#FFD23F")
material("Pusher", "Standard", "#E8743B")
material("Fan", "Standard", "#6C8EBF")
material("Wind", "UnlitTransparent", [0.85, 0.95, 1, 0.25])
material("Door", "Standard", "#7A4E2D")
material("LockedDoor", "Standard", "#B03A48")
material("Cage", "Standard", "#9AA5B1")
material("Captive", "Standard", "#F2C14E")
material("Roof", "Standard", "#C8553D")
material("RoofFade", "StandardTransparent", [1, 1, 1, 1])
material("Crate", "Standard", "#B5835A")
material("Ball", "Standard", "#F4F4F0")
material("BallPatch", "Standard", "#26262E")
material("Camouflage", "Standard", "#6B8E23")
material("MoneyBox", "Standard", "#2E8B57")
material("ChestKey", "Standard", "#FFB000", {"_EmissionColor": [0.3, 0.2, 0, 0]})
material("TryTrail", "Standard", "#C86DD7", {"_EmissionColor": [0.25, 0.05, 0.3, 0]})
material("DeadWall", "StandardTransparent", [0.9, 0.2, 0.6, 0.35])
material("SleepZone", "StandardTransparent", [0.55, 0.7, 1, 0.22])


def switch(kind, at, size=(2, 0.4, 2), with_coll=True):
    """A pressure plate: the trigger volume with its pressed and released looks."""
    comp = {"type": kind, "On": {"ref": "Switch/On"}, "Off": {"ref": "Switch/Off"}}
    if with_coll:
        comp["coll"] = {"ref": "Switch"}
    return {"name": "Switch", "layer": "Trigger", "position": at,
            "components": [trigger(size, (0, size[1] / 2, 0)), comp],
            "children": [solid("Base", "Box", MAT + "SwitchBase", [0, 0.04, 0], [size[0], 0.08, size[2]]),
                         solid("On", "Box", MAT + "SwitchOn", [0, 0.07, 0], [size[0] * 0.8, 0.04, size[2] * 0.8]),
                         solid("Off", "Box", MAT + "SwitchOff", [0, 0.12, 0], [size[0] * 0.8, 0.1, size[2] * 0.8])]}


def line_node(name, pos, material_path, width=0.12):
    return {"name": name, "position": pos,
            "components": [{"type": "LineRenderer", "material": material_path, "startWidth": width, "endWidth": width}]}


# Laser: a deadly beam at waist height and two guide beams, 6 units along +x,
# between two posts; its switch 3 units in front. Levels move "End*" and "Switch".
laser = {"name": "Laser", "layer": "Obstacle",
         "components": [{"type": "ZK_Prop_Infrared", "_propType": 3, "_closeDur": 1, "_actionDur": 0.2,
                         "_line": {"ref": "Line"},
                         "_guideLine1": {"ref": "Guide1"}, "_guideEndPos1": {"ref": "End1"}, "_guideTarget1": {"ref": "Target1"},
                         "_guideLine2": {"ref": "Guide2"}, "_guideEndPos2": {"ref": "End2"}, "_guideTarget2": {"ref": "Target2"},
                         "_StartEffectRoot": {"ref": "PostA/Glow"}, "_EndEffectRoot": {"ref": "PostB/Glow"},
                         "_switch": {"ref": "Switch"},
                         "_traLightPoint1": {"ref": "Dot1"}, "_traLightPoint2": {"ref": "Dot2"}}],
         "children": [
             solid("PostA", "Box", "Materials/LaserPost", [-3, 1, 0], [0.4, 2, 0.4],
                   children=[solid("Glow", "Sphere", "Materials/Laser", [0, 0.55, 0], [1.2, 0.12, 1.2])]),
             solid("PostB", "Box", "Materials/LaserPost", [3, 1, 0], [0.4, 2, 0.4],
                   children=[solid("Glow", "Sphere", "Materials/Laser", [0, 0.55, 0], [1.2, 0.12, 1.2])]),
             {"name": "Line", "layer": "Obstacle", "position": [-3, 1, 0],
              "components": [trigger((0.1, 0.1, 0.1)),
                             {"type": "LineRenderer", "material": "Materials/Laser", "startWidth": 0.12, "endWidth": 0.12},
                             {"type": "MC_Infrare_Line", "_endPos": {"ref": "End"}, "_target": {"ref": "Target"},
                              "_traLightPoint": {"ref": "Dot"}, "_line": {"ref": "Line"}}]},
             {"name": "End", "position": [3, 1, 0]}, {"name": "Target", "position": [3, 1, 0]},
             solid("Dot", "Sphere", "Materials/Laser", [-3, 1, 0], [0.22, 0.22, 0.22]),
             line_node("Guide1", [-3, 0.45, 0], "Materials/Laser", 0.06), {"name": "End1", "position": [3, 0.45, 0]},
             {"name": "Target1", "position": [3, 0.45, 0]},
             line_node("Guide2", [-3, 1.6, 0], "Materials/Laser", 0.06), {"name": "End2", "position": [3, 1.6, 0]},
             {"name": "Target2", "position": [3, 1.6, 0]},
             solid("Dot1", "Sphere", "Materials/Laser", [-3, 0.45, 0], [0.15, 0.15, 0.15]),
             solid("Dot2", "Sphere", "Materials/Laser", [-3, 1.6, 0], [0.15, 0.15, 0.15]),
             switch("MC_Switch_Infrare", [0, 0, -3])]}
write("Props/Laser", laser)

# Power grid: three wires between two posts 6 units apart, the deadly line on the middle one.
grid = {"name": "PowerGrid", "layer": "Obstacle",
        "components": [{"type": "ZK_Prop_PowerGrid", "_propType": 11, "_isOn": True,
                        "_guideLine1": {"ref": "Wire1"}, "_guideTarget1": {"ref": "WireEnd1"},
                        "_guideLine2": {"ref": "Wire2"}, "_guideTarget2": {"ref": "WireEnd2"},
                        "_guideLine3": {"ref": "Wire3"}, "_guideTarget3": {"ref": "WireEnd3"},
                        "_effect1": {"ref": "LineRoot/Spark1"}, "_effect2": {"ref": "LineRoot/Spark2"},
                        "_effect3": {"ref": "LineRoot/Spark3"},
                        "_lineRoot": {"ref": "LineRoot"}, "_StartEffectRoot": {"ref": "PostA/Glow"},
                        "_EndEffectRoot": {"ref": "PostB/Glow"}, "_switch": {"ref": "Switch"},
                        "_line": {"ref": "LineRoot/Line"}}],
        "children": [
            solid("PostA", "Cylinder", "Materials/LaserPost", [-3, 1, 0], [0.35, 1, 0.35],
                  children=[solid("Glow", "Sphere", MAT + "Spark", [0, 1.05, 0], [1.3, 0.3, 1.3])]),
            solid("PostB", "Cylinder", "Materials/LaserPost", [3, 1, 0], [0.35, 1, 0.35],
                  children=[solid("Glow", "Sphere", MAT + "Spark", [0, 1.05, 0], [1.3, 0.3, 1.3])]),
            line_node("Wire1", [-3, 1, 0], MAT + "Wire"), {"name": "WireEnd1", "position": [3, 1, 0]},
            line_node("Wire2", [-3, 0.4, 0], MAT + "Wire", 0.05), {"name": "WireEnd2", "position": [3, 0.4, 0]},
            line_node("Wire3", [-3, 1.6, 0], MAT + "Wire", 0.05), {"name": "WireEnd3", "position": [3, 1.6, 0]},
            {"name": "LineRoot", "children": [
                {"name": "Line", "layer": "Obstacle", "position": [-3, 1, 0], "rotation": [0, 90, 0],
                 "components": [trigger((0.1, 0.1, 0.1)), {"type": "MC_PowerGrid_Line"}]},
                solid("Spark1", "Box", MAT + "Spark", [0, 1, 0], [1, 0.04, 0.04]),
                solid("Spark2", "Box", MAT + "Spark", [0, 0.4, 0], [1, 0.04, 0.04]),
                solid("Spark3", "Box", MAT + "Spark", [0, 1.6, 0], [1, 0.04, 0.04])]},
            switch("MC_Switch_PowerGrid", [0, 0, -3])]}
write("Props/PowerGrid", grid)

# Trap door: two 2x4 leaves hinged at the outer edges over a 4x4 hole (the
# level leaves a hole '~' under it); its switch 3 units in front.
def leaf(name, x, hinge_x):
    return {"name": name, "position": [hinge_x, 0, 0],
            "children": [solid("Board", "Box", MAT + "Trap", [x, -0.1, 0], [2, 0.2, 4],
                               extra=[{"type": "BoxCollider"}]),
                         solid("Edge", "Box", MAT + "TrapEdge", [x * 1.95, -0.05, 0], [0.08, 0.22, 4])]}


trap = {"name": "TrapDoor", "layer": "Ground",
        "components": [{"type": "ZK_Prop_BoardTrap", "_propType": 13, "_closeDur": 1, "_actionDur": 0.2,
                        "_leftRoot": {"ref": "Left"}, "_rightRoot": {"ref": "Right"}, "_switch": {"ref": "Switch"}}],
        "children": [leaf("Left", 1, -2), leaf("Right", -1, 2), switch("MC_Switch_BoardTrap", [0, 0, -4])]}
write("Props/TrapDoor", trap)

# Ejection box: an arm on a wall that punches a box along +x (its down axis).
eject = {"name": "EjectionBox",
         "components": [{"type": "ZK_Prop_EjectionBox", "_propType": 6, "_long": 1, "_actionDur": 0.2,
                         "_bracket": {"ref": "Bracket"}, "_box": {"ref": "Box"}, "_switch": {"ref": "Switch"}}],
         "children": [
             {"name": "Bracket", "position": [0, 1, 0], "rotation": [0, 0, 90], "scale": [1, 0, 1],
              "children": [solid("Arm", "Box", "Materials/LaserPost", [0, -0.5, 0], [0.3, 1, 0.3])]},
             {"name": "Box", "layer": "Obstacle", "position": [0, 1, 0], "rotation": [0, 0, 90],
              "components": [{"type": "Rigidbody", "mass": 50, "useGravity": False, "constraints": "FreezeRotation"},
                             {"type": "BoxCollider", "size": [1.6, 0.6, 1.6]}],
              "children": [solid("Face", "Box", MAT + "Pusher", [0, 0, 0], [1.6, 0.6, 1.6])]},
             switch("MC_Switch_EjectionBox", [3, 0, -3], with_coll=False)]}
write("Props/EjectionBox", eject)

# Fan: blows along +z over a wind zone reaching its end marker 8 units out.
fan = {"name": "Fan",
       "components": [{"type": "ZK_Prop_Blower", "_propType": 14, "_isOn": True, "_power": 1,
                       "_switch": {"ref": "Switch"}, "_trigger": {"ref": "Wind"}, "_anim": {"ref": "Blades"},
                       "_objEffect": {"ref": "Wind/Look"}}],
       "children": [
           solid("Housing", "Cylinder", MAT + "Fan", [0, 1, 0], [1.8, 0.15, 1.8], rot=[90, 0, 0],
                 extra=[{"type": "BoxCollider", "size": [1, 1, 1]}]),
           {"name": "Blades", "position": [0, 1, 0.2], "components": [{"type": "Animator", "controller": "Anim/Fan"}],
            "children": [solid("Blade1", "Box", "Materials/LaserPost", [0, 0, 0], [1.6, 0.2, 0.05]),
                         solid("Blade2", "Box", "Materials/LaserPost", [0, 0, 0], [0.2, 1.6, 0.05])]},
           {"name": "Wind", "layer": "Trigger", "position": [0, 1, 0.5],
            "components": [trigger((2, 2, 1)), {"type": "MC_Trigger_Blower", "_end": {"ref": "Wind/End"}}],
            "children": [{"name": "End", "position": [0, 0, 8]},
                         solid("Look", "Box", MAT + "Wind", [0, 0, 4], [1.8, 1.8, 8])]},
           switch("MC_Switch_Blower", [-3, 0, 0])]}
write("Props/Fan", fan)

# Dead wall: a thin glowing slab that kills guards walking into it.
write("Props/DeadWall", {"name": "DeadWall", "layer": "Trigger",
                         "components": [trigger((4, 2, 0.3), (0, 1, 0)), {"type": "MC_DeadWall"}],
                         "children": [solid("Look", "Box", MAT + "DeadWall", [0, 1, 0], [4, 2, 0.3])]})


def door_part(kind, size, look_mat, anim):
    return {"name": "Door", "layer": "Obstacle", "components": [
        {"type": "Animator", "controller": anim}, {"type": kind}],
        "children": [{"name": "Volume", "layer": "Trigger", "components": [trigger((size[0] + 0.6, 2, size[2] + 1.2), (0, 1, 0))]},
                     solid("Leaf", "Box", look_mat, [0, 1, 0], list(size), extra=[{"type": "BoxCollider"}])]}


def key_part(color_mat):
    return {"name": "Key", "layer": "Pickup", "position": [4, 0, -3],
            "components": [trigger((1, 1.5, 1), (0, 0.75, 0)), {"type": "MC_LockingDoor_Key"}],
            "children": [solid("Look", "Box", color_mat, [0, 0.8, 0], [0.5, 0.15, 0.25], rot=[0, 45, 0]),
                         solid("Ring", "Cylinder", color_mat, [-0.3, 0.8, -0.3], [0.3, 0.05, 0.3])]}


# Locked door: a 3-wide door; its key lies 4 units right and 3 in front (override "Key").
locked = {"name": "LockedDoor", "components": [{"type": "ZK_Prop_LockingDoor", "_propType": 2,
                                                "_openEffect": {"ref": "Door/OpenGlow"}}],
          "children": [door_part("MC_LockingDoor_Door", (3, 2, 0.3), MAT + "LockedDoor", "Anim/Door"),
                       key_part("Materials/KeyStripe")]}
locked["children"][0]["children"].append(solid("OpenGlow", "Sphere", "Materials/KeyStripe", [0, 2.3, 0], [0.4, 0.4, 0.4]))
# The volume must live on the door part itself, the object carrying MC_LockingDoor_Door.
for part in (locked["children"][0],):
    part["components"].insert(0, trigger((3.6, 2, 1.5), (0, 1, 0)))
    part["children"] = [c for c in part["children"] if c["name"] != "Volume"]
write("Props/LockedDoor", locked)

# Cage: bars around a captive, opened with its key; one display per skill type.
# The bars are solid (a collider twice their width), so the captive stays inside.
bars = [solid("Bar%d" % i, "Cylinder", MAT + "Cage", [x, 1, z], [0.12, 1, 0.12], extra=[{"type": "BoxCollider", "size": [2, 2, 2]}])
        for i, (x, z) in enumerate([(-1, -1), (0, -1), (1, -1), (-1, 1), (0, 1), (1, 1), (-1, 0), (1, 0)])]
# The door part sits at the cage's origin: "Cage_Open" animates its local position
# from zero (up and away), so the gate and its volume are offset to the front
# inside it. The gate's collider is thicker than its look, so a running agent
# cannot pass through it within one physics step.
cage_door = {"name": "Door", "layer": "Obstacle",
             "components": [trigger((3, 2, 1.6), (0, 1, -1.05)), {"type": "Animator", "controller": "Anim/Cage"},
                            {"type": "MC_LockingDoor_Door"}],
             "children": [solid("Gate", "Box", MAT + "Cage", [0, 1, -1.05], [2, 2, 0.08],
                                extra=[{"type": "BoxCollider", "size": [1, 1, 6]}])]}
displays = [solid(name, mesh, MAT + "Captive", [0, 2.6, 0], [0.5, 0.5, 0.5]) for name, mesh in
            [("Gun", "Box"), ("Reducer", "Cylinder"), ("Potion", "Sphere"), ("Shoe", "Capsule"), ("Bag", "Box")]]
for d in displays:
    d["active"] = False
cage = {"name": "Cage", "components": [{"type": "ZK_Prop_Cage", "_propType": 8,
                                        "_objGunEff": {"ref": "Gun"}, "_objRaducerEff": {"ref": "Reducer"},
                                        "_objPotionEff": {"ref": "Potion"}, "_objShoeEff": {"ref": "Shoe"},
                                        "_objBagEff": {"ref": "Bag"}, "_traPeople": {"ref": "Captive"}}],
        "children": bars + [solid("Roof", "Box", MAT + "Cage", [0, 2.05, 0], [2.2, 0.1, 2.2]),
                            solid("Captive", "Capsule", MAT + "Captive", [0, 0.8, 0], [0.6, 0.4, 0.6]),
                            cage_door, key_part("Materials/KeyStripe")] + displays}
write("Props/Cage", cage)

# Revolving door: a 4-wide leaf turning 90 degrees about its hinge at the left end.
write("Props/RevolvingDoor", {"name": "RevolvingDoor",
                              "components": [{"type": "ZK_Prop_RevolvingDoor", "_propType": 5, "_isFirstClockwise": True,
                                              "_rotateDur": 0.5, "_switch": {"ref": "Switch"}, "_door": {"ref": "Hinge"}}],
                              "children": [{"name": "Hinge", "position": [-2, 0, 0], "components": [
                                  {"type": "Rigidbody", "isKinematic": True, "useGravity": False}],
                                  # The leaf is an obstacle to sight, like the other doors.
                                  "children": [{"name": "Leaf", "layer": "Obstacle",
                                                **solid("Leaf", "Box", MAT + "Door", [2, 1, 0], [4, 2, 0.3],
                                                        extra=[{"type": "BoxCollider"}])}]},
                                           solid("Pivot", "Cylinder", "Materials/LaserPost", [-2, 1, 0], [0.35, 1, 0.35]),
                                           switch("MC_Switch_RevolvingDoor", [2, 0, -3], with_coll=False)]})

# Wooden door: a free door swinging about a vertical hinge at its left edge (x = -1.5,
# the end of the wall it hangs on). The body's centre of mass sits on the hinge
# line and may not move, and only turning about the vertical is free, so a push
# swings the leaf about that edge. The leaf stops 0.1 short of the hinge so it
# never grinds against the wall it hangs on; angular drag lets it come to rest.
write("Props/WoodenDoor", {"name": "WoodenDoor", "layer": "Obstacle",
                           "components": [{"type": "ZK_Prop_WoodenDoor", "_propType": 1},
                                          {"type": "Rigidbody", "mass": 0.5, "angularDrag": 2, "centerOfMass": [-1.5, 1, 0],
                                           "constraints": ["FreezePosition", "FreezeRotationX", "FreezeRotationZ"]},
                                          {"type": "BoxCollider", "size": [2.9, 2, 0.2], "center": [0.05, 1, 0]}],
                           "children": [solid("Leaf", "Box", MAT + "Door", [0.05, 1, 0], [2.9, 2, 0.2]),
                                        solid("Hinge", "Cylinder", "Materials/LaserPost", [-1.45, 1, 0], [0.12, 1, 0.12])]})

# Glass wall: breaks when something faster than 6 units a second hits it.
write("Props/Glass", {"name": "Glass", "layer": "Glass",
                      "components": [trigger((4, 2, 0.8), (0, 1, 0)), {"type": "ZK_Prop_Glass", "_propType": 4}],
                      "children": [solid("Wall", "Box", "Materials/Glass", [0, 1, 0], [4, 2, 0.2], extra=[{"type": "BoxCollider"}]),
                                   {"name": "BrokenWall", "active": False, "children": [
                                       solid("Shard%d" % i, "Box", "Materials/Glass", [x, 0.1, z], [0.5, 0.05, 0.4], rot=[0, r, 0])
                                       for i, (x, z, r) in enumerate([(-1.5, 0.3, 20), (-0.5, -0.4, 70), (0.6, 0.5, 130), (1.4, -0.2, 10)])]}]})

# Roof: a 6x6 roof over an area that turns see-through while the agent is under it.
write("Props/Roof", {"name": "Roof", "layer": "Trigger",
                     "components": [trigger((6, 3, 6), (0, 1.5, 0)),
                                    {"type": "ZK_Prop_HouseTop", "_propType": 12, "_showM": MAT + "Roof", "_hideM": MAT + "RoofFade"}],
                     "children": [solid("Top", "Box", MAT + "Roof", [0, 3.2, 0], [6.4, 0.3, 6.4])]})

# Camouflage pick-up: a bush the agent hides in.
write("Props/Camouflage", {"name": "Camouflage", "layer": "Pickup",
                           "components": [trigger((1.2, 1.5, 1.2), (0, 0.75, 0)), {"type": "ZK_Prop_Camouflage", "_propType": 0}],
                           "children": [solid("Bush", "Sphere", MAT + "Camouflage", [0, 0.6, 0], [1, 0.9, 1]),
                                        solid("Leaf", "Sphere", MAT + "Camouflage", [0.3, 0.9, 0.2], [0.5, 0.5, 0.5])]})

# Decoration: a crate the agent bumps (noise for waiting guards); pushed, it can break glass.
# It sits on the "Decorate" layer, which guard triggers listen for. Its tag keeps
# the pushing rules' name when a floor gives the instance a name of its own.
write("Props/Crate", {"name": "M_push_04", "tag": "M_push_04", "layer": "Decorate",
                      "components": [{"type": "ZK_Prop_Decorate", "_propType": 0},
                                     {"type": "Rigidbody", "mass": 2, "constraints": "FreezeRotation"},
                                     {"type": "BoxCollider", "size": [1.2, 1.2, 1.2], "center": [0, 0.6, 0]}],
                      "children": [solid("Look", "Box", MAT + "Crate", [0, 0.6, 0], [1.2, 1.2, 1.2])]})

# Football: a ball is pushed like a crate and keeps the crate's pushing rules
# (its tag), but it is round: a sphere that slides on after a push, banks off
# walls and rides a fan's stream. Drag stops it within a few units so a floor
# can aim it.
write("Props/Ball", {"name": "M_push_04", "tag": "M_push_04", "layer": "Decorate",
                     "components": [{"type": "ZK_Prop_Decorate", "_propType": 0},
                                    {"type": "Rigidbody", "mass": 1, "drag": 0.3, "constraints": "FreezeRotation"},
                                    {"type": "SphereCollider", "radius": 0.6, "center": [0, 0.6, 0],
                                     "material": {"friction": 0.2, "bounciness": 0}}],
                     "children": [solid("Look", "Sphere", MAT + "Ball", [0, 0.6, 0], [1.2, 1.2, 1.2],
                                        children=[solid("Patch%d" % i, "Sphere", MAT + "BallPatch", pos, [0.32, 0.32, 0.32])
                                                  for i, pos in enumerate([[0, 0.42, 0], [0.42, 0, 0], [-0.3, -0.1, 0.3],
                                                                           [0, -0.2, -0.4], [0, -0.42, 0.1]])])]})

# Guard trigger: an invisible tripwire volume.
write("Props/GuardTrigger", {"name": "GuardTrigger", "layer": "Trigger",
                             "components": [trigger((2, 2, 2), (0, 1, 0)), {"type": "ZK_Prop_GuardTrigger", "_propType": 9}]})

# Coins, the money box, the chest key and the trail try-out.
write("Props/Coin", {"name": "Coin", "layer": "Pickup",
                     "components": [trigger((0.9, 0.9, 0.9), (0, 0.6, 0)), {"type": "ZK_GoldObject", "_goldValue": 1},
                                    {"type": "ZK_Prop_Coin", "_propType": 10}],
                     "children": [solid("Look", "Cylinder", "Materials/Coin", [0, 0.6, 0], [0.6, 0.06, 0.6], rot=[90, 0, 0])]})
write("Props/MoneyBox", {"name": "MoneyBox", "children": [
    {"name": "Box", "layer": "Obstacle",
     "components": [{"type": "BoxCollider", "size": [1.2, 0.9, 0.8], "center": [0, 0.45, 0]},
                    {"type": "Animator", "controller": "Anim/MoneyBox"},
                    {"type": "MC_Prop_MoneyBox", "_propType": 15, "_effIdle": {"ref": "Box/Idle"}, "_effOpen": {"ref": "Box/Open"}}],
     "children": [solid("Case", "Box", MAT + "MoneyBox", [0, 0.45, 0], [1.2, 0.9, 0.8]),
                  solid("Idle", "Sphere", "Materials/Coin", [0, 1.2, 0], [0.3, 0.3, 0.3]),
                  dict(solid("Open", "Cylinder", "Materials/Coin", [0, 1.0, 0], [0.9, 0.05, 0.9]), active=False)]}]})
write("Props/ChestKey", {"name": "ChestKey", "children": [
    {"name": "Key", "layer": "Pickup",
     "components": [trigger((1, 1.5, 1), (0, 0.75, 0)), {"type": "ZK_Prop_RewardKey", "_propType": 7}],
     "children": [solid("Look", "Box", MAT + "ChestKey", [0, 0.9, 0], [0.7, 0.18, 0.3], rot=[0, 0, 20]),
                  solid("Bow", "Cylinder", MAT + "ChestKey", [-0.4, 0.95, 0], [0.4, 0.06, 0.4], rot=[90, 0, 0])]}]})
write("Props/TryTrailing", {"name": "TryTrailing", "children": [
    {"name": "Pickup", "layer": "Pickup",
     "components": [trigger((1, 1.5, 1), (0, 0.75, 0)), {"type": "ZK_Prop_TryTrailing", "_propType": 16, "_eff": "Prefab/Effect/Success"}],
     "children": [solid("Look", "Sphere", MAT + "TryTrail", [0, 0.8, 0], [0.6, 0.6, 0.6])]}]})

# The spot light of dark levels follows the agent.
write("Props/SpotLight", {"name": "SpotLight", "components": [{"type": "MC_SpotLight"}]})
if not files.check:
    print("props written")
files.finish()
