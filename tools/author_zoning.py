#!/usr/bin/env python3
"""Writes the zoning and sky content the game reads from the compact descriptions below: the
terrain looks the new themes add (assets/Terrain/Profiles), the zoning sets and the zoning
manager (assets/Zoning), the sky's colours, the sky objects and the ending bands of both game
configurations (assets/GameConfigs), the light every node carries in dark levels
(assets/Structure/Node*.json) and the darkness on the main camera (assets/Cameras/MainCamera).
Run it from the repository root after changing a description and commit the JSON it writes.

Conventions:
- Colours bottom to top; each theme's top colour leads into the sky's first colour (a light blue),
  so the level's gradient runs on into the sky without a seam.
- A sky object's root stands on x = 0 at its height in the band; its pictures lie left or right
  of it within about 5 units, so a column of them fills a phone's view unevenly. m_Size is the
  height of band it takes; the band's margin adds a gap.
- Sky pictures are light greys: the sprite's colour gives the hue.
"""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
# The "Light" layer, named in assets/Settings/PhysicsSettings2D.json.
LIGHT_LAYER = 12


def write(path, data):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as out:
        json.dump(data, out, indent=2)
        out.write("\n")


def read(path):
    with open(os.path.join(ROOT, path + ".json")) as f:
        return json.load(f)


# --- Terrain looks of the new themes --------------------------------------------------------------
PROFILES = {
    # Rust-brown earth under a fringe of fallen leaves.
    "Autumn": {"m_FillTexture": "terrain-earth", "m_FillColor": "#8A5A3CFF", "m_FillTextureScale": [3.0, 3.0],
               "m_EdgeWidth": 0.5, "m_EdgeTexture": "terrain-grass-edge", "m_EdgeColor": "#E08A34FF",
               "m_EdgeTileLength": 1.6},
    # Slate in the last light: violet stone with a pale frost rim.
    "Dusk": {"m_FillTexture": "terrain-rock", "m_FillColor": "#5E5A84FF", "m_FillTextureScale": [3.0, 3.0],
             "m_EdgeWidth": 0.38, "m_EdgeTexture": "terrain-snow-edge", "m_EdgeColor": "#E4D2F2FF",
             "m_EdgeTileLength": 2.0},
    # Pale coral sand with a sea-green rim.
    "Lagoon": {"m_FillTexture": "terrain-sandstone", "m_FillColor": "#E7C9A0FF", "m_FillTextureScale": [6.0, 4.0],
               "m_EdgeWidth": 0.42, "m_EdgeTexture": "terrain-sand-edge", "m_EdgeColor": "#46C2B0FF",
               "m_EdgeTileLength": 2.2},
    # Driftwood platforms of the lagoon: grey-brown with a moss edge.
    "Driftwood": {"m_FillTexture": "terrain-earth", "m_FillColor": "#9C8B78FF", "m_FillTextureScale": [2.5, 2.5],
                  "m_EdgeWidth": 0.32, "m_EdgeTexture": "terrain-grass-edge", "m_EdgeColor": "#6FA35AFF",
                  "m_EdgeTileLength": 1.4},
}

# --- Themes: background colours bottom to top, the manual look, the procedural look ----------------
THEMES = [
    ("Meadow", ["#D8F2C4FF", "#B7E4EEFF", "#8CCBF0FF"], "Meadow", "Meadow"),
    ("Desert", ["#F8DDAEFF", "#F4C892FF", "#E9B98CFF", "#A8D2EEFF"], "Desert", "Desert"),
    ("Snow", ["#F2F7FCFF", "#D0E3F4FF", "#9EC0E6FF"], "Snow", "Snow"),
    # Basalt's lava glow stays low; above it the smoke thins into a dark blue sky.
    ("Basalt", ["#7A4A4AFF", "#4E3B58FF", "#2E3560FF", "#5F86C2FF"], "Basalt", "Basalt"),
    ("Candy", ["#FFE3F1FF", "#F6CBEAFF", "#D5C0F4FF", "#A9CCF6FF"], "Candy", "Candy"),
    ("Autumn", ["#F6D7A6FF", "#F0B98AFF", "#C9B9CFFF", "#93C3E8FF"], "Autumn", "Autumn"),
    # Dusk: a warm horizon under violet, the platforms in frost-rimmed snow stone.
    ("Dusk", ["#F5B58CFF", "#C990A8FF", "#7E7BB4FF", "#6E9AD6FF"], "Dusk", "Snow"),
    ("Lagoon", ["#BDEBE0FF", "#9ADBE0FF", "#86C8EEFF"], "Lagoon", "Driftwood"),
]

