/*
 * Builds the trainer's four lines (BEST, MACHINE, YOU, THIS RUN) from the TrainerSession and shows
 * them both as the widget's accessible description and as painted text scaled from the 1x canvas.
 * Watch feeds each game state to WatchState; a returned request is valued on Qt's thread pool, and
 * TakeAnswer hands the result back through TakeValues on the widget's thread. In tutor mode
 * HoldsBackDraw probes a key before the machine sees it and may stop a draw. TakeJudgedHand gives
 * each judged deal out once.
 */
#include "ui/trainer_panel.h"

#include <QCoreApplication>
#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>

#include "built_in_charts.h"
#include "control/key_probe.h"
#include "core/cards.h"
#include "core/game_facts.h"
#include "ui/art/card_parts.h"
#include "ui/cabinet_geometry.h"
#include "ui/judged_hand.h"
#include "ui/overlay_style.h"
#include "ui/player_settings.h"
#include "ui/trainer_figures.h"

namespace quibo {
namespace {

// Columns and lines at 1x, inside the panel.
constexpr double kOverlayHeadingX = 10;
// Five card columns 30 wide from 92 end at 242, so the figure, right-aligned to 294 in the same
// span, sits right of the cards.
constexpr double kCardsX = 92;
constexpr double kCardWide = 30;
constexpr double kFigureRight = 294;
constexpr double kRemarkX = 310;
constexpr double kFirstLineY = 4;
// Four lines from 4 at 16.5 apart end at 4 + 4 × 16.5 = 70, inside the panel's height of 73.
constexpr double kLineHigh = 16.5;

// The lines' headings, translated when a line is made.
constexpr const char* kBest = QT_TRANSLATE_NOOP("TrainerPanel", "BEST");
// QT_TRANSLATE_NOOP only marks these for extraction; Line translates them at run time under the
// same "TrainerPanel" context.
constexpr const char* kMachine = QT_TRANSLATE_NOOP("TrainerPanel", "MACHINE");
constexpr const char* kYou = QT_TRANSLATE_NOOP("TrainerPanel", "YOU");
constexpr const char* kThisRun = QT_TRANSLATE_NOOP("TrainerPanel", "THIS RUN");

const QColor kFrame(0, 0, 255);  // the pay table's frame
const QColor kQuiet(150, 150, 170);
const QColor kGood(0, 255, 0);
const QColor kBad(255, 96, 96);
const QColor kRedSuit(255, 110, 110);

// SuitOf indexes kSuits directly: 1 spade, 2 club, 3 diamond, 4 heart; the ace of spades reads
// "A♠".
QString CardFace(int card) {
    if (card == kJoker) return "Jk";
    static const QString kSuits[] = {"", QString(QChar(0x2660)), QString(QChar(0x2663)),
                                     QString(QChar(0x2666)), QString(QChar(0x2665))};
    return art::RankText(RankOf(card)) + kSuits[SuitOf(card)];
}

// Suits 3 and 4, the diamond and the heart, are drawn red; the joker is drawn in the good colour.
QColor CardColour(int card) {
    if (card == kJoker) return kGood;
    return SuitOf(card) >= 3 ? kRedSuit : kOverlayText;
}

// With the defaults this is a quiet line with only a heading, as MACHINE and YOU stand before the
// hand's worth is known.
TrainerLine Line(const char* heading, std::optional<int> marks = std::nullopt,
                 const QString& figure = {}, const QString& remark = {},
                 TrainerLine::Tone tone = TrainerLine::Tone::Quiet) {
    TrainerLine line;
    line.heading = QCoreApplication::translate("TrainerPanel", heading);
    line.marks = marks;
    line.figure = figure;
    line.remark = remark;
    line.tone = tone;
    return line;
}

QString WorkingItOut() {
    return QCoreApplication::translate("TrainerPanel", "working it out");
}

// A hold's worth, and how far it falls below the best.
TrainerLine WorthLine(const char* heading, const HoldValues& values, int marks) {
    TrainerLine line = Line(heading, marks, WorthText(WorthOf(values, marks)));
    const Fraction cost = CostAgainstBest(values, marks);
    if (cost.numerator == 0) {
        line.remark = QCoreApplication::translate("TrainerPanel", "holds the best");
        line.tone = TrainerLine::Tone::Good;
    } else {
        line.remark = QCoreApplication::translate("TrainerPanel", "%1 a unit below the best")
                          .arg(WorthText(cost));
        line.tone = TrainerLine::Tone::Bad;
    }
    return line;
}

// Dereferences session.values unchecked; TrainerLines calls this only after checking that values
// exist.
TrainerLine MachineLine(const TrainerSession& session) {
    return WorthLine(kMachine, *session.values, session.values->suggested);
}

// The cases are tried in order: a tutor warning for the holds as they stand now, the live worth
// while choosing, a prompt while no worth is known, a wait after the draw until the verdict
// arrives, then the verdict.
TrainerLine PlayerLine(const TrainerSession& session) {
    // The warning counts only while the current holds equal the ones it was given for; once the
    // player changes a hold, the live worth line shows instead.
    if (!session.held && session.warning && session.warning->held == session.holding) {
        const TutorWarning& warning = *session.warning;
        return Line(kYou, warning.held, WorthText(WorthOf(*session.values, warning.held)),
                    QCoreApplication::translate(
                        "TrainerPanel", "gives up %1 a unit, %2 credits: fix, or draw again")
                        .arg(WorthText(warning.costPerUnit))
                        .arg(CreditsText(warning.costInCredits)),
                    TrainerLine::Tone::Bad);
    }
    if (!session.held && session.values) {
        // The holds as they stand, worth and cost, while the player chooses.
        return WorthLine(kYou, *session.values, session.holding);
    }
    if (!session.held)
        return Line(kYou, std::nullopt, "",
                    QCoreApplication::translate("TrainerPanel", "choose your holds, then draw"));
    // The draw is made but its verdict waits on the thread pool.
    if (!session.verdict) return Line(kYou, *session.held, "", WorkingItOut());
    const TrainerVerdict& verdict = *session.verdict;
    TrainerLine line = Line(kYou, verdict.held, WorthText(verdict.heldPerUnit));
    if (!verdict.mistake) {
        line.remark = QCoreApplication::translate("TrainerPanel", "held the best");
        line.tone = TrainerLine::Tone::Good;
    } else {
        line.remark =
            QCoreApplication::translate("TrainerPanel", "cost %1 a unit, %2 credits at stake %3")
                .arg(WorthText(verdict.costPerUnit))
                .arg(CreditsText(verdict.costInCredits))
                .arg(session.stake);
        line.tone = TrainerLine::Tone::Bad;
    }
    return line;
}

TrainerLine RunLine(const TrainerSession& session) {
    TrainerLine line = Line(kThisRun);
    // With nothing judged the line has no figure, only the remark.
    if (session.handsJudged == 0) {
        line.remark = QCoreApplication::translate("TrainerPanel", "no hand judged yet");
        return line;
    }
    // ReturnKept's share, for example 0.985, shows as "98.50%".
    line.figure = ShareText(ReturnKept(session));
    line.remark =
        QCoreApplication::translate("TrainerPanel", "%1 %2 in %3 %4, %5 major: %6 credits in all")
            .arg(session.mistakes)
            .arg(session.mistakes == 1 ? QCoreApplication::translate("TrainerPanel", "mistake")
                                       : QCoreApplication::translate("TrainerPanel", "mistakes"))
            .arg(session.handsJudged)
            .arg(session.handsJudged == 1 ? QCoreApplication::translate("TrainerPanel", "hand")
                                          : QCoreApplication::translate("TrainerPanel", "hands"))
            .arg(session.majorMistakes)
            .arg(CreditsText(session.costInCredits));
    // A run with any mistake is shown red even when its credits lost are small.
    line.tone = session.mistakes > 0 ? TrainerLine::Tone::Bad : TrainerLine::Tone::Quiet;
    return line;
}

// Quiet leaves the switch, so it and any value not listed get the quiet colour.
QColor ToneColour(TrainerLine::Tone tone) {
    switch (tone) {
        case TrainerLine::Tone::Good:
            return kGood;
        case TrainerLine::Tone::Bad:
            return kBad;
        case TrainerLine::Tone::Quiet:
            break;
    }
    return kQuiet;
}

constexpr int kLetterPixels = 12;

// Draws one line at `top` in 1x units: the bold heading, a card or "-" for each of the five
// positions, the figure right-aligned, then the remark in the tone's colour in regular weight.
void PaintLine(QPainter& painter, const TrainerLine& line, const HandCards& cards, double top) {
    const QRectF row(0, top, kTrainerPanelArea.width(), kLineHigh);
    const auto at = [&](double left, double right) {
        return QRectF(left, row.top(), right - left, row.height());
    };
    constexpr int kMiddle = Qt::AlignVCenter;
    painter.setFont(OverlayFont(kLetterPixels, true));
    painter.setPen(kOverlayHeading);
    painter.drawText(at(kOverlayHeadingX, kCardsX), kMiddle | Qt::AlignLeft, line.heading);
    if (line.marks) {
        for (int p = 0; p < 5; ++p) {
            // Bit p of marks keeps card p: marks 5, binary 00101, shows positions 0 and 2 and
            // dashes for the rest.
            const bool kept = *line.marks & (1 << p);
            painter.setPen(kept ? CardColour(cards[p]) : kQuiet);
            painter.drawText(at(kCardsX + p * kCardWide, kCardsX + (p + 1) * kCardWide),
                             kMiddle | Qt::AlignLeft, kept ? CardFace(cards[p]) : "-");
        }
    }
    painter.setPen(kOverlayText);
    painter.drawText(at(kCardsX, kFigureRight), kMiddle | Qt::AlignRight, line.figure);
    painter.setFont(OverlayFont(kLetterPixels));
    painter.setPen(ToneColour(line.tone));
    painter.drawText(at(kRemarkX, row.right() - kOverlayHeadingX), kMiddle | Qt::AlignLeft,
                     line.remark);
}

}  // namespace

// Uses the same bit rule as PaintLine, for text: marks 5 over A♠ K♦ 10♥ 2♣ 3♠ gives "A♠ - 10♥ -
// -".
QString KeptCardsText(const HandCards& cards, int marks) {
    QStringList kept;
    for (int p = 0; p < 5; ++p)
        kept << (marks & (1 << p) ? CardFace(cards[p]) : "-");
    return kept.join(' ');
}

// Gives three shapes: a hint while no hand is watched, "working it out" while the worth is
// pending, and otherwise the first entry of holds as BEST with the machine's and player's lines.
std::array<TrainerLine, 4> TrainerLines(const TrainerSession& session) {
    if (!session.watching)
        return {
            Line(kBest, std::nullopt, "",
                 QCoreApplication::translate("TrainerPanel", "deal a hand to see its best hold")),
            Line(kMachine), Line(kYou), RunLine(session)};
    if (!session.values)
        return {Line(kBest, std::nullopt, "", WorkingItOut()), Line(kMachine), PlayerLine(session),
                RunLine(session)};
    const HoldValue& best = session.values->holds[0];
    return {Line(kBest, best.marks, WorthText(best.perUnit),
                 QCoreApplication::translate("TrainerPanel", "expected return a unit staked")),
            MachineLine(session), PlayerLine(session), RunLine(session)};
}

// Mode, major-mistake line and tutor share come from the player's settings; finished is connected
// before any job can start.
TrainerPanel::TrainerPanel(QWidget* parent, std::function<void()> openDrill)
    : QWidget(parent), mode_(LoadTrainerMode()), openDrill_(std::move(openDrill)) {
    session_.majorLine = LoadMajorMistakeLine();
    tutorShare_ = LoadTutorShare();
    setAccessibleName("Trainer");
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&worker_, &QFutureWatcher<ValuedDeal>::finished, this, &TrainerPanel::TakeAnswer);
    if (On())
        Show();
    else
        hide();
}

