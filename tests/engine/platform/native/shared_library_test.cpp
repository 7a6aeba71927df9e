// A library opened on first use: found, its functions forwarded; missing, a message naming it
// and the failure answers its callers expect.

#include "engine/core/log.hpp"
#include "engine/platform/native/shared_library.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace engine::native {
namespace {

const SharedLibrary& Maths() {
    static const SharedLibrary library("libm.so.6");
    return library;
}

const SharedLibrary& Missing() {
    static const SharedLibrary library("libsuitup-no-such-library.so.9");
    return library;
}

// Stand-ins for the forwarding definitions of sdl2_calls.cpp, with the library's own types.
double Cosine(double x) {
    return Forward<&Cosine>(Maths(), "cos", -2.0, x);
}
double MissingCosine(double x) {
    return Forward<&MissingCosine>(Missing(), "cos", -2.0, x);
}
double NoSuchFunction(double x) {
    return Forward<&NoSuchFunction>(Maths(), "suitup_no_such_function", -2.0, x);
}
int voidCalls = 0;
void NotThere() {
    ForwardVoid<&NotThere>(Missing(), "anything");
    ++voidCalls;
}

TEST(SharedLibrary, ForwardsToTheFunctionOfAnOpenedLibrary) {
    ASSERT_TRUE(Maths().Loaded()) << Maths().Failure();
    EXPECT_TRUE(Maths().Failure().empty());
    EXPECT_DOUBLE_EQ(Cosine(0.5), std::cos(0.5));
    EXPECT_DOUBLE_EQ(Cosine(0.0), 1.0); // resolved once, still the same function
}

TEST(SharedLibrary, AMissingLibraryIsNamedAndItsFunctionsAnswerTheirFallback) {
    EXPECT_FALSE(Missing().Loaded());
    EXPECT_NE(Missing().Failure().find("libsuitup-no-such-library.so.9"), std::string::npos)
        << Missing().Failure();
    EXPECT_NE(Missing().Failure().find("is it installed?"), std::string::npos);
    EXPECT_EQ(Missing().Find<double (*)(double)>("cos"), nullptr);
    EXPECT_EQ(MissingCosine(0.5), -2.0);
    NotThere();
    EXPECT_EQ(voidCalls, 1);
}

TEST(SharedLibrary, AFunctionTheLibraryLacksIsLoggedOnceAndAnswersItsFallback) {
    log::Capture capture;
    EXPECT_EQ(NoSuchFunction(0.5), -2.0);
    EXPECT_EQ(NoSuchFunction(0.5), -2.0);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.Contains("lacks suitup_no_such_function")) << capture.Lines()[0];
}

} // namespace
} // namespace engine::native
