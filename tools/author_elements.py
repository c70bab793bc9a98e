#!/usr/bin/env python3
"""Writes the level elements' content (assets/Elements: hazards, force areas, moving parts and
buttons, all drawn with the game's built-in pictures) and the sandbox's elements showcase
(assets/Sandbox/Elements). tools/author_levels.py imports the builders below to put elements
in chunks. Run it from the repository root after changing a description and commit the JSON it
writes; the game never runs it.

Looks: lethal pieces are red with a dark rim; moving parts are rounded slate slabs on kinematic
bodies; water is a translucent blue with a light surface line; jelly is a green pad; flames,
wind streaks and the spread's spark are particles. Triggers sit on the "Ignore Raycast" layer so
the link search's sight test (the Default layer) sees through them; solid parts stay on Default.
"""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

IGNORE_RAYCAST = 2
FIXING_POINT = 10

LETHAL = "#E23B45FF"
LETHAL_RIM = "#5C1218FF"
SLATE = "#7D8799FF"
SLATE_RIM = "#3E4654FF"
PLATFORM = "#9C8ACFFF"
PLATFORM_RIM = "#4F4273FF"
JELLY = "#5ED36AFF"
JELLY_RIM = "#2E7D3AFF"
STEEL = "#5E6673FF"
CAP_RELEASED = "#F4C242FF"
CAP_PRESSED = "#5CCB6BFF"

EASE_IN_OUT = [[0, 0, 0, 0], [1, 1, 0, 0]]


def write(path, data):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as out:
        json.dump(data, out, indent=2)
        out.write("\n")


def r2(v):
    return round(v, 2)


class Ids:
    """Local ids of one file: every object or component a field names needs one."""

    def __init__(self, start=100):
        self.next = start

    def __call__(self):
        self.next += 1
        return self.next


def obj(name, x=0.0, y=0.0, components=(), children=(), rot=0.0, layer=None, ident=None, active=True, scale=None):
    o = {"name": name, "transform": {"position": [r2(x), r2(y), 0]}}
    if rot:
        o["transform"]["rotation"] = r2(rot)
    if scale is not None:
        o["transform"]["scale"] = [r2(scale[0]), r2(scale[1]), 1]
    if layer is not None:
        o["layer"] = layer
    if ident is not None:
        o["id"] = ident
    if not active:
        o["active"] = False
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def comp(kind, ident=None, **fields):
    c = {"type": kind, "fields": fields}
    if ident is not None:
        c["id"] = ident
    return c


def sprite(name, picture, size, color, order=5, layer="Terrain", x=0.0, y=0.0, rot=0.0, ident=None, sliced=False):
    fields = {"m_Sprite": picture, "m_Color": color, "m_Size": [r2(size[0]), r2(size[1])],
              "m_SortingLayerName": layer, "m_SortingOrder": order}
    if sliced:
        fields["m_DrawMode"] = "Sliced"
    return obj(name, x, y, [comp("SpriteRenderer", ident, **fields)], rot=rot)


def slab_looks(w, h, fill, rim, order=5, layer="Terrain"):
    """A rounded slab with a darker rim and a faint highlight along its top."""
    return [sprite("Rim", "rounded-box", (w + 0.14, h + 0.14), rim, order, layer, sliced=True),
            sprite("Fill", "rounded-box", (w, h), fill, order + 1, layer, sliced=True),
            sprite("Shine", "rounded-box", (max(w - 0.3, 0.1), min(0.12, h * 0.3)), "#FFFFFF40", order + 2, layer,
                   y=h / 2 - 0.14, sliced=True)]


def body(kind="Kinematic", **extra):
    return comp("RigidBody2D", m_BodyType=kind, **extra)


# --- Hazards -------------------------------------------------------------------------------------
def lethal_bar(ids, x, y, length=2.0, thick=0.32, rot=0.0, name="LethalBar"):
    """A red bar that cuts what touches it."""
    stripes = [sprite("Stripe_{}".format(i), "rounded-box", (0.12, thick * 0.55), "#FFFFFF55", 8,
                      x=-length / 2 + 0.35 + i * 0.5) for i in range(int((length - 0.4) / 0.5) + 1)]
    return obj(name, x, y, [comp("BoxCollider2D", m_IsTrigger=True, m_Size=[r2(length), r2(thick)]),
                            comp("LethalObstacle")],
               slab_looks(length, thick, LETHAL, LETHAL_RIM, order=5) + stripes, rot=rot, layer=IGNORE_RAYCAST)


