// The cards by name, for hands written out in tests: the machine's card
// indices, spades 1..13, clubs 14..26, diamonds 27..39, hearts 40..52, each
// suit ace first.
#pragma once

namespace quibo::testing {

inline constexpr int AS = 1, S2 = 2, S3 = 3, S4 = 4, S5 = 5, S6 = 6, S7 = 7, S8 = 8, S9 = 9,
                     S10 = 10, JS = 11, QS = 12, KS = 13;
inline constexpr int AC = 14, C2 = 15, C3 = 16, C4 = 17, C5 = 18, C6 = 19, C7 = 20, C8 = 21,
                     C9 = 22, C10 = 23, JC = 24, QC = 25, KC = 26;
inline constexpr int AD = 27, D2 = 28, D3 = 29, D4 = 30, D5 = 31, D6 = 32, D7 = 33, D8 = 34,
                     D9 = 35, D10 = 36, JD = 37, QD = 38, KD = 39;
inline constexpr int AH = 40, H2 = 41, H3 = 42, H4 = 43, H5 = 44, H6 = 45, H7 = 46, H8 = 47,
                     H9 = 48, H10 = 49, JH = 50, QH = 51, KH = 52;

}  // namespace quibo::testing
