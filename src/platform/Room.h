#pragma once
// Room made ahead in a list that grows one item at a time: at least n, and at least twice what it
// had when it must grow, so that growing to n costs a few moves rather than one per item.
#include <algorithm>
#include <cstddef>

namespace varno {

template <class List>
void makeRoom(List& list, std::size_t n) {
    if (n > list.capacity()) list.reserve(std::max(n, 2 * list.capacity()));
}

}  // namespace varno
