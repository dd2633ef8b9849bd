/*
 * Converts a game watch to and from the JSON kept in the machine snapshot. The nlohmann macros
 * give each record a field-by-field conversion. GameJson then rewrites each hand's marks bitmask
 * as five booleans and adds tableBefore, and GameOf undoes both before the macro reads the record
 * back. WatchJson and WatchOf pair the game with the watch's other fields, each read by name, so a
 * missing key throws.
 */
#include "journal/watch_json.h"

namespace quibo {

// The listed members name the JSON keys, so renaming a member changes the stored key; GameRecord's
// tableBefore is not listed here and is written and read by hand below.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(DoubleUpRecord, key, guess, card, outcome, risk, stakeAfter)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TableBefore, history, doubleUpCard, wPoolUnits)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GameRecord, id, time, stake, creditBefore, dealt, suggested,
                                   held, drawn, final, handClass, win, bonus, doubleUps, nPoolAward,
                                   wPoolAward, topUps, wPoolBefore, collected, creditAfter,
                                   wPoolAfter, historyAfter, complete, resumed)

namespace {

template <typename Value>
nlohmann::json OptionalJson(const std::optional<Value>& value) {
    // An empty optional becomes JSON null, which OptionalOf reads back as empty.
    return value ? nlohmann::json(*value) : nlohmann::json();
}

template <typename Value>
std::optional<Value> OptionalOf(const nlohmann::json& j) {
    if (j.is_null()) return std::nullopt;
    return j.get<Value>();
}

// Snapshots keep a hand's marks as five booleans, position 1 first: the
// form stored journals hold.
constexpr const char* kMarkFields[] = {"suggested", "held"};

nlohmann::json GameJson(const std::optional<GameRecord>& game) {
    nlohmann::json j = OptionalJson(game);
    if (!game) return j;
    for (const char* field : kMarkFields) {
        // Bit p-1 of the marks stands for position p, as GameOf rebuilds it: marks 0b00101 become
        // [true, false, true, false, false].
        const HoldMarks marks = j[field].get<HoldMarks>();
        j[field] = nlohmann::json::array();
        for (int p = 1; p <= 5; ++p)
            j[field].push_back(Marked(marks, p));
    }
    j["tableBefore"] = OptionalJson(game->tableBefore);
    return j;
}

// Takes the JSON by value because the mark fields are rewritten in place before the macro
// conversion reads them.
std::optional<GameRecord> GameOf(nlohmann::json j) {
    if (j.is_null()) return std::nullopt;
    for (const char* field : kMarkFields) {
        HoldMarks marks = 0;
        const auto stored = j.at(field).get<std::array<bool, 5>>();
        for (int p = 1; p <= 5; ++p)
            if (stored[p - 1]) marks |= 1 << (p - 1);
        j[field] = marks;
    }
    GameRecord game = j.get<GameRecord>();
    // Snapshots written before the journal kept it lack it.
    game.tableBefore = OptionalOf<TableBefore>(j.value("tableBefore", nlohmann::json()));
    return game;
}

}  // namespace

nlohmann::json WatchJson(const GameWatch& w) {
    return {{"game", GameJson(w.game)},
            {"settled", w.settled},
            {"creditAfterStake", w.creditAfterStake},
            {"armed", OptionalJson(w.armed)},
            {"wPoolUnitsBefore", w.wPoolUnitsBefore}};
}

GameWatch WatchOf(const nlohmann::json& j) {
    GameWatch w;
    // Each at() throws when its key is missing, so a snapshot lacking any of these fields is
    // refused whole.
    w.game = GameOf(j.at("game"));
    j.at("settled").get_to(w.settled);
    j.at("creditAfterStake").get_to(w.creditAfterStake);
    w.armed = OptionalOf<DoubleUpRecord>(j.at("armed"));
    j.at("wPoolUnitsBefore").get_to(w.wPoolUnitsBefore);
    return w;
}

}  // namespace quibo
