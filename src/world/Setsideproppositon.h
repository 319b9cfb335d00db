#pragma once
// One road segment (road, ground and roadside props) that leapfrogs its partner: once it has
// fallen 30 units behind the player's car it is moved 35 units beyond its partner `obj` and asks
// the traffic generator for a new batch, so scenery recycling is the clock of the traffic. Every
// few recyclings it shows its next environment set, with transition pieces during the last
// stretch of sets 1 and 3 when `lastchangerequire` is on.
#include <vector>

#include "platform/Component.h"

namespace varno {

class Setsideproppositon : public Behaviour {
    VARNO_CLASS(Setsideproppositon)
public:
    GameObject* obj = nullptr;         // scene: the partner segment
    std::vector<GameObject*> env;      // scene: environment sets 0..3, one visible at a time
    std::vector<GameObject*> extraOb;  // scene: 0, 1 end set 1; 2, 3 end set 3
    static int repeatCount;            // recyclings before the transition pieces show
    bool lastchangerequire = false;    // scene
    int count = 0;                     // recyclings since the last set change
    int cc = 0;                        // visible environment set

    void update() override;

    void LastChange();
    void ChangeSet();

private:
    void placeBeyondPartner();
    void recycle();
};

}  // namespace varno
