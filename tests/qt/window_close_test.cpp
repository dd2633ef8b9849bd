// The game window with the journal the program keeps. The close box: during
// a hand it keeps the hand for the next start, and its stake stays out of the
// save (giving it back would let a bad hand be closed away for free); between
// hands it saves the credit as Esc does. The game's own ending, and the
// operator's top-up, as the journal records them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>

#include "core/game_facts.h"
#include "file_bytes.h"
#include "journal/game_watch.h"
#include "journal/journal.h"
#include "journal/journal_file.h"
#include "qt_test_helpers.h"
#include "storage/save_codec.h"
#include "storage/save_file.h"
#include "storage/start_up.h"
#include "temp_folder.h"
#include "tools/scripted_platform.h"
#include "ui/game_window.h"

namespace quibo {
namespace {

using testing::SendKey;
using testing::TempFolder;
using testing::Ticks;

// One save folder started again and again as app/main.cpp starts it: the
// journal first, which decides between a hand brought back and the start-up.
struct SaveFolderRuns {
    TempFolder folder;
    std::ostringstream events;
    ScriptedPlatform platform{events};

    SaveFolderRuns() { platform.rng = SplitMix64{7}; }

    std::unique_ptr<Machine> Start(Journal& journal) {
        auto m = std::make_unique<Machine>();
        m->platform = &platform;
        m->saveFolder = folder.path;
        platform.quit = false;
        StartWithJournal(journal, *m);
        return m;
    }
    bool Told(const std::string& words) const {
        return events.str().find(words) != std::string::npos;
    }
};

void Stake(GameWindow& window, int credits) {
    for (int i = 0; i < credits; ++i)
        SendKey(window, Qt::Key_Space, " ");
}

std::optional<Resumed> Saved(const Machine& m) {
    std::optional<std::vector<std::string>> lines = ReadSaveFileLines(m);
    if (!lines) return std::nullopt;
    std::vector<std::string> plain;
    for (const std::string& line : *lines)
        plain.push_back(Unscramble(line).value_or(""));
    return ReadSave(plain);
}

struct HandOnTable {
    Money credit, stake;
    HandCards cards;
    std::array<Whole, 5> holds;
    bool operator==(const HandOnTable&) const = default;
};

HandOnTable HandOf(const GameState& s) {
    HandOnTable hand{s.credit, s.stake, HandCardsOf(s), {}};
    for (int p = 1; p <= 5; ++p)
        hand.holds[p - 1] = HoldFlag(s, p);
    return hand;
}

TEST(WindowClose, DuringAHandKeepsTheHandForTheNextStart) {
    SaveFolderRuns runs;
    Journal journal;
    std::unique_ptr<Machine> m = runs.Start(journal);
    HandOnTable closed;
    {
        GameWindow window(*m, std::move(journal));
        Stake(window, 5);
        SendKey(window, Qt::Key_Return, "\r");
        Ticks(window, 60);  // the five cards slid in
        // Two holds turned from the machine's suggestion: the player's own.
        SendKey(window, Qt::Key_1, "1");
        SendKey(window, Qt::Key_3, "3");
        ASSERT_TRUE(HandInPlay(m->state));
        closed = HandOf(m->state);
        window.close();
    }
    EXPECT_TRUE(m->ended);
    EXPECT_TRUE(runs.Told("The hand in play is kept"));
    std::optional<Resumed> saved = Saved(*m);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->credit, kFreshCredit - 5) << "the stake stays on the kept hand";

    Journal again;
    // No answer is queued: a resume question here would stop the start.
    std::unique_ptr<Machine> back = runs.Start(again);
    EXPECT_TRUE(runs.Told("has come back"));
    EXPECT_TRUE(HandInPlay(back->state));
    EXPECT_EQ(HandOf(back->state), closed);
}

// Between hands the close and Esc leave the same save: the stake on the
// table back in the credit. The next start asks to resume, as after Esc.
TEST(WindowClose, BetweenHandsSavesTheCreditAsEscDoes) {
    struct Quit {
        const char* how;
        std::function<void(GameWindow&)> quit;
    };
    const Quit quits[] = {
        {"close box", [](GameWindow& w) { w.close(); }},
        {"Esc", [](GameWindow& w) { SendKey(w, Qt::Key_Escape, "\x1b"); }},
    };
    for (const Quit& q : quits) {
        SaveFolderRuns runs;
        Journal journal;
        std::unique_ptr<Machine> m = runs.Start(journal);
        {
            GameWindow window(*m, std::move(journal));
            Stake(window, 3);
            q.quit(window);
        }
        EXPECT_TRUE(m->ended) << q.how;
        std::optional<Resumed> saved = Saved(*m);
        ASSERT_TRUE(saved) << q.how;
        EXPECT_EQ(saved->credit, kFreshCredit) << q.how;

        runs.platform.answers.push_back(kAnswerYes);
        Journal again;
        std::unique_ptr<Machine> next = runs.Start(again);
        EXPECT_TRUE(runs.platform.answers.empty()) << q.how << ": the resume question was asked";
        EXPECT_FALSE(runs.Told("has come back")) << q.how;
        EXPECT_EQ(next->state.credit, kFreshCredit) << q.how;
        EXPECT_EQ(next->state.stake, 0) << q.how;
    }
}

// The game's own ending is the run's recorded end: a key pressed after it,
// as while its sound plays, changes nothing in the journal.
TEST(WindowEnding, AKeyAfterTheGamesOwnEndingChangesNothingInTheJournal) {
    SaveFolderRuns runs;
    Journal journal;
    std::unique_ptr<Machine> m = runs.Start(journal);
    GameWindow window(*m, std::move(journal));
    m->state.credit = kCreditCeiling;
    Ticks(window, 1);
    ASSERT_TRUE(m->ended);
    const auto journalBytes = [&] {
        const std::filesystem::path db = JournalPath(runs.folder.path);
        return testing::FileBytes(db) + testing::FileBytes(db.string() + "-wal");
    };
    const std::string ended = journalBytes();
    ASSERT_FALSE(ended.empty());
    SendKey(window, Qt::Key_Escape, "\x1b");
    SendKey(window, Qt::Key_Space, " ");
    Ticks(window, 3);
    window.close();
    EXPECT_EQ(journalBytes(), ended);
}

// An operator's top-up through the dialog is in the journal once its Ok
// click returns, before any other step.
TEST(WindowTopUp, ReachesTheJournalInTheSameStep) {
    SaveFolderRuns runs;
    Journal journal;
    std::unique_ptr<Machine> m = runs.Start(journal);
    GameWindow window(*m, std::move(journal));
    QWidget* dialog = testing::OpenOperatorDialog(window);
    ASSERT_NE(dialog, nullptr);
    QTest::keyClicks(dialog->focusWidget(), "472906");
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    QTest::keyClicks(dialog->focusWidget(), "250");
    QPushButton* ok = dialog->findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    ASSERT_EQ(ok->text(), "Ok");
    QTest::mouseClick(ok, Qt::LeftButton);

    Database db(JournalPath(runs.folder.path), true);
    Statement topUps(db, "SELECT amount FROM top_ups");
    ASSERT_TRUE(topUps.Step()) << "no top-up recorded";
    EXPECT_EQ(topUps.Integer(0), 250);
    Statement checkpoint(db, "SELECT credit FROM checkpoints");
    ASSERT_TRUE(checkpoint.Step());
    EXPECT_EQ(checkpoint.Integer(0), m->state.credit);
}

}  // namespace
}  // namespace quibo