// Turning the trainer off forgets the hand, so turning it back on starts again from the state
// passed in.
void TrainerPanel::NextMode(const GameState& s) {
    mode_ = NextTrainerMode(mode_);
    SaveTrainerMode(mode_);
    if (!On()) {
        ForgetHand(session_);
        hide();
        return;
    }
    Watch(s);
    Show();
}

bool TrainerPanel::HoldsBackDraw(const Machine& m, int key) {
    // Only a press while the holds are open can draw; the probe, which runs
    // the key on copies of the machine, is left for those.
    if (mode_ != TrainerMode::Tutor || !HoldsOpen(m.state)) return false;
    // Only this one key is probed; its result says whether it would draw.
    const int codes[] = {key};
    if (!ProbeKeys(m, codes).front().draws) return false;
    // The tutor's share is of what a unit returns under the best play at the
    // hand's stake (the bonus raises it from stake 15 up).
    const double bestReturn = QString(BuiltInChartFor(session_.stake).bestReturn).toDouble();
    // With a share of 0.01 and a best return of 0.995, the threshold is 0.00995 a unit. A true
    // result tells the window to keep the key from the machine; Show puts up the warning.
    if (!HoldBackDraw(session_, KeptMarks(m.state), tutorShare_ * bestReturn)) return false;
    Show();
    return true;
}

