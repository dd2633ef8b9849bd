// The player's key map: further keys for the machine's own, window keys that
// move, the keypad as the digit row, and entries that cannot be honoured
// passed over with a reason.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "input/key_map.h"
#include "input/key_names.h"

namespace quibo {
namespace {

// Letter codes run on from kKeyLetterA, so Letter('C') is kKeyLetterA + 2.
constexpr int Letter(char c) {
    return kKeyLetterA + c - 'A';
}
// A use whose flag is false sends `code` to the machine.
constexpr KeyUse ToMachine(int code) {
    return {false, code};
}
// A use whose flag is true is the window action keyed by `code`.
constexpr KeyUse Window(int code) {
    return {true, code};
}

struct Press {
    int key;
    KeyUse use;
};

// `problems` counts the entries, or the single keys within an entry, that the map passes over with
// a reason.
struct KeyMapCase {
    const char* what;
    std::vector<KeyEntry> entries;
    std::vector<Press> presses;
    std::size_t problems;
};

TEST(KeyMap, EachPressDoesWhatTheMapSays) {
    // Keypad 7 bound to hold1 drops its role as the digit 7. "Enter 5" makes two problems because
    // both are the machine's own keys, and Space makes the third. "Hyper R" loses only Hyper, so R
    // still holds the fourth card.
    const KeyMapCase cases[] = {
        {"no entries: the keypad is the digit row, the window keeps its letters",
         {},
         {{kKeyKeypad0 + 1, ToMachine(kKeyDigit1)},
          {kKeyKeypad0 + 9, ToMachine(kKeyDigit0 + 9)},
          {kKeyDigit1, ToMachine(kKeyDigit1)},
          {kKeyF1, Window(kKeyF1)},
          {Letter('S'), Window(Letter('S'))},
          {Letter('Q'), ToMachine(Letter('Q'))},
          {kKeySpace, ToMachine(kKeySpace)}},
         0},
        {"further keys for a hold and the bet, the own keys still act",
         {{"hold1", "q Keypad7"}, {"bet", "B"}},
         {{Letter('Q'), ToMachine(kKeyDigit1)},
          {kKeyKeypad0 + 7, ToMachine(kKeyDigit1)},
          {kKeyDigit1, ToMachine(kKeyDigit1)},
          {Letter('B'), ToMachine(kKeySpace)},
          {kKeySpace, ToMachine(kKeySpace)}},
         0},
        {"a moved window key leaves its old key to the machine",
         {{"statistics", "G"}},
         {{Letter('G'), Window(Letter('S'))}, {Letter('S'), ToMachine(Letter('S'))}},
         0},
        {"a window letter given to a machine key is the machine's, the action moved after",
         {{"bet", "S"}, {"statistics", "G"}},
         {{Letter('S'), ToMachine(kKeySpace)}, {Letter('G'), Window(Letter('S'))}},
         0},
        {"moved first, then its old key given away",
         {{"statistics", "G"}, {"collect", "S"}},
         {{Letter('S'), ToMachine(kKeyBackspace)}, {Letter('G'), Window(Letter('S'))}},
         0},
        {"the machine's own keys are never taken from it",
         {{"hold1", "Space"}, {"help", "Enter 5"}},
         {{kKeySpace, ToMachine(kKeySpace)},
          {kKeyEnter, ToMachine(kKeyEnter)},
          {kKeyF1, Window(kKeyF1)}},
         3},
        {"a key given twice keeps its first action",
         {{"hold2", "W"}, {"hold3", "W E"}},
         {{Letter('W'), ToMachine(kKeyDigit1 + 1)}, {Letter('E'), ToMachine(kKeyDigit1 + 2)}},
         1},
        {"unknown actions and keys are passed over, the rest is read",
         {{"jump", "J"}, {"hold4", "Hyper R"}},
         {{Letter('J'), ToMachine(Letter('J'))}, {Letter('R'), ToMachine(kKeyDigit1 + 3)}},
         2},
    };
    // Each case reads its own map from nothing.
    for (const KeyMapCase& c : cases) {
        SCOPED_TRACE(c.what);
        const KeyMap map = ReadKeyMap(c.entries);
        for (const Press& p : c.presses) {
            SCOPED_TRACE(KeyName(p.key));
            // Every listed key is checked, including keys no entry names, which must keep their
            // defaults.
            EXPECT_EQ(UseOfKey(map, p.key), p.use);
        }
        // The count is checked after the presses, so a rejected entry that still changes a key
        // also fails the case.
        EXPECT_EQ(map.problems.size(), c.problems);
    }
}

// Throws on an unknown name, so a misspelt action fails the test instead of matching nothing.
const KeyAction& Action(std::string_view name) {
    for (const KeyAction& action : kKeyActions)
        if (name == action.name) return action;
    throw std::invalid_argument("no action " + std::string(name));
}

TEST(KeyMap, ThePlayersKeysAreListedForTheHelpPage) {
    const KeyMap map = ReadKeyMap({{"hold1", "Q"}, {"statistics", "G"}});
    EXPECT_EQ(PlayersKeysFor(map, Action("hold1")), std::vector<int>{Letter('Q')});
    EXPECT_EQ(PlayersKeysFor(map, Action("statistics")), std::vector<int>{Letter('G')});
    EXPECT_TRUE(PlayersKeysFor(map, Action("bet")).empty());
    // Only keys given in the entries count as the player's; the keypad key that acts as a digit by
    // default is not listed.
    EXPECT_TRUE(PlayersKeysFor(map, Action("hold2")).empty())
        << "its keypad key is no key of the player's";
}

TEST(KeyNames, EveryNamedKeyReadsBackAndOthersAreNoKeys) {
    // Every code from 0 to 255 that has a name must read back to that code.
    for (int code = 0; code < 256; ++code) {
        const std::string name = KeyName(code);
        if (!name.empty()) {
            EXPECT_EQ(KeyCodeOfName(name), code) << name;
        }
    }
    // 0 stands for no key: F0 and F13 fall outside F1 to F12, a leading zero is refused, and
    // partial or unknown names are refused too.
    for (const char* name : {"", "F0", "F13", "F01", "Keypad", "KeypadX", "Spacebar", "?"})
        EXPECT_EQ(KeyCodeOfName(name), 0) << name;
    // Names are read without regard to case.
    EXPECT_EQ(KeyCodeOfName("pageup"), kKeyPageUp);
    EXPECT_EQ(KeyCodeOfName("f12"), kKeyF1 + 11);
}

}  // namespace
}  // namespace quibo
