#include "game/level/LevelFile.hpp"

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace game::level {
namespace {

using Json = nlohmann::json;

// The first problem found; carries the JSON pointer of the place.
struct Problem : std::runtime_error {
    std::string place;
    Problem(std::string where, const std::string& what) : std::runtime_error(what), place(std::move(where)) {}
};

const std::set<std::string> kShapes{"box",      "rounded_box", "sphere",    "cylinder",
                                    "cone",     "capsule",     "octahedron"};
const std::set<std::string> kEases{"Linear",    "Flash",      "InSine",    "OutSine",   "InOutSine",
                                   "InQuad",    "OutQuad",    "InOutQuad", "InCubic",   "OutCubic",
                                   "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InExpo",
                                   "OutExpo",   "InOutExpo",  "InBack",    "OutBack",   "InOutBack",
                                   "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce",
                                   "InOutBounce"};

std::string Join(const std::set<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// Reads one JSON object; every key must be read, so a misspelt key is reported, not ignored.
class Node {
public:
    Node(const Json& json, std::string path) : json_(json), path_(std::move(path)) {
        if (!json_.is_object()) Fail("expected an object");
    }

    [[noreturn]] void Fail(const std::string& what) const { throw Problem(path_.empty() ? "/" : path_, what); }
    [[noreturn]] void FailAt(const std::string& key, const std::string& what) const {
        throw Problem(path_ + "/" + key, what);
    }
    const std::string& path() const { return path_; }
    bool Has(const char* key) const { return json_.contains(key); }

    const Json* Get(const char* key) {
        used_.insert(key);
        const auto it = json_.find(key);
        return it == json_.end() || it->is_null() ? nullptr : &*it;
    }

    float Float(const char* key, float def, float min = -1e6f, float max = 1e6f) {
        const Json* j = Get(key);
        if (!j) return def;
        if (!j->is_number()) FailAt(key, "expected a number");
        const double v = j->get<double>();
        if (!std::isfinite(v) || v < min || v > max)
            FailAt(key, fmt::format("{} is out of range ({} to {})", v, min, max));
        return static_cast<float>(v);
    }
    int Int(const char* key, int def, int min, int max) {
        const Json* j = Get(key);
        if (!j) return def;
        if (!j->is_number_integer()) FailAt(key, "expected a whole number");
        const auto v = j->get<long long>();
        if (v < min || v > max) FailAt(key, fmt::format("{} is out of range ({} to {})", v, min, max));
        return static_cast<int>(v);
    }
    bool Bool(const char* key, bool def) {
        const Json* j = Get(key);
        if (!j) return def;
        if (!j->is_boolean()) FailAt(key, "expected true or false");
        return j->get<bool>();
    }
    std::string String(const char* key, std::string def) {
        const Json* j = Get(key);
        if (!j) return def;
        if (!j->is_string()) FailAt(key, "expected a string");
        return j->get<std::string>();
    }
    std::string OneOf(const char* key, std::string def, const std::set<std::string>& allowed) {
        std::string v = String(key, std::move(def));
        if (!allowed.contains(v)) FailAt(key, fmt::format("unknown value '{}' (expected one of {})", v, Join(allowed)));
        return v;
    }
    engine::Vec3 Vec3(const char* key, engine::Vec3 def) {
        const Json* j = Get(key);
        return j ? ToVec3(*j, path_ + "/" + key) : def;
    }
    engine::Color Color(const char* key, engine::Color def) {
        const Json* j = Get(key);
        if (!j) return def;
        if (!j->is_string()) FailAt(key, "expected a colour like \"#rrggbb\" or \"#rrggbbaa\"");
        const std::string s = j->get<std::string>();
        const bool ok = s.size() == 7 || s.size() == 9;
        if (!ok || s[0] != '#' || s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
            FailAt(key, fmt::format("'{}' is not a colour like \"#rrggbb\" or \"#rrggbbaa\"", s));
        auto byte = [&](std::size_t at) { return std::stoi(s.substr(at, 2), nullptr, 16); };
        return engine::Color::Rgb(byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 255);
    }
    CharacterType Hero(const char* key, CharacterType def) {
        const Json* j = Get(key);
        if (!j) return def;
        return HeroName(*j, path_ + "/" + key);
    }
    template <class Fn> void Array(const char* key, Fn&& each) {
        const Json* j = Get(key);
        if (!j) return;
        if (!j->is_array()) FailAt(key, "expected a list");
        for (std::size_t i = 0; i < j->size(); ++i) each((*j)[i], fmt::format("{}/{}/{}", path_, key, i));
    }
    template <class Fn> void Object(const char* key, Fn&& body) {
        const Json* j = Get(key);
        if (!j) return;
        Node child(*j, path_ + "/" + key);
        body(child);
        child.Done();
    }
    void Done() const {
        for (const auto& [k, v] : json_.items())
            if (!used_.contains(k)) FailAt(k, "unknown key (misspelt?)");
    }

    static engine::Vec3 ToVec3(const Json& j, const std::string& path) {
        if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number())
            throw Problem(path, "expected three numbers [x, y, z]");
        engine::Vec3 v{j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
            throw Problem(path, "expected finite numbers");
        return v;
    }
    static CharacterType HeroName(const Json& j, const std::string& path) {
        if (j.is_string())
            if (auto t = CharacterFromName(j.get<std::string>())) return *t;
        std::string names;
        for (auto t : kAllCharacters) names += (names.empty() ? "" : ", ") + std::string(CharacterName(t));
        throw Problem(path, fmt::format("unknown hero {} (expected one of {})", j.dump(), names));
    }

private:
    const Json& json_;
    std::string path_;
    std::set<std::string> used_;
};

Placement ReadPlacement(Node& n) {
    Placement p;
    p.position = n.Vec3("position", p.position);
    p.rotation = n.Vec3("rotation", p.rotation);
    return p;
}

Block ReadBlock(const Json& j, const std::string& path) {
    Node n(j, path);
    Block b;
    b.shape = n.OneOf("shape", b.shape, kShapes);
    b.offset = n.Vec3("offset", b.offset);
    b.size = n.Vec3("size", b.size);
    b.color = n.Color("color", b.color);
    n.Done();
    return b;
}

std::vector<Block> ReadBlocks(Node& n, const char* key) {
    std::vector<Block> out;
    n.Array(key, [&](const Json& j, const std::string& p) { out.push_back(ReadBlock(j, p)); });
    return out;
}

LevelDefinition ReadLevel(const Json& root) {
    Node n(root, "");
    LevelDefinition L;
    L.format = n.Int("format", kFormatVersion, 1, 1000);
    if (L.format > kFormatVersion)
        n.FailAt("format", fmt::format("format {} is newer than this game reads ({})", L.format, kFormatVersion));
    L.name = n.String("name", "");

    n.Object("track", [&](Node& t) {
        t.Array("sections", [&](const Json& j, const std::string& p) {
            Node s(j, p);
            TrackSection sec;
            sec.length = s.Float("length", sec.length, 1.0f, 10000.0f);
            sec.width = s.Float("width", sec.width, 2.0f, 200.0f);
            if (s.Has("turnAngle")) sec.turnAngle = s.Float("turnAngle", 0.0f, -360.0f, 360.0f);
            sec.turnTime = s.Float("turnTime", sec.turnTime, 0.0f, 60.0f);
            sec.turnEase = s.OneOf("turnEase", sec.turnEase, kEases);
            s.Done();
            L.track.sections.push_back(sec);
        });
        L.track.walls = t.Bool("walls", L.track.walls);
        L.track.wallHeight = t.Float("wallHeight", L.track.wallHeight, 0.0f, 100.0f);
        L.track.groundColor = t.Color("groundColor", L.track.groundColor);
        L.track.wallColor = t.Color("wallColor", L.track.wallColor);
    });
    if (L.track.sections.empty()) n.FailAt("track", "a level needs at least one track section");

    n.Object("pointer", [&](Node& p) { L.pointer = ReadPlacement(p); });

    n.Array("heroes", [&](const Json& j, const std::string& p) {
        Node h(j, p);
        Hero hero;
        hero.type = h.Hero("type", hero.type);
        hero.placement = ReadPlacement(h);
        hero.stagesPerSlot = h.Int("stagesPerSlot", hero.stagesPerSlot, 2, 10);
        h.Array("slots", [&](const Json& s, const std::string& sp) {
            const auto part = s.is_string() ? BodyPartFromName(s.get<std::string>()) : std::nullopt;
            if (!part) throw Problem(sp, fmt::format("unknown body part {}", s.dump()));
            hero.slots.push_back(*part);
        });
        if (hero.slots.empty())
            for (int i = 0; i < kBodyPartCount; ++i) hero.slots.push_back(static_cast<BodyParts>(i));
        h.Done();
        for (const auto& other : L.heroes)
            if (other.type == hero.type) h.FailAt("type", fmt::format("hero {} is on the level twice", CharacterName(hero.type)));
        L.heroes.push_back(hero);
    });
    if (L.heroes.empty()) n.FailAt("heroes", "a level needs at least one hero (the first is the starting hero)");
    auto onLevel = [&](CharacterType t) {
        for (const auto& h : L.heroes)
            if (h.type == t) return true;
        return false;
    };

    n.Array("gates", [&](const Json& j, const std::string& p) {
        Node g(j, p);
        Gate gate;
        gate.hero = g.Hero("hero", gate.hero);
        gate.isRight = g.OneOf("side", "left", {"left", "right"}) == "right";
        gate.position = g.Vec3("position", gate.position);
        gate.size = g.Vec3("size", gate.size);
        gate.head = g.Bool("head", gate.head);
        g.Done();
        if (!onLevel(gate.hero))
            g.FailAt("hero", fmt::format("gate hero {} is not among the level's heroes", CharacterName(gate.hero)));
        L.gates.push_back(gate);
    });

    n.Array("pieces", [&](const Json& j, const std::string& p) {
        Node pc(j, p);
        Piece piece;
        const std::string slot = pc.String("slot", "Head");
        const auto part = BodyPartFromName(slot);
        if (!part) pc.FailAt("slot", fmt::format("unknown body part '{}'", slot));
        piece.slot = *part;
        piece.position = pc.Vec3("position", piece.position);
        pc.Object("looks", [&](Node& looks) {
            for (const auto& h : L.heroes) {
                const std::string name(CharacterName(h.type));
                if (looks.Has(name.c_str())) piece.looks[h.type] = looks.String(name.c_str(), "");
            }
            looks.Done(); // a look for a hero not on the level is a mistake, not a spare
        });
        // Looks left out are the hero's own version of the slot.
        for (const auto& h : L.heroes)
            if (!piece.looks.contains(h.type))
                piece.looks[h.type] = fmt::format("{}/{}", CharacterName(h.type), BodyPartName(piece.slot));
        if (pc.Has("initialLook")) {
            piece.initialLook = pc.Hero("initialLook", CharacterType::Korvath);
            if (!onLevel(*piece.initialLook)) pc.FailAt("initialLook", "that hero is not on the level");
        }
        pc.Done();
        for (const auto& h : L.heroes) {
            const bool hasSlot = std::find(h.slots.begin(), h.slots.end(), piece.slot) != h.slots.end();
            if (!hasSlot)
                pc.FailAt("slot", fmt::format("hero {} has no slot {}", CharacterName(h.type), BodyPartName(piece.slot)));
        }
        L.pieces.push_back(piece);
    });

    n.Array("diamonds", [&](const Json& j, const std::string& p) {
        if (j.is_array()) {
            L.diamonds.push_back(Node::ToVec3(j, p));
            return;
        }
        // A row: count diamonds evenly from one point to another.
        Node row(j, p);
        const auto from = row.Vec3("from", {});
        const auto to = row.Vec3("to", from);
        const int count = row.Int("count", 1, 1, 1000);
        row.Done();
        for (int i = 0; i < count; ++i)
            L.diamonds.push_back(count == 1 ? from : from + (to - from) * (static_cast<float>(i) / static_cast<float>(count - 1)));
    });

    n.Array("obstacles", [&](const Json& j, const std::string& p) {
        Node o(j, p);
        Obstacle ob;
        ob.position = o.Vec3("position", ob.position);
        ob.size = o.Vec3("size", ob.size);
        o.Object("layouts", [&](Node& l) {
            ob.left = ReadBlocks(l, "left");
            ob.right = ReadBlocks(l, "right");
            ob.current = ReadBlocks(l, "current");
        });
        o.Object("slider", [&](Node& s) {
            Slider sl;
            sl.start = s.Vec3("start", ob.position);
            sl.end = s.Vec3("end", sl.start);
            sl.time = s.Float("time", sl.time, 0.05f, 60.0f);
            sl.ease = s.OneOf("ease", sl.ease, kEases);
            sl.lookAtEnd = s.Bool("lookAtEnd", sl.lookAtEnd);
            ob.slider = sl;
        });
        o.Object("spinner", [&](Node& s) { ob.spinner = Spinner{s.Vec3("speed", Spinner{}.speed)}; });
        o.Done();
        L.obstacles.push_back(std::move(ob));
    });

    n.Array("decorations", [&](const Json& j, const std::string& p) {
        Node d(j, p);
        Decoration dec;
        if (const Json* b = d.Get("block")) dec.block = ReadBlock(*b, p + "/block");
        dec.position = d.Vec3("position", dec.position);
        dec.rotate = d.Vec3("rotate", dec.rotate);
        dec.turnTime = d.Float("turnTime", dec.turnTime, 0.05f, 600.0f);
        dec.loop = d.Bool("loop", dec.loop);
        dec.ease = d.OneOf("ease", dec.ease, kEases);
        d.Done();
        L.decorations.push_back(dec);
    });

    if (!n.Has("finish")) n.FailAt("finish", "a level needs a finish");
    n.Object("finish", [&](Node& f) {
        L.finish.position = f.Vec3("position", L.finish.position);
        L.finish.size = f.Vec3("size", L.finish.size);
        L.finish.endPoint = f.Vec3("endPoint", L.finish.position + engine::Vec3(0, 0, 4));
        f.Array("dolly", [&](const Json& j, const std::string& p) { L.finish.dolly.push_back(Node::ToVec3(j, p)); });
        if (L.finish.dolly.size() < 2) f.FailAt("dolly", "the cinematic path needs at least two points");
    });

    if (!n.Has("enemy")) n.FailAt("enemy", "a level needs an enemy");
    n.Object("enemy", [&](Node& e) {
        L.enemy.placement = ReadPlacement(e);
        L.enemy.health = e.Int("health", L.enemy.health, 1, 1000);
        L.enemy.delayToPunch = e.Float("delayToPunch", L.enemy.delayToPunch, 0.05f, 60.0f);
        L.enemy.delayToInvokePunch = e.Float("delayToInvokePunch", L.enemy.delayToInvokePunch, 0.0f, 60.0f);
        L.enemy.delayToFlight = e.Float("delayToFlight", L.enemy.delayToFlight, 0.0f, 60.0f);
        e.Object("delaysForFlight", [&](Node& d) {
            for (auto t : kAllCharacters) {
                const std::string name(CharacterName(t));
                if (d.Has(name.c_str())) L.enemy.delaysForFlight[t] = d.Float(name.c_str(), 0.0f, 0.0f, 60.0f);
            }
        });
        // Every hero that can fight here needs its first knockout wait.
        for (const auto& h : L.heroes)
            if (!L.enemy.delaysForFlight.contains(h.type)) L.enemy.delaysForFlight[h.type] = 0.8f;
    });

    n.Object("battle", [&](Node& b) {
        L.battle.delayForPunch = b.Float("delayForPunch", L.battle.delayForPunch, 0.0f, 10.0f);
    });

    n.Array("zones", [&](const Json& j, const std::string& p) {
        Node z(j, p);
        Zone zone;
        zone.multiplier = z.Int("multiplier", zone.multiplier, 1, 1000);
        zone.position = z.Vec3("position", zone.position);
        zone.size = z.Vec3("size", zone.size);
        z.Done();
        L.zones.push_back(zone);
    });
    if (L.zones.empty()) n.FailAt("zones", "a level needs at least one multiplier zone, or a knocked-out enemy never lands");

    n.Object("cameras", [&](Node& c) {
        auto shot = [&](const char* key, CameraShot& s) {
            c.Object(key, [&](Node& k) {
                s.position = k.Vec3("position", s.position);
                s.lookAt = k.Vec3("lookAt", s.lookAt);
                s.fieldOfView = k.Float("fieldOfView", s.fieldOfView, 5.0f, 170.0f);
            });
        };
        shot("fight", L.cameras.fight);
        shot("lastPunch", L.cameras.lastPunch);
        c.Object("finish", [&](Node& k) {
            L.cameras.finishOffset = k.Vec3("offset", L.cameras.finishOffset);
            L.cameras.finishFieldOfView = k.Float("fieldOfView", L.cameras.finishFieldOfView, 5.0f, 170.0f);
        });
    });

    n.Object("sky", [&](Node& s) {
        L.sky.top = s.Color("top", L.sky.top);
        L.sky.horizon = s.Color("horizon", L.sky.horizon);
        L.sky.bottom = s.Color("bottom", L.sky.bottom);
    });
    n.Done();

    // Things placed beyond the end of the track would float in the air.
    const float end = L.TrackLength();
    auto onTrack = [&](const engine::Vec3& v, const std::string& where) {
        if (v.z < -1.0f || v.z > end + 1.0f)
            throw Problem(where, fmt::format("z {} lies off the track (0 to {})", v.z, end));
    };
    for (std::size_t i = 0; i < L.gates.size(); ++i) onTrack(L.gates[i].position, fmt::format("/gates/{}/position", i));
    for (std::size_t i = 0; i < L.pieces.size(); ++i) onTrack(L.pieces[i].position, fmt::format("/pieces/{}/position", i));
    for (std::size_t i = 0; i < L.obstacles.size(); ++i) onTrack(L.obstacles[i].position, fmt::format("/obstacles/{}/position", i));
    onTrack(L.finish.position, "/finish/position");
    return L;
}

std::string LineAndColumn(const std::string& text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return fmt::format("line {}, column {}", line, column);
}

} // namespace

LevelLoad ParseLevel(const std::string& text, const std::string& name) {
    LevelLoad out;
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& e) {
        std::string what = e.what();
        if (const auto at = what.find("syntax error"); at != std::string::npos) what = what.substr(at);
        out.error = fmt::format("{}: {}: not valid JSON ({})", name, LineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0), what);
        return out;
    }
    try {
        out.level = ReadLevel(root);
    } catch (const Problem& p) {
        out.error = fmt::format("{}: {}: {}", name, p.place, p.what());
    }
    return out;
}

LevelLoad ReadLevelFile(const std::filesystem::path& path, const std::string& name) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LevelLoad out;
        out.error = fmt::format("{}: cannot be read (missing or not readable)", name);
        return out;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseLevel(text.str(), name);
}

} // namespace game::level