# The sky above every level: from the light blue every theme ends near, darker and cooler to night.
SKY = ["#8FD3FF", "#5AAEF0", "#2F6FC9", "#1B3A7A", "#0C1533", "#03050F"]


def zoning():
    out = {}
    for name, look in PROFILES.items():
        out["Terrain/Profiles/" + name] = dict({"type": "SplineShapeProfile", "version": 1}, **look)
    for name, colours, manual, procedural in THEMES:
        out["Zoning/Sets/" + name] = {"type": "ZoningSet", "version": 1, "m_Colors": colours,
                                      "m_ProceduralSpriteshape": "Terrain/Profiles/" + procedural,
                                      "m_ManualSpriteshape": "Terrain/Profiles/" + manual}
    out["Zoning/BackgroundLine"] = {"version": 1, "name": "BackgroundLine", "components": [
        {"type": "LineRenderer", "fields": {"m_Width": 4000.0, "m_SortingLayerName": "Sky", "m_SortingOrder": -100}},
        {"type": "BackgroundLine", "fields": {"m_PointCount": 2}}]}
    # The blocks' shared material: its picture follows the theme's manual look.
    out["Zoning/Materials/Block"] = {"type": "Material", "version": 1, "m_Shader": "sprite", "m_Properties": []}
    # Water: a repeating surface drifting sideways and bobbing a little.
    out["Zoning/Materials/Water"] = {"type": "Material", "version": 1, "m_Shader": "sprite", "m_Properties": [
        {"name": "u_Texture", "type": "Texture", "texture": "water"},
        {"name": "u_Texture_ST", "type": "Vector", "value": [2.0, 1.0, 0.0, 0.0]}]}
    out["Zoning/ZoningManager"] = {"version": 1, "name": "ZoningManager", "components": [
        {"type": "ZoningManager", "fields": {
            "m_AllZoningSets": ["Zoning/Sets/" + t[0] for t in THEMES],
            "m_ObstacleShape": "Terrain/Profiles/Hazard",
            "m_BackgroundPrefab": "Zoning/BackgroundLine",
            "m_CurrentBlockMaterial": "Zoning/Materials/Block"}}]}
    out["GameConfigs/SkyZoning"] = {"type": "ZoningColor", "version": 1, "m_Colors": SKY}
    return out


# --- Sky objects -----------------------------------------------------------------------------------
def picture(name, sprite, size, colour, x=0.0, y=0.0, order=0, clip=None, flip=False):
    """One picture of a sky object; `clip` is a LoopAnimation's fields."""
    comps = [{"type": "SpriteRenderer", "fields": {"m_Sprite": sprite, "m_Size": size, "m_Color": colour,
                                                   "m_FlipX": flip, "m_SortingLayerName": "Sky",
                                                   "m_SortingOrder": 10 + order}}]
    if clip:
        comps.append({"type": "LoopAnimation", "fields": clip})
    return {"name": name, "transform": {"position": [x, y, 0]}, "components": comps}


def sky_object(name, size, pictures, clip=None):
    comps = [{"type": "SkyZoningObject", "fields": {"m_Size": size}}]
    if clip:
        comps.append({"type": "LoopAnimation", "fields": clip})
    return {"version": 1, "name": name, "tag": "SkyObject", "transform": {"position": [0, 0, 0]},
            "components": comps, "children": pictures}


def drift(speed, rng, period=6.0, bob=0.25, phase=0.0):
    return {"m_Period": period, "m_Phase": phase, "m_Offset": [0.0, bob], "m_Drift": speed, "m_DriftRange": rng}


WHITE = "#FFFFFFF0"


