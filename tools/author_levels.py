#!/usr/bin/env python3
"""Writes the level content the game reads (assets/Levels, assets/Chunks, assets/LevelSetups,
and the level look they use; the zoning sets are written by tools/author_zoning.py; the terrain looks it names live in assets/Terrain) from the compact descriptions below. Run it from the repository root after
changing a description and commit the JSON it writes; the game never runs it.

Conventions of the content:
- The view is 9 units wide (the designed camera size 8 at the phone's 9:16), x from -4.5 to 4.5.
- A level template's root stands at the level's start height (y = -15); its ground's top is the
  root's y. Nodes are about 0.8 across and link within about 4.9 units.
- A chunk's origin is the middle of its lower edge (m_CenterOffset = half its height), its
  pieces lie between y = 0 and its height, within x = -4.5 .. 4.5 unless they reach in from
  beyond the view's edge. A tower needs a passage at least 3 units wide.
"""

import json
import math
import os
import random

import author_elements as el

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

# --- Looks ---------------------------------------------------------------------------------------
ROCK = {"m_FillTexture": "terrain-tile", "m_FillColor": "#8C8A9BFF", "m_FillTextureScale": [3, 3],
        "m_EdgeWidth": 0.3, "m_EdgeColor": "#5B5870FF"}
GRASS = {"m_FillTexture": "terrain-tile", "m_FillColor": "#7FBF6AFF", "m_FillTextureScale": [3, 3],
         "m_EdgeWidth": 0.35, "m_EdgeColor": "#4E8F45FF"}


def write(path, data):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as out:
        json.dump(data, out, indent=2)
        out.write("\n")


def r2(v):
    return round(v, 2)


# --- Outlines ------------------------------------------------------------------------------------
def blob(cx, cy, w, h, seed, rough=0.12, points=10):
    """A rounded rock: points round an ellipse, each pushed in or out a little."""
    rng = random.Random(seed)
    out = []
    for i in range(points):
        a = 2 * math.pi * i / points
        k = 1.0 + rng.uniform(-rough, rough)
        out.append((cx + 0.5 * w * k * math.cos(a), cy + 0.5 * h * k * math.sin(a)))
    return out


def slab(x0, x1, y0, y1, seed, bumps=0.25, step=1.6):
    """A slab from x0 to x1 and y0 (bottom) to y1 (top), its top edge a little uneven."""
    rng = random.Random(seed)
    top = []
    n = max(2, int(abs(x1 - x0) / step))
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        dy = 0.0 if i in (0, n) else rng.uniform(-bumps, bumps)
        top.append((x, y1 + dy))
    return [(x0, y0)] + top + [(x1, y0)]


def ledge(side, y, reach, thick, seed, droop=0.4):
    """A shelf reaching in from beyond the view's edge (side -1 left, +1 right) to x = side*reach
    from the edge: its tip rounded, its underside hanging a little."""
    rng = random.Random(seed)
    edge = 6.5 * side
    tip = side * (4.5 - reach)
    pts = [(edge, y + thick * 0.5), (r2((edge + tip) / 2), y + thick * 0.5 + rng.uniform(0, 0.2)),
           (tip + side * 0.3, y + thick * 0.35), (tip, y), (tip + side * 0.3, y - thick * 0.45),
           (r2((edge + tip) / 2), y - thick * 0.5 - droop * rng.uniform(0.5, 1.0)), (edge, y - thick * 0.5)]
    return pts if side > 0 else list(reversed(pts))


def pillar(x, y0, y1, w, seed):
    rng = random.Random(seed)
    j = lambda: rng.uniform(-0.15, 0.15)
    return [(x - w / 2 + j(), y0), (x + w / 2 + j(), y0), (x + w / 2 * 0.85 + j(), (y0 + y1) / 2),
            (x + w / 2 * 0.7 + j(), y1), (x, y1 + 0.3), (x - w / 2 * 0.7 + j(), y1),
            (x - w / 2 * 0.85 + j(), (y0 + y1) / 2)]


def wall(side, y0, y1, inner, seed):
    """A wall standing beyond the view's edge whose face comes in to x = side*inner."""
    rng = random.Random(seed)
    outer = 7.0 * side
    face = []
    n = max(2, int((y1 - y0) / 1.5))
    for i in range(n + 1):
        y = y0 + (y1 - y0) * i / n
        face.append((side * inner + side * rng.uniform(-0.25, 0.25), y))
    pts = [(outer, y0)] + face + [(outer, y1)]
    return pts if side < 0 else list(reversed(pts))


def ramp(side, y0, y1, inner, seed):
    """A sloped wall from beyond the view's edge at y0 rising inwards to a rounded tip at
    x = side*inner, y1 (> y0), its top falling back flat to the edge."""
    rng = random.Random(seed)
    outer = 7.0 * side
    def at(t):
        x = outer + (side * inner - outer) * t
        return (x, y0 + (y1 - 0.6 - y0) * t + rng.uniform(-0.15, 0.15))
    under = [(outer, y0 - 1.0)] + [at(t) for t in (0.3, 0.6, 0.85)]
    tip = [(side * inner, y1 - 0.45), (side * (inner - 0.2), y1), (side * (inner + 0.5), y1 + 0.35)]
    top = [(outer + (side * inner - outer) * t, y1 + 0.55 + rng.uniform(-0.1, 0.1)) for t in (0.6, 0.3)]
    pts = under + tip + top + [(outer, y1 + 0.6)]
    return pts if side < 0 else list(reversed(pts))


# --- Objects ----------------------------------------------------------------------------------------
def shape_object(name, points, look=ROCK, smooth=True, layer=None):
    mode = "Auto" if smooth else "Linear"
    obj = {
        "name": name,
        "components": [
            {"type": "SplineShape", "fields": dict(
                {"m_ControlPoints": [{"position": [r2(x), r2(y)], "mode": mode} for x, y in points],
                 "m_Subdivisions": 10, "m_SortingLayerName": "Terrain"}, **look)},
            {"type": "PolygonCollider2D"},
        ],
    }
    if layer is not None:
        obj["layer"] = layer
    return obj


def anchor(name, x, y):
    return {"name": name, "transform": {"position": [r2(x), r2(y), 0]}}


def spots(kind, points):
    return {"m_PowerUpType": kind, "m_Positions": [[r2(x), r2(y)] for x, y in points]}


def chunk(name, size, pieces, min_level=0, max_level=0, slots=(), specials=(), anchors=(), multiple=False,
          width=9.0):
    children = [shape_object("Piece_{}".format(i), p) if not isinstance(p, dict) else p
                for i, p in enumerate(pieces)]
    children += [anchor(n, x, y) for n, x, y in anchors]
    return {
        "version": 1,
        "name": name,
        "components": [{"type": "ChunkData", "fields": {
            "m_MinLevel": min_level, "m_MaxLevel": max_level, "m_ChunkSize": size, "m_CenterOffset": size / 2,
            "m_SpawnMultiplePowerUps": multiple, "m_PowerUpSpawnPoints": list(slots),
            "m_SpecialPowerUps": list(specials), "m_XChunkSize": width}}],
        "children": children,
    }


# --- Chunks --------------------------------------------------------------------------------------
MN, CU = "MORE_NODES", "CURRENCY"
BOMB, SHRAPNEL, PLATFORM, NOGRAV = "BOMB", "SHRAPNEL_NODES", "STRUCTURE_PLATFORM", "NO_GRAVITY_ZONE"