def saw(ids, x, y, radius=0.7, speed=1.6, name="Saw"):
    """A spinning red saw: a disc with teeth round a dark rim, turning in place for ever."""
    teeth = []
    for i in range(10):
        import math
        a = 2 * math.pi * i / 10
        teeth.append(sprite("Tooth_{}".format(i), "rounded-box", (0.26, 0.26), LETHAL_RIM, 4,
                            x=radius * 0.98 * math.cos(a), y=radius * 0.98 * math.sin(a), rot=math.degrees(a) + 45))
    looks = teeth + [sprite("Rim", "disc", (2 * radius + 0.1, 2 * radius + 0.1), LETHAL_RIM, 5),
                     sprite("Blade", "disc", (2 * radius - 0.08, 2 * radius - 0.08), LETHAL, 6),
                     sprite("Hub", "disc", (radius * 0.5, radius * 0.5), LETHAL_RIM, 7),
                     sprite("Glint", "disc", (radius * 0.22, radius * 0.22), "#FFFFFF88", 8, x=-radius * 0.4,
                            y=radius * 0.4)]
    return obj(name, x, y, [body(), comp("CircleCollider2D", m_IsTrigger=True, m_Radius=r2(radius)),
                            comp("LethalObstacle"),
                            comp("RotatingMecanism", m_StartActive=True, m_MovementDuration=speed,
                                 m_MovementEase="LINEAR", m_Loops=-1, m_LoopType="Incremental", m_TargetAngle=-360,
                                 m_PivotPoint=[0, 0])],
               looks, layer=IGNORE_RAYCAST)


def spark():
    """The spread's travelling spark."""
    return {"version": 1, "name": "LethalSpark", "components": [comp(
        "ParticleEmitter", m_SortingLayerName="Effects", m_SortingOrder=2, m_PlayOnAwake=True, m_Looping=True,
        m_Duration=1.0, m_RateOverTime=40, m_Bursts=[{"time": 0, "count": 6}], m_StartLifetimeMin=0.2,
        m_StartLifetimeMax=0.4, m_StartSpeedMin=0.4, m_StartSpeedMax=1.2, m_StartSizeMin=0.08, m_StartSizeMax=0.16,
        m_StartColor="#FFFFFFFF", m_SizeOverLifetime=[[0, 1, 0, -1], [1, 0, -1, 0]],
        m_ColorOverLifetime=[{"time": 0, "color": "#FFF3B0FF"}, {"time": 0.4, "color": "#FF6A3DE6"},
                             {"time": 1, "color": "#B0102000"}],
        m_Shape="Circle", m_Radius=0.08, m_SimulationSpace="World", m_MaxParticles=80)],
        "children": [sprite("Core", "disc", (0.36, 0.36), "#FFE9A8FF", 3, "Effects")]}