void TrainerPanel::WatchHand(const Machine& m, const Step&) {
    Watch(m.state);
}

// The player's side is saved first, so a repaint happens only when a new valuation starts or the
// held or holding marks changed.
void TrainerPanel::Watch(const GameState& s) {
    if (!On()) return;
    const std::optional<int> heldBefore = session_.held;
    const int holdingBefore = session_.holding;
    if (std::optional<ValuationRequest> ask = WatchState(session_, s)) {
        // A newer question replaces the last: the watcher forgets the old job.
        worker_.setFuture(QtConcurrent::run([ask = *ask] {
            return ValuedDeal{ask.deal, ValueHolds(ask.cards, ask.stake)};
        }));
        Show();
    } else if (session_.held != heldBefore || session_.holding != holdingBefore) {
        Show();
    }
}

// Runs on the widget's thread when the watched job finishes; the panel repaints only if TakeValues
// accepts the answer.
void TrainerPanel::TakeAnswer() {
    const ValuedDeal answer = worker_.result();
    if (TakeValues(session_, answer.deal, answer.values)) Show();
}

std::optional<JudgedHand> TrainerPanel::TakeJudgedHand() {
    // Nothing is given until a verdict exists, and dealTaken_ stops the same deal's verdict from
    // being given twice.
    if (!session_.verdict || dealTaken_ == session_.deal) return std::nullopt;
    dealTaken_ = session_.deal;
    return JudgedHandOf(session_);
}