def vertical_chunks():
    c = {}
    # Gentle: small shelves and rocks at the sides, the middle wide open.
    c["Gentle/LedgeLeft"] = chunk("LedgeLeft", 8, [ledge(-1, 4, 2.2, 1.2, 11)], 0, 60,
                                  [spots(MN, [(2.0, 4.5), (1.0, 6.0)])], [spots(PLATFORM, [(1.2, 6.2)])],
                                  [("HazardAnchor_Shelf", -2.6, 4.9)])
    c["Gentle/LedgeRight"] = chunk("LedgeRight", 8, [ledge(1, 4, 2.2, 1.2, 12)], 0, 60,
                                   [spots(MN, [(-2.0, 4.5), (-1.0, 6.0)])], [spots(PLATFORM, [(-1.2, 6.2)])],
                                   [("HazardAnchor_Shelf", 2.6, 4.9)])
    c["Gentle/TwinShelves"] = chunk("TwinShelves", 10, [ledge(-1, 3, 1.8, 1.0, 13), ledge(1, 7, 1.8, 1.0, 14)], 0, 60,
                                    [spots(MN, [(1.6, 3.6), (-1.6, 7.6)]), spots(CU, [(0.0, 5.2)])],
                                    [spots(SHRAPNEL, [(0.0, 8.8)])],
                                    [("MechanismAnchor_Gap", 0.0, 5.0)], multiple=True)
    c["Gentle/Boulder"] = chunk("Boulder", 8, [blob(-2.7, 4.0, 2.6, 2.0, 15)], 0, 60,
                                [spots(MN, [(1.6, 4.4), (2.4, 6.2)])], [spots(BOMB, [(-2.7, 6.0)])],
                                [("HazardAnchor_Boulder", -2.7, 5.4)])
    c["Gentle/SteppingStones"] = chunk(
        "SteppingStones", 12,
        [blob(-3.0, 2.5, 1.8, 1.1, 16), blob(3.0, 6.2, 1.9, 1.2, 17), blob(-2.9, 9.6, 1.7, 1.1, 18)], 0, 60,
        [spots(MN, [(0.0, 6.0), (-0.8, 9.0)])], [spots(BOMB, [(0.4, 10.6)])],
        [("HazardAnchor_Stone", 3.0, 7.2)])
    c["Gentle/OpenArch"] = chunk(
        "OpenArch", 10,
        [pillar(-3.7, 0.0, 7.0, 1.2, 19), pillar(3.7, 0.0, 7.0, 1.2, 20), blob(-3.5, 7.6, 2.2, 1.0, 21),
         blob(3.5, 7.6, 2.2, 1.0, 22)], 0, 60,
        [spots(CU, [(0.0, 4.0)]), spots(MN, [(0.0, 8.5)])], [spots(NOGRAV, [(0.0, 5.0)])],
        [("MechanismAnchor_ArchLeft", -2.6, 3.5), ("MechanismAnchor_ArchRight", 2.6, 3.5)])
    c["Gentle/Pebbles"] = chunk(
        "Pebbles", 6, [blob(-3.6, 1.5, 1.2, 0.8, 23), blob(3.4, 3.2, 1.4, 0.9, 24), blob(-3.3, 4.8, 1.0, 0.7, 25)],
        0, 40, [spots(MN, [(0.0, 3.0)])])
    c["Gentle/LeftOutcrop"] = chunk("LeftOutcrop", 10, [wall(-1, 1.0, 9.0, 3.1, 26)], 0, 80,
                                    [spots(MN, [(1.2, 5.0), (2.2, 8.0)])], [spots(PLATFORM, [(1.0, 7.0)])],
                                    [("HazardAnchor_Face", -2.9, 5.0)])
    c["Gentle/RightOutcrop"] = chunk("RightOutcrop", 10, [wall(1, 1.0, 9.0, 3.1, 27)], 0, 80,
                                     [spots(MN, [(-1.2, 5.0), (-2.2, 8.0)])], [spots(PLATFORM, [(-1.0, 7.0)])],
                                     [("HazardAnchor_Face", 2.9, 5.0)])
    c["Gentle/Balcony"] = chunk("Balcony", 9, [blob(-2.0, 4.8, 3.6, 1.1, 28, rough=0.06)], 0, 60,
                                [spots(MN, [(-2.0, 6.2)]), spots(CU, [(2.4, 3.0)])], [spots(SHRAPNEL, [(-2.0, 6.5)])],
                                [("MechanismAnchor_Balcony", -2.0, 4.2)], multiple=True)

    # Medium: the middle is taken; the tower has to pick a side or weave.
    c["Medium/Funnel"] = chunk("Funnel", 12, [ramp(-1, 2.0, 8.0, 1.7, 31), ramp(1, 2.0, 8.0, 1.7, 32)], 8, 0,
                               [spots(MN, [(0.0, 10.4)])], [spots(NOGRAV, [(0.0, 5.0)])],
                               [("HazardAnchor_FunnelLeft", -2.4, 6.6), ("HazardAnchor_FunnelRight", 2.4, 6.6)])
    c["Medium/CenterSpire"] = chunk("CenterSpire", 12, [pillar(0.0, 0.0, 9.0, 1.6, 33)], 8, 0,
                                    [spots(MN, [(-2.6, 10.2), (2.6, 10.2)])], [spots(BOMB, [(0.0, 10.6)])],
                                    [("HazardAnchor_SpireTop", 0.0, 9.4)])
    c["Medium/Zigzag"] = chunk("Zigzag", 14, [ledge(-1, 3.0, 3.0, 1.1, 34), ledge(1, 7.5, 3.0, 1.1, 35),
                                              ledge(-1, 12.0, 3.0, 1.1, 36)], 8, 0,
                               [spots(MN, [(2.6, 3.6), (-2.6, 8.2)]), spots(CU, [(2.6, 12.6)])],
                               [spots(SHRAPNEL, [(0.0, 10.0)])],
                               [("MechanismAnchor_Slider", 1.4, 5.3), ("HazardAnchor_Shelf", -1.8, 12.7)],
                               multiple=True)
    c["Medium/Overhang"] = chunk("Overhang", 12, [ledge(-1, 8.0, 5.0, 1.6, 37, droop=0.8)], 8, 0,
                                 [spots(MN, [(2.6, 6.0), (2.8, 10.4)])], [spots(PLATFORM, [(2.8, 10.6)])],
                                 [("HazardAnchor_Underside", -1.5, 6.8)])
    c["Medium/Crossbeam"] = chunk("Crossbeam", 10, [slab(-6.5, -1.0, 4.4, 5.6, 38), slab(2.2, 6.5, 4.4, 5.6, 39)], 8, 0,
                                  [spots(MN, [(0.6, 7.4)]), spots(CU, [(-3.0, 6.6), (3.4, 6.6)])],
                                  [spots(BOMB, [(0.6, 5.0)])],
                                  [("MechanismAnchor_Gap", 0.6, 5.0)])
    c["Medium/Boulders"] = chunk("Boulders", 12, [blob(-2.4, 3.0, 3.2, 2.4, 40), blob(2.6, 8.4, 3.0, 2.2, 41)], 8, 0,
                                 [spots(MN, [(2.4, 3.4), (-2.4, 8.8)])], [spots(SHRAPNEL, [(-2.6, 10.6)])],
                                 [("HazardAnchor_Between", 0.0, 5.8)])
    c["Medium/Narrows"] = chunk("Narrows", 12, [wall(-1, 2.0, 10.0, 2.2, 42), wall(1, 2.0, 10.0, 2.2, 43)], 8, 0,
                                [spots(MN, [(0.0, 6.0)])], [spots(NOGRAV, [(0.0, 6.0)])],
                                [("HazardAnchor_Left", -2.0, 6.0), ("HazardAnchor_Right", 2.0, 6.0)])
    c["Medium/Hook"] = chunk("Hook", 12, [wall(1, 1.0, 8.0, 2.6, 44), ledge(1, 9.2, 4.4, 1.2, 45)], 8, 0,
                             [spots(MN, [(-2.4, 4.0), (-3.2, 10.6)])], [spots(PLATFORM, [(-2.8, 7.0)])],
                             [("MechanismAnchor_Hook", -1.4, 7.6)])
    c["Medium/Gate"] = chunk("Gate", 10, [ledge(-1, 5.0, 2.6, 1.2, 46), ledge(1, 5.0, 3.2, 1.2, 47),
                                          pillar(-3.4, 5.4, 8.2, 1.0, 48)], 8, 0,
                             [spots(MN, [(0.6, 7.6)]), spots(CU, [(0.6, 2.6)])], [spots(BOMB, [(0.6, 5.0)])],
                             [("MechanismAnchor_Gate", 0.6, 5.0)], multiple=True)
    c["Medium/Switchback"] = chunk(
        "Switchback", 16, [ramp(-1, 1.0, 5.0, 1.2, 49), ramp(1, 6.0, 10.0, 1.2, 50), ramp(-1, 11.0, 15.0, 1.6, 51)],
        12, 0, [spots(MN, [(2.4, 4.6), (-2.4, 9.6), (2.4, 14.6)])], [spots(SHRAPNEL, [(0.0, 12.0)])],
        [("HazardAnchor_Low", -1.6, 5.6), ("HazardAnchor_High", 1.6, 10.6)])
    c["Medium/FloatingIsles"] = chunk(
        "FloatingIsles", 14,
        [blob(-2.6, 3.0, 2.6, 1.2, 52), blob(2.4, 7.2, 2.8, 1.3, 53), blob(-1.8, 11.4, 2.4, 1.1, 54)], 12, 0,
        [spots(MN, [(-2.6, 4.2), (2.4, 8.5), (-1.8, 12.6)]), spots(CU, [(1.8, 11.8)])], [spots(NOGRAV, [(0.0, 7.0)])],
        [("MechanismAnchor_IsleLow", -2.6, 2.2), ("MechanismAnchor_IsleHigh", -1.8, 10.6)])

    # Hard: narrow passages, overhangs to lean round, little to rest on.
    c["Hard/EyeOfNeedle"] = chunk("EyeOfNeedle", 12, [slab(-6.5, -1.5, 5.0, 6.4, 61), slab(1.5, 6.5, 5.0, 6.4, 62),
                                                      blob(0.0, 10.4, 1.6, 1.0, 63)], 30, 0,
                                  [spots(MN, [(-2.6, 7.8), (2.6, 7.8)])], [spots(BOMB, [(0.0, 5.6)])],
                                  [("HazardAnchor_EyeLeft", -1.8, 7.0), ("HazardAnchor_EyeRight", 1.8, 7.0)])
    c["Hard/DoubleOverhang"] = chunk("DoubleOverhang", 16, [ledge(-1, 5.0, 4.9, 1.4, 64, droop=0.7),
                                                            ledge(1, 11.0, 4.9, 1.4, 65, droop=0.7)], 30, 0,
                                     [spots(MN, [(3.0, 7.0), (-3.0, 13.0)])], [spots(PLATFORM, [(-3.0, 13.4)])],
                                     [("HazardAnchor_Lower", -1.0, 3.8), ("HazardAnchor_Upper", 1.0, 9.8)])
    c["Hard/Spikes"] = chunk("Spikes", 10, [ledge(-1, 2.5, 2.4, 1.0, 66), ledge(1, 5.0, 2.4, 1.0, 67),
                                            ledge(-1, 7.5, 2.4, 1.0, 68)], 30, 0,
                             [spots(MN, [(0.0, 5.0)])], [spots(SHRAPNEL, [(0.0, 8.8)])],
                             [("HazardAnchor_Spikes1", -2.6, 3.1), ("HazardAnchor_Spikes2", 2.6, 5.6),
                              ("HazardAnchor_Spikes3", -2.6, 8.1)])
    c["Hard/Pinch"] = chunk("Pinch", 12, [wall(-1, 1.5, 10.5, 1.5, 69), wall(1, 1.5, 10.5, 1.5, 70)], 30, 0,
                            [spots(MN, [(0.0, 11.2)])], [spots(NOGRAV, [(0.0, 6.0)])],
                            [("MechanismAnchor_Pinch", 0.0, 6.0)])
    c["Hard/Maze"] = chunk("Maze", 16, [ledge(1, 3.0, 4.4, 1.0, 71), ledge(-1, 6.5, 4.4, 1.0, 72),
                                        ledge(1, 10.0, 4.4, 1.0, 73), ledge(-1, 13.5, 4.4, 1.0, 74)], 30, 0,
                           [spots(MN, [(-3.2, 4.6), (3.2, 8.2), (-3.2, 11.6)])], [spots(BOMB, [(3.2, 14.6)])],
                           [("HazardAnchor_Turn1", -2.8, 3.6), ("HazardAnchor_Turn2", 2.8, 7.1)],
                           multiple=True)
    c["Hard/Keyhole"] = chunk("Keyhole", 14, [blob(0.0, 7.0, 3.0, 5.6, 75, rough=0.08), wall(-1, 0.5, 13.5, 3.9, 76),
                                              wall(1, 0.5, 13.5, 3.9, 77)], 30, 0,
                              [spots(MN, [(-2.5, 11.6), (2.5, 11.6)])], [spots(PLATFORM, [(0.0, 11.4)])],
                              [("HazardAnchor_KeyTop", 0.0, 10.2)])
    c["Hard/Cradle"] = chunk("Cradle", 12, [ramp(-1, 2.0, 9.0, 1.6, 78), ramp(1, 2.0, 9.0, 1.6, 79),
                                            blob(0.0, 2.4, 2.2, 1.0, 80)], 30, 0,
                             [spots(MN, [(0.0, 10.6)]), spots(CU, [(-2.2, 2.8), (2.2, 2.8)])],
                             [spots(SHRAPNEL, [(0.0, 6.0)])], [("HazardAnchor_CradleFloor", 0.0, 3.2)], multiple=True)
    c["Hard/Staircase"] = chunk("Staircase", 16, [blob(-3.2, 2.0, 2.2, 1.0, 81), blob(-1.0, 5.6, 2.2, 1.0, 82),
                                                  blob(1.4, 9.2, 2.2, 1.0, 83), blob(3.4, 12.8, 2.2, 1.0, 84)], 30, 0,
                                [spots(MN, [(-3.2, 3.2), (1.4, 10.4)])], [spots(NOGRAV, [(-1.6, 11.0)])],
                                [("MechanismAnchor_Step", -1.0, 6.6)])

    # Very hard, late levels.
    c["Expert/Labyrinth"] = chunk(
        "Labyrinth", 18,
        [ledge(-1, 3.0, 5.2, 1.0, 91), ledge(1, 7.0, 5.2, 1.0, 92), ledge(-1, 11.0, 5.2, 1.0, 93),
         ledge(1, 15.0, 5.2, 1.0, 94)], 80, 0,
        [spots(MN, [(3.4, 4.6), (-3.4, 8.6), (3.4, 12.6)])], [spots(BOMB, [(-3.4, 16.4)])],
        [("HazardAnchor_Lab1", -0.4, 3.8), ("HazardAnchor_Lab2", 0.4, 7.8), ("HazardAnchor_Lab3", -0.4, 11.8)])
    c["Expert/Gauntlet"] = chunk(
        "Gauntlet", 16, [wall(-1, 1.0, 15.0, 1.6, 95), wall(1, 1.0, 15.0, 1.6, 96)], 80, 0,
        [spots(MN, [(0.0, 8.0)])], [spots(SHRAPNEL, [(0.0, 14.0)])],
        [("HazardAnchor_GauntletLeft", -1.4, 5.0), ("HazardAnchor_GauntletRight", 1.4, 10.0)])
    c["Expert/Teeth"] = chunk(
        "Teeth", 14, [pillar(-2.4, 0.0, 6.0, 1.2, 97), pillar(2.4, 0.0, 6.0, 1.2, 98), ledge(-1, 9.5, 3.4, 1.0, 99),
                      ledge(1, 9.5, 3.4, 1.0, 100)], 80, 0,
        [spots(MN, [(0.0, 7.0), (0.0, 12.0)])], [spots(NOGRAV, [(0.0, 7.0)])],
        [("HazardAnchor_ToothLeft", -2.4, 6.4), ("HazardAnchor_ToothRight", 2.4, 6.4)])
    c["Expert/Crown"] = chunk(
        "Crown", 12, [blob(-3.0, 5.0, 2.8, 3.0, 101), blob(3.0, 5.0, 2.8, 3.0, 102), blob(0.0, 9.6, 2.4, 1.0, 103)],
        80, 0, [spots(MN, [(0.0, 5.0)]), spots(CU, [(0.0, 10.8)])], [spots(PLATFORM, [(0.0, 11.2)])],
        [("MechanismAnchor_CrownTop", 0.0, 10.4)], multiple=True)
    return c