def wind(ids, x, y, w=5.0, h=6.0, force=(-6.0, 0.0), patterns=None, pause=0.0, name="Wind"):
    """A box of wind: a faint tint and streaks flying along the force."""
    box, streaks = ids(), ids()
    fields = dict(m_AreaOfEffect=[r2(w), r2(h)], m_WindParticles=streaks, m_SelfCollider=box,
                  m_WindForce=[r2(force[0]), r2(force[1])], m_UsePatterns=patterns is not None,
                  m_DelaiBetweenPatterns=r2(pause), m_Patterns=patterns or [])
    edge = -w / 2 if force[0] > 0 else w / 2
    return obj(name, x, y, [comp("BoxCollider2D", box, m_IsTrigger=True, m_Size=[r2(w), r2(h)]),
                            comp("WindArea", **fields)],
               [sprite("Tint", "rounded-box", (w, h), "#CFE8FF1C", 1, "Terrain", sliced=True),
                obj("Streaks", edge, 0, [comp(
                    "ParticleEmitter", streaks, m_SortingLayerName="Effects", m_SortingOrder=0, m_PlayOnAwake=True,
                    m_Looping=True, m_Duration=2.0, m_RateOverTime=30, m_StartLifetimeMin=w / 7.0,
                    m_StartLifetimeMax=w / 5.0, m_StartSpeedMin=5.0, m_StartSpeedMax=7.0, m_StartSizeMin=0.1,
                    m_StartSizeMax=0.2, m_StartColor="#FFFFFFB0",
                    m_ColorOverLifetime=[{"time": 0, "color": "#FFFFFF00"}, {"time": 0.2, "color": "#FFFFFFCC"},
                                         {"time": 0.8, "color": "#FFFFFFCC"}, {"time": 1, "color": "#FFFFFF00"}],
                    m_Shape="Cone", m_ConeAngle=4, m_Radius=r2(h / 2 - 0.3), m_SimulationSpace="World",
                    m_MaxParticles=200)], rot=90 if force[0] < 0 else -90)],
               layer=IGNORE_RAYCAST)


def gust_patterns():
    """Gusts: a 2 s swell and a short double puff."""
    return [[[0, 0, 0, 0], [0.6, 1, 0, 0], [1.4, 1, 0, 0], [2.0, 0, 0, 0]],
            [[0, 0, 0, 0], [0.3, 1, 0, 0], [0.6, 0.2, 0, 0], [0.9, 1, 0, 0], [1.4, 0, 0, 0]]]


def water(ids, x, start=-2.0, width=10.0, depth=10.0, speed=5.0, extra=5.0, paused=False, name="Water"):
    """Rising water: a translucent blue body with a light surface line."""
    picture = ids()
    return obj(name, x, 0, [comp("Water", m_WaterGraphics=picture, m_WaterStartHeight=r2(start),
                                 m_WaterDepth=r2(depth), m_WaterWidth=r2(width), m_WaterMinSpeed=r2(speed),
                                 m_WaterSpeedIncreaseByDistance=r2(extra),
                                 m_StartPaused=paused)],
               [obj("Body", 0, 0, [comp("SpriteRenderer", picture, m_Sprite="white", m_Color="#3A8DDE80",
                                        m_Size=[1, 1], m_SortingLayerName="Effects", m_SortingOrder=-2)]),
                sprite("Surface", "rounded-box", (width, 0.14), "#CFEFFFE6", -1, "Effects", sliced=True),
                sprite("Glint", "rounded-box", (width * 0.3, 0.06), "#FFFFFFAA", -1, "Effects", x=-width * 0.2,
                       y=-0.25, sliced=True)])


def fire_pad(ids, x, y, w=1.8, name="FirePad"):
    """A brazier: a dark grate that sets nodes touching it on fire, flames rising."""
    return obj(name, x, y, [comp("BoxCollider2D", m_Size=[r2(w), 0.3]),
                            comp("FireArea", m_FireDuration=1.6, m_SpreadCount=2)],
               slab_looks(w, 0.3, "#4A3B36FF", "#231A17FF") + [
                   obj("Flames", 0, 0.2, [comp(
                       "ParticleEmitter", m_SortingLayerName="Effects", m_SortingOrder=1, m_PlayOnAwake=True,
                       m_Looping=True, m_Duration=1.0, m_RateOverTime=36, m_StartLifetimeMin=0.4,
                       m_StartLifetimeMax=0.8, m_StartSpeedMin=0.6, m_StartSpeedMax=1.4, m_StartSizeMin=0.18,
                       m_StartSizeMax=0.32, m_StartColor="#FFFFFFFF", m_GravityModifier=-0.15,
                       m_SizeOverLifetime=[[0, 1, 0, -1], [1, 0.2, -1, 0]],
                       m_ColorOverLifetime=[{"time": 0, "color": "#FFE27AFF"}, {"time": 0.5, "color": "#FF7B2EE6"},
                                            {"time": 1, "color": "#C0202000"}],
                       m_Shape="Cone", m_ConeAngle=12, m_Radius=r2(w / 2 - 0.1), m_SimulationSpace="World",
                       m_MaxParticles=120)], rot=90)])


