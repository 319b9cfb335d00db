#pragma once
// Every Profile key of the game with the kind it is read and written with.
#include <string>
#include <vector>

namespace varno::test {

struct GameKey {
    std::string name;
    bool isFloat = false;
};

const std::vector<GameKey>& gameKeys();

}  // namespace varno::test
