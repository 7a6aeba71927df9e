#pragma once
// The strict reader every part of a level file is read with. A Node is one JSON object: every
// key must be read, so a misspelt key is reported instead of ignored, and the first problem
// found stops the read with the JSON pointer of its place.

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/tween/ease.hpp"
#include "game/core/CharacterType.hpp"

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>

namespace game::level::detail {

using Json = nlohmann::json;

// The first problem found; carries the JSON pointer of the place.
struct Problem : std::runtime_error {
    std::string place;
    Problem(std::string where, const std::string& what)
        : std::runtime_error(what), place(std::move(where)) {}
};

class Node {
  public:
    Node(const Json& json, std::string path);

    [[noreturn]] void Fail(const std::string& what) const;
    [[noreturn]] void FailAt(const std::string& key, const std::string& what) const;
    const std::string& path() const { return path_; }
    std::string PathOf(const char* key) const { return path_ + "/" + key; }
    // The key is there with a value: null counts as left out, everywhere.
    bool Has(const char* key) const {
        const auto it = json_.find(key);
        return it != json_.end() && !it->is_null();
    }

    // The value of a key, marked as read; nullptr when absent or null.
    const Json* Get(const char* key);

    float Float(const char* key, float def, float min = -1e6f, float max = 1e6f);
    int Int(const char* key, int def, int min, int max);
    bool Bool(const char* key, bool def);
    std::string String(const char* key, std::string def);
    std::string OneOf(const char* key, std::string def, const std::set<std::string>& allowed);
    engine::Vec3 Vec3(const char* key, engine::Vec3 def);
    engine::Color Color(const char* key, engine::Color def);
    CharacterType Hero(const char* key, CharacterType def);
    // An ease by the runtime's own name for it ("InOutSine").
    engine::tween::Ease Ease(const char* key, engine::tween::Ease def);

    // Calls each(element, path) for every element of a list.
    template <class Fn> void Array(const char* key, Fn&& each) {
        const Json* j = Get(key);
        if (!j) return;
        if (!j->is_array()) FailAt(key, "expected a list");
        for (std::size_t i = 0; i < j->size(); ++i)
            each((*j)[i], path_ + "/" + key + "/" + std::to_string(i));
    }
    // Calls body(node) with the object under a key, then checks that every key of it was read.
    template <class Fn> void Object(const char* key, Fn&& body) {
        const Json* j = Get(key);
        if (!j) return;
        Node child(*j, PathOf(key));
        body(child);
        child.Done();
    }
    // Every key of the object was read.
    void Done() const;

    static engine::Vec3 ToVec3(const Json& j, const std::string& path);
    static CharacterType HeroName(const Json& j, const std::string& path);

  private:
    const Json& json_;
    std::string path_;
    std::set<std::string> used_;
};

// "a, b, c".
std::string Join(const std::set<std::string>& names);

} // namespace game::level::detail