def jelly_pad(ids, x, y, w=1.8, h=0.45, name="JellyPad"):
    """A green jelly pad that freezes nodes touching it."""
    return obj(name, x, y, [comp("BoxCollider2D", m_Size=[r2(w), r2(h)]), comp("JellySurfaces")],
               slab_looks(w, h, JELLY, JELLY_RIM) + [
                   sprite("Bubble_0", "disc", (0.16, 0.16), "#FFFFFF66", 8, x=-w * 0.25, y=0.02),
                   sprite("Bubble_1", "disc", (0.1, 0.1), "#FFFFFF55", 8, x=w * 0.2, y=-0.06)])


def balloon():
    """The balloon accessory: a bright disc with a glint on a thin string."""
    string = 9
    return {"version": 1, "name": "Balloon", "layer": IGNORE_RAYCAST, "components": [
        comp("RigidBody2D", m_BodyType="Dynamic", m_UseAutoMass=False, m_Mass=0.05, m_LinearDrag=1.2,
             m_AngularDrag=2.0, m_GravityScale=0),
        comp("CircleCollider2D", m_Radius=0.38),
        comp("Balloon", m_LiftMethod="ConstantVelocity", m_MinMaxLift=[0.35, 0.2], m_MinMaxHeight=[0, 60],
             m_JointDistance=1.6, m_HorizontalDrag=1.5, m_BalloonString=string)],
        "children": [
            obj("String", 0, 0, [comp("LineRenderer", string, m_Width=0.03, m_StartColor="#5A5560FF",
                                      m_EndColor="#5A5560FF", m_SortingLayerName="Default", m_SortingOrder=-1)]),
            sprite("Skin", "disc", (0.8, 0.92), "#FF5C7AFF", 3, "Tower"),
            sprite("Shade", "disc", (0.62, 0.72), "#FF7F97FF", 4, "Tower", x=-0.05, y=0.06),
            sprite("Glint", "disc", (0.16, 0.22), "#FFFFFFB0", 5, "Tower", x=-0.18, y=0.2),
            sprite("Knot", "disc", (0.12, 0.1), "#D23C5CFF", 3, "Tower", y=-0.47)]}


def balloon_dispenser(ids, x, y, count=3, name="BalloonDispenser"):
    """A post holding balloons: a dragged node that reaches it takes them all."""
    return obj(name, x, y, [comp("CircleCollider2D", m_IsTrigger=True, m_Radius=0.6),
                            comp("AccessoryDispenser", m_AccessoryPrefab="Elements/Balloon", m_MaxQuantity=count)],
               [sprite("Post", "rounded-box", (0.16, 1.0), STEEL, 2, y=-0.5, sliced=True),
                sprite("Ring", "ring", (1.1, 1.1), "#FF5C7ACC", 3, "Effects")], layer=FIXING_POINT)


