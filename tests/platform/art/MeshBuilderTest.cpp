// The mesh builder: solids whose faces point outward, two-sided loose faces, the brush recorded.
#include <gtest/gtest.h>

#include "platform/art/MeshBuilder.h"

namespace varno::art {
namespace {

// Every triangle of a convex solid faces away from the solid's centre.
void expectOutward(const Mesh& m, const Vec3& centre, const char* what) {
    // Solids drawn with the default brush land in part 0.
    const auto& tris = m.parts[0];
    // An empty part would pass the loop below with nothing checked.
    ASSERT_FALSE(tris.empty()) << what;
    for (std::size_t i = 0; i < tris.size(); i += 3) {
        const Vec3 a = tris[i].position, b = tris[i + 1].position, c = tris[i + 2].position;
        // Corners that run counter-clockwise as seen from outside give a normal that points
        // outward.
        const Vec3 n = glm::cross(b - a, c - a);
        // Positive when the centre lies behind the triangle's plane, which holds for every face
        // only if the solid is convex and contains the centre. A triangle without area has a zero
        // normal and fails too.
        EXPECT_GT(glm::dot(n, (a + b + c) / 3.0f - centre), 0.0f) << what << " triangle " << i / 3;
    }
}

TEST(MeshBuilder, SolidsFaceOutwardEvenWhenPlacedMirrored) {
    const Vec3 at(1.0f, 2.0f, 3.0f);
    struct Case {
        const char* what;
        void (*draw)(MeshBuilder&);
    };
    const Case cases[] = {
        {"box", [](MeshBuilder& b) { b.boxAt(Vec3(0.0f), Vec3(1.0f, 2.0f, 3.0f)); }},
        {"cylinder", [](MeshBuilder& b) { b.cylinder(Vec3(-1, 0, 0), Vec3(1, 0, 0), 0.5f, 9); }},
        {"cone", [](MeshBuilder& b) { b.cone(Vec3(0, -1, 0), Vec3(0, 1, 0), 0.7f, 7); }},
        {"ball", [](MeshBuilder& b) { b.ball(Vec3(0.0f), Vec3(1.0f, 0.6f, 0.8f), 1); }},
        {"profile",
         [](MeshBuilder& b) {
             // The outline is convex and has the origin inside, as expectOutward() needs.
             b.profile({{-1.0f, -0.5f}, {1.0f, -0.5f}, {0.8f, 0.4f}, {-0.9f, 0.5f}}, 0.5f, 0.3f);
         }},
    };
    for (const Case& c : cases)
        for (float mirror : {1.0f, -1.0f}) {
            MeshBuilder b;
            {
                // The shape is mirrored about its own centre and then moved, so the centre ends up
                // at the point passed to expectOutward(). Negating x turns counter-clockwise
                // corners clockwise, which the builder has to undo. The placement lasts as long as
                // this object, hence the inner braces.
                auto placed = b.place(translation(at) * scaling(Vec3(mirror, 1.0f, 1.0f)));
                c.draw(b);
            }
            expectOutward(b.finish(), at, c.what);
        }
}

TEST(MeshBuilder, LooseFacesAreTwoSidedAndTheBrushIsRecorded) {
    MeshBuilder b;
    // The brush is set before the quad because it applies to what is drawn afterwards.
    b.color(hex(0x102030), 0.5f).look(Look::BlinkB).paint(false).material(Material::Blend);
    b.quad(Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(1, 1, 0), Vec3(0, 1, 0));
    const Mesh m = b.finish();
    EXPECT_TRUE(m.parts[0].empty());
    // Two triangles of three corners, once for each side: 2 * 3 * 2 = 12. Blend faces go to part
    // 2, which leaves part 0 empty.
    ASSERT_EQ(m.parts[2].size(), 12u) << "two triangles, both ways round";
    const Vertex& v = m.parts[2][0];
    EXPECT_EQ(v.color, pack(hex(0x102030), 0.5f));
    EXPECT_EQ(v.code, static_cast<float>(Look::BlinkB)) << "no tint on it";
    // The quad is flat, so both bounds have z = 0.
    EXPECT_EQ(m.min, Vec3(0.0f));
    EXPECT_EQ(m.max, Vec3(1.0f, 1.0f, 0.0f));
}

}  // namespace
}  // namespace varno::art
