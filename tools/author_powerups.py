#!/usr/bin/env python3
"""Writes the power-ups' content under assets/PowerUps/: one template per kind, their pick-up
particles and debris, the scene's power-up systems (spawner, special power-ups, debris, fever)
and the fever's generator assets. Run from the repository root; commit the JSON it writes."""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "PowerUps")

# Physics layers (assets/Settings/PhysicsSettings2D.json).
NODE_LAYER = 8
# Pick-up triggers stand where nodes are placed: on the layer that placement and finger queries
# skip, so a pick-up never blocks a node; contacts still reach it.
PICKUP_LAYER = 2
BLAST_LAYERS = ["Destructible"]


def write(path, data):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as out:
        json.dump(data, out, indent=2)
        out.write("\n")


def burst(colour, count, speed, size, lifetime, gravity=0.0, texture="disc", blend="Additive", shape="Circle",
          radius=0.2, max_particles=64, play=True):
    return {
        "type": "ParticleEmitter",
        "fields": {
            "m_PlayOnAwake": play, "m_Looping": False, "m_Duration": 0.6, "m_RateOverTime": 0,
            "m_Bursts": [{"time": 0, "count": count}],
            "m_StartLifetimeMin": lifetime[0], "m_StartLifetimeMax": lifetime[1],
            "m_StartSpeedMin": speed[0], "m_StartSpeedMax": speed[1],
            "m_StartSizeMin": size[0], "m_StartSizeMax": size[1],
            "m_StartColor": colour, "m_GravityModifier": gravity, "m_Shape": shape, "m_Radius": radius,
            "m_SizeOverLifetime": [[0, 1, -1, -1], [1, 0, -1, -1]],
            "m_SimulationSpace": "World", "m_Texture": texture, "m_Blend": blend,
            "m_SortingLayerName": "Effects", "m_SortingOrder": 10, "m_MaxParticles": max_particles,
        },
    }


def visual(sprite, size, bob=True, order=5):
    return {
        "name": "Visual", "id": 10,
        "components": [{"type": "SpriteRenderer", "fields": {
            "m_Sprite": sprite, "m_Size": [size, size], "m_SortingLayerName": "Effects", "m_SortingOrder": order}}],
    }


def pickup(name, kind_type, kind, fields, sprite, size, trigger=1.0, children=(), particles="PowerUps/Effects/Pop"):
    base = {"m_Type": kind, "m_PickupParticles": particles, "m_Visual": 10}
    base.update(fields)
    return {
        "version": 1, "name": name, "id": 1, "layer": PICKUP_LAYER,
        "components": [
            {"type": "CircleCollider2D", "id": 2, "fields": {"m_Radius": trigger, "m_IsTrigger": True}},
            {"type": kind_type, "id": 3, "fields": base},
        ],
        "children": [visual(sprite, size)] + list(children),
    }