def element_chunks():
    """Chunks with the level elements, one kind brought in at a time over the level ranges:
    lethal pieces from 3, moving platforms and arms from 8, wind from 10, gates and their
    buttons from 12, fire and jelly from 15, hooks and balloon posts from 20."""
    c = {}
    E = "Elements/"

    def ids():
        return el.Ids()

    # Lethal pieces (from 3): red bars on shelves and saws at the sides, the middle kept open.
    i = ids()
    c[E + "LethalShelf"] = chunk("LethalShelf", 9, [ledge(-1, 4.0, 2.2, 1.0, 401),
                                                     el.lethal_bar(i, -2.9, 4.65, 1.6)], 3, 0,
                                 [spots(MN, [(1.8, 4.5)])])
    i = ids()
    c[E + "LethalShelfRight"] = chunk("LethalShelfRight", 9, [ledge(1, 4.0, 2.2, 1.0, 402),
                                                               el.lethal_bar(i, 2.9, 4.65, 1.6)], 3, 0,
                                      [spots(MN, [(-1.8, 4.5)])])
    i = ids()
    c[E + "SawLeft"] = chunk("SawLeft", 9, [el.saw(i, -3.6, 4.5, 0.9)], 3, 0, [spots(CU, [(1.5, 5.0)])])
    i = ids()
    c[E + "SawRight"] = chunk("SawRight", 9, [el.saw(i, 3.6, 4.5, 0.9)], 3, 0, [spots(CU, [(-1.5, 5.0)])])
    i = ids()
    c[E + "TwinBars"] = chunk("TwinBars", 12, [el.lethal_bar(i, -3.3, 3.5, 2.2, rot=25),
                                                el.lethal_bar(i, 3.3, 8.0, 2.2, rot=-25)], 6, 0,
                              [spots(MN, [(0.0, 6.0)])])
    i = ids()
    c[E + "SawShelves"] = chunk("SawShelves", 12, [ledge(-1, 3.0, 1.8, 1.0, 403), ledge(1, 8.0, 1.8, 1.0, 404),
                                                    el.saw(i, -2.4, 5.2, 0.7), el.saw(i, 2.4, 10.0, 0.7)], 6, 0,
                                [spots(MN, [(1.6, 3.6), (-1.6, 8.6)])])
    # Moving platforms and arms (from 8): something to lean on that does not stay put.
    i = ids()
    c[E + "SlidingShelf"] = chunk("SlidingShelf", 10, [el.moving_platform(i, -2.6, 4.0, target=(2.2, 0.0), duration=3.5)],
                                  8, 0, [spots(MN, [(2.4, 6.0)])])
    i = ids()
    c[E + "LiftLeft"] = chunk("LiftLeft", 12, [el.moving_platform(i, -3.0, 2.5, w=2.0, target=(0.0, 6.0), duration=4.0)],
                              8, 0, [spots(CU, [(-3.0, 10.5)])])
    i = ids()
    c[E + "LiftRight"] = chunk("LiftRight", 12, [el.moving_platform(i, 3.0, 2.5, w=2.0, target=(0.0, 6.0), duration=4.0)],
                               8, 0, [spots(CU, [(3.0, 10.5)])])
    i = ids()
    c[E + "SwingArm"] = chunk("SwingArm", 10, [wall(-1, 1.0, 9.0, 3.6, 405), el.rotating_arm(i, -2.0, 5.0, 3.0, 55.0, 3.0)],
                              8, 0, [spots(MN, [(2.0, 5.0)])])
    i = ids()
    c[E + "TwinArms"] = chunk("TwinArms", 12, [el.rotating_arm(i, -2.4, 3.5, 2.6, 50.0, 2.8),
                                                el.rotating_arm(i, 2.4, 8.5, 2.6, -50.0, 2.8)], 10, 0,
                              [spots(MN, [(0.0, 6.0)])])
    i = ids()
    c[E + "Shuttle"] = chunk("Shuttle", 10, [el.moving_platform(i, -2.0, 5.0, w=2.6, target=(4.0, 0.0), duration=5.0)],
                             10, 0, [spots(CU, [(0.0, 7.5)])])
    # Wind (from 10): constant breezes and gusts that come in patterns.
    i = ids()
    c[E + "BreezeLeft"] = chunk("BreezeLeft", 10, [el.wind(i, 0.0, 5.0, 9.0, 8.0, (-3.0, 0.0))], 10, 0,
                                [spots(MN, [(2.5, 5.0)])])
    i = ids()
    c[E + "BreezeRight"] = chunk("BreezeRight", 10, [el.wind(i, 0.0, 5.0, 9.0, 8.0, (3.0, 0.0))], 10, 0,
                                 [spots(MN, [(-2.5, 5.0)])])
    i = ids()
    c[E + "GustsLeft"] = chunk("GustsLeft", 12, [ledge(1, 3.0, 1.6, 1.0, 406),
                                                  el.wind(i, 0.0, 6.5, 9.0, 9.0, (-5.0, 0.0), el.gust_patterns(), 1.2)],
                               12, 0, [spots(CU, [(0.0, 8.0)])])
    i = ids()
    c[E + "GustsRight"] = chunk("GustsRight", 12, [ledge(-1, 3.0, 1.6, 1.0, 407),
                                                    el.wind(i, 0.0, 6.5, 9.0, 9.0, (5.0, 0.0), el.gust_patterns(), 1.2)],
                                12, 0, [spots(CU, [(0.0, 8.0)])])
    # Gates (from 12): a slab across the way, opened by a cap, a pad or a fixing point.
    i = ids()
    gate = i()
    c[E + "GateCap"] = chunk("GateCap", 12, [slab(-6.5, -1.7, 5.6, 6.6, 408), slab(1.7, 6.5, 5.6, 6.6, 409),
                                              el.door(i, 0.0, 6.1, (3.6, 0.0), w=3.4, h=0.5, ident=gate),
                                              el.physical_button(i, -2.6, 1.0, [el.opens(gate)])], 12, 0,
                             [spots(MN, [(2.5, 3.0)])])
    i = ids()
    gate = i()
    c[E + "GatePad"] = chunk("GatePad", 12, [slab(-6.5, -1.7, 6.0, 7.0, 410), slab(1.7, 6.5, 6.0, 7.0, 411),
                                              el.door(i, 0.0, 6.5, (-3.6, 0.0), w=3.4, h=0.5, ident=gate),
                                              el.trigger_button(i, 3.0, 3.5, [el.opens(gate)])], 12, 0,
                             [spots(MN, [(-2.5, 3.0)])])
    i = ids()
    gate = i()
    c[E + "GatePoint"] = chunk("GatePoint", 12, [slab(-6.5, -1.7, 6.0, 7.0, 412), slab(1.7, 6.5, 6.0, 7.0, 413),
                                                  el.door(i, 0.0, 6.5, (3.6, 0.0), w=3.4, h=0.5, ident=gate),
                                                  el.fixing_button(i, -3.0, 4.0, [el.opens(gate)])], 12, 0,
                               [spots(CU, [(2.5, 3.5)])])
    i = ids()
    gate, second = i(), i()
    c[E + "DoubleGate"] = chunk("DoubleGate", 16, [
        slab(-6.5, -1.7, 5.0, 6.0, 414), slab(1.7, 6.5, 5.0, 6.0, 415),
        el.door(i, 0.0, 5.5, (3.6, 0.0), w=3.4, h=0.5, ident=gate),
        el.trigger_button(i, -3.0, 3.0, [el.opens(gate)]),
        slab(-6.5, -1.7, 12.0, 13.0, 416), slab(1.7, 6.5, 12.0, 13.0, 417),
        el.door(i, 0.0, 12.5, (-3.6, 0.0), w=3.4, h=0.5, ident=second),
        el.fixing_button(i, 3.0, 9.5, [el.opens(second)])], 14, 0, [spots(MN, [(0.0, 9.0)])])
    # Fire and jelly (from 15): a brazier to keep away from, a pad that holds what touches it.
    i = ids()
    c[E + "Brazier"] = chunk("Brazier", 9, [ledge(-1, 3.5, 2.2, 1.0, 418), el.fire_pad(i, -2.9, 4.15, 1.6)], 15, 0,
                             [spots(MN, [(2.0, 4.5)])])
    i = ids()
    c[E + "JellyLedge"] = chunk("JellyLedge", 9, [ledge(1, 3.5, 2.2, 1.0, 419), el.jelly_pad(i, 2.9, 4.2, 1.6)], 15, 0,
                                [spots(MN, [(-2.0, 4.5)])])
    i = ids()
    c[E + "FireAndJelly"] = chunk("FireAndJelly", 12, [ledge(-1, 3.0, 2.0, 1.0, 420), ledge(1, 8.0, 2.0, 1.0, 421),
                                                        el.fire_pad(i, -3.1, 3.65, 1.4),
                                                        el.jelly_pad(i, 3.1, 8.7, 1.4)], 15, 0,
                                [spots(MN, [(0.0, 5.5)])])
    i = ids()
    c[E + "JellySteps"] = chunk("JellySteps", 12, [el.jelly_pad(i, -2.8, 3.0, 1.8), el.jelly_pad(i, 2.8, 7.0, 1.8)],
                                17, 0, [spots(CU, [(0.0, 9.5)])])
    # Hooks and balloons (from 20): a hook to swing from, posts whose balloons lift a node.
    i = ids()
    c[E + "HookCenter"] = chunk("HookCenter", 12, [el.hook(i, 0.0, 11.5, links=5)], 20, 0, [spots(MN, [(2.5, 4.0)])])
    i = ids()
    c[E + "HookLeft"] = chunk("HookLeft", 12, [wall(1, 1.0, 11.0, 3.4, 422), el.hook(i, -2.2, 11.5, links=4)], 20, 0,
                              [spots(MN, [(1.5, 5.0)])])
    i = ids()
    c[E + "HookRight"] = chunk("HookRight", 12, [wall(-1, 1.0, 11.0, 3.4, 423), el.hook(i, 2.2, 11.5, links=4)], 20, 0,
                               [spots(MN, [(-1.5, 5.0)])])
    i = ids()
    c[E + "BalloonPost"] = chunk("BalloonPost", 10, [el.balloon_dispenser(i, -2.6, 3.0, 3)], 20, 0,
                                 [spots(CU, [(2.0, 7.0)])])
    i = ids()
    c[E + "BalloonPostRight"] = chunk("BalloonPostRight", 10, [el.balloon_dispenser(i, 2.6, 3.0, 3)], 20, 0,
                                      [spots(CU, [(-2.0, 7.0)])])
    i = ids()
    c[E + "BalloonLedge"] = chunk("BalloonLedge", 12, [ledge(-1, 6.0, 2.2, 1.0, 424),
                                                        el.balloon_dispenser(i, -2.9, 7.4, 2),
                                                        el.saw(i, 3.4, 8.5, 0.7)], 22, 0,
                                  [spots(MN, [(1.0, 4.0)])])
    # Rising water: the first chunk of the flooded setups.
    i = ids()
    c[E + "Flood"] = chunk("Flood", 2, [el.water(i, 0.0, start=-7.0, width=12.0, depth=8.0, speed=0.3, extra=1.0)], 0, 0)
    return c


