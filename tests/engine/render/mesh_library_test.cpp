// Stand-ins in a library: which mesh draws at which size on screen, and what becomes of stand-ins
// that cannot serve.
#include "engine/core/log.hpp"
#include "engine/render/mesh_library.hpp"

#include <gtest/gtest.h>

namespace engine::render {
namespace {

// The result of Find is dereferenced directly, so the id must be one the library knows.
std::size_t Triangles(const MeshLibrary& library, MeshId id) {
    return library.Find(id)->TriangleCount();
}

TEST(MeshLibraryStandIns, EachSizeDrawsTheCoarsestStandInMadeForIt) {
    MeshLibrary library;
    std::vector<StandIn> standIns;
    standIns.push_back({MakeSphere(1.0f, 6, 4), 10.0f}); // out of order: kept by size
    standIns.push_back({MakeSphere(1.0f, 16, 12), 60.0f});
    standIns.push_back({MakeSphere(1.0f, 10, 8), 30.0f});
    const MeshId id = library.Add(MakeSphere(1.0f, 32, 24), std::move(standIns));
    // The limits are 60, 30 and 10 pixels. At 59 only the first is undercut, at 29 the first two,
    // and at 9 all three, where the smallest limit wins.
    const struct {
        float pixels;
        std::size_t triangles;
    } cases[] = {{500.0f, MakeSphere(1.0f, 32, 24).TriangleCount()},
                 {60.0f, MakeSphere(1.0f, 32, 24).TriangleCount()}, // "below" is strict
                 {59.0f, MakeSphere(1.0f, 16, 12).TriangleCount()},
                 {29.0f, MakeSphere(1.0f, 10, 8).TriangleCount()},
                 {9.0f, MakeSphere(1.0f, 6, 4).TriangleCount()},
                 {0.0f, MakeSphere(1.0f, 6, 4).TriangleCount()}};
    for (const auto& c : cases)
        EXPECT_EQ(Triangles(library, library.ForSize(id, c.pixels)), c.triangles) << c.pixels;
    EXPECT_EQ(Triangles(library, library.Coarse(id)), MakeSphere(1.0f, 16, 12).TriangleCount())
        << "the finest stand-in";
}

TEST(MeshLibraryStandIns, MeshesWithoutStandInsDrawThemselvesAtEverySize) {
    MeshLibrary library;
    const MeshId plain = library.Add(MakeBox());
    EXPECT_EQ(library.ForSize(plain, 0.5f), plain);
    EXPECT_EQ(library.ForSize(BuiltinMesh(MeshKind::Box), 0.5f), BuiltinMesh(MeshKind::Box));
    EXPECT_EQ(library.ForSize(MeshId{12345}, 0.5f), MeshId{12345}) << "unknown ids pass through";
    const MeshId one = library.Add(MakeSphere(1.0f, 32, 24), MakeSphere(1.0f, 6, 4));
    EXPECT_EQ(library.ForSize(one, kCoarseBelowPixels), one);
    EXPECT_EQ(library.ForSize(one, kCoarseBelowPixels - 1), library.Coarse(one));
}

TEST(MeshLibraryStandIns, StandInsThatCannotServeAreDroppedWithAWarning) {
    MeshLibrary library;
    // The capture has to exist before Add runs, since the warnings are logged there.
    log::Capture capture;
    std::vector<StandIn> standIns;
    standIns.push_back({MeshData{}, 40.0f});             // no triangles
    standIns.push_back({MakeSphere(1.0f, 8, 6), 0.0f});  // never small enough
    // NAN makes every ordered comparison false, so a test for "zero or less" would let it through;
    // only a test that demands "greater than zero" rejects it.
    standIns.push_back({MakeSphere(1.0f, 8, 6), NAN});   // no size at all
    standIns.push_back({MakeSphere(1.0f, 6, 4), 12.0f}); // fine
    const MeshId id = library.Add(MakeSphere(1.0f, 32, 24), std::move(standIns));
    // One line for each of the three dropped entries and none for the good one.
    EXPECT_EQ(capture.Lines().size(), 3u);
    EXPECT_TRUE(capture.Contains("stand-in of mesh"));
    // 30 is below the 40 claimed by the empty mesh, so this would draw nothing had that entry been
    // kept. The surviving limit is 12, which leaves the full mesh.
    EXPECT_EQ(Triangles(library, library.ForSize(id, 30.0f)),
              MakeSphere(1.0f, 32, 24).TriangleCount());
    EXPECT_EQ(Triangles(library, library.ForSize(id, 1.0f)),
              MakeSphere(1.0f, 6, 4).TriangleCount());
}

} // namespace
} // namespace engine::render
