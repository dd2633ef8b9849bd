/*
 * Builds the calm view by copying the screen, applying each steady look's visibility and colour,
 * and widening any partly opened hand picture to full card width about its centre. ShownSteadily
 * answers the same visibility question from the steady list without making the copy.
 */
#include "screen/calm_view.h"

namespace quibo {
namespace {

bool IsHandPicture(Elem id) {
    const auto inRange = [id](Elem first, Elem last) { return id >= first && id <= last; };
    return inRange(CardElem(1), CardElem(52)) || inRange(JokerElem(1), JokerElem(5));
}

const SteadyLook* SteadyLookOf(const Screen& screen, Elem id) {
    for (int i = 0; i < screen.steadyCount; ++i)
        if (screen.steady[static_cast<std::size_t>(i)].id == id)
            return &screen.steady[static_cast<std::size_t>(i)];
    return nullptr;
}

}  // namespace

Screen CalmView(const Screen& screen) {
    Screen calm = screen;
    for (int i = 0; i < screen.steadyCount; ++i) {
        const SteadyLook& look = screen.steady[static_cast<std::size_t>(i)];
        Element& e = At(calm, look.id);
        e.visible = look.visible;
        if (look.fore) e.fore = *look.fore;
    }
    for (std::size_t i = 0; i < calm.elements.size(); ++i) {
        Element& e = calm.elements[i];
        // Pictures with no width yet, or already at full width, are left as they are.
        if (!IsHandPicture(static_cast<Elem>(i)) || e.width <= 0 || e.width >= kCardWidth) continue;
        // The strip opens about the card's centre.
        e.left += e.width / 2 - kCardWidth / 2;
        e.width = kCardWidth;
    }
    return calm;
}

bool ShownSteadily(const Screen& screen, Elem id) {
    const SteadyLook* look = SteadyLookOf(screen, id);
    // An element with no steady look reports its own visibility.
    return look ? look->visible : At(screen, id).visible;
}

}  // namespace quibo