def horizontal_chunk(name, width, pieces, min_level=0, slots=(), specials=(), anchors=(), look=GRASS):
    """A chunk of a sideways level: its origin is the middle of its width at y = 0; the ground's
    top runs at y = -15, the height of the level templates' ground."""
    children = [shape_object("Piece_{}".format(i), p, look if i == 0 else ROCK) for i, p in enumerate(pieces)]
    children += [anchor(n, x, y) for n, x, y in anchors]
    return {
        "version": 1,
        "name": name,
        "components": [{"type": "ChunkData", "fields": {
            "m_MinLevel": min_level, "m_MaxLevel": 0, "m_ChunkSize": 20.0, "m_CenterOffset": -10.0,
            "m_SpawnMultiplePowerUps": True, "m_PowerUpSpawnPoints": list(slots),
            "m_SpecialPowerUps": list(specials), "m_XChunkSize": width}}],
        "children": children,
    }


G = -15.0  # the ground's top in a sideways chunk


def horizontal_chunks():
    c = {}
    c["Horizontal/Meadow"] = horizontal_chunk("Meadow", 10, [slab(-6.4, 6.4, G - 8, G, 201)], 0,
                                              [spots(MN, [(0.0, G + 3.0)])], [spots(PLATFORM, [(0.0, G + 4.0)])],
                                              [("HazardAnchor_Grass", 2.0, G + 0.5)])
    c["Horizontal/Gap"] = horizontal_chunk("Gap", 10, [slab(-6.4, -1.6, G - 8, G, 202), slab(1.6, 6.4, G - 8, G, 203)],
                                           0, [spots(MN, [(0.0, G + 3.5)])], [spots(NOGRAV, [(0.0, G + 2.0)])],
                                           [("MechanismAnchor_Bridge", 0.0, G - 0.5)])
    c["Horizontal/Boulder"] = horizontal_chunk("Boulder", 10, [slab(-6.4, 6.4, G - 8, G, 204),
                                                               blob(0.5, G + 1.2, 3.0, 2.6, 205)], 0,
                                               [spots(CU, [(0.5, G + 3.6)])], [spots(BOMB, [(0.5, G + 3.0)])],
                                               [("HazardAnchor_Boulder", 0.5, G + 2.6)])
    c["Horizontal/Steps"] = horizontal_chunk("Steps", 10, [slab(-6.4, -0.6, G - 8, G, 206),
                                                           slab(-1.0, 6.4, G - 8, G + 1.6, 207)], 0,
                                             [spots(MN, [(2.0, G + 4.0)])], [spots(SHRAPNEL, [(-3.0, G + 3.0)])],
                                             [("MechanismAnchor_Step", -1.0, G + 0.8)])
    c["Horizontal/Pit"] = horizontal_chunk("Pit", 12, [slab(-7.4, -2.2, G - 8, G, 208), slab(2.2, 7.4, G - 8, G, 209),
                                                       blob(0.0, G - 1.2, 1.6, 1.2, 210)], 4,
                                           [spots(MN, [(0.0, G + 2.6)])], [spots(NOGRAV, [(0.0, G + 1.5)])],
                                           [("HazardAnchor_PitFloor", 0.0, G - 4.0)])
    c["Horizontal/LowCeiling"] = horizontal_chunk("LowCeiling", 10, [slab(-6.4, 6.4, G - 8, G, 211),
                                                                     blob(0.0, G + 7.4, 6.0, 1.6, 212)], 4,
                                                  [spots(MN, [(0.0, G + 2.4)])], [spots(PLATFORM, [(-2.5, G + 3.0)])],
                                                  [("HazardAnchor_Ceiling", 0.0, G + 6.4)])
    # The last piece: a plateau that rises towards the goal, reaching 3 units back before its
    # left edge so that the goal stands over it wherever the run of chunks ended.
    c["Horizontal/Summit"] = horizontal_chunk(
        "Summit", 16, [[(-11.0, G - 8), (-11.0, G), (-6.0, G + 0.4), (-3.0, G + 2.6), (0.0, G + 5.6),
                        (4.0, G + 8.8), (11.0, G + 9.2), (11.0, G - 8)]], 0,
        [spots(MN, [(-3.0, G + 5.0)])], [], [("MechanismAnchor_SummitRise", 0.0, G + 6.2)])
    return c


