// The game state record: all of the machine's memory in one place. The key
// handler, the tick, the start-up and the operator dialog talk to each other
// only through these fields; nothing else in the program holds game state.
#pragma once

#include <array>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace quibo {

// The kinds a field can have; the names say what the rules rely on.
using Whole = std::int32_t;    // counters, card indices and states
using Money = std::int64_t;    // amounts of money: no sequence of inputs makes one wrap
using Short16 = std::int16_t;  // the only field whose 16-bit range is part of the rules
using Flag = std::int32_t;     // 0 or 1 (a few are briefly 2)
using HalfStep = double;       // moves in steps of 0.5 or 3.5
using Seconds = float;         // single precision on purpose: the calibration rounds through it
using Text = std::string;

// Money stops growing here, far beyond the 1,500,000 at which the next tick
// ends the game: between two ticks won guesses may double the stake without
// end, and below this no sum of the record's amounts can wrap.
inline constexpr Money kMoneyLimit = Money{1} << 60;

// The most a hand stakes: Space adds credit to the stake up to here. An int,
// as the tools' options that take a stake are.
inline constexpr int kStakeLimit = 150;

// The fields, each with what it holds, are listed once in game_state.def.
struct GameState {
#define QUIBO_STATE_FIELD(kind, name) kind name{};
#include "core/game_state.def"
#undef QUIBO_STATE_FIELD
    friend bool operator==(const GameState&, const GameState&) = default;
};

// Positional access to the per-position fields, with positions counted as
// the rules count them: 1..5 for a hand position, 1..7 for the double-up
// history. Slot 0 of each list holds no member; an index outside the list is
// a fault of the caller (asserted), never a value read from outside.
namespace detail {
using WholeField = Whole GameState::*;
inline constexpr std::array<WholeField, 6> kCardField = {nullptr,           &GameState::card1,
                                                         &GameState::card2, &GameState::card3,
                                                         &GameState::card4, &GameState::card5};
inline constexpr std::array<WholeField, 6> kHoldFlagField = {nullptr,
                                                             &GameState::holdFlag1,
                                                             &GameState::holdFlag2,
                                                             &GameState::holdFlag3,
                                                             &GameState::holdFlag4,
                                                             &GameState::holdFlag5};
inline constexpr std::array<WholeField, 6> kJokerLotField = {nullptr,
                                                             &GameState::jokerLot1,
                                                             &GameState::jokerLot2,
                                                             &GameState::jokerLot3,
                                                             &GameState::jokerLot4,
                                                             &GameState::jokerLot5};
inline constexpr std::array<WholeField, 6> kPreviousCardField = {nullptr,
                                                                 &GameState::previousCard1,
                                                                 &GameState::previousCard2,
                                                                 &GameState::previousCard3,
                                                                 &GameState::previousCard4,
                                                                 &GameState::previousCard5};
inline constexpr std::array<WholeField, 6> kRankField = {nullptr,           &GameState::rank1,
                                                         &GameState::rank2, &GameState::rank3,
                                                         &GameState::rank4, &GameState::rank5};
inline constexpr std::array<WholeField, 6> kSuitField = {nullptr,           &GameState::suit1,
                                                         &GameState::suit2, &GameState::suit3,
                                                         &GameState::suit4, &GameState::suit5};
inline constexpr std::array<WholeField, 6> kSortedRankField = {nullptr,
                                                               &GameState::sortedRank1,
                                                               &GameState::sortedRank2,
                                                               &GameState::sortedRank3,
                                                               &GameState::sortedRank4,
                                                               &GameState::sortedRank5};
inline constexpr std::array<WholeField, 8> kHistoryField = {nullptr,
                                                            &GameState::doubleUpHistory1,
                                                            &GameState::doubleUpHistory2,
                                                            &GameState::doubleUpHistory3,
                                                            &GameState::doubleUpHistory4,
                                                            &GameState::doubleUpHistory5,
                                                            &GameState::doubleUpHistory6,
                                                            &GameState::doubleUpHistory7};

template <class State, std::size_t N>
auto& PositionField(State& s, const std::array<WholeField, N>& fields, int position) {
    assert(position >= 1 && position < static_cast<int>(N));
    return s.*fields[position];
}
}  // namespace detail

// The record, or the record read-only: each accessor gives what it was given.
template <class State>
concept StateRecord = std::same_as<std::remove_const_t<State>, GameState>;

template <StateRecord State>
auto& Card(State& s, int position) {
    return detail::PositionField(s, detail::kCardField, position);
}
template <StateRecord State>
auto& HoldFlag(State& s, int position) {
    return detail::PositionField(s, detail::kHoldFlagField, position);
}
template <StateRecord State>
auto& JokerLot(State& s, int position) {
    return detail::PositionField(s, detail::kJokerLotField, position);
}
template <StateRecord State>
auto& PreviousCard(State& s, int position) {
    return detail::PositionField(s, detail::kPreviousCardField, position);
}
template <StateRecord State>
auto& Rank(State& s, int position) {
    return detail::PositionField(s, detail::kRankField, position);
}
template <StateRecord State>
auto& Suit(State& s, int position) {
    return detail::PositionField(s, detail::kSuitField, position);
}
template <StateRecord State>
auto& SortedRank(State& s, int position) {
    return detail::PositionField(s, detail::kSortedRankField, position);
}
template <StateRecord State>
auto& History(State& s, int k) {
    return detail::PositionField(s, detail::kHistoryField, k);
}

// Holds every amount of money at kMoneyLimit or below; called where money
// can grow without a bound: a won guess, an operator top-up.
void LimitMoney(GameState& s);

// The two reset columns of the record, applied by the key handler's first rules.
void ApplyEveryPressReset(GameState& s);
void ApplyFirstPressReset(GameState& s);

}  // namespace quibo
