// Network time: the exact "date" header pattern, and the log line with or without an answer.

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "game/services/DataTimeWebRequest.hpp"
#include "tests/game/support/fake_services.hpp"

#include <gtest/gtest.h>

namespace {

using game::DataTimeWebRequest;

// The expected count is whole seconds since 1970 in UTC: 9084 days of 86400 s make 784857600, and
// 08:12:31 adds 29551, which gives 784887151. A parser that applied the machine's own time zone
// would miss it by the zone's offset.
TEST(DataTimeWebRequest, ParsesTheHeaderAsUniversalTime) {
    const auto moment = DataTimeWebRequest::ParseDateHeader("Tue, 15 Nov 1994 08:12:31 GMT");
    // An ASSERT, since the next line dereferences the result and a refused header yields none.
    ASSERT_TRUE(moment);
    EXPECT_EQ(moment->time_since_epoch().count(), 784887151);
}

class BadDateHeader : public ::testing::TestWithParam<const char*> {};

TEST_P(BadDateHeader, IsRefused) {
    EXPECT_FALSE(DataTimeWebRequest::ParseDateHeader(GetParam()));
}

// Each text departs from the one accepted form, so the match has to cover the whole string: the
// zone name must be there, hours stop at 23, and even one trailing space is refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, BadDateHeader,
    ::testing::Values("", "Mon, 15 Nov 1994 08:12:31 GMT", // wrong day name
                      "Tue, 15 nov 1994 08:12:31 GMT",     // month letter case
                      "Tue, 15 Nov 1994 08:12:31 UTC", "Tue, 15 Nov 1994 08:12:31",
                      "Tue,  5 Nov 1994 08:12:31 GMT", "Tue, 5 Nov 1994 08:12:31 GMT",
                      "Tue, 31 Feb 1994 08:12:31 GMT", "Tue, 15 Nov 1994 24:00:00 GMT",
                      "Tue, 15 Nov 1994 08:12:3x GMT", "Tue, 15 Nov 1994 08:12:31 GMT "));

TEST(DataTimeWebRequest, LogsTheTimeOfTheAnswerOnItsFirstFrame) {
    test::FakeWeb web;
    engine::log::Capture capture;
    engine::Runtime rt;
    rt.CreateObject("Services").AddComponent<DataTimeWebRequest>(web, "http://time.test/");
    rt.Step();
    // Comparing the whole vector also proves that one frame sends one request and no more. It must
    // stop the test on failure, because the callback called below is set only by a request.
    ASSERT_EQ(web.urls, std::vector<std::string>{"http://time.test/"});
    engine::WebResponse response;
    response.status = 200;
    response.headers = {{"Date", "Tue, 15 Nov 1994 08:12:31 GMT"}};
    // The answer arrives inside this call, and the log is checked without another frame.
    web.last(response);
    EXPECT_TRUE(
        capture.Contains("network time: 1994-11-1")); // local time: the 15th, or a neighbour
}

TEST(DataTimeWebRequest, WithoutAnAnswerLogsOneLine) {
    test::FakeWeb web;
    engine::log::Capture capture;
    engine::Runtime rt;
    rt.CreateObject("Services").AddComponent<DataTimeWebRequest>(web, "http://time.test/");
    rt.Step();
    // An empty optional stands for a request that got no answer; the log line then names the
    // address that was asked.
    web.last(std::nullopt);
    EXPECT_TRUE(capture.Contains("network time: no date from http://time.test/"));
}

} // namespace
