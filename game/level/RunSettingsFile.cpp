// The run's part of a level file: "track", "pointer", "heroes", "gates", "pieces", "diamonds",
// "coins", "obstacles", "decorations" and "sky".
#include "game/level/detail/Parts.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace game::level::detail {
namespace {

// Makes its own Node from the path it is given, so a fault inside a block is reported at that
// block's place in the file.
Block ReadBlock(const Json& j, const std::string& path, const content::ContentCatalogue& content) {
    Node n(j, path);
    Block b;
    b.shape = ReadContentName(n, "shape", b.shape, content, content::ContentKind::Block);
    b.offset = n.Vec3("offset", b.offset);
    b.size = n.Vec3("size", b.size);
    b.color = n.Color("color", b.color);
    n.Done();
    return b;
}

// Returns an empty list when the key is missing, which for an obstacle means that layout is not
// there.
std::vector<Block> ReadBlocks(Node& n, const char* key, const content::ContentCatalogue& content) {
    std::vector<Block> out;
    n.Array(key,
            [&](const Json& j, const std::string& p) { out.push_back(ReadBlock(j, p, content)); });
    return out;
}

void ReadTrack(Node& root, Track& track) {
    root.Object("track", [&](Node& t) {
        t.Array("sections", [&](const Json& j, const std::string& p) {
            Node s(j, p);
            TrackSection sec;
            sec.length = s.Float("length", sec.length, 1.0f, 10000.0f);
            sec.width = s.Float("width", sec.width, 2.0f, 200.0f);
            sec.heading = s.Float("heading", sec.heading, -90.0f, 90.0f);
            // Set only when the key is present, because a turn to 0 degrees is still a turn and
            // differs from having none.
            if (s.Has("turnAngle")) sec.turnAngle = s.Float("turnAngle", 0.0f, -360.0f, 360.0f);
            sec.turnTime = s.Float("turnTime", sec.turnTime, 0.0f, 60.0f);
            sec.turnEase = s.Ease("turnEase", sec.turnEase);
            s.Done();
            track.sections.push_back(sec);
        });
        track.walls = t.Bool("walls", track.walls);
        track.wallHeight = t.Float("wallHeight", track.wallHeight, 0.0f, 100.0f);
        track.groundColor = t.Color("groundColor", track.groundColor);
        track.wallColor = t.Color("wallColor", track.wallColor);
    });
    // Stands after the object is read, so it covers a missing "track" as well as one without
    // sections.
    if (track.sections.empty()) root.FailAt("track", "a level needs at least one track section");
}

// Fills run.heroes in file order, so the first one listed stays the starting hero. Gates and
// pieces are checked against this list afterwards.
void ReadHeroes(Node& root, RunSettings& run) {
    root.Array("heroes", [&](const Json& j, const std::string& p) {
        Node h(j, p);
        Hero hero;
        hero.type = h.Hero("type", hero.type);
        hero.placement = ReadPlacement(h);
        hero.stagesPerSlot = h.Int("stagesPerSlot", hero.stagesPerSlot, 2, 10);
        h.Array("slots", [&](const Json& s, const std::string& sp) {
            // The type is tested before get, which would throw the JSON library's own exception on
            // a number or an object. Such an entry becomes an unknown part and is reported through
            // Problem with its place.
            const auto part = s.is_string() ? BodyPartFromName(s.get<std::string>()) : std::nullopt;
            if (!part) throw Problem(sp, fmt::format("unknown body part {}", s.dump()));
            hero.slots.push_back(*part);
        });
        // An empty list means the full set. The cast relies on the BodyParts values running from 0
        // to kBodyPartCount - 1 without gaps.
        if (hero.slots.empty())
            for (int i = 0; i < kBodyPartCount; ++i)
                hero.slots.push_back(static_cast<BodyParts>(i));
        h.Done();
        // Must come before the push, or the hero would find itself. Types have to be unique
        // because looks and knockout waits are stored by type, one entry for each.
        if (run.HasHero(hero.type))
            h.FailAt("type",
                     fmt::format("hero {} is on the level twice", CharacterName(hero.type)));
        run.heroes.push_back(hero);
    });
    if (run.heroes.empty())
        root.FailAt("heroes", "a level needs at least one hero (the first is the starting hero)");
}

// Relies on ReadHeroes having run, since a gate may only name a hero of this level.
void ReadGates(Node& root, RunSettings& run) {
    root.Array("gates", [&](const Json& j, const std::string& p) {
        Node g(j, p);
        Gate gate;
        gate.hero = g.Hero("hero", gate.hero);
        gate.isRight = g.OneOf("side", "left", {"left", "right"}) == "right";
        gate.position = g.Vec3("position", gate.position);
        gate.size = g.Vec3("size", gate.size);
        gate.head = g.Bool("head", gate.head);
        g.Done();
        // The default is tested too: a gate without a "hero" key stands for Korvath and fails on a
        // level that lacks him.
        if (!run.HasHero(gate.hero))
            g.FailAt("hero", fmt::format("gate hero {} is not among the level's heroes",
                                         CharacterName(gate.hero)));
        run.gates.push_back(gate);
    });
}

// Leaves each piece with one look for each hero of the level, taken from the file or built from
// the names of the hero and the slot. This needs the complete hero list.
void ReadPieces(Node& root, RunSettings& run, const content::ContentCatalogue& content) {
    root.Array("pieces", [&](const Json& j, const std::string& p) {
        Node pc(j, p);
        Piece piece;
        const std::string slot = pc.String("slot", "Head");
        const auto part = BodyPartFromName(slot);
        if (!part) pc.FailAt("slot", fmt::format("unknown body part '{}'", slot));
        piece.slot = *part;
        piece.position = pc.Vec3("position", piece.position);
        pc.Object("looks", [&](Node& looks) {
            // Asks for the level's own heroes and no others, which is what lets Done refuse a look
            // for somebody else.
            for (const auto& h : run.heroes) {
                const std::string name(CharacterName(h.type));
                if (looks.Has(name.c_str()))
                    piece.looks[h.type] = ReadContentName(looks, name.c_str(), "", content,
                                                          content::ContentKind::Piece);
            }
            looks.Done(); // a look for a hero not on the level is a mistake, not a spare
        });
        // Looks left out are the hero's own version of the slot.
        for (const auto& h : run.heroes)
            if (!piece.looks.contains(h.type))
                piece.looks[h.type] =
                    fmt::format("{}/{}", CharacterName(h.type), BodyPartName(piece.slot));
        // Guarded by Has so that the optional stays empty when the key is missing, which hides the
        // piece until the first gate. The Korvath default is therefore just a filler for the call.
        if (pc.Has("initialLook")) {
            piece.initialLook = pc.Hero("initialLook", CharacterType::Korvath);
            if (!run.HasHero(*piece.initialLook))
                pc.FailAt("initialLook", "that hero is not on the level");
        }
        pc.Done();
        // The slot must exist on all heroes, not just on one, since the piece has a look for each.
        // If one of two heroes lists only Head, a piece for any other slot is refused.
        for (const auto& h : run.heroes) {
            const bool hasSlot =
                std::find(h.slots.begin(), h.slots.end(), piece.slot) != h.slots.end();
            if (!hasSlot)
                pc.FailAt("slot", fmt::format("hero {} has no slot {}", CharacterName(h.type),
                                              BodyPartName(piece.slot)));
        }
        run.pieces.push_back(piece);
    });
}

// Points, or rows of them: {"from": [x, y, z], "to": [x, y, z], "count": n}.
void ReadPoints(Node& root, const char* key, std::vector<engine::Vec3>& out) {
    // Points and rows can be mixed in one list; each entry is told apart by being an array or not.
    // Rows are expanded here, so the rest of the game sees nothing but single points.
    root.Array(key, [&](const Json& j, const std::string& p) {
        if (j.is_array()) {
            out.push_back(Node::ToVec3(j, p));
            return;
        }
        // A row: count diamonds evenly from one point to another.
        Node row(j, p);
        // The end of a row defaults to its start, so a row with a count of 3 and no "to" puts
        // three points on the same spot.
        const auto from = row.Vec3("from", {});
        const auto to = row.Vec3("to", from);
        const int count = row.Int("count", 1, 1, 1000);
        row.Done();
        // Both ends are included, so the gap is the distance divided by count - 1: from z 10 to z
        // 30 with a count of 5 gives 10, 15, 20, 25 and 30. A count of 1 takes the start alone, as
        // the division would be 0 by 0.
        for (int i = 0; i < count; ++i)
            out.push_back(count == 1 ? from
                                     : from + (to - from) * (static_cast<float>(i) /
                                                             static_cast<float>(count - 1)));
    });
}

// The position has to be read before the slider, which uses it as its default start.
void ReadObstacles(Node& root, RunSettings& run, const content::ContentCatalogue& content) {
    root.Array("obstacles", [&](const Json& j, const std::string& p) {
        Node o(j, p);
        Obstacle ob;
        ob.position = o.Vec3("position", ob.position);
        ob.size = o.Vec3("size", ob.size);
        // Without "layouts" all three lists stay empty, and the obstacle stays sunk.
        o.Object("layouts", [&](Node& l) {
            ob.left = ReadBlocks(l, "left", content);
            ob.right = ReadBlocks(l, "right", content);
            ob.current = ReadBlocks(l, "current", content);
        });
        // Having the object is what makes the obstacle slide. The end defaults to the start, so an
        // empty object gives a slider that begins and ends at the obstacle's position.
        o.Object("slider", [&](Node& s) {
            Slider sl;
            sl.start = s.Vec3("start", ob.position);
            sl.end = s.Vec3("end", sl.start);
            // The lower limit is above 0, so a slide takes some time.
            sl.time = s.Float("time", sl.time, 0.05f, 60.0f);
            sl.ease = s.Ease("ease", sl.ease);
            sl.lookAtEnd = s.Bool("lookAtEnd", sl.lookAtEnd);
            ob.slider = sl;
        });
        // An empty object is enough for a spinner, which then turns at the default 90 degrees per
        // second about y.
        o.Object("spinner",
                 [&](Node& s) { ob.spinner = Spinner{s.Vec3("speed", Spinner{}.speed)}; });
        o.Done();
        // Moved rather than copied, as the obstacle carries three lists of blocks and is not used
        // again here.
        run.obstacles.push_back(std::move(ob));
    });
}

void ReadDecorations(Node& root, RunSettings& run, const content::ContentCatalogue& content) {
    root.Array("decorations", [&](const Json& j, const std::string& p) {
        Node d(j, p);
        Decoration dec;
        // Get hands over the raw value because ReadBlock builds its own Node. The path is extended
        // by hand so that messages point inside the block. Without the key the decoration is the
        // default box.
        if (const Json* b = d.Get("block")) dec.block = ReadBlock(*b, p + "/block", content);
        dec.position = d.Vec3("position", dec.position);
        dec.rotate = d.Vec3("rotate", dec.rotate);
        dec.turnTime = d.Float("turnTime", dec.turnTime, 0.05f, 600.0f);
        dec.loop = d.Bool("loop", dec.loop);
        dec.ease = d.Ease("ease", dec.ease);
        d.Done();
        run.decorations.push_back(dec);
    });
}

// Gives an empty array, not null, for no blocks.
OJson WriteBlocks(const std::vector<Block>& blocks) {
    OJson out = OJson::array();
    for (const auto& b : blocks)
        out.push_back({{"shape", b.shape},
                       {"offset", ToJson(b.offset)},
                       {"size", ToJson(b.size)},
                       {"color", ToHex(b.color)}});
    return out;
}

} // namespace

