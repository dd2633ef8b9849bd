// The element operations of the screen model. Every change bumps the revision
// so that a renderer can skip frames in which nothing changed.
#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <utility>

#include "screen/screen_model.h"

namespace quibo {

// Captions are a few characters, and the timer rewrites them every tick: a
// text of the shown length, as a counting meter's mostly is, is written over
// in place, which costs less than the calls to compare or to assign it.
void SetCaption(Screen& screen, Elem id, std::string_view caption) {
    std::string& slot = At(screen, id).caption;
    if (slot.size() != caption.size()) {
        slot.assign(caption);
        ++screen.revision;
        return;
    }
    bool changed = false;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        changed |= slot[i] != caption[i];
        slot[i] = caption[i];
    }
    if (changed) ++screen.revision;
}

void SetNumberCaption(Screen& screen, Elem id, long long value) {
    std::array<char, 24> digits;
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    SetCaption(screen, id, std::string_view(digits.data(), end - digits.data()));
}

void SendToBack(Screen& screen, Elem id) {
    auto& order = screen.stacking[static_cast<int>(At(screen, id).window)];
    auto it = std::find(order.begin(), order.end(), id);
    if (it == order.end() || it + 1 == order.end()) return;
    std::rotate(it, it + 1, order.end());
    ++screen.revision;
}

void ShowWindow(Screen& screen, Window window, bool shown) {
    Assign(screen, screen.windowVisible[static_cast<int>(window)], shown);
}
void SetText(Screen& screen, Elem id, std::string text) {
    Assign(screen, At(screen, id).text, std::move(text));
}
void SetMaxLength(Screen& screen, Elem id, int maxLength) {
    Assign(screen, At(screen, id).maxLength, maxLength);
}
void SetPasswordChar(Screen& screen, Elem id, std::string passwordChar) {
    Assign(screen, At(screen, id).passwordChar, std::move(passwordChar));
}
void SetFocus(Screen& screen, Elem id) {
    Assign(screen, screen.focus, id);
}

int StackPlace(const Screen& screen, Elem id) {
    const auto& order = screen.stacking[static_cast<int>(At(screen, id).window)];
    auto it = std::find(order.begin(), order.end(), id);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

}  // namespace quibo