def bonus_chunks():
    c = {}
    c["Bonus/CoinShelves"] = chunk("CoinShelves", 10, [ledge(-1, 3.0, 1.8, 0.9, 301), ledge(1, 7.0, 1.8, 0.9, 302)], 0, 0,
                                   [spots(CU, [(-2.6, 4.0), (2.6, 8.0)])], [],
                                   [("CoinAnchor_1", -2.8, 3.9), ("CoinAnchor_2", -2.0, 4.0), ("CoinAnchor_3", 2.0, 8.0),
                                    ("CoinAnchor_4", 2.8, 7.9)], multiple=True)
    c["Bonus/CoinRing"] = chunk("CoinRing", 12, [blob(0.0, 6.0, 2.2, 2.2, 303, rough=0.05)], 0, 0,
                                [spots(CU, [(0.0, 8.6)])], [],
                                [("CoinAnchor_{}".format(i), r2(3.0 * math.cos(i * math.pi / 4)),
                                  r2(6.0 + 3.0 * math.sin(i * math.pi / 4))) for i in range(8)])
    c["Bonus/Cloudsteps"] = chunk("Cloudsteps", 12, [blob(-2.8, 2.0, 2.4, 0.8, 304), blob(2.6, 6.0, 2.4, 0.8, 305),
                                                     blob(-2.4, 10.0, 2.4, 0.8, 306)], 0, 0,
                                  [spots(CU, [(-2.8, 3.0), (2.6, 7.0), (-2.4, 11.0)])], [],
                                  [("CoinAnchor_Low", -2.8, 2.8), ("CoinAnchor_Mid", 2.6, 6.8),
                                   ("CoinAnchor_High", -2.4, 10.8)], multiple=True)
    return c


def prebuilt(name, groups):
    """A whole pre-built level: chunk copies stacked at given heights above its origin."""
    children = []
    for (path, y), data in groups:
        group = json.loads(json.dumps(data))
        del group["version"]
        group["name"] = path.split("/")[-1]
        group["transform"] = {"position": [0, y, 0]}
        children.append(group)
    return {"version": 1, "name": name, "children": children}


# --- Shapes, goal, level templates -----------------------------------------------------------------
ROW = 1.39  # vertical spacing of a triangle lattice with 1.6 between neighbours
Y0 = 0.4    # a node resting on the ground


def node(x, y, fixed=False):
    return {"m_Pos": [r2(x), r2(y)], "m_Fixed": fixed}


def shapes():
    s = {}
    # The growing starting structure, in the order the base upgrade adds nodes; its last node (the
    # middle of the ground row) is always built. Six nodes for a new player (value 5).
    order = [(-1.6, 0, True), (1.6, 0, True), (-0.8, 1, False), (0.8, 1, False), (0.0, 2, False),
             (-1.6, 2, False), (1.6, 2, False), (-0.8, 3, False), (0.8, 3, False), (0.0, 4, False),
             (-1.6, 4, False), (1.6, 4, False), (-0.8, 5, False), (0.8, 5, False), (0.0, 6, False),
             (-1.6, 6, False), (1.6, 6, False), (-0.8, 7, False), (0.8, 7, False), (0.0, 8, False),
             (0.0, 0, True)]
    s["Levels/Shapes/EvolvingTower"] = {"type": "StartingShapeData", "version": 1,
                                        "m_Balls": [node(x, Y0 + row * ROW, f) for x, row, f in order]}
    s["Levels/Shapes/Base6"] = {"type": "StartingShapeData", "version": 1, "m_Balls": [
        node(-1.6, Y0, True), node(0.0, Y0, True), node(1.6, Y0, True), node(-0.8, Y0 + ROW), node(0.8, Y0 + ROW),
        node(0.0, Y0 + 2 * ROW)]}
    s["Levels/Shapes/Base9"] = {"type": "StartingShapeData", "version": 1, "m_Balls": [
        node(-2.4, Y0, True), node(-0.8, Y0, True), node(0.8, Y0, True), node(2.4, Y0, True), node(-1.6, Y0 + ROW),
        node(0.0, Y0 + ROW), node(1.6, Y0 + ROW), node(-0.8, Y0 + 2 * ROW), node(0.8, Y0 + 2 * ROW)]}
    s["Levels/Shapes/Base12"] = {"type": "StartingShapeData", "version": 1, "m_Balls": [
        node(-3.2, Y0, True), node(-1.6, Y0, True), node(0.0, Y0, True), node(1.6, Y0, True), node(3.2, Y0, True),
        node(-2.4, Y0 + ROW), node(-0.8, Y0 + ROW), node(0.8, Y0 + ROW), node(2.4, Y0 + ROW),
        node(-1.6, Y0 + 2 * ROW), node(0.0, Y0 + 2 * ROW), node(1.6, Y0 + 2 * ROW)]}
    s["Levels/Shapes/Pillar5"] = {"type": "StartingShapeData", "version": 1, "m_Balls": [
        node(-0.8, Y0, True), node(0.8, Y0, True), node(0.0, Y0 + ROW), node(-0.8, Y0 + 2 * ROW),
        node(0.8, Y0 + 2 * ROW)]}
    # What the tower reaches for: frozen goal nodes above the goal's centre.
    s["Levels/Shapes/Crown"] = {"type": "StartingShapeData", "version": 1, "m_Balls": [
        node(-1.3, 0.9, True), node(1.3, 0.9, True), node(0.0, 2.2, True)]}
    s["Levels/Shapes/Beacon"] = {"type": "StartingShapeData", "version": 1, "m_Balls": [
        node(-1.6, 0.8, True), node(0.0, 0.8, True), node(1.6, 0.8, True), node(0.0, 2.2, True)]}
    s["Levels/StartShapeEvolution"] = {"type": "StartShapeEvolutionData", "version": 1, "m_Offset": [0, 0],
                                       "m_SecurityOffset": [0, 0.05], "m_HeightModifier": 0.5,
                                       "m_MaxShapeData": "Levels/Shapes/EvolvingTower"}
    return s