# --- Moving parts ---------------------------------------------------------------------------------
def hook(ids, x, top, links=4, spacing=0.7, name="Hook"):
    """A hook on a chain from a fixed ring: it catches a linked node and lets the tower swing."""
    anchor = ids()
    chain = []
    previous = anchor
    joints = []
    for i in range(links):
        me, joint = ids(), ids()
        y = -spacing * (i + 1)
        chain.append(obj("Link_{}".format(i), 0, y, [
            comp("RigidBody2D", me, m_BodyType="Dynamic", m_UseAutoMass=False, m_Mass=0.15, m_AngularDrag=1.0),
            comp("DistanceJoint2D", joint, m_ConnectedBody=previous, m_AutoConfigureConnectedAnchor=False,
                 m_ConnectedAnchor=[0, -0.0 if previous == anchor else 0], m_Distance=r2(spacing),
                 m_AutoConfigureDistance=False)],
            [sprite("Ring", "ring", (0.34, 0.46), STEEL, 6, rot=90 * (i % 2))]))
        joints.append(joint)
        previous = me
    area, hold, solid, me, joint = ids(), ids(), ids(), ids(), ids()
    y = -spacing * (links + 1)
    chain.append(obj("Hook", 0, y, [
        comp("RigidBody2D", me, m_BodyType="Dynamic", m_UseAutoMass=False, m_Mass=0.3, m_AngularDrag=1.0),
        comp("CircleCollider2D", area, m_IsTrigger=True, m_Radius=0.55),
        comp("BoxCollider2D", solid, m_Size=[0.3, 0.3]),
        comp("DistanceJoint2D", joint, m_ConnectedBody=previous, m_AutoConfigureConnectedAnchor=False,
             m_ConnectedAnchor=[0, 0], m_Distance=r2(spacing), m_AutoConfigureDistance=False),
        comp("DistanceJoint2D", hold, m_AutoConfigureConnectedAnchor=False, m_Distance=0, m_AutoConfigureDistance=False),
        comp("SwingingHook", m_Collider=area, m_NodesLayer=["Node"], m_Joint=hold, m_Coll=solid,
             m_IntermediateJoints=joints + [joint])],
        [sprite("Bend", "ring", (0.62, 0.62), "#4A515CFF", 6, y=-0.1),
         sprite("Shank", "rounded-box", (0.12, 0.5), "#4A515CFF", 6, x=0.25, y=0.15, sliced=True),
         sprite("Catch", "ring", (1.1, 1.1), "#FFFFFF33", 2, "Effects")], layer=IGNORE_RAYCAST))
    return obj(name, x, top, children=[obj("Anchor", 0, 0, [comp("RigidBody2D", anchor, m_BodyType="Static")],
                                             [sprite("Mount", "rounded-box", (0.9, 0.3), SLATE_RIM, 6, sliced=True),
                                              sprite("Bolt", "disc", (0.18, 0.18), SLATE, 7)])] + chain)


def moving_platform(ids, x, y, w=2.2, h=0.4, target=(0.0, 3.0), duration=3.0, start_active=True, ident=None,
                    name="MovingPlatform"):
    """A rounded slab sliding to and fro on a kinematic body."""
    return obj(name, x, y, [body(), comp("BoxCollider2D", m_Size=[r2(w), r2(h)]),
                            comp("TranslatingMecanism", ident, m_StartActive=start_active,
                                 m_MovementDuration=r2(duration), m_MovementEase="IN_OUT_SINE", m_Loops=-1,
                                 m_LoopType="Yoyo", m_OnDeactivate="Pause", m_MovementTarget=[r2(target[0]), r2(target[1])])],
               slab_looks(w, h, PLATFORM, PLATFORM_RIM))


def rotating_arm(ids, x, y, length=3.0, angle=70.0, duration=2.5, start_active=True, ident=None, name="Arm"):
    """An arm swinging round a pin at its left end."""
    return obj(name, x, y, children=[
        sprite("Pin", "disc", (0.34, 0.34), SLATE_RIM, 9, x=-length / 2),
        obj("Beam", 0, 0, [body(), comp("BoxCollider2D", m_Size=[r2(length), 0.36]),
                           comp("RotatingMecanism", ident, m_StartActive=start_active, m_MovementDuration=r2(duration),
                                m_MovementEase="IN_OUT_SINE", m_Loops=-1, m_LoopType="Yoyo", m_TargetAngle=r2(angle),
                                m_PivotPoint=[r2(-length / 2), 0], m_OnDeactivate="Rewind")],
            slab_looks(length, 0.36, PLATFORM, PLATFORM_RIM))])


def door(ids, x, y, open_offset, w=0.5, h=2.4, ident=None, name="Door"):
    """A gate slab closed at (x, y) and open at (x, y) + open_offset; activation closes it."""
    opened, closed = ids(), ids()
    return obj(name, x, y, children=[
        obj("Open", open_offset[0], open_offset[1], ident=opened), obj("Closed", 0, 0, ident=closed),
        obj("Slab", 0, 0, [body(), comp("BoxCollider2D", m_Size=[r2(w), r2(h)]),
                           comp("Door", ident, m_OpenPos=opened, m_ClosePos=closed, m_OpenDuration=0.7,
                                m_MovementCurve=EASE_IN_OUT)],
            slab_looks(w, h, SLATE, SLATE_RIM) + [sprite("Band", "rounded-box", (max(w * 0.7, 0.1), 0.12), "#FFFFFF30",
                                                         8, y=h * 0.25, sliced=True)])])