def main():
    # A soft white pop with a few sparks: every pick-up but the bomb's.
    write("Effects/Pop", {"version": 1, "name": "Pop", "components": [
        burst("#FFF4D6FF", 18, (2.0, 4.5), (0.08, 0.18), (0.2, 0.45))]})
    # The bomb's fuse catching: a hot orange flash.
    write("Effects/Fuse", {"version": 1, "name": "Fuse", "components": [
        burst("#FFB43AFF", 26, (3.0, 7.0), (0.1, 0.25), (0.2, 0.5), radius=0.5)]})

    write("ExtraNodes", pickup("ExtraNodes", "ExtraNodesPowerup", "MORE_NODES",
                               {"m_GivenNodes": 4, "m_TextFeedback": "Levels/Feedback/ReviveNodesText"},
                               "powerup-nodes", 1.5))
    write("Coin", pickup("Coin", "CurrencyPowerup", "CURRENCY", {"m_CurrencyValue": 10}, "coin", 1.1, trigger=0.8))
    write("Bomb", pickup("Bomb", "BombPowerUp", "BOMB",
                         {"m_ExplosionDelay": 0.2, "m_ExplosionRadius": 10, "m_ExplosionLayerMask": BLAST_LAYERS},
                         "powerup-bomb", 1.6, trigger=0.9, particles="PowerUps/Effects/Fuse"))
    write("Shrapnel", pickup("Shrapnel", "NodeShrapnelPowerup", "SHRAPNEL_NODES", {
        "m_SpawnPoint": 21, "m_NodePrefab": "Structure/Node", "m_NodeCount": [4, 6], "m_Spread": 35,
        "m_MinMaxSpreadForce": [1.2, 2.2], "m_GravityScale": 1.0, "m_Delay": 0.15, "m_NodesPerDelay": 2},
        "powerup-shrapnel", 1.6, trigger=0.9,
        children=[{"name": "SpawnPoint", "id": 20, "transform": {"id": 21, "position": [0, 0.3, 0]}}]))
    write("Platform", pickup("Platform", "StructurePlatformPowerup", "STRUCTURE_PLATFORM", {
        "m_DelayBasedOnDistance": {"m_MinMaxValue": [0.06, 0.12], "m_MinMaxRequirement": [0, 17.5]},
        "m_StartDelay": 0.2, "m_SideTotalDistance": 15, "m_Offset": 3.5, "m_HeightOffset": 3.5,
        "m_SpawnPoint": 21, "m_Collider": 2, "m_UseExplosions": True, "m_ExplosionLayer": BLAST_LAYERS,
        "m_ExplosionRadius": 3}, "powerup-platform", 1.7, trigger=1.0,
        children=[{"name": "SpawnPoint", "id": 20, "transform": {"id": 21}}]))
    zone = {"name": "Zone", "id": 30, "components": [
        {"type": "NoGravityZoneController", "id": 31, "fields": {
            "m_ZoneGravity": 0, "m_Radius": 6, "m_AffectedElementsLayerMask": ["Node"],
            "m_MaxAffectedColliders": 40, "m_ScanDelay": 0.3}},
        {"type": "SpriteRenderer", "fields": {"m_Sprite": "powerup-field", "m_Size": [12, 12],
                                              "m_SortingLayerName": "Terrain", "m_SortingOrder": 50}}]}
    write("NoGravityZone", pickup("NoGravityZone", "NoGravityZonePowerup", "NO_GRAVITY_ZONE",
                                  {"m_NoGravityZoneInstance": 31}, "powerup-nogravity", 1.6, trigger=0.9,
                                  children=[zone]))

    # Fever energy: 12.5 a placed node (eight to fill); no drain for 1.5 s of hesitation, then
    # rising to 20 a second at 4 s.
    write("Fever/OnNodeSpawn", {"type": "OnNodeSpawnFeverGenerator", "version": 1, "m_EnergyGeneratedPerNode": 12.5})
    write("Fever/Decay", {"type": "DecayFeverDeGenerator", "version": 1, "m_DecayByTime": {
        "m_MinMaxValue": [0, 20], "m_MinMaxRequirement": [1.5, 4], "m_Curve": {"keys": [[0, 0, 0, 1.6], [1, 1, 0.4, 0]]}}})

    debris = burst("#C9B08AFF", 20, (2.0, 6.0), (0.1, 0.3), (0.4, 0.9), gravity=1.0, texture="rounded-box",
                   blend="Alpha", max_particles=400, play=False)
    write("PowerUpSystems", {"version": 1, "name": "PowerUpSystems", "children": [
        {"name": "PowerUpSpawner", "components": [{"type": "PowerUpSpawner", "fields": {"m_PowerUpTemplates": [
            "PowerUps/ExtraNodes", "PowerUps/Coin", "PowerUps/Bomb", "PowerUps/Shrapnel", "PowerUps/Platform",
            "PowerUps/NoGravityZone"]}}]},
        {"name": "SpecialPowerUps", "components": [{"type": "SpecialPowerUpSpawnController", "fields": {
            "m_FirstLevelIndexIntroduction": 4, "m_LevelsIndexToIgnore": [], "m_LevelBeforeNextPowerUp": 2,
            "m_SpecialPowerUpTypes": ["STRUCTURE_PLATFORM", "BOMB", "SHRAPNEL_NODES", "NO_GRAVITY_ZONE"]}}]},
        {"name": "Debris", "components": [{"type": "DestructionParticleController", "fields": {
            "m_DestructionFXs": [41], "m_FXEmissionMultiplier": 0.5}}],
         "children": [{"name": "DebrisFX", "id": 40, "components": [dict(debris, id=41)]}]},
        {"name": "Fever", "components": [
            {"type": "FeverController", "id": 51, "fields": {
                "m_Activator": 52, "m_FeverGenerators": ["PowerUps/Fever/OnNodeSpawn", "PowerUps/Fever/Decay"],
                "m_MaxEnergy": 100}},
            {"type": "FeverActivator", "id": 52, "fields": {
                "m_NodesCount": 10, "m_FeverBuildingEffect": 53, "m_FeverController": 51}},
            {"type": "FeverEffect", "id": 53, "fields": {
                "m_DelaitBetweenNode": 0.08, "m_HeightOffsetPerNode": 1.6, "m_WidthOffsetPerNode": 0.8,
                "m_ExplosionRadius": 3, "m_ExplosionLayer": BLAST_LAYERS, "m_StartSound": "chime",
                "m_EndSound": "pop"}}]},
    ]})


if __name__ == "__main__":
    main()
