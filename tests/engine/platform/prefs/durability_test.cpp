// How many disk syncs each kind of write costs, counted by sync_counter.cpp.

#include "prefs_folder.hpp"
#include "sync_counter.hpp"

namespace engine::test {
namespace {

class SyncCost : public PrefsFolder {
  protected:
    void SetUp() override {
        PrefsFolder::SetUp();
        auto result = Preferences::Open(Folder());
        ASSERT_TRUE(result) << result.Error();
        prefs_.emplace(std::move(result).Value());
        // The first write after opening may start a new WAL, whose header is synced once.
        ASSERT_TRUE(prefs_->SetString("Data", "warm-up"));
    }

    // Syncs made by `write`.
    template <class F> std::uint64_t SyncsOf(F&& write) {
        const auto before = SyncCount();
        write();
        return SyncCount() - before;
    }

    std::optional<Preferences> prefs_;
};

TEST_F(SyncCost, NormalWritesNeverSync) {
    EXPECT_EQ(SyncsOf([&] {
                  for (int i = 0; i < 20; ++i) {
                      ASSERT_TRUE(prefs_->SetString("Data", fmt::format("record {}", i)));
                      ASSERT_TRUE(prefs_->SetInt("AH_GA_Level", i));
                  }
                  ASSERT_TRUE(prefs_->DeleteKey("AH_GA_Level"));
              }),
              0u);
}

TEST_F(SyncCost, EachDurableWriteSyncsOnce) {
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(SyncsOf([&] {
                      ASSERT_TRUE(prefs_->SetString("Data", fmt::format("record {}", i),
                                                    engine::Durability::PowerLoss));
                  }),
                  1u)
            << "write " << i;
    EXPECT_EQ(SyncsOf([&] { ASSERT_TRUE(prefs_->DeleteAll(engine::Durability::PowerLoss)); }), 1u);
}

// Rewriting an unchanged value commits no new frame; the sync must still make the earlier
// unsynced write of that value safe.
TEST_F(SyncCost, ADurableRewriteOfAnUnchangedValueStillSyncs) {
    ASSERT_TRUE(prefs_->SetInt("AH_GA_Level", 2));
    EXPECT_EQ(SyncsOf([&] {
                  ASSERT_TRUE(prefs_->SetInt("AH_GA_Level", 2, engine::Durability::PowerLoss));
              }),
              1u);
}

TEST_F(SyncCost, SaveSyncs) {
    ASSERT_TRUE(prefs_->SetString("Data", "unsynced"));
    EXPECT_GE(SyncsOf([&] { ASSERT_TRUE(prefs_->Save()); }), 1u);
}

} // namespace
} // namespace engine::test