// The order is part of the logic: gates and pieces are checked against the heroes, so ReadHeroes
// comes before both. Positions are not compared with the track here; CheckRunPlacements does that
// once the whole file has been read.
RunSettings ReadRunSettings(Node& root, const content::ContentCatalogue& content) {
    RunSettings run;
    ReadTrack(root, run.track);
    root.Object("pointer", [&](Node& p) { run.pointer = ReadPlacement(p); });
    ReadHeroes(root, run);
    ReadGates(root, run);
    ReadPieces(root, run, content);
    ReadPoints(root, "diamonds", run.diamonds);
    ReadPoints(root, "coins", run.coins);
    ReadObstacles(root, run, content);
    ReadDecorations(root, run, content);
    // Each colour can be left out on its own and then keeps its default.
    root.Object("sky", [&](Node& s) {
        run.sky.top = s.Color("top", run.sky.top);
        run.sky.horizon = s.Color("horizon", run.sky.horizon);
        run.sky.bottom = s.Color("bottom", run.sky.bottom);
    });
    return run;
}

// Compares z alone, so x and y are free. Also used for the finish by CheckBattlePlacements; the
// caller passes the place that the message will name.
void CheckOnTrack(const RunSettings& run, const engine::Vec3& v, const std::string& where) {
    // Things placed beyond the end of the track would float in the air.
    const float end = run.TrackLength();
    // One unit of slack is allowed at both ends: a track of 80 accepts z from -1 to 81, while the
    // message gives the plain range 0 to 80.
    if (v.z < -1.0f || v.z > end + 1.0f)
        throw Problem(where, fmt::format("z {} lies off the track (0 to {})", v.z, end));
}