def opens(target, delay=0.0):
    """A button group that opens a door while pressed and closes it when released."""
    return {"m_GroupName": "Gate", "m_TargetMecanisms": [target], "m_OnPress": "Deactivate",
            "m_OnPressDelay": r2(delay), "m_OnRelease": "Activate", "m_OnReleaseDelay": 0.4}


def starts(target, delay=0.0):
    """A group that starts a part on press and leaves it on release."""
    return {"m_GroupName": "Run", "m_TargetMecanisms": [target], "m_OnPress": "Activate", "m_OnPressDelay": r2(delay),
            "m_OnRelease": "DoNothing", "m_OnReleaseDelay": 0}


def physical_button(ids, x, y, targets, lock=False, name="PhysicalButton"):
    """A cap on a low base: pushed half way down it is pressed, a spring brings it back. Both
    parts let the link search see through them, so a node can be placed onto the cap."""
    base, cap = ids(), ids()
    return obj(name, x, y, children=[
        obj("Base", 0, 0, [comp("RigidBody2D", base, m_BodyType="Static"), comp("BoxCollider2D", m_Size=[1.5, 0.2])],
            slab_looks(1.5, 0.2, STEEL, SLATE_RIM), layer=IGNORE_RAYCAST),
        obj("Cap", 0, 0.5, [comp("RigidBody2D", m_BodyType="Dynamic", m_GravityScale=0, m_UseAutoMass=False, m_Mass=0.2),
                            comp("BoxCollider2D", m_Size=[1.1, 0.22]),
                            comp("PhysicalButton", m_Targets=targets, m_LockOnPress=lock, m_Renderer=cap,
                                 m_ReleasedColor=CAP_RELEASED, m_PressedColor=CAP_PRESSED, m_ButtonBase=base,
                                 m_ButtonMaxPos=0.18, m_ButtonSpringFrequency=0.5, m_ButtonSpringDamping=0.8)],
            [sprite("Rim", "rounded-box", (1.24, 0.36), "#6B5320FF", 5, sliced=True),
             obj("Top", 0, 0, [comp("SpriteRenderer", cap, m_Sprite="rounded-box", m_DrawMode="Sliced",
                                    m_Color=CAP_RELEASED, m_Size=[1.1, 0.22], m_SortingLayerName="Terrain",
                                    m_SortingOrder=6)])], layer=IGNORE_RAYCAST)])


def trigger_button(ids, x, y, targets, w=1.4, h=1.0, name="TriggerPad"):
    """A marked zone pressed by the nodes inside it."""
    ring = ids()
    return obj(name, x, y, [comp("BoxCollider2D", m_IsTrigger=True, m_Size=[r2(w), r2(h)]),
                            comp("TriggerButton", m_Targets=targets, m_Filter=["Node"], m_ReleaseOnlyWhenEmtpy=True,
                                 m_Renderer=ring, m_ReleasedColor="#F4C24266", m_PressedColor="#5CCB6B99")],
               [obj("Zone", 0, 0, [comp("SpriteRenderer", ring, m_Sprite="rounded-box", m_DrawMode="Sliced",
                                        m_Color="#F4C24266", m_Size=[r2(w), r2(h)], m_SortingLayerName="Terrain",
                                        m_SortingOrder=2)]),
                sprite("Frame", "ring", (0.5, 0.5), "#FFFFFFAA", 3)], layer=IGNORE_RAYCAST)


