#include "tools/sessions/credit_chain.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/game_facts.h"
#include "sequencer/double_up.h"
#include "tools/analyze/double_up_worth.h"
#include "trainer/payouts.h"

namespace quibo {

namespace {

// Sweeps stop when no chance moves by more than this.
constexpr double kSettled = 1e-15;
// The chain reaches this far above where broke becomes unlikelier than e^-40.
constexpr double kRuinExponent = 40;

struct ChainStep {
    double chance;
    Money money;  // after the hand
};

// The hands from money `x`: every class, and the guess where the habit takes one.
void StepsFrom(Money x, const PlayPolicy& policy, const std::array<double, kHandClassCount>& chance,
               std::vector<ChainStep>& steps) {
    // The guess's long-run chance, with the row of six out, as analyze counts it.
    static const double kGuessWins[] = {0, analyze::WorthOfGuess(kGuessSmall).rowWinChance.get_d(),
                                        analyze::WorthOfGuess(kGuessBig).rowWinChance.get_d()};
    const double guessWins =
        kGuessWins[policy.doubleUp == DoubleUpPolicy::Small ? kGuessSmall : kGuessBig];
    steps.clear();
    const Money stake = std::min<Money>(policy.stake, x);
    const Payouts pay = PayoutsAt(static_cast<int>(stake));
    const Money left = x - stake;
    for (int c = 0; c < kHandClassCount; ++c) {
        const double p = chance[c];
        const Money win = pay[c];
        // The game ends on the win itself when it reaches the ceiling.
        if (win == 0 || policy.doubleUp == DoubleUpPolicy::Never || left + win >= kCreditCeiling) {
            steps.push_back({p, left + win});
            continue;
        }
        if (policy.doubleUpKey == 1) {
            const Money risked = win % 2 == 1 ? (win + 1) / 2 : win / 2;
            steps.push_back({p * guessWins, left + win + risked});
            steps.push_back({p * (1 - guessWins), left + win - risked});
        } else if (policy.doubleUpKey == 5 && left >= win) {
            steps.push_back({p * guessWins, left + 3 * win});
            steps.push_back({p * (1 - guessWins), left - win});
        } else if (policy.doubleUpKey == 3) {
            steps.push_back({p * guessWins, left + 2 * win});
            steps.push_back({p * (1 - guessWins), left});
        } else {
            steps.push_back({p, left + win});  // key 5 without the credit to cover it
        }
    }
}

// Lundberg's exponent of the full-stake hand: the theta > 0 with
// E[exp(-theta x gain)] = 1, which bounds broke from u by exp(-theta u).
double RuinExponent(const std::vector<ChainStep>& steps, Money from) {
    auto excess = [&](double theta) {
        double sum = 0;
        for (const ChainStep& s : steps)
            sum += s.chance * std::exp(-theta * static_cast<double>(s.money - from));
        return sum - 1;
    };
    double low = 0, high = 1;
    while (excess(high) < 0 && high < 1e6)
        high *= 2;
    for (int i = 0; i < 200; ++i) {
        const double mid = (low + high) / 2;
        (excess(mid) < 0 ? low : high) = mid;
    }
    return low;
}

}  // namespace

ChainEndings ChainFrom(Money start, const PlayPolicy& policy,
                       const std::array<double, kHandClassCount>& classChance) {
    ChainEndings endings;
    // A hand at the full stake, from money that covers a key-5 double-up of any win.
    std::vector<ChainStep> steps;
    const Money deep = kCreditCeiling / 2;
    StepsFrom(deep, policy, classChance, steps);
    for (const ChainStep& s : steps)
        endings.handReturn += s.chance * static_cast<double>(s.money - deep + policy.stake);
    endings.handReturn /= policy.stake;
    const double theta = RuinExponent(steps, deep);
    const Money reach =
        theta > 0 ? static_cast<Money>(std::ceil(kRuinExponent / theta)) : kCreditCeiling;
    endings.highest = std::min<Money>(std::max(start, reach) + policy.stake, kCreditCeiling - 1);
    if (start >= kCreditCeiling) {
        endings.ceiling = 1;
        return endings;
    }

    // broke[x]: the chance of ending broke from money x. Sweeps from the top
    // down use what this sweep found above; they repeat until nothing moves.
    const Money top = endings.highest;
    std::vector<double> broke(static_cast<std::size_t>(top) + 1, 0.0);
    broke[0] = 1;
    // Away from both ends every hand moves the money alike: those steps are
    // worked out once, as moves from where the hand starts.
    const Payouts fullStake = PayoutsAt(policy.stake);
    const Money mostWon = *std::max_element(fullStake.begin(), fullStake.end());
    std::vector<ChainStep> alike = steps, near;
    for (ChainStep& s : alike)
        s.money -= deep;
    auto isAlike = [&](Money x) {
        return x - policy.stake >= mostWon && x + 4 * mostWon < kCreditCeiling;
    };
    for (double moved = 1; moved > kSettled;) {
        moved = 0;
        for (Money x = top; x >= 1; --x) {
            const bool away = isAlike(x);
            if (!away) StepsFrom(x, policy, classChance, near);
            double chance = 0;
            for (const ChainStep& s : away ? alike : near) {
                const Money to = away ? x + s.money : s.money;
                if (to <= top) chance += s.chance * broke[static_cast<std::size_t>(to)];
            }
            moved = std::max(moved, std::abs(chance - broke[static_cast<std::size_t>(x)]));
            broke[static_cast<std::size_t>(x)] = chance;
        }
    }
    endings.broke = broke[static_cast<std::size_t>(start)];
    endings.ceiling = 1 - endings.broke;
    return endings;
}

}  // namespace quibo
