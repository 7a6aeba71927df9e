// Writing a definition back out: every member, so a written file documents its defaults.
#include <cmath>

#include <fmt/format.h>

#include "game/level/LevelFile.hpp"

namespace game::level {
namespace {

using OJson = nlohmann::ordered_json;

OJson V(const engine::Vec3& v) { return OJson::array({v.x, v.y, v.z}); }

std::string Hex(const engine::Color& c) {
    auto b = [](float f) { return static_cast<int>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); };
    return c.a >= 1.0f ? fmt::format("#{:02x}{:02x}{:02x}", b(c.r), b(c.g), b(c.b))
                       : fmt::format("#{:02x}{:02x}{:02x}{:02x}", b(c.r), b(c.g), b(c.b), b(c.a));
}

std::string Name(CharacterType t) { return std::string(CharacterName(t)); }

OJson Place(const Placement& p) { return OJson{{"position", V(p.position)}, {"rotation", V(p.rotation)}}; }

OJson Blocks(const std::vector<Block>& blocks) {
    OJson out = OJson::array();
    for (const auto& b : blocks)
        out.push_back({{"shape", b.shape}, {"offset", V(b.offset)}, {"size", V(b.size)}, {"color", Hex(b.color)}});
    return out;
}

OJson Shot(const CameraShot& s) {
    return {{"position", V(s.position)}, {"lookAt", V(s.lookAt)}, {"fieldOfView", s.fieldOfView}};
}

} // namespace

nlohmann::ordered_json LevelToJson(const LevelDefinition& L) {
    OJson j;
    j["format"] = L.format;
    j["name"] = L.name;

    OJson sections = OJson::array();
    for (const auto& s : L.track.sections) {
        OJson sec{{"length", s.length}, {"width", s.width}};
        if (s.turnAngle) {
            sec["turnAngle"] = *s.turnAngle;
            sec["turnTime"] = s.turnTime;
            sec["turnEase"] = s.turnEase;
        }
        sections.push_back(sec);
    }
    j["track"] = {{"sections", sections},
                  {"walls", L.track.walls},
                  {"wallHeight", L.track.wallHeight},
                  {"groundColor", Hex(L.track.groundColor)},
                  {"wallColor", Hex(L.track.wallColor)}};
    j["pointer"] = Place(L.pointer);

    OJson heroes = OJson::array();
    for (const auto& h : L.heroes) {
        OJson slots = OJson::array();
        for (auto s : h.slots) slots.push_back(std::string(BodyPartName(s)));
        OJson hero{{"type", Name(h.type)}};
        hero.update(Place(h.placement));
        hero["stagesPerSlot"] = h.stagesPerSlot;
        hero["slots"] = slots;
        heroes.push_back(hero);
    }
    j["heroes"] = heroes;

    OJson gates = OJson::array();
    for (const auto& g : L.gates)
        gates.push_back({{"hero", Name(g.hero)},
                         {"side", g.isRight ? "right" : "left"},
                         {"position", V(g.position)},
                         {"size", V(g.size)},
                         {"head", g.head}});
    j["gates"] = gates;

    OJson pieces = OJson::array();
    for (const auto& p : L.pieces) {
        OJson looks = OJson::object();
        for (const auto& h : L.heroes)
            if (auto it = p.looks.find(h.type); it != p.looks.end()) looks[Name(h.type)] = it->second;
        OJson piece{{"slot", std::string(BodyPartName(p.slot))}, {"position", V(p.position)}, {"looks", looks}};
        if (p.initialLook) piece["initialLook"] = Name(*p.initialLook);
        pieces.push_back(piece);
    }
    j["pieces"] = pieces;

    OJson diamonds = OJson::array();
    for (const auto& d : L.diamonds) diamonds.push_back(V(d));
    j["diamonds"] = diamonds;

    OJson obstacles = OJson::array();
    for (const auto& o : L.obstacles) {
        OJson ob{{"position", V(o.position)}, {"size", V(o.size)}};
        ob["layouts"] = {{"left", Blocks(o.left)}, {"right", Blocks(o.right)}, {"current", Blocks(o.current)}};
        if (o.slider)
            ob["slider"] = {{"start", V(o.slider->start)}, {"end", V(o.slider->end)}, {"time", o.slider->time},
                            {"ease", o.slider->ease}, {"lookAtEnd", o.slider->lookAtEnd}};
        if (o.spinner) ob["spinner"] = {{"speed", V(o.spinner->speed)}};
        obstacles.push_back(ob);
    }
    j["obstacles"] = obstacles;

    OJson decorations = OJson::array();
    for (const auto& d : L.decorations)
        decorations.push_back({{"block", Blocks({d.block})[0]},
                               {"position", V(d.position)},
                               {"rotate", V(d.rotate)},
                               {"turnTime", d.turnTime},
                               {"loop", d.loop},
                               {"ease", d.ease}});
    j["decorations"] = decorations;

    OJson dolly = OJson::array();
    for (const auto& p : L.finish.dolly) dolly.push_back(V(p));
    j["finish"] = {{"position", V(L.finish.position)},
                   {"size", V(L.finish.size)},
                   {"endPoint", V(L.finish.endPoint)},
                   {"dolly", dolly}};

    OJson delays = OJson::object();
    for (const auto& [t, d] : L.enemy.delaysForFlight) delays[Name(t)] = d;
    OJson enemy = Place(L.enemy.placement);
    enemy["health"] = L.enemy.health;
    enemy["delayToPunch"] = L.enemy.delayToPunch;
    enemy["delayToInvokePunch"] = L.enemy.delayToInvokePunch;
    enemy["delayToFlight"] = L.enemy.delayToFlight;
    enemy["delaysForFlight"] = delays;
    j["enemy"] = enemy;
    j["battle"] = {{"delayForPunch", L.battle.delayForPunch}};

    OJson zones = OJson::array();
    for (const auto& z : L.zones)
        zones.push_back({{"multiplier", z.multiplier}, {"position", V(z.position)}, {"size", V(z.size)}});
    j["zones"] = zones;

    j["cameras"] = {{"fight", Shot(L.cameras.fight)},
                    {"lastPunch", Shot(L.cameras.lastPunch)},
                    {"finish", {{"offset", V(L.cameras.finishOffset)}, {"fieldOfView", L.cameras.finishFieldOfView}}}};
    j["sky"] = {{"top", Hex(L.sky.top)}, {"horizon", Hex(L.sky.horizon)}, {"bottom", Hex(L.sky.bottom)}};
    return j;
}

} // namespace game::level
