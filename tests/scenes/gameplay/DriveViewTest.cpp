#include <gtest/gtest.h>

#include <array>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "driving/CarMovement.h"
#include "platform/Model.h"
#include "platform/ui/CanvasLayout.h"
#include "support/GameFixture.h"

namespace varno {
namespace {

// Window shapes a drive is played at: the reference, a phone held sideways, a wide monitor.
struct Shape {
    const char* name;
    int width, height;
};
constexpr std::array<Shape, 3> kShapes = {
    {{"1280x720", 1280, 720}, {"phone 844x390", 844, 390}, {"wide 1280x400", 1280, 400}}};
// The lanes' centres, and the player's vehicles as boxes on the road (sizes of scenes/Meshes.h).
constexpr std::array<float, 5> kLanes = {-2.8f, -1.4f, 0.0f, 1.4f, 2.8f};
struct Vehicle {
    const char* name;
    Vec3 size;  // width, top above the road, length
    bool clearOfSteering;
};
// The jet's wings reach past the road's edge in the outer lanes: their tips may pass under the
// translucent steering controls, the jet itself stays on screen.
constexpr std::array<Vehicle, 5> kVehicles = {{{"car", {0.95f, 0.6f, 2.0f}, true},
                                               {"monster truck", {1.3f, 1.4f, 2.4f}, true},
                                               {"tank", {1.3f, 1.0f, 2.6f}, true},
                                               {"bike", {0.5f, 1.1f, 1.8f}, true},
                                               {"jet", {2.4f, 1.3f, 3.0f}, false}}};

class DriveViewTest : public test::GameFixture {
protected:
    // Under way, with the follow camera settled at its driving depth.
    void SetUp() override {
        load(kGameplayScene);
        step(2);
        run("click $TaptoStart");
        step(240);
        ASSERT_TRUE(find<CarMovement>().startRun);
    }

    // Where a world point lands on the window, in canvas units from the bottom left, as the
    // renderer projects it (the world's z mirrored into GL's view space).
    Vec2 onCanvas(const Shape& shape, const Vec3& point) {
        const Camera& camera = find<Camera>();
        const GameObject& lens = camera.gameObject();
        const glm::mat4 place =
            glm::translate(glm::mat4(1.0f), lens.position()) * glm::mat4_cast(lens.rotation());
        const glm::mat4 toView =
            glm::scale(glm::mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(place);
        const float aspect = static_cast<float>(shape.width) / static_cast<float>(shape.height);
        const glm::mat4 projection =
            glm::perspective(glm::radians(camera.fieldOfView), aspect, 0.3f, 400.0f);
        const Vec4 clip = projection * toView * Vec4(point, 1.0f);
        EXPECT_GT(clip.w, 0.0f) << "behind the lens";
        const Vec2 ndc = Vec2(clip) / clip.w;
        const ui::Canvas canvas = ui::Canvas::fit(shape.width, shape.height);
        return (ndc * 0.5f + 0.5f) * canvas.size;
    }
};

// Every corner of the vehicle's box is on screen in every lane, and stays clear of the steering
// controls, whose rectangles are where the HUD draws them.
TEST_F(DriveViewTest, TheCarIsWholeAndClearOfTheSteeringInEveryLane) {
    const CarMovement& car = find<CarMovement>();
    const float depth = car.gameObject().position().z;
    for (const Shape& shape : kShapes) {
        const ui::Canvas canvas = ui::Canvas::fit(shape.width, shape.height);
        const std::array<ui::Rect, 2> controls = {
            ui::place(car.controller[0]->rect, canvas.rect()),
            ui::place(car.controller[1]->rect, canvas.rect())};
        for (const Vehicle& vehicle : kVehicles) {
            for (float lane : kLanes) {
                SCOPED_TRACE(std::string(shape.name) + ", " + vehicle.name + ", lane at x " +
                             std::to_string(lane));
                for (int corner = 0; corner < 8; ++corner) {
                    const Vec3 sign((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 1.0f : 0.0f,
                                    (corner & 4) ? 0.5f : -0.5f);
                    const Vec2 at = onCanvas(shape, Vec3(lane, 0.0f, depth) + sign * vehicle.size);
                    EXPECT_TRUE(canvas.rect().contains(at))
                        << "corner " << corner << " off screen at " << at.x << "," << at.y;
                    const bool underControl = controls[0].contains(at) || controls[1].contains(at);
                    EXPECT_FALSE(vehicle.clearOfSteering && underControl)
                        << "corner " << corner << " under a steering control at " << at.x << ","
                        << at.y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace varno
