// The calm view: what the machine flashes stands still, a card stands in its
// place at once, and the moment the machine stops flashing something the
// view shows it as the machine does.
#include <gtest/gtest.h>

#include "screen/calm_view.h"
#include "test_machine.h"

namespace quibo {
namespace {

using testing::TestMachine;

bool Shown(const Screen& screen, Elem id) {
    return At(screen, id).visible;
}

// Ticks until the machine's own screen has shown and hidden `id` at least
// once each, checking that the calm view shows it all along.
void ExpectSteadyWhileBlinking(TestMachine& t, Elem id) {
    bool seenHidden = false, seenShown = false;
    for (int tick = 0; tick < 40; ++tick) {
        t.Tick();
        seenHidden |= !Shown(t.m.screen, id);
        seenShown |= Shown(t.m.screen, id);
        ASSERT_TRUE(Shown(CalmView(t.m.screen), id)) << "tick " << tick;
    }
    EXPECT_TRUE(seenHidden && seenShown) << "the machine's own screen blinks it";
}

TEST(CalmView, APromptStandsStillAndEndsWithItsState) {
    TestMachine t;
    t.Press({kKeySpace});
    ExpectSteadyWhileBlinking(t, Elem::enter);
    t.Press({kKeyEnter});
    t.Tick();
    EXPECT_FALSE(Shown(CalmView(t.m.screen), Elem::enter)) << "the deal ended the prompt";
}

TEST(CalmView, ACardStandsAtItsPlaceWhileTheMachineOpensIt) {
    TestMachine t;
    t.Press({kKeySpace, kKeyEnter});
    int narrow = 0;
    for (int tick = 0; tick < 40; ++tick) {
        t.Tick();
        const Screen calmScreen = CalmView(t.m.screen);
        for (int i = 0; i < static_cast<int>(Elem::Count); ++i) {
            const Elem id = static_cast<Elem>(i);
            const bool handPicture = (id >= JokerElem(1) && id <= JokerElem(5)) ||
                                     (id >= CardElem(1) && id <= CardElem(52));
            const Element& real = At(t.m.screen, id);
            if (!handPicture || !real.visible || real.width == 0) continue;
            const Element& calm = At(calmScreen, id);
            narrow += real.width < kCardWidth;
            EXPECT_EQ(calm.width, kCardWidth);
            EXPECT_EQ(calm.left + kCardWidth / 2, real.left + real.width / 2) << "the same centre";
        }
    }
    EXPECT_GT(narrow, 0) << "the machine opened the cards from strips";
}

TEST(CalmView, TheDoubleUpsWarningsAndCardBackStandStill) {
    TestMachine t;
    t.WinWaiting(2500);
    t.m.state.nPool = 400;
    t.Press({kKeyDigit3});
    for (int tick = 0; tick < 30; ++tick) {
        t.Tick();
        const Screen calm = CalmView(t.m.screen);
        ASSERT_TRUE(Shown(calm, Elem::N_Pool2)) << "the warning shows red throughout";
        ASSERT_FALSE(Shown(calm, Elem::N_Pool1));
        ASSERT_TRUE(Shown(calm, Elem::BigSmall));
        ASSERT_TRUE(Shown(calm, CoverElem(0)));
        ASSERT_FALSE(Shown(calm, CoverElem(1)));
    }
}

}  // namespace
}  // namespace quibo
