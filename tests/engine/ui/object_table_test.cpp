// The flat object table against a reference map: the same answers after any mix of inserts
// and erases (backward-shift deletion must never lose an entry of a probe run).

#include "engine/ui/object_table.hpp"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <unordered_map>

namespace {

using engine::GameObject;

const GameObject* Key(std::uint64_t n) {
    // Heap-like addresses: 16-byte aligned, clustered, so probe runs collide.
    return reinterpret_cast<const GameObject*>(static_cast<std::uintptr_t>(0x10000 + n * 16));
}

TEST(ObjectTable, AgreesWithAReferenceMapThroughInsertsAndErases) {
    engine::ui::ObjectTable<int> table;
    std::unordered_map<const GameObject*, int> reference;
    std::mt19937 random(7);
    for (int step = 0; step < 20000; ++step) {
        const GameObject* key = Key(random() % 700);
        if (random() % 3 == 0) {
            table.Erase(key);
            reference.erase(key);
        } else {
            table[key] = step;
            reference[key] = step;
        }
        if (step % 500 == 0) {
            for (std::uint64_t n = 0; n < 700; ++n) {
                const auto it = reference.find(Key(n));
                const int* found = table.Find(Key(n));
                ASSERT_EQ(found != nullptr, it != reference.end())
                    << "step " << step << " key " << n;
                if (found) {
                    ASSERT_EQ(*found, it->second);
                }
            }
            ASSERT_EQ(table.size(), reference.size());
        }
    }
}

TEST(ObjectTable, EmptyTableFindsNothingAndErasesNothing) {
    engine::ui::ObjectTable<int> table;
    EXPECT_EQ(table.Find(Key(1)), nullptr);
    table.Erase(Key(1));
    EXPECT_EQ(table.size(), 0u);
    table[Key(1)] = 5;
    table.Erase(Key(2));
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(*table.Find(Key(1)), 5);
}

} // namespace