def sky_objects():
    o = {}
    p = "GameConfigs/SkyObjects/"
    o[p + "CloudSmall"] = sky_object("CloudSmall", 5.0, [
        picture("Cloud", "sky-cloud", [3.4, 1.7], WHITE, x=-2.6, clip=drift(0.18, 5.5, 7.0, 0.12))])
    o[p + "CloudLarge"] = sky_object("CloudLarge", 7.0, [
        picture("Cloud", "sky-cloud", [5.6, 2.8], WHITE, x=2.2, clip=drift(-0.12, 6.0, 9.0, 0.15)),
        picture("Puff", "sky-cloud", [2.2, 1.1], "#FFFFFFC8", x=-3.2, y=2.1, order=-1, clip=drift(-0.1, 6.0, 8.0, 0.1, 0.4))])
    o[p + "CloudLong"] = sky_object("CloudLong", 4.0, [
        picture("Streak", "sky-cloud-long", [6.5, 1.6], "#FFFFFFD8", x=0.6, clip=drift(0.22, 7.0, 10.0, 0.08))])
    flap = {"m_Period": 0.55, "m_Scale": [0.0, 0.35]}
    birds = []
    for i, (bx, by, s) in enumerate([(0.0, 0.0, 0.9), (-0.9, -0.45, 0.75), (0.85, -0.5, 0.75), (-1.7, -0.95, 0.6)]):
        clip = dict(flap, m_Phase=0.23 * i)
        birds.append(picture("Bird%d" % i, "sky-bird", [s, s * 0.5], "#3B4660FF", x=bx, y=by, order=2, clip=clip))
    o[p + "Birds"] = sky_object("Birds", 4.0, [
        {"name": "Flock", "transform": {"position": [-2.5, 0, 0]},
         "components": [{"type": "LoopAnimation", "fields": drift(0.6, 7.5, 5.0, 0.3)}], "children": birds}])
    o[p + "HotAirBalloon"] = sky_object("HotAirBalloon", 6.0, [
        picture("Balloon", "sky-balloon", [2.4, 3.0], "#F26B5BFF", x=2.6,
                clip={"m_Period": 8.0, "m_Offset": [0.15, 0.5], "m_Angle": 2.0})])
    o[p + "WeatherBalloon"] = sky_object("WeatherBalloon", 5.0, [
        picture("Balloon", "sky-weather-balloon", [1.2, 2.4], "#FFF3D6FF", x=-2.9,
                clip={"m_Period": 6.0, "m_Offset": [0.2, 0.6], "m_Angle": 4.0})])
    o[p + "Zeppelin"] = sky_object("Zeppelin", 5.0, [
        picture("Airship", "sky-zeppelin", [5.2, 1.95], "#C9CDD8FF", x=0.0, clip=drift(0.35, 7.0, 9.0, 0.2))])
    # High up an airliner is only its contrail and a glint at its head.
    o[p + "Airliner"] = sky_object("Airliner", 3.0, [
        {"name": "Plane", "transform": {"position": [-1.0, 0, 0]},
         "components": [{"type": "LoopAnimation", "fields": drift(1.1, 8.0, 12.0, 0.0)}],
         "children": [picture("Contrail", "sky-cloud-long", [5.5, 0.45], "#FFFFFFB0", x=-2.6),
                      picture("Glint", "sky-sparkle", [0.7, 0.7], "#FFFFFFFF", x=0.2, order=1)]}])
    o[p + "Glider"] = sky_object("Glider", 3.5, [
        picture("Glider", "sky-bird", [2.6, 0.7], "#E8ECF4FF", x=2.4,
                clip={"m_Period": 11.0, "m_Offset": [1.2, 0.5], "m_Angle": 6.0})])
    o[p + "Satellite"] = sky_object("Satellite", 4.0, [
        picture("Satellite", "sky-satellite", [2.6, 1.3], "#D8DEE8FF", x=-2.2, clip=drift(0.3, 6.5, 14.0, 0.1))])
    o[p + "SpaceStation"] = sky_object("SpaceStation", 6.0, [
        picture("PanelsA", "sky-satellite", [4.0, 2.0], "#D0D8E6FF", x=2.0, clip={"m_Period": 30.0, "m_Angle": 8.0}),
        picture("Planet", "sky-planet", [3.0, 2.0], "#E7B07AFF", x=-2.8, y=1.8, order=-2)])
    o[p + "Comet"] = sky_object("Comet", 4.0, [
        picture("Comet", "sky-comet", [4.2, 1.05], "#BFE6FFFF", x=0.5, clip=drift(0.5, 7.0, 3.0, 0.0))])
    stars = []
    for i, (sx, sy, s) in enumerate([(-3.6, 0.4, 0.5), (-1.2, 1.9, 0.35), (1.4, 0.2, 0.6), (3.3, 2.2, 0.4),
                                     (0.2, 3.1, 0.3), (-2.6, 3.4, 0.42), (2.5, 4.0, 0.5)]):
        stars.append(picture("Star%d" % i, "sky-sparkle", [s, s], "#FFF6D8FF", x=sx, y=sy,
                             clip={"m_Period": 1.6 + 0.37 * i, "m_Phase": 0.19 * i, "m_Fade": 0.6}))
    o[p + "Stars"] = sky_object("Stars", 5.0, stars)
    o[p + "Planet"] = sky_object("Planet", 6.0, [
        picture("Planet", "sky-planet", [4.2, 2.8], "#9DB7F0FF", x=2.4, clip={"m_Period": 40.0, "m_Angle": 3.0}),
        picture("Star", "sky-sparkle", [0.45, 0.45], "#FFF6D8FF", x=-3.0, y=2.0, clip={"m_Period": 2.1, "m_Fade": 0.6})])
    return o


