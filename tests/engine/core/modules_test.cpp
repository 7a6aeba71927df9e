// Runtime modules: made once each, in the order asked, destroyed in reverse after the scenes; a
// module made twice or after the start-up list was sealed is a logged fault, never a crash.

#include "engine/core/log.hpp"
#include "recorder.hpp"

#include <gtest/gtest.h>

namespace {

template <int N> struct Probe {
    Probe(engine::Runtime& rt, test::Journal& journal) : journal(journal) {
        journal.push_back("made " + std::to_string(N));
        hook = rt.AddStageHook(engine::Stage::Input,
                               [this] { this->journal.push_back("step " + std::to_string(N)); });
    }
    ~Probe() { journal.push_back("gone " + std::to_string(N)); }
    test::Journal& journal;
    engine::EventToken hook;
};

TEST(Modules, RunInTheOrderMadeAndGoInReverse) {
    test::Journal journal;
    {
        engine::Runtime rt;
        rt.AddModule<Probe<2>>(journal);
        rt.AddModule<Probe<1>>(journal);
        rt.SealModules();
        rt.Step();
        EXPECT_EQ(rt.ModuleTypes(),
                  (std::vector<std::type_index>{typeid(Probe<2>), typeid(Probe<1>)}));
    }
    EXPECT_EQ(journal, (test::Journal{"made 2", "made 1", "step 2", "step 1", "gone 1", "gone 2"}));
}

TEST(Modules, MadeTwiceOrAfterStartUpIsALoggedFault) {
    test::Journal journal;
    engine::Runtime rt;
    engine::log::Capture log;
    auto& first = rt.AddModule<Probe<1>>(journal);
    EXPECT_EQ(&rt.AddModule<Probe<1>>(journal), &first);
    EXPECT_TRUE(log.Contains("Probe<1> is made twice; the first one is kept"));
    EXPECT_EQ(rt.ModuleTypes().size(), 1u);

    struct Late {
        explicit Late(engine::Runtime&) {}
    };
    (void)rt.Module<Late>(); // tests and tools may let Module make one
    EXPECT_FALSE(log.Contains("Late"));
    rt.SealModules();
    struct Later {
        explicit Later(engine::Runtime&) {}
    };
    EXPECT_NE(&rt.Module<Later>(), nullptr);
    EXPECT_TRUE(log.Contains("Later is made after start-up"));
}

} // namespace
