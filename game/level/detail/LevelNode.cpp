/*
 * Reads typed values out of one JSON object and throws a Problem at the first one that does not
 * fit. The typed readers reach a value through Get, which notes its key as read; they return the
 * caller's default for an absent or null key and otherwise check the value before converting it.
 * Done compares the object's keys with the noted ones, so it has to run after every key has been
 * asked for.
 */
#include "game/level/detail/LevelNode.hpp"

#include <cmath>
#include <fmt/format.h>

namespace game::level::detail {

std::string Join(const std::set<std::string>& names) {
    std::string out;
    for (const auto& n : names)
        out += (out.empty() ? "" : ", ") + n;
    return out;
}

// Keeps a reference to the JSON, not a copy, so the document must outlive the Node.
Node::Node(const Json& json, std::string path) : json_(json), path_(std::move(path)) {
    if (!json_.is_object()) Fail("expected an object");
}

void Node::Fail(const std::string& what) const {
    throw Problem(path_.empty() ? "/" : path_, what);
}

void Node::FailAt(const std::string& key, const std::string& what) const {
    throw Problem(path_ + "/" + key, what);
}

// The key is noted before the lookup: being asked for is what counts, so a key written as null
// still passes Done once a reader has asked for it.
const Json* Node::Get(const char* key) {
    used_.insert(key);
    const auto it = json_.find(key);
    return it == json_.end() || it->is_null() ? nullptr : &*it;
}

float Node::Float(const char* key, float def, float min, float max) {
    const Json* j = Get(key);
    if (!j) return def;
    if (!j->is_number()) FailAt(key, "expected a number");
    const double v = j->get<double>();
    // Checked as a double, before narrowing to float. A NaN would pass both comparisons, hence the
    // isfinite test. The default is returned above without a range check.
    if (!std::isfinite(v) || v < min || v > max)
        FailAt(key, fmt::format("{} is out of range ({} to {})", v, min, max));
    return static_cast<float>(v);
}

int Node::Int(const char* key, int def, int min, int max) {
    const Json* j = Get(key);
    if (!j) return def;
    // 3.0 is refused too, since the library holds it as a floating-point number.
    if (!j->is_number_integer()) FailAt(key, "expected a whole number");
    // Unsigned first: above the signed 64-bit range a number read as signed would wrap.
    if (j->is_number_unsigned() && j->get<std::uint64_t>() > static_cast<std::uint64_t>(max))
        FailAt(key, fmt::format("{} is out of range ({} to {})", j->dump(), min, max));
    const auto v = j->get<long long>();
    if (v < min || v > max) FailAt(key, fmt::format("{} is out of range ({} to {})", v, min, max));
    return static_cast<int>(v);
}

bool Node::Bool(const char* key, bool def) {
    const Json* j = Get(key);
    if (!j) return def;
    if (!j->is_boolean()) FailAt(key, "expected true or false");
    return j->get<bool>();
}

std::string Node::String(const char* key, std::string def) {
    const Json* j = Get(key);
    if (!j) return def;
    if (!j->is_string()) FailAt(key, "expected a string");
    return j->get<std::string>();
}

std::string Node::OneOf(const char* key, std::string def, const std::set<std::string>& allowed) {
    // An absent key sends the default through the check as well, so the default must itself be in
    // `allowed`.
    std::string v = String(key, std::move(def));
    if (!allowed.contains(v))
        FailAt(key, fmt::format("unknown value '{}' (expected one of {})", v, Join(allowed)));
    return v;
}

engine::Vec3 Node::Vec3(const char* key, engine::Vec3 def) {
    const Json* j = Get(key);
    return j ? ToVec3(*j, PathOf(key)) : def;
}

engine::Color Node::Color(const char* key, engine::Color def) {
    const Json* j = Get(key);
    if (!j) return def;
    if (!j->is_string()) FailAt(key, "expected a colour like \"#rrggbb\" or \"#rrggbbaa\"");
    const std::string s = j->get<std::string>();
    const bool ok = s.size() == 7 || s.size() == 9;
    // The length is tested first, so s[0] exists, and the search starts at 1 to skip the '#'. Past
    // this point every pair is hexadecimal and stoi below cannot throw.
    if (!ok || s[0] != '#' || s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        FailAt(key, fmt::format("'{}' is not a colour like \"#rrggbb\" or \"#rrggbbaa\"", s));
    auto byte = [&](std::size_t at) { return std::stoi(s.substr(at, 2), nullptr, 16); };
    // "#ff8000" gives 255, 128, 0 and, with no fourth pair, an opaque alpha of 255.
    return engine::Color::Rgb(byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 255);
}

CharacterType Node::Hero(const char* key, CharacterType def) {
    const Json* j = Get(key);
    if (!j) return def;
    return HeroName(*j, PathOf(key));
}

engine::tween::Ease Node::Ease(const char* key, engine::tween::Ease def) {
    const Json* j = Get(key);
    if (!j) return def;
    if (j->is_string())
        if (const auto ease = engine::tween::ParseEase(j->get<std::string>())) return *ease;
    std::string names;
    for (const auto e : engine::tween::AllEases())
        names += (names.empty() ? "" : ", ") + std::string(engine::tween::EaseName(e));
    // Reached by a value that is not a string as well as by an unknown name; dump prints either as
    // JSON.
    FailAt(key, fmt::format("unknown ease {} (expected one of {})", j->dump(), names));
}

void Node::Done() const {
    for (const auto& [k, v] : json_.items())
        if (!used_.contains(k)) FailAt(k, "unknown key (misspelt?)");
}

// Takes a path instead of a key, so that list elements, which have no key, can be read with it
// too.
engine::Vec3 Node::ToVec3(const Json& j, const std::string& path) {
    if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() ||
        !j[2].is_number())
        throw Problem(path, "expected three numbers [x, y, z]");
    engine::Vec3 v{j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
    // The type check is not enough: 1e300 is a number as a double but becomes infinite as a float.
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
        throw Problem(path, "expected finite numbers");
    return v;
}

CharacterType Node::HeroName(const Json& j, const std::string& path) {
    if (j.is_string())
        if (auto t = CharacterFromName(j.get<std::string>())) return *t;
    std::string names;
    for (auto t : kAllCharacters)
        names += (names.empty() ? "" : ", ") + std::string(CharacterName(t));
    throw Problem(path, fmt::format("unknown hero {} (expected one of {})", j.dump(), names));
}

} // namespace game::level::detail
