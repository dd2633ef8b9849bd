// The game state record: all of the machine's memory in one place. The key
// handler, the tick, the start-up and the operator dialog talk to each other
// only through these fields; nothing else in the program holds game state.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quibo {

// The kinds a field can have; the names say what the rules rely on.
using Whole = std::int32_t;    // money and counters, at least 32 bits
using Short16 = std::int16_t;  // the only field whose 16-bit range is part of the rules
using Flag = std::int32_t;     // 0 or 1 (a few are briefly 2)
using HalfStep = double;       // moves in steps of 0.5 or 3.5
using Seconds = float;         // single precision on purpose: the calibration rounds through it
using Text = std::string;

struct GameState {
    // Money and the hand's course.
    Whole credit = 0;
    Whole stake = 0;
    Whole lastStake = 0;
    Flag rebetReady = 0;
    Flag autoDeal = 0;
    Whole keyCount = 0;
    Whole handPhase = 0;
    Whole sequenceStep = 0;

    // The hand and the card fill.
    Whole card1 = 0, card2 = 0, card3 = 0, card4 = 0, card5 = 0;
    Whole holdFlag1 = 0, holdFlag2 = 0, holdFlag3 = 0, holdFlag4 = 0, holdFlag5 = 0;
    Whole jokerLot1 = 0, jokerLot2 = 0, jokerLot3 = 0, jokerLot4 = 0, jokerLot5 = 0;
    Whole previousCard1 = 0, previousCard2 = 0, previousCard3 = 0, previousCard4 = 0,
          previousCard5 = 0;
    Whole candidateCard = 0;
    Whole candidateDuplicate = 0;
    Whole fillPosition = 0;

    // The evaluation.
    Whole handClass = 0;
    Whole rank1 = 0, rank2 = 0, rank3 = 0, rank4 = 0, rank5 = 0;
    Whole suit1 = 0, suit2 = 0, suit3 = 0, suit4 = 0, suit5 = 0;
    Whole pairCount = 0;
    Whole groupSize = 0;
    Whole jokerCount = 0;
    Whole sortedRank1 = 0, sortedRank2 = 0, sortedRank3 = 0, sortedRank4 = 0, sortedRank5 = 0;
    Whole sortSlot = 0;
    Whole sortPosition = 0;
    Whole straightMark = 0;
    Whole flushMark = 0;
    Short16 eightCount = 0;
    Flag straightDrawFound = 0;
    Flag dropHighest = 0;
    Whole discardPosition = 0;
    Whole flushDrawGroup = 0;

    // Timer triggers and the slide.
    Flag slideActive = 0;
    Flag evaluatePending = 0;
    Flag holdLabelsPending = 0;
    Flag payoutPending = 0;
    Flag winPauseActive = 0;
    Flag bonusActive = 0;
    Flag collectActive = 0;
    HalfStep blinkCounter = 0;
    Whole slidePosition = 0;
    HalfStep slideStep = 0;
    Whole layoutX = 0;
    Whole holdLabelSpacing = 0;
    Whole holdLabelOrigin = 0;
    Seconds slideStartTime = 0;
    Seconds slideElapsed = 0;
    Seconds slideDuration = 0;
    Flag slideCalibrated = 0;

    // The double-up.
    Whole doubleUpState = 0;
    Whole doubleUpChoice = 0;
    Whole doubleUpCard = 0;
    Whole doubleUpRank = 0;
    Whole doubleUpHistory1 = 0, doubleUpHistory2 = 0, doubleUpHistory3 = 0, doubleUpHistory4 = 0,
          doubleUpHistory5 = 0, doubleUpHistory6 = 0, doubleUpHistory7 = 0;
    Whole doubleUpPass = 0;
    Whole keysSinceArm = 0;
    Whole doubleUpTick = 0;
    Text stakeText;
    Flag stakeOdd = 0;
    Whole lostStake = 0;

    // The pools and the bonus. wPool and nPoolPayout are 32-bit: at 16 bits a
    // large lost double-up or N pool overflowed them.
    Whole bonusAmount = 0;
    Whole bonusTick = 0;
    Whole nPool = 0;
    Flag nPoolPaying = 0;
    Whole nPoolPayout = 0;
    Whole nPoolTick = 0;
    Whole wPoolTick = 0;
    Whole wPool = 0;
    Whole wPoolUnits = 0;
    Flag wPoolCarry = 0;
    Flag wPoolPaying = 0;
    Whole countStep = 0;

    // Start-up, save and operator dialog.
    Whole resumeAnswer = 0;
    Text saveLine;
    Whole saveCharIndex = 0;
    Flag dialogStage = 0;
    Whole addAmount = 0;
    Flag nonDigitTyped = 0;
};

// Positional access to the per-position fields (index 1..5, or 1..7 for the
// history); slot 0 is unused so that indices read as in the rules.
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

inline Whole& Card(GameState& s, int position) {
    return s.*kCardField[position];
}
inline Whole& HoldFlag(GameState& s, int position) {
    return s.*kHoldFlagField[position];
}
inline Whole& History(GameState& s, int k) {
    return s.*kHistoryField[k];
}

// The two reset columns of the record, applied by the key handler's first rules.
void ApplyEveryPressReset(GameState& s);
void ApplyFirstPressReset(GameState& s);

}  // namespace quibo
