/*
 * Drives one Machine on a scripted platform through the soak's actions. After each input it checks
 * the step's money ledger, the hold labels after ticks and each state property in order. Start and
 * CrashAndStart rebuild the machine on the same save folder, with or without a journal, and check
 * the money against the state before an Esc or a crash. NextLaunch reads back the save file, the
 * clock and the rng state, so that a failure can be replayed from the same start.
 */
#include "tools/soak/checker.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "control/key_codes.h"
#include "control/key_handler.h"
#include "control/operator_dialog.h"
#include "journal/journal_store.h"
#include "storage/save_file.h"
#include "storage/start_up.h"
#include "tools/soak/crash_recovery.h"
#include "tools/soak/dead_end.h"
#include "tools/soak/ledger.h"

namespace quibo::soak {
namespace {

constexpr const char* kLedger = "money ledger";
constexpr const char* kHoldLabels = "hold labels";

// The ledger functions return an empty string when nothing is wrong, so an empty detail means no
// violation.
std::optional<Violation> Broken(const char* property, std::string detail) {
    if (detail.empty()) return std::nullopt;
    return Violation{property, std::move(detail)};
}

// The old file is removed first, so a launch without a save file starts with none on disk. A
// failed write throws, because the run would otherwise start differently from the launch.
void PutSaveFile(const std::filesystem::path& path, const std::optional<std::string>& bytes) {
    std::filesystem::remove(path);
    if (!bytes) return;
    std::ofstream file(path, std::ios::binary);
    file << *bytes;
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

Checker::Checker(const std::filesystem::path& folder, std::vector<StateProperty> properties,
                 bool journal)
    : saveFolder_(folder / "save"),
      trialFolder_(folder / "trial"),
      properties_(std::move(properties)),
      journaled_(journal) {
    // Both folders are created up front; the trial folder is separate from the save folder.
    std::filesystem::create_directories(saveFolder_);
    std::filesystem::create_directories(trialFolder_);
    machine_.saveFolder = saveFolder_;
}

Launch Checker::NextLaunch() const {
    Launch launch;
    launch.clock = platform_.clock;
    launch.rngState = platform_.rng ? platform_.rng->state : 0;
    std::ifstream file(SaveFilePath(machine_), std::ios::binary);
    if (file)
        launch.saveFile.emplace(std::istreambuf_iterator<char>(file),
                                std::istreambuf_iterator<char>());
    return launch;
}

// beforeEsc_ is taken and cleared in one step, so the resume check runs only on the first start
// after an Esc.
std::optional<Violation> Checker::Start(const Launch& launch) {
    PutSaveFile(SaveFilePath(machine_), launch.saveFile);
    platform_.clock = launch.clock;
    platform_.rng = SplitMix64{launch.rngState};
    StartProgram();
    std::optional<GameState> beforeEsc = std::exchange(beforeEsc_, std::nullopt);
    if (beforeEsc)
        if (auto violation = Broken(kResume, ResumeLedger(*beforeEsc, machine_.state)))
            return violation;
    return CheckState();
}

void Checker::StartProgram() {
    // A fresh Machine drops all in-memory state, as a new process would; only the save folder
    // carries over. The Yes answers are set just for the start-up and cleared right after it.
    machine_ = Machine{};
    machine_.platform = &platform_;
    machine_.saveFolder = saveFolder_;
    platform_.quit = false;
    platform_.answers = {kAnswerYes};
    // The previous program's Journal object is dropped before a new one is made for this program.
    journal_.reset();
    if (journaled_)
        StartWithJournal(journal_.emplace(), machine_);
    else
        RunStartUp(machine_);
    platform_.answers.clear();
}

std::optional<Violation> Checker::CrashAndStart() {
    if (!journaled_) throw std::logic_error("a crash without a journal has nothing to recover");
    // The checkpoint is read from the journal the crashed program wrote before StartProgram
    // replaces it. The state before the crash is kept so CrashLedger can compare it with the
    // checkpoint and the recovered state.
    std::optional<LastRun> run;
    if (journal_->db.IsOpen()) run = FindLastRun(journal_->db);
    const GameState beforeCrash = machine_.state;
    StartProgram();
    // A missing checkpoint is reported only after the restart, so the checker still holds a
    // started program.
    if (!run) return Violation{kCrashRecovery, "the journal holds no checkpoint of the run"};
    if (auto violation =
            Broken(kCrashRecovery, CrashLedger(beforeCrash, run->checkpoint, machine_.state)))
        return violation;
    return CheckState();
}

std::optional<Violation> Checker::Run(Action& action) {
    Machine& m = machine_;
    bool dialogWasOpen = DialogOpen();
    // before_ is taken before every input, so each ledger check judges one step's change. A clock
    // action only moves the platform clock and is not checked.
    before_ = m.state;
    switch (action.kind) {
        case ActionKind::Key:
            RunStep(StepKind::Key, action.code, [&] { OnKeyDown(m, action.code); });
            return AfterKey(action.code);
        case ActionKind::Tick:
            // A burst stops early when the game ends. On a failure, action.code is cut to the
            // failing tick: a burst of 5 that fails on the third tick becomes tick 3.
            for (int tick = 1; tick <= action.code && !m.ended; ++tick) {
                // Reset on every tick, so each tick's ledger is judged on its own.
                before_ = m.state;
                RunStep(StepKind::Tick, 0, [&] { RunTicks(m, platform_, 1); });
                if (auto violation = AfterTick()) {
                    action.code = tick;
                    return violation;
                }
            }
            return std::nullopt;
        case ActionKind::Clock:
            platform_.clock = action.seconds;
            return std::nullopt;
        case ActionKind::DialogKey:
            RunStep(StepKind::Dialog, 0, [&] { DeliverDialogKey(m, action.code); });
            break;
        case ActionKind::DialogOk:
            RunStep(StepKind::Dialog, 0, [&] { ClickDialogOk(m); });
            break;
        case ActionKind::DialogCancel:
            RunStep(StepKind::Dialog, 0, [&] { ClickDialogCancel(m); });
            break;
        case ActionKind::Crash:
            return CrashAndStart();
    }
    return AfterDialogInput(dialogWasOpen);
}

void Checker::RunStep(StepKind kind, int key, const std::function<void()>& step) {
    JournalStep(journal_ ? &*journal_ : nullptr, machine_, kind, key, step);
}

bool Checker::DialogOpen() const {
    return machine_.screen.windowVisible[static_cast<int>(Window::Code)];
}

std::optional<Violation> Checker::AfterKey(int key) {
    if (machine_.ended) {
        // A key that ends the program is not ledger-checked. For Esc, the state before it is kept
        // so that Start can check the money on the next start.
        if (key == kKeyEsc) beforeEsc_ = before_;
        return std::nullopt;
    }
    if (auto violation = Broken(kLedger, KeyLedger(before_, machine_.state, key))) return violation;
    return CheckState();
}

std::optional<Violation> Checker::AfterTick() {
    if (machine_.ended) return std::nullopt;
    const GameState& after = machine_.state;
    // A hand is counted when one tick takes handPhase from 2 to 0.
    if (before_.handPhase == 2 && after.handPhase == 0) ++hands_;
    if (auto violation = Broken(kLedger, TickLedger(before_, after))) return violation;
    if (auto violation = Broken(kHoldLabels, HoldLabels(machine_))) return violation;
    return CheckState();
}

std::optional<Violation> Checker::AfterDialogInput(bool wasOpen) {
    if (machine_.ended) return std::nullopt;
    // True only when a dialog was open before the input and is gone after it.
    bool closed = wasOpen && !DialogOpen();
    if (auto violation = Broken(kLedger, DialogLedger(before_, machine_.state, closed)))
        return violation;
    return CheckState();
}

std::optional<Violation> Checker::CheckState() const {
    // Properties are checked in their given order, and only the first failure is reported.
    for (const StateProperty& property : properties_)
        if (std::string wrong = property.check(machine_); !wrong.empty())
            return Violation{property.name, std::move(wrong)};
    return std::nullopt;
}

std::optional<Violation> Checker::CheckNoDeadEnd() const {
    // Recovers is tried only while the machine runs; an ended machine is never a dead end.
    if (machine_.ended || Recovers(machine_, platform_, trialFolder_)) return std::nullopt;
    const GameState& s = machine_.state;
    return Violation{kDeadEnd,
                     "Enter, Backspace and ticks do not lead back to staking from "
                     "handPhase " +
                         std::to_string(s.handPhase) + ", sequenceStep " +
                         std::to_string(s.sequenceStep) + ", doubleUpState " +
                         std::to_string(s.doubleUpState) + ", collectActive " +
                         std::to_string(s.collectActive)};
}

}  // namespace quibo::soak
