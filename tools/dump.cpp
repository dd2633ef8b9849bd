/*
 * Builds the JSON dump of a machine. StateJson copies each field listed by StateFields under that
 * field's name. ScreenJson writes the timer interval, the visibility of both windows and one
 * object per element, keyed by element name. ElementJson picks which properties appear from the
 * element's kind and window. JsonLine serialises compactly, with bad UTF-8 replaced.
 */
#include "tools/dump.h"

#include <cstdio>

#include "core/state_fields.h"

namespace quibo {

namespace {

std::string ColourText(Rgb c) {
    char text[8];
    // A '#' and three two-digit hex pairs, plus the terminator, fill the eight bytes; for example,
    // 255, 0, 16 gives "#FF0010".
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
    return text;
}

nlohmann::ordered_json ElementJson(const Screen& screen, Elem id) {
    const Element& e = At(screen, id);
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    // Timers get an empty object, so none of their properties are dumped.
    if (e.kind == ElementKind::Timer) return j;
    j["visible"] = e.visible;
    if (e.kind == ElementKind::Label || e.kind == ElementKind::Button) j["caption"] = e.caption;
    j["left"] = e.left;
    j["top"] = e.top;
    j["width"] = e.width;
    j["height"] = e.height;
    // Colours appear only for labels, rectangles and text boxes in the code window, and "back"
    // appears only when the element has one.
    bool coloured = e.kind == ElementKind::Label || e.kind == ElementKind::Rectangle ||
                    (e.kind == ElementKind::TextBox && e.window == Window::Code);
    if (coloured) j["fore"] = ColourText(e.fore);
    if (coloured && e.back) j["back"] = ColourText(*e.back);
    // The element's place in the stacking order, as StackPlace gives it.
    j["z"] = StackPlace(screen, id);
    if (e.kind == ElementKind::TextBox && e.window == Window::Code) {
        j["text"] = e.text;
        j["maxLength"] = e.maxLength;
        j["password"] = e.passwordChar;
    }
    // Only focusable elements get "focus", which is true when the screen's focus is on this
    // element.
    if (e.focusable) j["focus"] = screen.focus == id;
    return j;
}

}  // namespace

nlohmann::ordered_json StateJson(const GameState& s) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    // Each field is a member pointer held in a variant, and visit reads it from s whatever its
    // type.
    for (const StateField& f : StateFields())
        std::visit([&](auto field) { j[std::string(f.name)] = s.*field; }, f.field);
    return j;
}

nlohmann::ordered_json ScreenJson(const Screen& screen) {
    nlohmann::ordered_json elements = nlohmann::ordered_json::object();
    for (int i = 0; i < kElementCount; ++i) {
        Elem id = static_cast<Elem>(i);
        // ordered_json keeps insertion order, so elements come out in index order.
        elements[At(screen, id).name] = ElementJson(screen, id);
    }
    return {{"interval", screen.interval},
            {"windows",
             {{"frmMain", screen.windowVisible[static_cast<int>(Window::Main)]},
              {"frmCode", screen.windowVisible[static_cast<int>(Window::Code)]}}},
            {"elements", elements}};
}

nlohmann::ordered_json DumpJson(const Machine& m) {
    return {{"state", StateJson(m.state)}, {"screen", ScreenJson(m.screen)}};
}

std::string JsonLine(const nlohmann::ordered_json& value) {
    // An indent of -1 keeps the whole value on one line, and replace swaps invalid UTF-8 for
    // U+FFFD instead of throwing.
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

}  // namespace quibo
