// The battle's part of a level file: "finish", "enemy", "battle" and "zones".
#include "game/level/detail/Parts.hpp"

#include <fmt/format.h>

namespace game::level::detail {

// Needs the run read first, because its heroes decide which knockout waits are filled in. Each
// read passes the member's present value as the default, so a key the file leaves out keeps the
// value from the struct.
BattleSettings ReadBattleSettings(Node& root, const RunSettings& run) {
    BattleSettings battle;

    // The finish cannot fall back on defaults, since its dolly path starts empty, so the key
    // itself is required.
    if (!root.Has("finish")) root.FailAt("finish", "a level needs a finish");
    root.Object("finish", [&](Node& f) {
        Finish& finish = battle.finish;
        finish.position = f.Vec3("position", finish.position);
        finish.size = f.Vec3("size", finish.size);
        // Read after position because the default is built from it: a finish at z 50 with no
        // endPoint ends at z 54.
        finish.endPoint = f.Vec3("endPoint", finish.position + engine::Vec3(0, 0, 4));
        f.Array("dolly", [&](const Json& j, const std::string& p) {
            finish.dolly.push_back(Node::ToVec3(j, p));
        });
        // Tested after the list is read, so a missing "dolly" is refused just like one with a
        // single point.
        if (finish.dolly.size() < 2)
            f.FailAt("dolly", "the cinematic path needs at least two points");
    });

    if (!root.Has("enemy")) root.FailAt("enemy", "a level needs an enemy");
    root.Object("enemy", [&](Node& e) {
        Enemy& enemy = battle.enemy;
        enemy.placement = ReadPlacement(e);
        enemy.health = e.Int("health", enemy.health, 1, 1000);
        enemy.delayToPunch = e.Float("delayToPunch", enemy.delayToPunch, 0.05f, 60.0f);
        enemy.delayToInvokePunch =
            e.Float("delayToInvokePunch", enemy.delayToInvokePunch, 0.0f, 60.0f);
        enemy.delayToFlight = e.Float("delayToFlight", enemy.delayToFlight, 0.0f, 60.0f);
        e.Object("delaysForFlight", [&](Node& d) {
            // Goes through the known characters and asks for each by name. With two heroes on the
            // level and a wait of 1.2 given for one, the map ends with 1.2 for that one and 0.8
            // for the other.
            for (auto t : kAllCharacters) {
                const std::string name(CharacterName(t));
                // Stored only when the key is there, so the loop further down can tell a missing
                // wait from a wait of 0.
                if (d.Has(name.c_str()))
                    enemy.delaysForFlight[t] = d.Float(name.c_str(), 0.0f, 0.0f, 60.0f);
            }
        });
        // Every hero that can fight here needs its first knockout wait.
        for (const auto& h : run.heroes)
            if (!enemy.delaysForFlight.contains(h.type)) enemy.delaysForFlight[h.type] = 0.8f;
    });

    root.Object("battle", [&](Node& b) {
        battle.flow.delayForPunch =
            b.Float("delayForPunch", battle.flow.delayForPunch, 0.0f, 10.0f);
        battle.flow.heroHealth = b.Int("heroHealth", battle.flow.heroHealth, 1, 1000);
    });

    root.Array("zones", [&](const Json& j, const std::string& p) {
        Node z(j, p);
        Zone zone;
        zone.multiplier = z.Int("multiplier", zone.multiplier, 1, 1000);
        zone.position = z.Vec3("position", zone.position);
        zone.size = z.Vec3("size", zone.size);
        z.Done();
        battle.zones.push_back(zone);
    });
    // Catches both a missing "zones" key and an empty list, as either leaves the vector empty.
    if (battle.zones.empty())
        root.FailAt("zones", "a level needs at least one multiplier zone, or a knocked-out enemy "
                             "never lands");
    return battle;
}

// Run after all parts are read, as it measures against the finished track. It looks at the
// finish's position alone, not at its endPoint or dolly points.
void CheckBattlePlacements(const BattleSettings& battle, const RunSettings& run) {
    CheckOnTrack(run, battle.finish.position, "/finish/position");
}

// Writes the values in use, so defaults and filled-in knockout waits appear in the output even
// when the file that was read left them out.
void WriteBattleSettings(const BattleSettings& battle, OJson& j) {
    OJson dolly = OJson::array();
    for (const auto& p : battle.finish.dolly)
        dolly.push_back(ToJson(p));
    j["finish"] = {{"position", ToJson(battle.finish.position)},
                   {"size", ToJson(battle.finish.size)},
                   {"endPoint", ToJson(battle.finish.endPoint)},
                   {"dolly", dolly}};

    const Enemy& e = battle.enemy;
    OJson delays = OJson::object();
    // The map is sorted by CharacterType, so the keys come out in that order whatever order the
    // file had.
    for (const auto& [t, d] : e.delaysForFlight)
        delays[ToName(t)] = ToNumber(d);
    // The placement's object is the base the other enemy keys are added to, matching the reader,
    // which takes the placement from the same object.
    OJson enemy = ToJson(e.placement);
    enemy["health"] = e.health;
    enemy["delayToPunch"] = ToNumber(e.delayToPunch);
    enemy["delayToInvokePunch"] = ToNumber(e.delayToInvokePunch);
    enemy["delayToFlight"] = ToNumber(e.delayToFlight);
    enemy["delaysForFlight"] = delays;
    j["enemy"] = enemy;
    j["battle"] = {{"delayForPunch", ToNumber(battle.flow.delayForPunch)},
                   {"heroHealth", battle.flow.heroHealth}};

    OJson zones = OJson::array();
    for (const auto& z : battle.zones)
        zones.push_back({{"multiplier", z.multiplier},
                         {"position", ToJson(z.position)},
                         {"size", ToJson(z.size)}});
    j["zones"] = zones;
}

} // namespace game::level::detail
