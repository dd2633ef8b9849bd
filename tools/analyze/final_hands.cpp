#include "tools/analyze/final_hands.h"

#include "core/cards.h"
#include "core/evaluator.h"

namespace quibo::analyze {

Deck FullDeck() {
    Deck deck;
    for (int card = 1; card <= 52; ++card)
        deck.push_back(card);
    return deck;
}

int ClassOf(const Deck& deck, const CardSet& regular, int jokers) {
    HandCards cards;
    cards.fill(kJoker);
    for (int i = 0; i < regular.size; ++i)
        cards[jokers + i] = deck[regular.cards[i]];
    return EvaluateCards(cards).handClass;
}

FinalHandTables::FinalHandTables(const Deck& deck) {
    int n = static_cast<int>(deck.size());
    for (int jokers = 0; jokers <= 5; ++jokers) {
        int regular = 5 - jokers;
        for (int size = 0; size < regular; ++size)
            counts_[jokers][size].assign(kChoose(n, size), ClassCounts{});
        classOfHand_[jokers].assign(kChoose(n, regular), 0);
        ForEachSubset(n, regular, [&](const CardSet& hand) {
            int handClass = ClassOf(deck, hand, jokers);
            classOfHand_[jokers][hand.Index()] = static_cast<std::uint8_t>(handClass);
            // Every smaller subset of the hand's regular cards counts it once.
            for (int mask = 0; mask < (1 << regular) - 1; ++mask) {
                CardSet subset;
                for (int i = 0; i < regular; ++i)
                    if (mask & (1 << i)) subset.Add(hand.cards[i]);
                counts_[jokers][subset.size][subset.Index()][handClass] += 1;
            }
        });
    }
}

}  // namespace quibo::analyze