def band(name, low, high, top_meters, margin, objects):
    return {"name": name, "minHeightResolution": low, "maxHeightResolution": high,
            "minHeightMeter": round(low * top_meters, 2), "maxHeightMeter": round(high * top_meters, 2),
            "chunkMargin": margin, "skyObjects": ["GameConfigs/SkyObjects/" + n for n in objects]}


def game_configs():
    """Only the sky's fields of each configuration change; the rest is kept as it is."""
    out = {}
    control = read("GameConfigs/ControlGameConfig")
    top = control["m_UnitToMeterCurve"]["keys"][-1][1]
    control["m_SkyZoningConfig"] = "GameConfigs/SkyZoning"
    control["m_EndingLayers"] = [
        band("Clouds", 0.06, 0.3, top, 5, ["CloudSmall", "CloudLarge", "CloudLong", "Birds"]),
        band("Balloons", 0.3, 0.6, top, 8, ["HotAirBalloon", "WeatherBalloon", "CloudLong", "Zeppelin"]),
        band("High", 0.6, 0.82, top, 10, ["Airliner", "Glider", "Satellite"]),
        band("Stars", 0.82, 1.0, top, 4, ["Stars", "Comet", "Stars", "Planet"]),
    ]
    out["GameConfigs/ControlGameConfig"] = control
    ending = read("GameConfigs/ABEndingGameConfig")
    top = ending["m_UnitToMeterCurve"]["keys"][-1][1]
    ending["m_SkyZoningConfig"] = "GameConfigs/SkyZoning"
    ending["m_EndingLayers"] = [
        band("Clouds", 0.05, 0.3, top, 5, ["CloudSmall", "CloudLarge", "CloudLong", "Birds"]),
        band("Balloons", 0.3, 0.5, top, 8, ["HotAirBalloon", "WeatherBalloon", "CloudLong"]),
        band("Planes", 0.5, 0.75, top, 12, ["Airliner", "Glider", "Zeppelin"]),
        band("Space", 0.75, 1.0, top, 6, ["Satellite", "SpaceStation", "Comet", "Stars", "Planet"]),
    ]
    out["GameConfigs/ABEndingGameConfig"] = ending
    return out


# --- Darkness ----------------------------------------------------------------------------------------
def node_lights():
    """Every node template carries a soft light, shown in dark levels only, seen by the mask alone."""
    out = {}
    for name in ("Node", "NodeRigid", "NodeRope"):
        node = read("Structure/" + name)
        node["children"] = [c for c in node["children"] if c["name"] != "Light"]
        node["children"].append({"name": "Light", "id": 90, "layer": LIGHT_LAYER, "active": False,
                                 "transform": {"id": 91},
                                 "components": [{"type": "SpriteRenderer", "id": 92, "fields": {
                                     "m_Sprite": "light-soft", "m_Size": [5.2, 5.2], "m_Blend": "Additive"}}]})
        for c in node["components"]:
            if c["type"] == "Ball":
                c["fields"]["m_LightGlow"] = 90
        out["Structure/" + name] = node
    camera = read("Cameras/MainCamera")
    camera["id"] = camera.get("id", 1)
    camera["children"] = [c for c in camera["children"] if c["name"] not in ("Darkness", "LightMask")]
    camera["children"].append({"name": "LightMask", "id": 80, "transform": {"id": 81}, "components": [
        {"type": "Camera", "id": 82, "enabled": False, "fields": {
            "m_Orthographic": True, "m_OrthographicSize": 8.0, "m_Depth": -10, "m_CullingMask": 1 << LIGHT_LAYER,
            "m_BackgroundColor": "#00000000", "m_TargetTextureSize": [270, 480]}}]})
    camera["children"].append({"name": "Darkness", "id": 83, "transform": {"id": 84}, "components": [
        {"type": "ScreenPass", "id": 85, "enabled": False, "fields": {"m_MaskCamera": 82, "m_Order": 0}},
        {"type": "Darkness", "id": 86, "fields": {
            "m_MaskCam": 82, "m_Shader": "light-mask",
            # A deep blue night, and the lamp-warm rim of each light.
            "m_DarkColor": "#070A1CEE", "m_EdgeColor": "#FFB85A50"}}]})
    # The zoning paints the sky now: the camera's glow only lightens it a little towards the top.
    for child in camera["children"]:
        if child["name"] == "SkyGlow":
            for c in child["components"]:
                if c["type"] == "SpriteRenderer":
                    c["fields"]["m_Color"] = "#FFFFFF2E"
    out["Cameras/MainCamera"] = camera
    return out


