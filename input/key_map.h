// Which key does what. The machine's own keys always act as they do; a
// player may give each of them further keys, and may move the window's keys
// (help, recall, fullscreen, sound, trainer, drill, statistics, calm, voice,
// the readings of the hand and of the money) to others.
// The keypad's digits act as the digit row's.
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "control/key_codes.h"

namespace quibo {

// The window's actions, by the keys that do them unless moved.
inline constexpr int kWindowHelp = kKeyF1;
inline constexpr int kWindowRecall = kKeyF1 + 1;
inline constexpr int kWindowFullscreen = kKeyF1 + 10;
inline constexpr int kWindowSound = kKeyLetterA + 'M' - 'A';
inline constexpr int kWindowTrainer = kKeyLetterA + 'T' - 'A';
inline constexpr int kWindowDrill = kKeyLetterA + 'D' - 'A';
inline constexpr int kWindowStatistics = kKeyLetterA + 'S' - 'A';
inline constexpr int kWindowCalm = kKeyLetterA + 'C' - 'A';
inline constexpr int kWindowVoice = kKeyLetterA + 'V' - 'A';
inline constexpr int kWindowReadHand = kKeyLetterA + 'H' - 'A';
inline constexpr int kWindowReadMoney = kKeyLetterA + 'B' - 'A';

struct KeyAction {
    const char* name;  // as the key map names it
    int code;          // the key that does it unless moved
    bool machines;     // the machine's own key: it stays, and may gain others
};

inline constexpr std::array<KeyAction, 21> kKeyActions = {{
    {"bet", kKeySpace, true},
    {"deal", kKeyEnter, true},
    {"collect", kKeyBackspace, true},
    {"hold1", kKeyDigit1, true},
    {"hold2", kKeyDigit1 + 1, true},
    {"hold3", kKeyDigit1 + 2, true},
    {"hold4", kKeyDigit1 + 3, true},
    {"hold5", kKeyDigit1 + 4, true},
    {"quit", kKeyEsc, true},
    {"operator", kKeyF10, true},
    {"help", kWindowHelp, false},
    {"recall", kWindowRecall, false},
    {"fullscreen", kWindowFullscreen, false},
    {"sound", kWindowSound, false},
    {"trainer", kWindowTrainer, false},
    {"drill", kWindowDrill, false},
    {"statistics", kWindowStatistics, false},
    {"calm", kWindowCalm, false},
    {"voice", kWindowVoice, false},
    {"readhand", kWindowReadHand, false},
    {"readmoney", kWindowReadMoney, false},
}};

// What a press does: a key for the machine, or one of the window's actions,
// named by the key that does it unless moved (kWindowHelp wherever the
// player put it).
struct KeyUse {
    bool window = false;
    int code = 0;
    bool operator==(const KeyUse&) const = default;
};

struct KeyMap {
    std::map<int, KeyUse> uses;         // a pressed key's use; any other goes to the machine
    std::vector<std::string> problems;  // the player's entries that were passed over, and why
};

// An entry: an action's name and the keys the player gives it, by name,
// separated by blanks ("hold1", "Q Keypad7").
using KeyEntry = std::pair<std::string, std::string>;

KeyMap ReadKeyMap(const std::vector<KeyEntry>& entries);
KeyUse UseOfKey(const KeyMap& map, int pressed);
// The keys besides its own that do an action now, for the help page.
std::vector<int> PlayersKeysFor(const KeyMap& map, const KeyAction& action);

}  // namespace quibo
