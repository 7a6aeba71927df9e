/*
 * Turns the saved record into JSON text and back. Both directions walk the field list in
 * SaveFields, so a field listed there is written and read under the same key. Serialize feeds the
 * cells to a Writer, which tracks commas with one flag. Parse fills a record of defaults through a
 * Reader, which notes each unusable value and carries on; cells are set with Load, so reading
 * reports no change.
 */
#include "game/save/SaveDocument.hpp"

#include "game/save/SaveFields.hpp"

#include <fmt/format.h>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>

namespace game::SaveDocument {

namespace {

using Json = nlohmann::ordered_json;
using namespace game::save_fields;

// --- writing
//
// Written straight into a buffer rather than through a JSON tree: the document is only fixed
// keys, numbers and flags, and a save happens on every stored-value change. What must stay
// true: every key is a plain ASCII name that needs no escaping (the tests read the output back
// with the JSON library and compare it byte for byte).

class Writer {
  public:
    void Key(std::string_view key) {
        Separate();
        out_.push_back('"');
        out_.append(key);
        out_.append(std::string_view("\":"));
        // Separate has just cleared the flag; left so, the value would put a comma after the
        // colon, as in "Level":,3.
        first_ = true; // the value that follows needs no comma
    }
    void Write(int v) {
        Separate();
        fmt::format_to(std::back_inserter(out_), "{}", v);
    }
    void Write(bool v) {
        Separate();
        out_.append(v ? std::string_view("true") : std::string_view("false"));
    }
    void Write(const std::vector<int>& list) {
        Begin('[');
        for (int v : list)
            Write(v);
        End(']');
    }
    void Write(const StoreSkinData& d) {
        Begin('{');
        StoreSkinFields(d, [&](const char* key, const auto& v) {
            Key(key);
            Write(v);
        });
        End('}');
    }
    template <class T> void Write(const StoredValue<T>& cell) {
        Begin('{');
        Key("Value");
        Write(cell.Value());
        End('}');
    }
    // The container is itself an item of its parent, so it takes a comma first; only then is the
    // flag reset for its own contents.
    void Begin(char open) {
        Separate();
        out_.push_back(open);
        first_ = true;
    }
    // A closed container counts as an item already written, so after {"Value":3} the next key
    // comes out as ,"Coins": with its comma. This is why one flag serves all nesting levels.
    void End(char close) {
        out_.push_back(close);
        first_ = false;
    }
    std::string Text() const { return fmt::to_string(out_); }

  private:
    void Separate() {
        if (!first_) out_.push_back(',');
        first_ = false;
    }

    fmt::memory_buffer out_;
    bool first_ = true;
};

// --- reading: a value of the wrong type keeps the default and is reported

class Reader {
  public:
    std::vector<std::string> problems;

    bool Read(const Json& j, int& out, const std::string& path) {
        // Unsigned first: a number above the signed 64-bit range is held unsigned, and read as
        // signed it would wrap (18446744073709551615 to -1).
        if (j.is_number_unsigned()) {
            // 2147483647 is taken, 2147483648 is refused.
            if (j.get<std::uint64_t>() > std::numeric_limits<int>::max())
                return Wrong(path, "a whole number that fits in 32 bits", j);
            out = static_cast<int>(j.get<std::uint64_t>());
            return true;
        }
        // Negative numbers from parsed text come here. A number written as 3.0 or 1e3 is held as
        // floating point, so it matches neither branch and is refused.
        if (j.is_number_integer()) {
            const auto v = j.get<std::int64_t>();
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                return Wrong(path, "a whole number that fits in 32 bits", j);
            out = static_cast<int>(v);
            return true;
        }
        return Wrong(path, "a whole number", j);
    }
    bool Read(const Json& j, bool& out, const std::string& path) {
        if (!j.is_boolean()) return Wrong(path, "true or false", j);
        out = j.get<bool>();
        return true;
    }
    // All or nothing: items gather in a local list, so [1,"x",3] leaves the target untouched and
    // reports the element at index 1.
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
    // Unlike a list, a record is read field by field. A bad field is reported and keeps its
    // default while the others are still taken, and the result is true so that ReadCell loads the
    // partly filled record.
    bool Read(const Json& j, StoreSkinData& out, const std::string& path) {
        if (!j.is_object()) return Wrong(path, "an object", j);
        StoreSkinFields(out, [&](const char* key, auto& v) {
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
        // Starting from the cell's own value keeps the defaults of fields the document lacks:
        // KorvathData without IsCharacterAvailable stays available.
        T value = cell.Value();
        if (Read(*it, value, path + ".Value")) cell.Load(std::move(value));
    }

  private:
    // Returns false in each case, so that a Read can report and fail in one statement.
    bool Wrong(const std::string& path, std::string_view expected, const Json& found) {
        problems.push_back(
            fmt::format("{} should be {} but is {}", path, expected, found.type_name()));
        return false;
    }
};

} // namespace

std::string Serialize(const SaveLoadData& data) {
    Writer w;
    w.Begin('{');
    // Sections passes each section with a function that walks its fields; the inner lambda then
    // receives the cells one by one.
    Sections(data, [&](const char* name, const auto& section, auto fields) {
        w.Key(name);
        w.Begin('{');
        fields(section, [&](const char* key, const auto& cell) {
            w.Key(key);
            w.Write(cell);
        });
        w.End('}');
    });
    w.End('}');
    return w.Text();
}

ParseResult Parse(std::string_view text) {
    ParseResult result;
    // The last argument turns exceptions off: bad syntax gives a discarded value, tested next.
    const Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        result.error = "the text is not valid JSON";
        return result;
    }
    if (!doc.is_object()) {
        result.error = fmt::format("the document is {}, not an object", doc.type_name());
        return result;
    }
    // Created only once the document is known to be an object, so null data tells the caller that
    // nothing could be read.
    auto data = std::make_unique<SaveLoadData>();
    Reader reader;
    Sections(*data, [&](const char* name, auto& section, auto fields) {
        const auto it = doc.find(name);
        // A missing section keeps its defaults and is not counted as a problem.
        if (it == doc.end()) return;
        if (!it->is_object()) {
            reader.problems.push_back(
                fmt::format("{} should be an object but is {}", name, it->type_name()));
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