def sprite(name, picture, size, color, order=0, y=0.0, layer="Default"):
    return {"name": name, "transform": {"position": [0, y, 0]}, "components": [
        {"type": "SpriteRenderer", "fields": {"m_Sprite": picture, "m_Size": size, "m_Color": color,
                                              "m_SortingLayerName": layer, "m_SortingOrder": order}}]}


def goal():
    return {
        "version": 1, "name": "Goal", "layer": 2,
        "components": [
            {"type": "CircleCollider2D", "fields": {"m_IsTrigger": True, "m_Radius": 1.6}},
            {"type": "Goal", "fields": {"m_2DObjects": [10], "m_3DObjects": [], "m_FinalPositions": [21, 22, 23]}},
        ],
        "children": [
            dict(sprite("Look", "disc", [4.2, 4.2], "#FFD65A40", 0), id=10, children=[
                sprite("Ring", "ring", [3.6, 3.6], "#FFC23BE0", 1),
                sprite("Star", "star", [1.3, 1.3], "#FFB020FF", 2, y=0.1)]),
            dict(anchor("Spot_Left", -1.0, -0.3), id=21),
            dict(anchor("Spot_Middle", 0.0, -0.5), id=22),
            dict(anchor("Spot_Right", 1.0, -0.3), id=23),
        ],
    }


def level_template(name, pieces, start_shape, objective, stars, dark=False, decor=()):
    children = [dict(anchor("BallSpawn", 0.0, 13.5), id=2)]
    children += [shape_object("Ground" if i == 0 else "Terrain_{}".format(i), p, GRASS if i == 0 else ROCK)
                 for i, p in enumerate(pieces)]
    # Hills far behind, drawn on the sky: pictures, so the zoning's terrain looks leave them alone.
    for i, (x, y, w, h) in enumerate(decor):
        hill = sprite("Hill_{}".format(i), "disc", [w, h], "#A9D9A2C0", -1, layer="Sky")
        hill["transform"] = {"position": [x, y, 0]}
        children.append(hill)
    return {
        "version": 1, "name": name, "transform": {"position": [0, -15, 0]},
        "components": [{"type": "LevelData", "fields": {
            "m_LevelIcon": "star", "m_IsDark": dark, "m_OneStarScore": stars[2], "m_TwoStarsScore": stars[1],
            "m_ThreeStarsScore": stars[0], "m_BallSpawnPos": 2,
            "m_StartingShapes": [{"m_Pos": [0, 0], "m_Data": start_shape}],
            "m_ObjectiveShape": {"m_Pos": [0, 0], "m_Data": objective}, "m_GoalCount": 1}}],
        "children": children,
    }


def level_templates():
    t = {}
    t["Levels/Meadow"] = level_template(
        "Meadow", [slab(-13, 13, -9, 0.0, 401, bumps=0.12, step=2.2), blob(-8.5, 0.6, 5.0, 2.6, 402),
                   blob(8.8, 0.8, 5.5, 3.0, 403)],
        "Levels/Shapes/Base6", "Levels/Shapes/Crown", (30, 42, 56),
        decor=[(-9.0, 3.0, 14.0, 9.0), (10.0, 2.4, 12.0, 7.0)])
    t["Levels/Canyon"] = level_template(
        "Canyon", [slab(-13, 13, -9, 0.0, 411, bumps=0.1), wall(-1, 0.0, 22.0, 5.0, 412), wall(1, 0.0, 18.0, 5.1, 413)],
        "Levels/Shapes/Base9", "Levels/Shapes/Crown", (32, 44, 60))
    t["Levels/Crater"] = level_template(
        "Crater", [[(-13, -9), (-13, 2.8), (-8, 2.6), (-5.2, 1.4), (-3.2, 0.2), (0, 0.0), (3.2, 0.2), (5.2, 1.4),
                    (8, 2.6), (13, 2.8), (13, -9)]],
        "Levels/Shapes/Base6", "Levels/Shapes/Beacon", (30, 42, 56),
        decor=[(0.0, 4.0, 22.0, 6.0)])
    t["Levels/Plateau"] = level_template(
        "Plateau", [[(-13, -9), (-13, 3.2), (-6.2, 3.2), (-5.2, 2.2), (-4.6, 0.1), (4.8, 0.0), (5.6, -1.6),
                     (7.0, -2.6), (13, -2.8), (13, -9)], blob(-9.0, 4.0, 3.0, 1.8, 415)],
        "Levels/Shapes/Base9", "Levels/Shapes/Crown", (34, 46, 62))
    t["Levels/Riverside"] = level_template(
        "Riverside", [slab(-13, 5.4, -9, 0.0, 421, bumps=0.1), slab(8.6, 13, -9, -0.4, 422),
                      blob(-6.6, 0.5, 2.0, 1.6, 423), blob(7.0, -3.8, 3.6, 1.4, 424)],
        "Levels/Shapes/Base12", "Levels/Shapes/Beacon", (34, 46, 62),
        decor=[(-11.0, 3.6, 10.0, 8.0)])
    t["Levels/Ruins"] = level_template(
        "Ruins", [slab(-13, 13, -9, 0.0, 431, bumps=0.1), pillar(-5.6, 0.0, 6.5, 1.4, 432),
                  pillar(5.8, 0.0, 4.2, 1.4, 433), blob(-5.2, 6.9, 2.6, 0.9, 434), blob(7.6, 0.6, 2.4, 1.4, 435)],
        "Levels/Shapes/Pillar5", "Levels/Shapes/Crown", (36, 48, 64), dark=False)
    return t


# --- Procedural sections and level setups -----------------------------------------------------------
def platform_model(name, size, modifiers, margin, point_offset, slope, smooth=0.5):
    return {"version": 1, "name": name, "components": [{"type": "Generator2D_Block", "fields": {
        "m_Size": size, "m_HasSmoothness": True, "m_Smoothness": smooth, "m_PivotPoint": 4,
        "m_Modifiers": modifiers, "m_Margin": margin, "m_SlopeSwitchProba": 4, "m_MinMaxSlope": slope,
        "m_PointOffset": point_offset}}]}


def platforms():
    p = {}
    # Top 1, Bottom 2, Left 4, Right 8.
    # A slab with a gently uneven top, a rough rock, a long straight plank: the width follows the
    # model's ratio, the height is drawn by the section rules.
    p["LevelSetups/Platforms/Slab"] = platform_model("Slab", [4.0, 1.0], 1, [0, 0, 0.25, 0], 0.9, [0.04, 0.12], 0.55)
    p["LevelSetups/Platforms/Rock"] = platform_model("Rock", [3.0, 1.2], 15, [0.3, 0.3, 0.3, 0.35], 0.7,
                                                     [0.08, 0.2], 0.6)
    p["LevelSetups/Platforms/Plank"] = platform_model("Plank", [4.4, 0.9], 1, [0, 0, 0.12, 0], 1.1, [0.02, 0.06], 0.35)
    return p


def rules(min_level, max_level, size, model, height, start, dx, dy, turn, obstacle):
    return {"type": "ProceduralSectionRules", "version": 1, "m_MinLevel": min_level, "m_MaxLevel": max_level,
            "m_MinMaxSectionSize": size, "m_GeneratorModel": model, "m_MinMaxPlatformSize": height,
            "m_MinMaxStartingXPos": start, "m_MinMaxXDistance": dx, "m_MinMaxYDistance": dy,
            "m_ChangeDirectionChance": turn, "m_ObstacleSpawnChance": obstacle}


def sections():
    s = {}
    s["LevelSetups/Sections/Steps"] = rules(0, 0, [14, 20], "LevelSetups/Platforms/Slab", [0.8, 1.05],
                                            [-0.5, 0.5], [1.8, 2.8], [2.4, 3.2], 0.25, 0.0)
    s["LevelSetups/Sections/Drift"] = rules(5, 0, [16, 24], "LevelSetups/Platforms/Rock", [0.9, 1.25],
                                            [-0.7, 0.7], [2.2, 3.2], [2.6, 3.4], 0.35, 0.0)
    s["LevelSetups/Sections/Planks"] = rules(12, 0, [14, 22], "LevelSetups/Platforms/Plank", [0.75, 0.95],
                                             [-0.6, 0.6], [1.6, 2.6], [2.8, 3.6], 0.3, 0.0)
    s["LevelSetups/Sections/Hazard"] = rules(10, 0, [16, 24], "LevelSetups/Platforms/Slab", [0.8, 1.1],
                                             [-0.7, 0.7], [2.0, 3.2], [3.0, 3.8], 0.3, 0.2)
    s["LevelSetups/Sections/Tight"] = rules(70, 0, [18, 26], "LevelSetups/Platforms/Rock", [0.9, 1.2],
                                            [-0.8, 0.8], [1.6, 2.6], [3.2, 4.0], 0.45, 0.3)
    return s


