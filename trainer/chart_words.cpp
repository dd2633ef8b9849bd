/*
 * Turns a hold pattern into the words of a chart line. ChartLineText handles keeping all five and
 * keeping only jokers itself, and passes every other kind to CardsText; for straight and flush
 * draws, CardsText appends Details. Each English phrase goes through the Lettering callback before
 * Fill substitutes the numbers, so a translated phrase may place %1 and %2 wherever its grammar
 * needs.
 */
#include "trainer/chart_words.h"

#include <array>

#include "core/hand_class.h"

namespace quibo {

namespace {

// Only the first %1 and the first %2 are replaced, %1 first. A missing mark leaves the text as it
// is, and an absent second value fills %2 with nothing.
std::string Fill(std::string text, const std::string& first, const std::string& second = {}) {
    for (auto [mark, value] : {std::pair{"%1", &first}, std::pair{"%2", &second}})
        if (auto at = text.find(mark); at != std::string::npos) text.replace(at, 2, *value);
    return text;
}

std::string Number(int value) {
    return std::to_string(value);
}

// What a hand kept whole already is, by class.
constexpr std::array<const char*, kHandClassCount> kMadeHands = {
    LETTERED("ChartLine", "no win"),           LETTERED("ChartLine", "a paying pair or a joker"),
    LETTERED("ChartLine", "two pairs"),        LETTERED("ChartLine", "three of a kind"),
    LETTERED("ChartLine", "a straight"),       LETTERED("ChartLine", "a flush"),
    LETTERED("ChartLine", "a full house"),     LETTERED("ChartLine", "four of a kind"),
    LETTERED("ChartLine", "a straight flush"), LETTERED("ChartLine", "five of a kind"),
    LETTERED("ChartLine", "four jokers"),      LETTERED("ChartLine", "five jokers"),
    LETTERED("ChartLine", "eights full"),
};

// The straights and high cards of a draw, those the line leaves open left out.
std::string Details(const HoldPattern& p, const Lettering& letter) {
    // The straights count shows only when the line fixes it; a flush line never shows straights. A
    // high count shows only when it is not kAnyHigh.
    const bool ways = p.ways != kAnyWays && p.kind != PatternKind::Flush;
    const bool high = p.high != kAnyHigh;
    // For example, ways 2 and high 1 give " (2 ways, 1 high)". A single way takes the singular
    // phrase, and when neither count is fixed the result is empty.
    if (ways && high && p.ways == 1)
        return Fill(letter(LETTERED("ChartLine", " (1 way, %1 high)")), Number(p.high));
    if (ways && high)
        return Fill(letter(LETTERED("ChartLine", " (%1 ways, %2 high)")), Number(p.ways),
                    Number(p.high));
    if (ways && p.ways == 1) return letter(LETTERED("ChartLine", " (1 way)"));
    if (ways) return Fill(letter(LETTERED("ChartLine", " (%1 ways)")), Number(p.ways));
    if (high) return Fill(letter(LETTERED("ChartLine", " (%1 high)")), Number(p.high));
    return {};
}

// The cards of the line, a joker counted as the card it stands for.
std::string CardsText(const HoldPattern& p, const Lettering& letter) {
    // The eights variant changes the wording only for a pair, two pairs and three of a kind.
    const bool eights = p.variant == kEights;
    switch (p.kind) {
        case PatternKind::HighCards:
            // With a single card and kAnyWays the line ignores straights; otherwise it names how
            // many straights the card fits, for example "in 3 straights".
            if (p.cards == 1 && p.ways == kAnyWays)
                return letter(LETTERED("ChartLine", "a high card (7 to ace)"));
            if (p.cards == 1)
                return Fill(letter(LETTERED("ChartLine", "a high card (7 to ace) in %1 straights")),
                            Number(p.ways));
            return Fill(letter(LETTERED("ChartLine", "%1 high cards")), Number(p.cards));
        case PatternKind::Pair:
            if (eights) return letter(LETTERED("ChartLine", "a pair of eights"));
            if (p.variant == kHighPair)
                return letter(LETTERED("ChartLine", "a high pair (7 to ace)"));
            return letter(LETTERED("ChartLine", "a low pair (2 to 6)"));
        case PatternKind::TwoPairs:
            // Plain two pairs, three of a kind and four of a kind reuse the made-hand phrases at
            // class indexes 2, 3 and 7, so a chart line and a finished hand read alike.
            return eights ? letter(LETTERED("ChartLine", "two pairs with eights"))
                          : letter(kMadeHands[2]);
        case PatternKind::Trips:
            return eights ? letter(LETTERED("ChartLine", "three eights")) : letter(kMadeHands[3]);
        case PatternKind::Quads:
            return letter(kMadeHands[7]);
        case PatternKind::StraightFlush:
            // For example, cards 4, ways 2 and high 1 read "4 to a straight flush (2 ways, 1
            // high)".
            return Fill(letter(LETTERED("ChartLine", "%1 to a straight flush")), Number(p.cards)) +
                   Details(p, letter);
        case PatternKind::Flush:
            return Fill(letter(LETTERED("ChartLine", "%1 to a flush")), Number(p.cards)) +
                   Details(p, letter);
        case PatternKind::Straight:
            return Fill(letter(LETTERED("ChartLine", "%1 to a straight")), Number(p.cards)) +
                   Details(p, letter);
        // PatternKind::Other and any kind not handled above fall here.
        default:
            return letter(LETTERED("ChartLine", "other cards"));
    }
}

}  // namespace

// The default Lettering: it returns the English phrase unchanged.
std::string English(const char* english) {
    return english;
}

std::string ChartLineText(std::uint32_t patternId, const Lettering& letter) {
    return ChartLineText(PatternFromId(patternId), letter);
}

std::string ChartLineText(const HoldPattern& p, const Lettering& letter) {
    // For a stand-pat pattern the variant holds the hand's class, which indexes kMadeHands: a
    // variant of 4 reads "keep all five: a straight".
    if (p.kind == PatternKind::StandPat)
        return Fill(letter(LETTERED("ChartLine", "keep all five: %1")),
                    letter(kMadeHands[p.variant]));
    // A hold of jokers only reads by the joker count: 0 means drawing five new cards, 1 takes the
    // singular phrase, and 2 or more fill %1.
    if (p.kind == PatternKind::Nothing) {
        if (p.jokers == 0) return letter(LETTERED("ChartLine", "nothing: draw five new cards"));
        if (p.jokers == 1) return letter(LETTERED("ChartLine", "a joker alone"));
        return Fill(letter(LETTERED("ChartLine", "%1 jokers alone")), Number(p.jokers));
    }
    return CardsText(p, letter);
}

}  // namespace quibo
