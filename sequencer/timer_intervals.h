// The timer's interval in milliseconds for each thing the tick does; each
// section sets its own as it runs.
#pragma once

namespace quibo {

// The first slide of a run; later ones take this over the first one's seconds.
inline constexpr int kSlideBaseInterval = 30;
inline constexpr int kWinPauseInterval = 50;
inline constexpr int kIdleTableInterval = 50;
inline constexpr int kDoubleUpWaitInterval = 40;
// The 888 bonus: its banner and colour pulse, then its count into the stake.
inline constexpr int kBonusShowInterval = 75;
inline constexpr int kBonusCountInterval = 25;
// Collecting: the N pool into the stake and the stake into the credit; the W
// pool into the stake goes slower.
inline constexpr int kCollectInterval = 20;
inline constexpr int kWPoolCountInterval = 25;

}  // namespace quibo