// Each line's parts are joined with spaces; simplified collapses the doubled spaces left by empty
// parts.
void TrainerPanel::Show() {
    QStringList text;
    for (const TrainerLine& line : TrainerLines(session_))
        text << QStringList{line.heading,
                            line.marks ? KeptCardsText(session_.cards, *line.marks) : "",
                            line.figure, line.remark}
                    .join(' ')
                    .simplified();
    setAccessibleDescription(text.join('\n'));
    show();
    update();
}

void TrainerPanel::Place(const QRectF& canvasInWidget) {
    setGeometry(AreaInWidget(canvasInWidget, kTrainerPanelArea));
}

// WA_OpaquePaintEvent is set in the constructor, so the fill must cover the whole panel. The frame
// is inset by 1 so its 2-pixel pen stays inside the box.
void TrainerPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(width() / kTrainerPanelArea.width(), height() / kTrainerPanelArea.height());
    const QRectF box(QPointF(0, 0), kTrainerPanelArea.size());
    painter.fillRect(box, kOverlayBackground);
    painter.setPen(QPen(kFrame, 2));
    painter.drawRect(box.adjusted(1, 1, -1, -1));
    double top = kFirstLineY;
    for (const TrainerLine& line : TrainerLines(session_)) {
        PaintLine(painter, line, session_.cards, top);
        top += kLineHigh;
    }
    painter.setPen(QPen(kOverlayHeading, 1));
    painter.drawRoundedRect(kDrillButton, 3, 3);
    painter.setFont(OverlayFont(kLetterPixels, true));
    painter.drawText(kDrillButton, Qt::AlignCenter,
                     QCoreApplication::translate("TrainerPanel", "DRILL D"));
}

// The click is mapped back to 1x panel units before testing the button; ignore lets Qt pass it on
// to the parent.
void TrainerPanel::mousePressEvent(QMouseEvent* event) {
    const QPointF at(event->position().x() * kTrainerPanelArea.width() / width(),
                     event->position().y() * kTrainerPanelArea.height() / height());
    if (kDrillButton.contains(at))
        openDrill_();
    else
        event->ignore();
}

}  // namespace quibo