def fixing_button(ids, x, y, targets, name="FixingButton"):
    """A fixing point that presses its own button when a node is fixed to it."""
    normal, hovered, fixed, button = ids(), ids(), ids(), ids()
    return obj(name, x, y, [comp("CircleCollider2D", m_IsTrigger=True, m_Radius=0.6),
                            comp("MecanismButton", button, m_Targets=targets, m_LockOnPress=True),
                            comp("NodeFixingPoint", m_Freeze=True, m_NormalState=normal, m_HoveredState=hovered,
                                 m_FixedState=fixed, m_TriggeredButton=button, m_SnappingPoint=[0, 0])],
               [sprite("Bolt", "disc", (0.22, 0.22), "#FFFFFFCC", 1, "Effects"),
                obj("Normal", 0, 0, [comp("SpriteRenderer", normal, m_Sprite="ring", m_Color=CAP_RELEASED,
                                          m_Size=[1.0, 1.0], m_SortingLayerName="Effects", m_SortingOrder=0)]),
                obj("Hovered", 0, 0, [comp("SpriteRenderer", hovered, m_Sprite="ring", m_Color="#FFE680FF",
                                           m_Size=[1.3, 1.3], m_SortingLayerName="Effects", m_SortingOrder=0)],
                    active=False),
                obj("Fixed", 0, 0, [comp("SpriteRenderer", fixed, m_Sprite="disc", m_Color=CAP_PRESSED,
                                         m_Size=[0.4, 0.4], m_SortingLayerName="Terrain", m_SortingOrder=3)],
                    active=False)], layer=FIXING_POINT)


def low_gravity(name="LowGravity", gravity=(0.0, -4.5)):
    return obj(name, components=[comp("GravityModifier", gravity=[r2(gravity[0]), r2(gravity[1])])])


def template(o):
    """An element as a template file of its own."""
    return dict({"version": 1}, **o)


# --- The sandbox's showcase ------------------------------------------------------------------------
def sandbox():
    ids = Ids()
    gate, arm, lift = ids(), ids(), ids()
    pieces = [
        water(ids, -11.0, start=0.6, width=4.2, depth=0.6, paused=True, name="WaterTank"),
        sprite("TankWallLeft", "rounded-box", (0.3, 5.0), "#BFD6E6AA", 4, x=-13.25, y=2.5, sliced=True),
        sprite("TankWallRight", "rounded-box", (0.3, 5.0), "#BFD6E6AA", 4, x=-8.75, y=2.5, sliced=True),
        door(ids, -7.0, 1.2, (0.0, 2.7), ident=gate, name="Gate"),
        physical_button(ids, -4.0, 0.1, [opens(gate)], name="GateButton"),
        balloon_dispenser(ids, -5.2, 4.6),
        jelly_pad(ids, -4.4, 7.8, name="JellyPad"),
        hook(ids, -1.0, 6.2),
        lethal_bar(ids, 4.3, 0.9, 1.8, name="LethalBar"),
        saw(ids, 6.6, 2.4, name="Saw"),
        fire_pad(ids, 8.8, 0.15, name="FirePad"),
        wind(ids, 11.5, 3.5, 5.0, 7.0, (-7.0, 0.0), gust_patterns(), 1.0, name="Wind"),
        rotating_arm(ids, 6.2, 6.2, ident=arm, start_active=False, name="Arm"),
        trigger_button(ids, 3.9, 4.9, [starts(arm)], name="ArmPad"),
        moving_platform(ids, -6.5, 9.5, target=(0.0, 2.5), ident=lift, start_active=False, name="Lift"),
        fixing_button(ids, -3.4, 10.2, [starts(lift, 0.5)], name="LiftPoint"),
    ]
    return {"version": 1, "name": "Elements", "children": pieces}


def main():
    ids = Ids()
    write("Elements/LethalSpark", spark())
    write("Elements/Balloon", balloon())
    write("Elements/LethalBar", template(lethal_bar(ids, 0, 0)))
    write("Elements/Saw", template(saw(ids, 0, 0)))
    write("Elements/Wind", template(wind(Ids(), 0, 0)))
    write("Elements/Water", template(water(Ids(), 0)))
    write("Elements/FirePad", template(fire_pad(Ids(), 0, 0)))
    write("Elements/JellyPad", template(jelly_pad(Ids(), 0, 0)))
    write("Elements/Hook", template(hook(Ids(), 0, 0)))
    write("Elements/BalloonDispenser", template(balloon_dispenser(Ids(), 0, 0)))
    write("Elements/MovingPlatform", template(moving_platform(Ids(), 0, 0)))
    write("Elements/Arm", template(rotating_arm(Ids(), 0, 0)))
    write("Elements/LowGravity", template(low_gravity()))
    write("Sandbox/Elements", sandbox())


if __name__ == "__main__":
    main()
