#include "app/WindowSize.h"

#include <algorithm>
#include <cmath>

namespace varno {

WindowSize withinMemory(WindowSize size) {
    const long pixels = static_cast<long>(size.width) * static_cast<long>(size.height);
    if (pixels <= kMaxWindowPixels) return size;
    const double scale =
        std::sqrt(static_cast<double>(kMaxWindowPixels) / static_cast<double>(pixels));
    // Rounded down, so that the product stays within the limit.
    return {std::max(1, static_cast<int>(std::floor(size.width * scale))),
            std::max(1, static_cast<int>(std::floor(size.height * scale)))};
}

}  // namespace varno