def settings():
    st = {}
    base = {"m_CompletionGoldReward": 100, "m_FreezeNodes": False, "m_InfiniteNodes": False,
            "m_SupplementStartNodeCount": 0, "m_LaunchEndingMinigame": True, "m_GoalPrefab": "Levels/Goal",
            "m_ObjectiveShapeData": None, "isBonusLevel": False, "m_CrowdCharacterSprites": [],
            "m_LevelZoningSet": [], "m_AllowRetryOnDefeat": True}
    st["LevelSetups/Settings/Standard"] = dict({"type": "LevelSettings", "version": 1}, **base)
    st["LevelSetups/Settings/Exotic"] = dict({"type": "LevelSettings", "version": 1}, **dict(
        base, m_SupplementStartNodeCount=6, m_ObjectiveShapeData="Levels/Shapes/Beacon"))
    # The first level: a short climb with a few nodes to spare, won as soon as the goal is linked.
    st["LevelSetups/Settings/Intro"] = dict({"type": "LevelSettings", "version": 1}, **dict(
        base, m_SupplementStartNodeCount=6, m_LaunchEndingMinigame=False))
    st["LevelSetups/Settings/Bonus"] = dict({"type": "BonusLevelSettings", "version": 1}, **dict(
        base, m_CompletionGoldReward=150, m_LaunchEndingMinigame=False, isBonusLevel=True,
        m_SupplementStartNodeCount=10))
    return st


def setup(kind, name, min_level, max_level, base, extra, chance, chunks, sections_, power=(12, 18), margin=(1, 3),
          start_chunk=-9, start_level=-15, settings_="LevelSetups/Settings/Standard", forced=(), first=None, last=None,
          extra_fields=None):
    data = {"type": kind, "version": 1, "m_LevelName": name, "m_MinLevel": min_level, "m_MaxLevel": max_level,
            "m_BaseLevelHeight": base, "m_ExtraHeightPerLevel": extra, "m_StartingChunkHeight": start_chunk,
            "m_StartingLevelHeight": start_level, "m_AddedLevelHeight": 0, "m_AddedCheckpointHeight": 0,
            "m_MinMaxPowerUpDistance": list(power), "m_MarginBetweenSections": list(margin),
            "m_ForcedFirstChunk": first, "m_ForcedLastChunk": last, "m_ChunkSelectionChance": chance,
            "m_NoSameChunkTwice": True, "m_ChunksPool": ["Chunks/" + c for c in chunks],
            "m_ProceduralPool": ["LevelSetups/Sections/" + r for r in sections_],
            "m_ForcedLevelsPrefab": list(forced), "m_LevelSettings": settings_}
    data.update(extra_fields or {})
    return data


GENTLE = ["Gentle/LedgeLeft", "Gentle/LedgeRight", "Gentle/TwinShelves", "Gentle/Boulder", "Gentle/SteppingStones",
          "Gentle/OpenArch", "Gentle/Pebbles", "Gentle/LeftOutcrop", "Gentle/RightOutcrop", "Gentle/Balcony"]
MEDIUM = ["Medium/Funnel", "Medium/CenterSpire", "Medium/Zigzag", "Medium/Overhang", "Medium/Crossbeam",
          "Medium/Boulders", "Medium/Narrows", "Medium/Hook", "Medium/Gate", "Medium/Switchback",
          "Medium/FloatingIsles"]
HARD = ["Hard/EyeOfNeedle", "Hard/DoubleOverhang", "Hard/Spikes", "Hard/Pinch", "Hard/Maze", "Hard/Keyhole",
        "Hard/Cradle", "Hard/Staircase"]
EXPERT = ["Expert/Labyrinth", "Expert/Gauntlet", "Expert/Teeth", "Expert/Crown"]
HORIZONTAL = ["Horizontal/Meadow", "Horizontal/Gap", "Horizontal/Boulder", "Horizontal/Steps", "Horizontal/Pit",
              "Horizontal/LowCeiling"]
BONUS = ["Bonus/CoinShelves", "Bonus/CoinRing", "Bonus/Cloudsteps"]
# The element chunks (element_chunks), by kind; each chunk's own minimum level brings it in.
LETHAL = ["Elements/LethalShelf", "Elements/LethalShelfRight", "Elements/SawLeft", "Elements/SawRight",
          "Elements/TwinBars", "Elements/SawShelves"]
MOVING = ["Elements/SlidingShelf", "Elements/LiftLeft", "Elements/LiftRight", "Elements/SwingArm",
          "Elements/TwinArms", "Elements/Shuttle"]
WIND = ["Elements/BreezeLeft", "Elements/BreezeRight", "Elements/GustsLeft", "Elements/GustsRight"]
GATES = ["Elements/GateCap", "Elements/GatePad", "Elements/GatePoint", "Elements/DoubleGate"]
FIRE = ["Elements/Brazier", "Elements/JellyLedge", "Elements/FireAndJelly", "Elements/JellySteps"]
CARRY = ["Elements/HookCenter", "Elements/HookLeft", "Elements/HookRight", "Elements/BalloonPost",
         "Elements/BalloonPostRight", "Elements/BalloonLedge"]
ELEMENTS = LETHAL + MOVING + WIND + GATES + FIRE + CARRY


def setups():
    s = {}
    # Every list opens with the same first level: 25 high with one checkpoint (the spacing
    # 30 - 20 = 10, two stretches of 12.5 snapped to 10), counted where the pebbles' chunk ends
    # (its top at -5 reaches the checkpoint height -15 + 10) plus the margin, so at -3. The goal
    # zone (the top 12) starts at -2, above the highest pebble; a 20-high level would put its
    # checkpoint inside the goal zone, where no chunk may reach, and have none. Climbed with rows
    # of two nodes about 1.6 apart, it takes some 24 of the 30 nodes given, plus the checkpoint's.
    s["LevelSetups/Intro/FirstSteps"] = setup("ProceduralLevel", "FIRST STEPS", 0, 1, 25, 0, 1.0, ["Gentle/Pebbles"], [],
                                              start_chunk=-11, settings_="LevelSetups/Settings/Intro",
                                              forced=["Levels/Prebuilt/FirstSteps"],
                                              extra_fields={"m_AddedCheckpointHeight": -20})
    # List 2, the default: chunks with anchors for mechanisms and hazards, and platform runs.
    s["LevelSetups/List2/Foothills"] = setup("ProceduralLevel", "", 1, 10, 40, 4, 0.6, GENTLE + MEDIUM[:4] + LETHAL + MOVING,
                                             ["Steps", "Drift"], forced=["Levels/Prebuilt/FirstClimb"])
    s["LevelSetups/List2/Ridge"] = setup("ProceduralLevel", "", 10, 40, 50, 3, 0.55, GENTLE + MEDIUM + ELEMENTS,
                                         ["Steps", "Drift", "Planks", "Hazard"])
    s["LevelSetups/List2/Peaks"] = setup("ProceduralLevel", "", 40, 100, 70, 3, 0.5, MEDIUM + HARD + ELEMENTS,
                                         ["Drift", "Planks", "Hazard"], first="Chunks/Medium/Gate")
    s["LevelSetups/List2/Summit"] = setup("ProceduralLevel", "", 100, 0, 90, 3, 0.5, MEDIUM[6:] + HARD + EXPERT + ELEMENTS,
                                          ["Planks", "Hazard", "Tight"], power=(14, 20))
    # List 1: shorter climbs, more chunks.
    s["LevelSetups/List1/Short"] = setup("ProceduralLevel", "", 0, 25, 34, 3, 0.7, GENTLE + MEDIUM + ELEMENTS,
                                         ["Steps", "Drift", "Hazard"], power=(10, 15))
    s["LevelSetups/List1/Brisk"] = setup("ProceduralLevel", "", 25, 0, 55, 2, 0.65, MEDIUM + HARD + EXPERT + ELEMENTS,
                                         ["Planks", "Hazard", "Tight"], power=(12, 16), first="Chunks/Elements/Flood")
    # List 0: mostly platform runs, the calm chunks only.
    s["LevelSetups/List0/Calm"] = setup("ProceduralLevel", "", 0, 30, 40, 3, 0.3, GENTLE + LETHAL + MOVING,
                                        ["Steps", "Drift", "Planks"])
    s["LevelSetups/List0/Climb"] = setup("ProceduralLevel", "", 30, 0, 60, 2, 0.3, GENTLE[:6] + MEDIUM[:6] + ELEMENTS,
                                         ["Drift", "Planks", "Hazard"])
    # The exotic levels, played between the ordinary ones.
    s["LevelSetups/Exotic/Cavern"] = setup("ExoticLevel", "THE CAVERN", 0, 0, 60, 0, 1.0, MEDIUM + HARD[:4], [],
                                           settings_="LevelSetups/Settings/Exotic",
                                           forced=["Levels/Prebuilt/Cavern"],
                                           extra_fields={"gameObjectToAddToTheScene": "LevelSetups/Exotic/FloodedCavern",
                                                         "m_LevelIcon": "star"})
    s["LevelSetups/Exotic/Crossing"] = setup("HorizontalLevel", "THE CROSSING", 0, 0, 46, 1, 1.0, HORIZONTAL, [],
                                             margin=(0, 1), start_chunk=6, start_level=0,
                                             settings_="LevelSetups/Settings/Exotic", last="Chunks/Horizontal/Summit",
                                             extra_fields={"gameObjectToAddToTheScene": None, "m_LevelIcon": "arrow",
                                                           "m_CameraOffset": 3.0})
    s["LevelSetups/Exotic/SkyGarden"] = setup("BonusLevel", "SKY GARDEN", 0, 0, 0, 0, 0.7, BONUS, ["Steps"],
                                              settings_="LevelSetups/Settings/Bonus",
                                              extra_fields={"gameObjectToAddToTheScene": "Elements/LowGravity", "m_LevelIcon": "coin",
                                                            "m_LevelHeight": {"m_MinMaxValue": [50, 90],
                                                                              "m_MinMaxRequirement": [10, 150]}})
    return s


