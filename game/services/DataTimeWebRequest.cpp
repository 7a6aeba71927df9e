/*
 * Asks a web server for its time through the "date" header and logs the result. Start makes the
 * request, GetNetTime turns the answer into an optional moment, ParseDateHeader does the strict
 * reading and FormatLocal prints it. Every failure, whether no answer, no header or a malformed
 * date, ends as the same empty optional, so callers have one case to handle.
 */
#include "game/services/DataTimeWebRequest.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/services/web_request.hpp"

#include <array>
#include <charconv>
#include <ctime>
#include <fmt/chrono.h>

namespace game {

namespace {

// The order matters: an index here is compared with chrono's weekday encoding, where Sunday is 0.
constexpr std::array<std::string_view, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A fixed-width run of digits at `at`; nothing when any character is not a digit.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    // Nothing here checks the length, so the caller must ensure that `at + count` lies within the
    // text.
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + count, value);
    // Parsing that stops early also fails: "1x" reads as 1 but ends one character short of the
    // field.
    if (error != std::errc() || end != first + count) return std::nullopt;
    return value;
}

template <std::size_t N>
std::optional<int> IndexOf(const std::array<std::string_view, N>& names, std::string_view name) {
    // The match is exact and case-sensitive, so "nov" is not found.
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<int>(i);
    return std::nullopt;
}

} // namespace

void DataTimeWebRequest::Start() {
    if (url_.empty()) {
        engine::log::Info("network time: no time server set; nothing is asked");
        return;
    }
    // The callback holds its own copy of the url, so it does not read this component when the
    // answer arrives.
    GetNetTime(
        web_, url_,
        [url = url_](std::optional<Moment> moment) {
            if (moment)
                engine::log::Info("network time: {}", FormatLocal(*moment));
            else
                engine::log::Info("network time: no date from {}", url);
        },
        this);
}

void DataTimeWebRequest::GetNetTime(engine::WebRequest& web, const std::string& url,
                                    std::function<void(std::optional<Moment>)> done,
                                    const engine::Object* owner) {
    web.Get(
        url,
        [done = std::move(done)](std::optional<engine::WebResponse> response) {
            std::optional<Moment> moment;
            if (response)
                if (const auto date = response->Header("date")) moment = ParseDateHeader(*date);
            // Called with an empty moment on failure too, so the caller hears about every answer
            // the request delivers.
            if (done) done(moment);
        },
        owner);
}

std::optional<DataTimeWebRequest::Moment> DataTimeWebRequest::ParseDateHeader(std::string_view t) {
    // "Tue, 15 Nov 1994 08:12:31 GMT"
    if (t.size() != 29 || t.substr(3, 2) != ", " || t[7] != ' ' || t[11] != ' ' || t[16] != ' ' ||
        t[19] != ':' || t[22] != ':' || t.substr(25) != " GMT")
        return std::nullopt;
    // The fixed length and separators checked above make these offsets valid; in the sample, day
    // 15 is at 5, "Nov" at 8 and 1994 at 12.
    const auto weekday = IndexOf(kDays, t.substr(0, 3));
    const auto month = IndexOf(kMonths, t.substr(8, 3));
    const auto day = Digits(t, 5, 2);
    const auto year = Digits(t, 12, 4);
    const auto hour = Digits(t, 17, 2);
    const auto minute = Digits(t, 20, 2);
    const auto second = Digits(t, 23, 2);
    if (!weekday || !month || !day || !year || !hour || !minute || !second) return std::nullopt;
    // A leap second, written as 60, is refused as well.
    if (*hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    using namespace std::chrono;
    // Table indexes start at 0 and chrono months at 1: "Nov" is index 10 and becomes month 11.
    const year_month_day date{std::chrono::year{*year},
                              std::chrono::month{static_cast<unsigned>(*month + 1)},
                              std::chrono::day{static_cast<unsigned>(*day)}};
    // Catches days the month does not have, such as 31 Feb, before the conversion to a day count.
    if (!date.ok()) return std::nullopt;
    const sys_days days{date};
    // The weekday is recomputed from the date: 15 Nov 1994 gives 2, the index of "Tue", so any
    // other day name is rejected.
    if (std::chrono::weekday{days}.c_encoding() != static_cast<unsigned>(*weekday))
        return std::nullopt;
    return days + hours{*hour} + minutes{*minute} + seconds{*second};
}

std::string DataTimeWebRequest::FormatLocal(Moment moment) {
    const std::time_t t = std::chrono::system_clock::to_time_t(moment);
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(t));
}

} // namespace game
