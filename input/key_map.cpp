/*
 * Builds the key map from the player's entries. The defaults map each window action's key to
 * itself and each keypad digit to the matching digit-row key. Each named action then gains the
 * keys the player gave it. An unknown name, a key a machine action owns, or a key already given is
 * recorded in problems and skipped; the rest of the entries still apply. UseOfKey sends any
 * unmapped key to the machine. PlayersKeysFor reads the map backwards for the help page.
 */
#include "input/key_map.h"

#include <algorithm>
#include <sstream>

#include "input/key_names.h"

namespace quibo {
namespace {

const KeyAction* ActionNamed(const std::string& name) {
    for (const KeyAction& action : kKeyActions)
        if (name == action.name) return &action;
    return nullptr;
}

// True for a key that a machine action has by default, so no entry can give that key to another
// action.
bool MachinesOwnKey(int code) {
    return std::any_of(kKeyActions.begin(), kKeyActions.end(),
                       [code](const KeyAction& a) { return a.machines && a.code == code; });
}

KeyUse UseOf(const KeyAction& action) {
    return {!action.machines, action.code};
}

KeyMap DefaultKeyMap() {
    KeyMap map;
    // Machine actions need no entry, because an unmapped key already reaches the machine as
    // itself.
    for (const KeyAction& action : kKeyActions)
        if (!action.machines) map.uses[action.code] = UseOf(action);
    for (int digit = 0; digit <= 9; ++digit)
        map.uses[kKeyKeypad0 + digit] = {false, kKeyDigit0 + digit};
    return map;
}

}  // namespace

KeyMap ReadKeyMap(const std::vector<KeyEntry>& entries) {
    KeyMap map = DefaultKeyMap();
    // taken spans all entries, so a key named a second time is refused, even when the same action
    // names it again.
    std::map<int, std::string> taken;  // a key the player gave, and to what
    for (const auto& [name, keys] : entries) {
        const KeyAction* action = ActionNamed(name);
        if (!action) {
            map.problems.push_back("unknown action '" + name + "'");
            continue;
        }
        std::istringstream words(keys);
        std::vector<int> given;
        for (std::string word; words >> word;) {
            const int code = KeyCodeOfName(word);
            if (!code)
                map.problems.push_back(name + ": unknown key '" + word + "'");
            else if (MachinesOwnKey(code))
                map.problems.push_back(name + ": " + word + " is the machine's own key");
            else if (taken.count(code))
                map.problems.push_back(name + ": " + word + " is already " + taken[code] + "'s");
            else {
                taken[code] = name;
                given.push_back(code);
            }
        }
        // An entry whose keys were all refused leaves the action's default key where it was.
        if (given.empty()) continue;
        // A window action moves: its old key becomes a plain key, unless the
        // player gave it to something else.
        if (!action->machines && !taken.count(action->code)) map.uses.erase(action->code);
        // A later entry for the same action adds keys; it does not replace those given earlier.
        for (int code : given)
            map.uses[code] = UseOf(*action);
    }
    return map;
}

KeyUse UseOfKey(const KeyMap& map, int pressed) {
    const auto found = map.uses.find(pressed);
    // An unlisted key goes to the machine under its own code.
    return found == map.uses.end() ? KeyUse{false, pressed} : found->second;
}

std::vector<int> PlayersKeysFor(const KeyMap& map, const KeyAction& action) {
    std::vector<int> keys;
    // Only the hold actions sit on digit keys that have keypad twins from the defaults, and those
    // twins are not the player's keys.
    const bool keypadHold = action.code >= kKeyDigit1 && action.code <= kKeyDigit1 + 4;
    for (const auto& [pressed, use] : map.uses) {
        const bool isOwn = pressed == action.code;
        const bool isKeypad = keypadHold && pressed == kKeyKeypad0 + action.code - kKeyDigit0;
        // A key is listed when it does exactly this action and is neither the action's own default
        // key nor its built-in keypad twin.
        if (use == UseOf(action) && !isOwn && !isKeypad) keys.push_back(pressed);
    }
    return keys;
}

}  // namespace quibo