def crystals():
    kids = []
    for i, (x, y, sz) in enumerate([(-4.0, 4, 1.2), (4.1, 9, 1.0), (-4.2, 15, 1.4), (4.0, 21, 1.1), (-4.1, 27, 1.0)]):
        kids.append({"name": "Crystal_{}".format(i), "transform": {"position": [x, y, 0]}, "components": [
            {"type": "SpriteRenderer", "fields": {"m_Sprite": "star", "m_Size": [sz, sz], "m_Color": "#8FE3FFD0",
                                                  "m_SortingLayerName": "Effects"}}]})
    return {"version": 1, "name": "Crystals", "children": kids}


def managers():
    m = {}
    # The level manager: the supply and its revive, checkpoints, the perfect-height bonus, the
    # workers' looks; its child is the line of the next checkpoint.
    def line(name, width, colour, order, layer="Effects"):
        return {"name": name, "components": [{"type": "LineRenderer", "fields": {
            "m_SortingLayerName": layer, "m_SortingOrder": order, "m_UseWorldSpace": False,
            "m_Positions": [[-14, 0, 0], [14, 0, 0]], "m_Width": width, "m_StartColor": colour,
            "m_EndColor": colour, "m_Texture": "white"}}]}
    marker = {"name": "CheckpointMarker", "id": 10, "components": [{"type": "HeightMarker", "fields": {
        "m_HeightText": 12, "m_MarkTemplate": "Levels/Feedback/CheckpointMark"}}], "children": [
        line("Line", 0.09, "#FFFFFFB3", 0), line("Glow", 0.5, "#FFE07A33", -1),
        {"name": "Label", "id": 12, "components": [{"type": "WorldLabel", "fields": {
            "m_Text": "", "m_FontSize": 24, "m_Bold": True, "m_Color": "#FFFFFFFF", "m_ScreenOffset": [-200, 20],
            "m_Size": [120, 36]}}]}]}
    m["Levels/LevelManager"] = {"version": 1, "name": "LevelManager", "components": [{"type": "LevelManager", "fields": {
        "m_StartingNodeCount": 24, "m_ReviveNodeCount": 10, "m_ReviveNodesFeedback": "Levels/Feedback/ReviveNodesText",
        "m_NodesPerMeter": 0.5, "m_MaxLevel": 20, "m_GoalHeight": 12, "m_LoseWhenOffscreen": True,
        "m_CheckpointPinIncremental": "Incremental/CheckpointPin",
        "m_StartingNodesEvolutionData": "Levels/StartShapeEvolution", "m_UseCheckpoints": True,
        "m_CheckpointHeight": 30, "m_CheckpointHeightSnapping": 5, "m_CheckpointTolerance": 0.2,
        "m_CheckpointMargin": 2.0, "m_CheckpointMarker": 10, "m_UsePerfect": True, "m_MetersToPerfect": 8,
        "m_HeightRecordFeedback": "Levels/Feedback/HeightRecord", "m_PerfectNodeFeedback": "Levels/Feedback/PerfectNode",
        "m_PeoplePrefab": ["Crowd/WorkerOchre", "Crowd/WorkerTeal", "Crowd/WorkerRose"],
        "m_PeopleSpawnFX": "Crowd/SpawnPuff", "m_UseEnergy": False}}], "children": [marker]}
    templates = ["Levels/Meadow", "Levels/Canyon", "Levels/Crater", "Levels/Plateau", "Levels/Riverside",
                 "Levels/Ruins"]
    # The templates by level index: each look comes round every six levels; past the list the
    # last one serves.
    by_index = [templates[i % len(templates)] for i in range(30)]
    exotic = ["LevelSetups/Exotic/Cavern", "LevelSetups/Exotic/Crossing", "LevelSetups/Exotic/SkyGarden"]
    intro = "LevelSetups/Intro/FirstSteps"
    lists = [
        {"m_LevelPools": [intro, "LevelSetups/List0/Calm", "LevelSetups/List0/Climb"], "m_ExoticLevels": exotic},
        {"m_LevelPools": [intro, "LevelSetups/List1/Short", "LevelSetups/List1/Brisk"], "m_ExoticLevels": exotic},
        {"m_LevelPools": [intro, "LevelSetups/List2/Foothills", "LevelSetups/List2/Ridge", "LevelSetups/List2/Peaks",
                          "LevelSetups/List2/Summit"], "m_ExoticLevels": exotic},
    ]
    m["Levels/ProgressionManager"] = {"version": 1, "name": "ProgressionManager", "components": [
        {"type": "ProgressionManager", "fields": {"m_LevelsPools": lists, "m_FirstExoticLevelIndex": 10,
                                                  "m_ExoticLevelCycle": 10, "m_AllLevels": by_index}}]}
    return m


# The zoning sets, the zoning manager and the sky are written by tools/author_zoning.py.


# --- Power-up scenery -----------------------------------------------------------------------------
def add_platform_brackets(chunks):
    """Every chunk with a platform slot gets a pair of steel brackets on its sides at the slot's
    height, authored inactive: the chunk shows them when it spawns the platform, so the truss
    reads as bolted to the walls rather than floating."""
    for data in chunks.values():
        components = [c for c in data.get("components", []) if c.get("type") == "ChunkData"]
        if not components:
            continue
        fields = components[0]["fields"]
        for slot in fields.get("m_SpecialPowerUps", []):
            if slot["m_PowerUpType"] != PLATFORM:
                continue
            half = fields.get("m_XChunkSize", 9.0) / 2 - 0.4
            for x, y in slot["m_Positions"]:
                data.setdefault("children", []).append({
                    "name": "PlatformBrackets", "active": False,
                    "transform": {"position": [0, r2(y), 0]},
                    "components": [{"type": "PowerUpAdditionalElements", "fields": {"m_PowerUpType": PLATFORM}}],
                    "children": [{
                        "name": "Bracket" + side, "transform": {"position": [r2(sign * half), 0, 0]},
                        "components": [{"type": "SpriteRenderer", "fields": {
                            "m_Sprite": "rounded-box", "m_Color": "#7D8BA3FF", "m_Size": [0.7, 1.3],
                            "m_SortingLayerName": "Terrain", "m_SortingOrder": 60}}]}
                        for side, sign in (("Left", -1), ("Right", 1))],
                })
            break


def main():
    chunks = vertical_chunks()
    chunks.update(horizontal_chunks())
    chunks.update(bonus_chunks())
    chunks.update(element_chunks())
    add_platform_brackets(chunks)
    for path, data in chunks.items():
        write("Chunks/" + path, data)
    for group in (shapes(), level_templates(), platforms(), sections(), settings(), setups(), managers()):
        for path, data in group.items():
            write(path, data)
    write("Levels/Goal", goal())
    write("LevelSetups/Exotic/Crystals", crystals())
    # The cavern floods: its crystals and a slow water rising from below its start.
    write("LevelSetups/Exotic/FloodedCavern", {"version": 1, "name": "FloodedCavern", "children": [
        {k: v for k, v in crystals().items() if k != "version"},
        el.water(el.Ids(), 0.0, start=-8.0, width=12.0, depth=8.0, speed=0.25, extra=0.8, name="Flood")]})
    write("Levels/Prebuilt/FirstSteps", prebuilt("FirstSteps", [(("Gentle/Pebbles", 0), chunks["Gentle/Pebbles"])]))
    write("Levels/Prebuilt/FirstClimb", prebuilt("FirstClimb", [
        (("Gentle/LedgeLeft", 0), chunks["Gentle/LedgeLeft"]),
        (("Gentle/TwinShelves", 10), chunks["Gentle/TwinShelves"])]))
    write("Levels/Prebuilt/Cavern", prebuilt("Cavern", [
        (("Medium/Narrows", 0), chunks["Medium/Narrows"]), (("Medium/Zigzag", 14), chunks["Medium/Zigzag"]),
        (("Medium/Funnel", 30), chunks["Medium/Funnel"])]))


if __name__ == "__main__":
    main()
