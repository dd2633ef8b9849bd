/*
 * Builds the help page's HTML from separately translated paragraphs, a pay-table listing, the
 * player's key bindings and figures taken from the pool, bonus and return constants. Row turns one
 * pay-table row into table markup, and PlayersKeys and KeysOfYourOwn turn the key map into text.
 * HelpPageHtml strings all of these together, and the HelpPage constructor lays out the result
 * once.
 */
#include "ui/help_page.h"

#include <QCoreApplication>

#include "core/hand_class.h"
#include "input/key_names.h"
#include "return_figures.h"
#include "sequencer/bonus.h"
#include "sequencer/pools.h"
#include "ui/overlay_page.h"

namespace quibo {
namespace {

// What makes each row, in the evaluator's own terms; a joker stands for any card.
constexpr const char* kRowMakers[kPayRowCount + 1] = {
    "",
    QT_TRANSLATE_NOOP("HelpPage", "a pair of sevens or better (aces count high), or one joker"),
    QT_TRANSLATE_NOOP("HelpPage", "two pairs"),
    QT_TRANSLATE_NOOP("HelpPage", "three of a kind, or a pair with a joker, or two jokers"),
    QT_TRANSLATE_NOOP("HelpPage", "five cards in sequence"),
    QT_TRANSLATE_NOOP("HelpPage", "five cards of one suit"),
    QT_TRANSLATE_NOOP("HelpPage", "three of a kind and a pair"),
    QT_TRANSLATE_NOOP("HelpPage", "four of a kind, or three jokers and any card"),
    QT_TRANSLATE_NOOP("HelpPage",
                      "a straight and a flush at once, a royal flush of real cards included"),
    QT_TRANSLATE_NOOP("HelpPage",
                      "four of a kind with a joker, three with two jokers, a pair with three"),
    QT_TRANSLATE_NOOP("HelpPage", "four jokers and any card (never a royal flush of real cards)"),
    QT_TRANSLATE_NOOP("HelpPage", "five jokers"),
};

// The row's name is the pay table's own, as the machine shows it.
QString Row(int row) {
    // The one row index reaches both kPayTable and kRowMakers, which line up entry for entry; slot
    // 0 of kRowMakers is never read, because HelpPageHtml asks only for rows 1 to kPayRowCount.
    // QT_TRANSLATE_NOOP only marks the maker strings for extraction, so the translate call here is
    // what puts them in the player's language.
    return QString("<tr><td>%1</td><td align=right>&times;%2</td><td>%3</td></tr>")
        .arg(QString(kPayTable[row].name).toUpper())
        .arg(kPayTable[row].multiplier)
        .arg(QCoreApplication::translate("HelpPage", kRowMakers[row]));
}

// Each action the player gave keys to, with them: "hold1 Q, Keypad7; statistics G".
QString PlayersKeys(const KeyMap& keys) {
    // Actions that have no keys are dropped, so a map that yields no keys for any action gives an
    // empty result, and KeysOfYourOwn then leaves out its list.
    QStringList actions;
    // The actions come out in kKeyActions's order.
    for (const KeyAction& action : kKeyActions) {
        QStringList names;
        // Each key that PlayersKeysFor gives for the action is named by KeyName.
        for (int key : PlayersKeysFor(keys, action))
            names << QString::fromStdString(KeyName(key));
        // An action becomes an entry only when it has names, and its names are joined with a comma
        // and a space.
        if (!names.isEmpty()) actions << QString("%1 %2").arg(action.name, names.join(", "));
    }
    // The entries are joined with a semicolon and a space.
    return actions.join("; ");
}

QString KeysOfYourOwn(const KeyMap& keys) {
    // The fixed paragraph is one translated message, with the settings path and the sample line
    // inside it, so a translation carries them whole.
    QString text = QCoreApplication::translate(
        "HelpPage",
        "<p><b>Keys of your own.</b> The keypad's digits and Enter work as the main ones. In "
        "the [keys] section of the player's settings (~/.config/quibo/player.conf) each key "
        "above may be given further keys, and F1, F2, F11, M, V, T, D, S, C, H and B moved, by "
        "name: "
        "hold1 = Q Keypad7, statistics = G.</p>");
    const QString own = PlayersKeys(keys);
    // The list paragraph is added only when PlayersKeys found at least one key, so a player who
    // set none sees only the fixed paragraph.
    if (!own.isEmpty())
        text += QCoreApplication::translate("HelpPage", "<p>Your keys: %1.</p>").arg(own);
    return text;
}

}  // namespace

// Each paragraph is its own translate call, and the numbers go in by arg afterwards, so a
// translation keeps the %1 markers and takes its figures from the constants. In the bonus
// paragraph %1 appears twice, and the first arg fills both places with kBonusLeastStake; the next
// args fill %2, %3 and %4. In the Return paragraph %3 comes before %2 in the text, but arg fills
// by number, not by position, so the percentage still lands where %3 stands.
QString HelpPageHtml(const KeyMap& keys) {
    // Rows run from kPayRowCount down to 1, so the table lists the pay table in reverse order and
    // never shows row 0.
    QString rows;
    for (int row = kPayRowCount; row >= 1; --row)
        rows += Row(row);
    // One paragraph a message, so that a translation can order its words freely.
    return QCoreApplication::translate("HelpPage", "<h2>How to play</h2>") +
           QCoreApplication::translate(
               "HelpPage",
               "<p><b>Space</b> adds a credit to the stake (up to 150; at 150 or with the last "
               "credit it deals). <b>Enter</b> deals, then draws; after a hand it stakes the "
               "last stake again. <b>1</b> to <b>5</b> keep or release a card: the machine "
               "suggests what to keep. <b>Backspace</b> takes a win into the credit; press it "
               "again to count faster. <b>Esc</b> saves the credit and quits. <b>F1</b> shows "
               "this page, and again the strategy chart; Left and Right turn their pages, any "
               "other key or a click closes them. "
               "<b>F11</b> switches fullscreen, <b>M</b> "
               "the sound, <b>T</b> the trainer (the best hold of each hand dealt, and what "
               "your own holds cost). <b>D</b> opens the drill between hands: your costliest "
               "hands dealt again, for practice. <b>S</b> shows the statistics of the "
               "recorded games against the exact figures. "
               "<b>F2</b> shows the operator's records: Left and Right step through a "
               "recorded game as it was played, Up and Down go to another game, then to the "
               "meters and the event log. <b>F10</b> is the operator's credit dialog. The buttons "
               "under the screen are "
               "the same keys (BET is Space, DEAL / DRAW Enter, COLLECT Backspace), lit "
               "while they can act; a click on a card keeps or releases it.</p>") +
           QCoreApplication::translate(
               "HelpPage",
               "<p><b>C</b> calms the motion: each card stands in its place at once, and "
               "nothing blinks or flashes. The game plays on exactly as before.</p>") +
           QCoreApplication::translate(
               "HelpPage",
               "<p><b>V</b> turns the voice on or off: it says the cards, the holds, the wins "
               "and the guesses as they come, in the language of the lettering where the "
               "desktop has a voice for it (the button reads NO VOICE where it has none). "
               "<b>Shift</b> with <b>1</b> to <b>5</b> reads a card, <b>H</b> the whole hand, "
               "<b>B</b> the credit and the stake or the win. A screen reader hears these, "
               "and all the voice says, too.</p>") +
           KeysOfYourOwn(keys) +
           QCoreApplication::translate(
               "HelpPage",
               "<p><b>The joker.</b> Every position dealt or drawn turns into a joker 1 time in "
               "39. A joker stands for any card.</p>") +
           QString("<table cellspacing=2>%1</table>").arg(rows) +
           QCoreApplication::translate(
               "HelpPage",
               "<p><b>Double-up.</b> After a win, <b>1</b> gambles half of it (the other half "
               "goes to the credit), <b>3</b> all of it, <b>5</b> twice it (the extra comes from "
               "the credit). Then guess the next card: <b>Enter</b> for Small, ace to 7, "
               "<b>Space</b> for Big, 7 to king; a 7 wins both. A right guess doubles the "
               "amount at risk. The row of cards shows the last six drawn, and the next card "
               "is never one of them.</p>") +
           QCoreApplication::translate(
               "HelpPage",
               "<p><b>The N pool</b> grows by %1 with every right guess; when the amount at "
               "risk reaches %2 it is paid out. It goes back to 0 when a guess is lost or the "
               "win is collected. <b>The W pool</b> takes a tenth of every lost "
               "guess and pays out when it holds %3 or more.</p>")
               .arg(kNPoolPerWonGuess)
               .arg(kNPoolAwardStake)
               .arg(kWPoolAward) +
           QCoreApplication::translate(
               "HelpPage",
               "<p><b>What a guess is worth.</b> A guess wins 7 times in 13, so a credit "
               "risked comes back as %1 on average, and as %2 with the W pool's tenth of "
               "every lost guess. The N pool's %3 a right guess come only when the amount "
               "reaches %4.</p>")
               .arg(ReturnText(kGuessBackDecimal))
               .arg(ReturnText(kGuessBackWithWPoolDecimal))
               .arg(kNPoolPerWonGuess)
               .arg(kNPoolAwardStake) +
           QCoreApplication::translate(
               "HelpPage",
               "<p><b>The 888 bonus.</b> A full house of three 8s, with no joker, staked %1 or "
               "more, pays a bonus on top: %2 at a stake of %1, %3 at 100 and %4 at 150.</p>")
               .arg(kBonusLeastStake)
               .arg(BonusForStake(kBonusLeastStake))
               .arg(BonusForStake(100))
               .arg(BonusForStake(kStakeLimit)) +
           QCoreApplication::translate(
               "HelpPage",
               "<p><b>Return.</b> Per credit staked, the pay table returns %1 with the "
               "machine's suggested holds (it returns %3 of what is staked) and %2 with the "
               "best holds of every hand.</p>")
               .arg(ReturnText(kMachineReturnDecimal))
               .arg(ReturnText(kBestReturnDecimal))
               .arg(PercentText(kMachineReturnDecimal));
}

// The HTML is built once, from the key map passed in here, so the page shows those keys for as
// long as it exists.
HelpPage::HelpPage(QWidget* parent, const KeyMap& keys) : OverlayPage(parent, "Help") {
    LayOut(HelpPageHtml(keys));
}

}  // namespace quibo