# --- Composer scenes: bounded levels laid out by the level composer ---------------------------------
def side(size, holes=(0, 0), max_holes=0, max_grounds=0, regular=False, active=True):
    return {"m_Active": active, "m_Size": size, "m_MaxHoles": max_holes, "m_MaxGrounds": max_grounds,
            "m_HoleSize": list(holes), "m_RegularHoles": regular}


def composers():
    """Each is a scene part with a LevelComposition; the debug overlay's Composer actions lay it
    out, and the composed-level tool writes its layout as a pre-built level."""
    out = {}
    # A basalt shaft: a broken floor to climb through, walls with a few gaps, a ceiling with regular
    # vents the tower must thread to reach a goal up and to the right.
    out["Composer/BasaltShaft"] = {"version": 1, "name": "BasaltShaft", "components": [
        {"type": "LevelComposition", "fields": {
            "m_GeneratorSet": "Terrain/Sets/Basalt", "m_Bounds": [-6.0, 2.0, 12.0, 34.0], "m_Direction": "UPRIGHT",
            "m_StartToGoalCenter": [0.0, 2.0], "m_StartToGoalDistance": [18.0, 24.0],
            "m_FloorSettings": side(2.4, (2.5, 3.5), max_holes=2),
            "m_CeilingSettings": side(2.4, (3.0, 3.4), max_holes=2, regular=True),
            "m_RightWallSettings": side(2.2, (3.0, 5.0), max_holes=2),
            "m_LeftWallSettings": side(2.2, (4.0, 6.0), max_holes=1)}}]}
    # A snow canyon: no ceiling, tall walls broken by ledges' gaps, one wide gap in the floor.
    out["Composer/SnowCanyon"] = {"version": 1, "name": "SnowCanyon", "components": [
        {"type": "LevelComposition", "fields": {
            "m_GeneratorSet": "Terrain/Sets/Snow", "m_Bounds": [-6.5, 2.0, 13.0, 40.0], "m_Direction": "UP",
            "m_StartToGoalCenter": [0.0, 0.0], "m_StartToGoalDistance": [26.0, 30.0],
            "m_FloorSettings": side(2.4, (3.0, 4.0), max_holes=1),
            "m_CeilingSettings": side(1.0, active=False),
            "m_RightWallSettings": side(2.2, (2.5, 3.0), max_holes=3),
            "m_LeftWallSettings": side(2.2, (2.5, 3.0), max_holes=3)}}]}
    return out


def composed_setups():
    """An exotic level whose whole layout is the basalt shaft the composer made
    (Levels/Prebuilt/ComposedBasaltShaft, written by the composed-level tool, see the tests)."""
    cavern = read("LevelSetups/Exotic/Cavern")
    shaft = dict(cavern)
    shaft.update({"m_LevelName": "THE SHAFT", "m_BaseLevelHeight": 48, "m_StartingChunkHeight": -15,
                  "m_ChunksPool": [], "m_ForcedLevelsPrefab": ["Levels/Prebuilt/ComposedBasaltShaft"],
                  "gameObjectToAddToTheScene": None})
    return {"LevelSetups/Exotic/BasaltShaft": shaft}


def main():
    for group in (zoning(), sky_objects(), game_configs(), node_lights(), composers(), composed_setups()):
        for path, data in group.items():
            write(path, data)


if __name__ == "__main__":
    main()