// Goes through gates, pieces, obstacles and then coins, and the first one off the track ends it by
// throwing.
void CheckRunPlacements(const RunSettings& run) {
    for (std::size_t i = 0; i < run.gates.size(); ++i)
        CheckOnTrack(run, run.gates[i].position, fmt::format("/gates/{}/position", i));
    for (std::size_t i = 0; i < run.pieces.size(); ++i)
        CheckOnTrack(run, run.pieces[i].position, fmt::format("/pieces/{}/position", i));
    for (std::size_t i = 0; i < run.obstacles.size(); ++i)
        CheckOnTrack(run, run.obstacles[i].position, fmt::format("/obstacles/{}/position", i));
    for (std::size_t i = 0; i < run.coins.size(); ++i)
        CheckOnTrack(run, run.coins[i], fmt::format("/coins/{}", i));
}

// Adds the run's keys to j in the order the file shows them. Most defaults are written out in
// full, so the result does not change if a default is altered later.
void WriteRunSettings(const RunSettings& run, OJson& j) {
    OJson sections = OJson::array();
    for (const auto& s : run.track.sections) {
        OJson sec{{"length", ToNumber(s.length)}, {"width", ToNumber(s.width)}};
        // A straight section leaves the key out; the reader's default of 0 brings it back.
        if (s.heading != 0.0f) sec["heading"] = ToNumber(s.heading);
        // The time and ease describe the turn, so they are written together with the angle and
        // left out when the section has none.
        if (s.turnAngle) {
            sec["turnAngle"] = ToNumber(*s.turnAngle);
            sec["turnTime"] = ToNumber(s.turnTime);
            sec["turnEase"] = engine::tween::EaseName(s.turnEase);
        }
        sections.push_back(sec);
    }
    j["track"] = {{"sections", sections},
                  {"walls", run.track.walls},
                  {"wallHeight", ToNumber(run.track.wallHeight)},
                  {"groundColor", ToHex(run.track.groundColor)},
                  {"wallColor", ToHex(run.track.wallColor)}};
    j["pointer"] = ToJson(run.pointer);

    OJson heroes = OJson::array();
    for (const auto& h : run.heroes) {
        // Slots are listed in full even when the file had none and the reader filled them in.
        OJson slots = OJson::array();
        for (auto s : h.slots)
            slots.push_back(std::string(BodyPartName(s)));
        OJson hero{{"type", ToName(h.type)}};
        // Merges the placement's keys into the hero's own object, because ReadPlacement reads them
        // from there and not from a nested one.
        hero.update(ToJson(h.placement));
        hero["stagesPerSlot"] = h.stagesPerSlot;
        hero["slots"] = slots;
        heroes.push_back(hero);
    }
    j["heroes"] = heroes;

    OJson gates = OJson::array();
    for (const auto& g : run.gates)
        gates.push_back({{"hero", ToName(g.hero)},
                         {"side", g.isRight ? "right" : "left"},
                         {"position", ToJson(g.position)},
                         {"size", ToJson(g.size)},
                         {"head", g.head}});
    j["gates"] = gates;

    OJson pieces = OJson::array();
    for (const auto& p : run.pieces) {
        OJson looks = OJson::object();
        // Walks the heroes rather than the map, so looks follow the level's hero order instead of
        // the order of CharacterType. The lookup uses find because p is const and operator[] would
        // need to insert.
        for (const auto& h : run.heroes)
            if (auto it = p.looks.find(h.type); it != p.looks.end())
                looks[ToName(h.type)] = it->second;
        OJson piece{{"slot", std::string(BodyPartName(p.slot))},
                    {"position", ToJson(p.position)},
                    {"looks", looks}};
        // Left out when not set, as the reader takes the key's presence to mean that a look is
        // shown from the start.
        if (p.initialLook) piece["initialLook"] = ToName(*p.initialLook);
        pieces.push_back(piece);
    }
    j["pieces"] = pieces;

    // Points are written one by one, so a row of 5 in the source file comes back as five separate
    // positions.
    OJson diamonds = OJson::array();
    for (const auto& d : run.diamonds)
        diamonds.push_back(ToJson(d));
    j["diamonds"] = diamonds;
    OJson coins = OJson::array();
    for (const auto& c : run.coins)
        coins.push_back(ToJson(c));
    j["coins"] = coins;

    OJson obstacles = OJson::array();
    for (const auto& o : run.obstacles) {
        OJson ob{{"position", ToJson(o.position)}, {"size", ToJson(o.size)}};
        // Written even when the lists are empty, unlike the slider and spinner below.
        ob["layouts"] = {{"left", WriteBlocks(o.left)},
                         {"right", WriteBlocks(o.right)},
                         {"current", WriteBlocks(o.current)}};
        // Slider and spinner are written only when set. An empty object would not do for "none",
        // because the reader would make a default one from it.
        if (o.slider)
            ob["slider"] = {{"start", ToJson(o.slider->start)},
                            {"end", ToJson(o.slider->end)},
                            {"time", ToNumber(o.slider->time)},
                            {"ease", engine::tween::EaseName(o.slider->ease)},
                            {"lookAtEnd", o.slider->lookAtEnd}};
        if (o.spinner) ob["spinner"] = {{"speed", ToJson(o.spinner->speed)}};
        obstacles.push_back(ob);
    }
    j["obstacles"] = obstacles;

    OJson decorations = OJson::array();
    // WriteBlocks works on lists, so the decoration's single block is wrapped in a list of one and
    // the first element taken back out. This keeps the block's keys defined in one place.
    for (const auto& d : run.decorations)
        decorations.push_back({{"block", WriteBlocks({d.block})[0]},
                               {"position", ToJson(d.position)},
                               {"rotate", ToJson(d.rotate)},
                               {"turnTime", ToNumber(d.turnTime)},
                               {"loop", d.loop},
                               {"ease", engine::tween::EaseName(d.ease)}});
    j["decorations"] = decorations;
    // The three colours are written even when they are the defaults.
    j["sky"] = {{"top", ToHex(run.sky.top)},
                {"horizon", ToHex(run.sky.horizon)},
                {"bottom", ToHex(run.sky.bottom)}};
}

} // namespace game::level::detail
