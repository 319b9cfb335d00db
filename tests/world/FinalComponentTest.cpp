// The vehicles' classes are final, so getComponent finds theirs by the component's class alone:
// the one a cast over every component finds, on objects with none, with other components before
// it, and with two of it.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/Engine.h"
#include "platform/Physics.h"
#include "world/PoliceCar.h"
#include "world/TrafficCarMovement.h"
#include "world/cartire.h"

namespace varno::test {
namespace {

template <class T>
T* firstByCast(const GameObject& o) {
    for (const auto& c : o.components())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

TEST(FinalComponent, GetComponentFindsTheOneACastFinds) {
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
        EXPECT_EQ(o.getComponent<TrafficCarMovement>(), firstByCast<TrafficCarMovement>(o))
            << "layout " << i;
        EXPECT_EQ(o.getComponent<PoliceCar>(), firstByCast<PoliceCar>(o)) << "layout " << i;
    }
}

}  // namespace
}  // namespace varno::test
