#include "game/save/SaveDocument.hpp"

#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>

namespace game::SaveDocument {

namespace {

using Json = nlohmann::ordered_json;

// One list of each record's fields, in document order, for both writing and reading.
template <class Self, class F> void Fields(Self& d, F&& f) {
    f("IsCharacterAvailable", d.IsCharacterAvailable);
    f("IsAdSkinAvailable", d.IsAdSkinAvailable);
    f("IsDiamondSkinAvailable", d.IsDiamondSkinAvailable);
    f("CurrentlyAdWatched", d.CurrentlyAdWatched);
    f("ADSkinCountToWatch", d.ADSkinCountToWatch);
    f("DiamondCost", d.DiamondCost);
    f("SkinUsedByNow", d.SkinUsedByNow);
}

template <class Self, class F> void GameFields(Self& g, F&& f) {
    f("Level", g.Level);
    f("Coins", g.Coins);
    f("StrenghtsUpgradeSum", g.StrenghtsUpgradeSum);
    f("SpeedUpgradeSum", g.SpeedUpgradeSum);
    f("IncomeUpgradeSum", g.IncomeUpgradeSum);
    f("StrenghtsUpgradeLVL", g.StrenghtsUpgradeLVL);
    f("SpeedUpgradeLVL", g.SpeedUpgradeLVL);
    f("IncomeUpgradeLVL", g.IncomeUpgradeLVL);
    f("iIsFirstUpgrade", g.iIsFirstUpgrade);
    f("IsAllCharactersUnlock", g.IsAllCharactersUnlock);
    f("IsFirstLevelComplete", g.IsFirstLevelComplete);
    f("CurrentCharacterToUnlock", g.CurrentCharacterToUnlock);
    f("CurrentLevelForCharacter", g.CurrentLevelForCharacter);
    f("DuskrenData", g.DuskrenData);
    f("GromakData", g.GromakData);
    f("KorvathData", g.KorvathData);
    f("BalgrimData", g.BalgrimData);
    f("TessaroData", g.TessaroData);
    f("MirelleData", g.MirelleData);
    f("NyssraData", g.NyssraData);
}

template <class Self, class F> void SettingsFields(Self& s, F&& f) {
    f("SoundEnabled", s.SoundEnabled);
    f("VibrationEnabled", s.VibrationEnabled);
}

template <class Self, class F> void TutorialFields(Self& t, F&& f) { f("Passed", t.Passed); }

template <class Self, class F> void Sections(Self& data, F&& f) {
    f("Game", data.Game, [](auto& g, auto&& v) { GameFields(g, v); });
    f("Settings", data.Settings, [](auto& s, auto&& v) { SettingsFields(s, v); });
    f("TutorialData", data.TutorialData, [](auto& t, auto&& v) { TutorialFields(t, v); });
}

// --- writing

Json ToJson(int v) { return v; }
Json ToJson(bool v) { return v; }
Json ToJson(const std::vector<int>& v) { return Json(v); }
Json ToJson(const StoreSkinData& d) {
    Json out = Json::object();
    Fields(d, [&](const char* key, const auto& v) { out[key] = v; });
    return out;
}

template <class T> Json Cell(const StoredValue<T>& cell) {
    Json out = Json::object();
    out["Value"] = ToJson(cell.Value());
    return out;
}

// --- reading: a value of the wrong type keeps the default and is reported

class Reader {
public:
    std::vector<std::string> problems;

    bool Read(const Json& j, int& out, const std::string& path) {
        if (j.is_number_integer() && j.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
            j.get<std::int64_t>() <= std::numeric_limits<int>::max()) {
            out = j.get<int>();
            return true;
        }
        if (j.is_number_unsigned() && j.get<std::uint64_t>() <= std::numeric_limits<int>::max()) {
            out = static_cast<int>(j.get<std::uint64_t>());
            return true;
        }
        return Wrong(path, "a whole number", j);
    }
    bool Read(const Json& j, bool& out, const std::string& path) {
        if (!j.is_boolean()) return Wrong(path, "true or false", j);
        out = j.get<bool>();
        return true;
    }
    bool Read(const Json& j, std::vector<int>& out, const std::string& path) {
        if (!j.is_array()) return Wrong(path, "a list of whole numbers", j);
        std::vector<int> items;
        items.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            int v = 0;
            if (!Read(j[i], v, fmt::format("{}[{}]", path, i))) return false;
            items.push_back(v);
        }
        out = std::move(items);
        return true;
    }
    bool Read(const Json& j, StoreSkinData& out, const std::string& path) {
        if (!j.is_object()) return Wrong(path, "an object", j);
        Fields(out, [&](const char* key, auto& v) {
            if (const auto it = j.find(key); it != j.end()) Read(*it, v, path + "." + key);
        });
        return true;
    }

    template <class T> void ReadCell(const Json& j, StoredValue<T>& cell, const std::string& path) {
        if (!j.is_object()) {
            Wrong(path, "an object with \"Value\"", j);
            return;
        }
        const auto it = j.find("Value");
        if (it == j.end()) return;
        T value = cell.Value();
        if (Read(*it, value, path + ".Value")) cell.Load(std::move(value));
    }

private:
    bool Wrong(const std::string& path, std::string_view expected, const Json& found) {
        problems.push_back(fmt::format("{} should be {} but is {}", path, expected, found.type_name()));
        return false;
    }
};

} // namespace

std::string Serialize(const SaveLoadData& data) {
    Json doc = Json::object();
    Sections(data, [&](const char* name, const auto& section, auto fields) {
        Json out = Json::object();
        fields(section, [&](const char* key, const auto& cell) { out[key] = Cell(cell); });
        doc[name] = std::move(out);
    });
    return doc.dump();
}

ParseResult Parse(std::string_view text) {
    ParseResult result;
    const Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        result.error = "the text is not valid JSON";
        return result;
    }
    if (!doc.is_object()) {
        result.error = fmt::format("the document is {}, not an object", doc.type_name());
        return result;
    }
    auto data = std::make_unique<SaveLoadData>();
    Reader reader;
    Sections(*data, [&](const char* name, auto& section, auto fields) {
        const auto it = doc.find(name);
        if (it == doc.end()) return;
        if (!it->is_object()) {
            reader.problems.push_back(fmt::format("{} should be an object but is {}", name, it->type_name()));
            return;
        }
        fields(section, [&](const char* key, auto& cell) {
            if (const auto field = it->find(key); field != it->end())
                reader.ReadCell(*field, cell, fmt::format("{}.{}", name, key));
        });
    });
    result.data = std::move(data);
    result.problems = std::move(reader.problems);
    return result;
}

} // namespace game::SaveDocument
