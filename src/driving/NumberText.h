#pragma once
// Labels that show a number, written without touching the heap: the drive updates several of
// them every frame.
#include <array>
#include <charconv>
#include <cstring>
#include <string_view>

#include "platform/Widgets.h"

namespace varno {

// Shows `value` in decimal followed by `suffix`; a null label is left alone.
inline void setNumberText(Label* label, long value, std::string_view suffix = {}) {
    if (!label) return;
    std::array<char, 64> buffer{};
    char* end = std::to_chars(buffer.data(), buffer.data() + 24, value).ptr;
    const std::size_t room = static_cast<std::size_t>(buffer.data() + buffer.size() - end);
    const std::size_t tail = suffix.size() < room ? suffix.size() : room;
    if (tail > 0) std::memcpy(end, suffix.data(), tail);  // an empty suffix may have no data
    label->setText(
        std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data()) + tail));
}

}  // namespace varno
