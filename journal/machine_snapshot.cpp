/*
 * Turns a Machine and its GameWatch into one JSON text and back. The state record is written field
 * by field through the StateFields table, with text fields as hex. The screen keeps only the
 * elements that differ from a freshly created layout, plus every window's stacking order, window
 * visibility, focus and interval. Reading starts from a fresh layout and lays the stored changes
 * over it, checking element indexes and stacking orders as it goes. RestoreMachine builds
 * everything before touching the machine and turns any parse or check failure into none.
 */
#include "journal/machine_snapshot.h"

#include <nlohmann/json.hpp>

#include "core/state_fields.h"
#include "journal/watch_json.h"

namespace quibo {

namespace {

using Json = nlohmann::json;

// Bumped whenever the layout of a snapshot changes: an older one is refused
// rather than misread.
constexpr int kSnapshotFormat = 1;

Json RgbJson(Rgb c) {
    return Json::array({c.r, c.g, c.b});
}

Rgb RgbOf(const Json& j) {
    // at(i) throws on an array shorter than three, which RestoreMachine catches.
    return {j.at(0).get<std::uint8_t>(), j.at(1).get<std::uint8_t>(), j.at(2).get<std::uint8_t>()};
}

// Only what the element operations can change; fonts, kinds and names come
// from the layout.
Json ElementJson(const Element& e) {
    return {{"visible", e.visible},
            {"caption", e.caption},
            {"left", e.left},
            {"top", e.top},
            {"width", e.width},
            {"height", e.height},
            {"fore", RgbJson(e.fore)},
            {"back", e.back ? RgbJson(*e.back) : Json()},
            {"text", e.text},
            {"maxLength", e.maxLength},
            {"password", e.passwordChar}};
}

void ReadElement(const Json& j, Element& e) {
    j.at("visible").get_to(e.visible);
    j.at("caption").get_to(e.caption);
    j.at("left").get_to(e.left);
    j.at("top").get_to(e.top);
    j.at("width").get_to(e.width);
    j.at("height").get_to(e.height);
    e.fore = RgbOf(j.at("fore"));
    // A JSON null restores an element with no back colour.
    e.back = j.at("back").is_null() ? std::nullopt : std::optional<Rgb>(RgbOf(j.at("back")));
    j.at("text").get_to(e.text);
    j.at("maxLength").get_to(e.maxLength);
    j.at("password").get_to(e.passwordChar);
}

// A text field may hold any byte (a scrambled save line), which JSON text
// cannot: it goes as hexadecimal digits.
template <typename Value>
Json FieldJson(const Value& value) {
    if constexpr (std::is_same_v<Value, Text>) {
        static constexpr char kDigits[] = "0123456789abcdef";
        std::string hex;
        for (unsigned char byte : value)
            hex += {kDigits[byte >> 4], kDigits[byte & 15]};
        return hex;
    } else {
        return value;
    }
}

template <typename Value>
void ReadField(const Json& j, Value& value) {
    if constexpr (std::is_same_v<Value, Text>) {
        const std::string hex = j.get<std::string>();
        // std::stoi throws on a pair that is not hex. Both it and this throw are logic_errors,
        // which RestoreMachine catches.
        if (hex.size() % 2 != 0) throw std::invalid_argument("odd hexadecimal text");
        value.clear();
        for (std::size_t i = 0; i < hex.size(); i += 2)
            value += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    } else {
        j.get_to(value);
    }
}

Json StateJson(const GameState& s) {
    Json j = Json::object();
    for (const StateField& f : StateFields())
        std::visit([&](auto field) { j[std::string(f.name)] = FieldJson(s.*field); }, f.field);
    return j;
}

GameState StateOf(const Json& j) {
    GameState s;
    for (const StateField& f : StateFields())
        std::visit([&](auto field) { ReadField(j.at(std::string(f.name)), s.*field); }, f.field);
    return s;
}

// The layout before any logic ran: what a snapshot leaves out.
const Screen& CreatedScreen() {
    // Built once, on first use, and reused for every comparison.
    static const Screen created = CreateScreen();
    return created;
}

Json ScreenJson(const Screen& screen) {
    const Screen& created = CreatedScreen();
    Json changed = Json::object();
    for (int i = 0; i < kElementCount; ++i)
        if (!(screen.elements[i] == created.elements[i]))
            changed[std::to_string(i)] = ElementJson(screen.elements[i]);
    Json stacking = Json::array();
    for (const std::vector<Elem>& window : screen.stacking) {
        Json order = Json::array();
        for (Elem id : window)
            order.push_back(static_cast<int>(id));
        stacking.push_back(order);
    }
    return {{"elements", changed},
            {"stacking", stacking},
            {"windows", screen.windowVisible},
            {"focus", static_cast<int>(screen.focus)},
            {"interval", screen.interval}};
}

Elem ElemOf(const Json& j) {
    const int index = j.get<int>();
    if (index < 0 || index >= kElementCount) throw std::out_of_range("no such element");
    return static_cast<Elem>(index);
}

// A stacking order must hold the same elements as the layout's, or the
// renderer would lose or repeat one.
std::vector<Elem> OrderOf(const Json& j, const std::vector<Elem>& created) {
    std::vector<Elem> order;
    for (const Json& id : j)
        order.push_back(ElemOf(id));
    // The order may differ from the layout's, but the members must match one for one: an order
    // that repeats one element and drops another throws.
    if (!std::is_permutation(order.begin(), order.end(), created.begin(), created.end()))
        throw std::invalid_argument("a stacking order that is not the layout's");
    return order;
}

Screen ScreenOf(const Json& j) {
    Screen screen = CreateScreen();
    for (const auto& [index, element] : j.at("elements").items())
        ReadElement(element, At(screen, ElemOf(Json::parse(index))));
    for (std::size_t w = 0; w < screen.stacking.size(); ++w)
        screen.stacking[w] = OrderOf(j.at("stacking").at(w), screen.stacking[w]);
    j.at("windows").get_to(screen.windowVisible);
    screen.focus = ElemOf(j.at("focus"));
    j.at("interval").get_to(screen.interval);
    return screen;
}

}  // namespace

std::string MachineSnapshot(const Machine& m, const GameWatch& watch) {
    return Json{{"format", kSnapshotFormat},
                {"state", StateJson(m.state)},
                {"screen", ScreenJson(m.screen)},
                {"game", WatchJson(watch)}}
        .dump();
}

std::optional<GameWatch> RestoreMachine(std::string_view snapshot, Machine& m) {
    try {
        const Json j = Json::parse(snapshot);
        // A different format number gives none at once, without reading the rest.
        if (j.at("format").get<int>() != kSnapshotFormat) return std::nullopt;
        GameState state = StateOf(j.at("state"));
        Screen screen = ScreenOf(j.at("screen"));
        GameWatch watch = WatchOf(j.at("game"));
        // Past every revision a renderer may have seen, so all is drawn anew.
        screen.revision = m.screen.revision + 1;
        // Reached only once state, screen and watch have all been read, so a failure anywhere
        // leaves m as it was.
        m.state = std::move(state);
        m.screen = std::move(screen);
        return watch;
    } catch (const Json::exception&) {
        return std::nullopt;
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
}

}  // namespace quibo
