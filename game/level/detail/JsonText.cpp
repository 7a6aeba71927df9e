#include "game/level/detail/JsonText.hpp"

#include <fmt/format.h>
#include <vector>

namespace game::level::detail {
namespace {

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

// A key as a JSON pointer writes it.
std::string Escaped(const std::string& key) {
    std::string out;
    for (char c : key)
        out += c == '~' ? std::string("~0") : c == '/' ? std::string("~1") : std::string(1, c);
    return out;
}

// Builds the document as the library's own reader does, and knows at every moment the JSON
// pointer of the value it reads next, for the one error the library reports without a place.
class PlacedReader : public nlohmann::json_sax<Json> {
  public:
    explicit PlacedReader(const std::string& text) : text_(text) {}

    JsonText Result() && {
        JsonText out;
        out.root = std::move(root_);
        out.place = std::move(place_);
        out.problem = std::move(problem_);
        return out;
    }

    bool null() override { return Put(nullptr); }
    bool boolean(bool v) override { return Put(v); }
    bool number_integer(number_integer_t v) override { return Put(v); }
    bool number_unsigned(number_unsigned_t v) override { return Put(v); }
    bool number_float(number_float_t v, const string_t&) override { return Put(v); }
    bool string(string_t& v) override { return Put(v); }
    bool binary(binary_t& v) override { return Put(Json::binary(v)); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool key(string_t& k) override {
        open_.back().key = k;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& e) override {
        if (e.id == 406) { // out_of_range.406: a number the reader cannot hold
            place_ = NextPlace();
            problem_ = fmt::format("the number {} is too large to read", token);
            return false;
        }
        std::string what = e.what();
        if (const auto at = what.find("syntax error"); at != std::string::npos) what.erase(0, at);
        place_ = LineAndColumn(text_, position > 0 ? position - 1 : 0);
        problem_ = fmt::format("not valid JSON ({})", what);
        return false;
    }

  private:
    struct Open_ {
        Json* value;
        std::string key; // objects: the key last read
    };

    Json* Insert(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& container = *open_.back().value;
        if (container.is_object()) return &(container[open_.back().key] = std::move(value));
        container.push_back(std::move(value));
        return &container.back();
    }
    bool Put(Json value) {
        Insert(std::move(value));
        return true;
    }
    bool Open(Json empty) {
        Json* at = Insert(std::move(empty));
        open_.push_back({at, {}});
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }
    // The pointer of the value about to be read.
    std::string NextPlace() const {
        // Each object's step is the key just read; an array's is the index of the element
        // holding the next container, or, for the innermost, the next index.
        std::string path;
        for (std::size_t i = 0; i < open_.size(); ++i) {
            const Json& v = *open_[i].value;
            const std::size_t index = i + 1 < open_.size() ? v.size() - 1 : v.size();
            path.push_back('/');
            path += v.is_object() ? Escaped(open_[i].key) : std::to_string(index);
        }
        return path.empty() ? "/" : path;
    }

    const std::string& text_;
    Json root_;
    std::vector<Open_> open_;
    std::optional<std::string> place_;
    std::string problem_;
};

} // namespace

JsonText ReadJsonText(const std::string& text) {
    PlacedReader reader(text);
    Json::sax_parse(text, &reader);
    return std::move(reader).Result();
}

} // namespace game::level::detail
