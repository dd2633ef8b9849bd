#include "journal/watch_json.h"

namespace quibo {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(DoubleUpRecord, key, guess, card, outcome, risk, stakeAfter)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GameRecord, id, time, stake, creditBefore, dealt, suggested,
                                   held, drawn, final, handClass, win, bonus, doubleUps,
                                   nPoolAward, wPoolAward, topUps, wPoolBefore, collected,
                                   creditAfter, wPoolAfter, historyAfter, complete, resumed)

namespace {

template <typename Value>
nlohmann::json OptionalJson(const std::optional<Value>& value) {
    return value ? nlohmann::json(*value) : nlohmann::json();
}

template <typename Value>
std::optional<Value> OptionalOf(const nlohmann::json& j) {
    if (j.is_null()) return std::nullopt;
    return j.get<Value>();
}

}  // namespace

nlohmann::json WatchJson(const GameWatch& w) {
    return {{"game", OptionalJson(w.game)},
            {"settled", w.settled},
            {"creditAfterStake", w.creditAfterStake},
            {"armed", OptionalJson(w.armed)},
            {"wPoolUnitsBefore", w.wPoolUnitsBefore}};
}

GameWatch WatchOf(const nlohmann::json& j) {
    GameWatch w;
    w.game = OptionalOf<GameRecord>(j.at("game"));
    j.at("settled").get_to(w.settled);
    j.at("creditAfterStake").get_to(w.creditAfterStake);
    w.armed = OptionalOf<DoubleUpRecord>(j.at("armed"));
    j.at("wPoolUnitsBefore").get_to(w.wPoolUnitsBefore);
    return w;
}

}  // namespace quibo
