// A vehicle's own component found by its class alone is the one getComponent finds, on objects
// with none, with other components before it, and with two of it.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/Engine.h"
#include "platform/Physics.h"
#include "world/ExactComponent.h"
#include "world/PoliceCar.h"
#include "world/TrafficCarMovement.h"
#include "world/cartire.h"

namespace varno::test {
namespace {

TEST(ExactComponent, FindsTheComponentGetComponentFinds) {
    Engine engine;
    const std::vector<std::function<void(GameObject&)>> layouts = {
        [](GameObject&) {},
        [](GameObject& o) { o.addComponent<BoxCollider>(); },
        [](GameObject& o) { o.addComponent<TrafficCarMovement>(); },
        [](GameObject& o) {
            o.addComponent<BoxCollider>();
            o.addComponent<cartire>();
            o.addComponent<TrafficCarMovement>();
        },
        [](GameObject& o) {
            o.addComponent<PoliceCar>();
            o.addComponent<BoxCollider>();
        },
        [](GameObject& o) {
            o.addComponent<BoxCollider>();
            o.addComponent<TrafficCarMovement>().speed = 1.0f;
            o.addComponent<TrafficCarMovement>().speed = 2.0f;
            o.addComponent<PoliceCar>();
        },
    };
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        GameObject& o = engine.createObject("vehicle");
        layouts[i](o);
        EXPECT_EQ(exactComponent<TrafficCarMovement>(o), o.getComponent<TrafficCarMovement>())
            << "layout " << i;
        EXPECT_EQ(exactComponent<PoliceCar>(o), o.getComponent<PoliceCar>()) << "layout " << i;
    }
}

}  // namespace
}  // namespace varno::test
