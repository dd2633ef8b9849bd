// quibo-cli replay: runs a script of keys, ticks and dialog events against the
// engine and the screen model alone, printing message boxes, the end of the
// program and dumps as JSON lines. Each line is checked just before it runs.
#include "tools/replay.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "control/key_codes.h"
#include "control/key_handler.h"
#include "control/operator_dialog.h"
#include "journal/journal.h"
#include "storage/program_folder.h"
#include "storage/save_folder_lock.h"
#include "storage/settings.h"
#include "storage/start_up.h"
#include "tools/dump.h"
#include "tools/echo.h"
#include "tools/scripted_platform.h"

namespace quibo {
namespace {

// A line that is not a command or has bad arguments (exit 2).
struct BadLine : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Words = std::vector<std::string>;

// Splits on spaces, tabs and carriage returns, so a script with CRLF line ends reads like one with
// LF; runs of separators give no empty words.
Words SplitWords(const std::string& line) {
    Words words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Upper-cases byte by byte through unsigned char, so bytes above 127 never reach toupper as
// negative values.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Digits with an optional fraction; no sign, no exponent.
std::optional<double> PlainDecimal(const std::string& word) {
    // Counting first limits the word to digits and at most one point before from_chars runs:
    // "12.5" and ".5" pass, while "-1", "1e3" and "1.2.3" fail.
    std::size_t digits =
        std::count_if(word.begin(), word.end(), [](unsigned char c) { return std::isdigit(c); });
    std::size_t points = std::count(word.begin(), word.end(), '.');
    if (digits == 0 || points > 1 || digits + points != word.size()) return std::nullopt;
    double value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

// from_chars on an unsigned type takes no sign and reports overflow, so "-1", "+1" and values past
// 2^64-1 fail along with anything above `max`.
std::optional<std::uint64_t> Unsigned(const std::string& word, std::uint64_t max) {
    std::uint64_t value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size() || value > max)
        return std::nullopt;
    return value;
}

// `w` is never empty here, since RunReplay skips blank lines; "tick 1 2" gives "'tick' takes 0 to
// 1 argument(s), got 2".
void ExpectArgs(const Words& w, std::size_t least, std::size_t most) {
    std::size_t n = w.size() - 1;
    if (n < least || n > most)
        throw BadLine("'" + w[0] + "' takes " +
                      (least == most ? std::to_string(least)
                                     : std::to_string(least) + " to " + std::to_string(most)) +
                      " argument(s), got " + std::to_string(n));
}

// Key names match whatever their case, so "enter" and "Enter" are the same key.
int KeyCode(const std::string& word) {
    static const std::map<std::string, int> kNames = {{"ENTER", kKeyEnter},
                                                      {"SPACE", kKeySpace},
                                                      {"BACKSPACE", kKeyBackspace},
                                                      {"ESC", kKeyEsc},
                                                      {"F10", kKeyF10}};
    if (auto it = kNames.find(Upper(word)); it != kNames.end()) return it->second;
    // The digits 1 to 5 map onto consecutive codes from kKeyDigit1, and this test comes before the
    // raw-number one, so "3" is always digit key 3 and never raw code 3.
    if (word.size() == 1 && word[0] >= '1' && word[0] <= '5') return kKeyDigit1 + (word[0] - '1');
    // Any other number up to 65535 is sent as a raw key code.
    if (auto code = Unsigned(word, 65535)) return static_cast<int>(*code);
    throw BadLine("unknown key " + Echo(word));
}

// Dialog characters take only raw codes up to 65535; no names are accepted.
int CharCode(const std::string& word) {
    if (auto code = Unsigned(word, 65535)) return static_cast<int>(*code);
    throw BadLine("bad character code " + Echo(word));
}

// Holds one script run: what the platform answers, the save-folder lock, the machine and the
// optional journal. Each script line reaches one handler through Run. The handlers that feed the
// platform (clock, rng, random, answer) may come before start; the handlers that drive the machine
// throw ScriptStop until start has run.
class Replay {
public:
    Replay(std::ostream& out, std::filesystem::path saveFolder, bool journal,
           std::filesystem::path operatorSettings)
        : out_(out),
          platform_(out),
          saveFolder_(std::move(saveFolder)),
          operatorSettings_(std::move(operatorSettings)),
          journaled_(journal) {}

    // True once the platform has recorded that the program quit; RunReplay then stops reading the
    // script.
    bool Quit() const { return platform_.quit; }
    // Null after a crash, or when start never ran.
    const Machine* Finished() const { return machine_ ? &*machine_ : nullptr; }

    void Run(const Words& w) {
        using Handler = void (Replay::*)(const Words&);
        // An unknown first word is a bad line (exit 2), not a stop.
        static const std::map<std::string, Handler> kCommands = {
            {"clock", &Replay::Clock},
            {"rng", &Replay::Rng},
            {"random", &Replay::Random},
            {"answer", &Replay::Answer},
            {"start", &Replay::Start},
            {"crash", &Replay::Crash},
            {"key", &Replay::Key},
            {"tick", &Replay::Tick},
            {"dialog-key", &Replay::DialogKey},
            {"dialog-type", &Replay::DialogType},
            {"dialog-ok", &Replay::DialogOk},
            {"dialog-cancel", &Replay::DialogCancel},
            {"dump", &Replay::Dump}};
        auto it = kCommands.find(w[0]);
        if (it == kCommands.end()) throw BadLine("unknown command " + Echo(w[0]));
        (this->*it->second)(w);
    }

private:
    void Clock(const Words& w) {
        ExpectArgs(w, 1, 1);
        auto seconds = PlainDecimal(w[1]);
        // Only plain decimals below 86400, the seconds in a day, are accepted.
        if (!seconds || *seconds >= 86400) throw BadLine("clock takes seconds from 0 to 86400");
        platform_.clock = *seconds;
    }

    void Rng(const Words& w) {
        ExpectArgs(w, 1, 1);
        auto seed = Unsigned(w[1], UINT64_MAX);
        if (!seed) throw BadLine("rng takes an unsigned 64-bit seed");
        platform_.rng = SplitMix64{*seed};
    }

    void Random(const Words& w) {
        ExpectArgs(w, 1, SIZE_MAX);
        std::vector<double> fractions;
        for (std::size_t i = 1; i < w.size(); ++i) {
            auto r = PlainDecimal(w[i]);
            // Each fraction must lie in [0, 1).
            if (!r || *r >= 1.0) throw BadLine("random takes fractions from 0 up to 1");
            fractions.push_back(*r);
        }
        // All words are checked before any is queued, so a bad line adds nothing; the new
        // fractions go after any already queued.
        platform_.fractions.insert(platform_.fractions.end(), fractions.begin(), fractions.end());
    }

    void Answer(const Words& w) {
        ExpectArgs(w, 1, 1);
        if (w[1] != "yes" && w[1] != "no") throw BadLine("answer takes yes or no");
        platform_.answers.push_back(w[1] == "yes" ? kAnswerYes : kAnswerNo);
    }

    void Start(const Words& w) {
        ExpectArgs(w, 0, 0);
        // machine_ is emptied only by crash, so a second start without a crash stops the script.
        if (machine_) throw ScriptStop("start may come only once, or again after crash");
        LetteredMessage refusal;
        // The folder lock is taken before the machine is built; a refusal becomes a stop, and its
        // text becomes the message.
        folderLock_ = SaveFolderLock::Take(saveFolder_, refusal);
        if (!folderLock_) throw ScriptStop(EnglishText(refusal));
        machine_.emplace();
        machine_->platform = &platform_;
        machine_->saveFolder = saveFolder_;
        machine_->operatorSettingsFile = operatorSettings_;
        // With --journal the journal is created here and the start-up runs through it, so the
        // start is recorded as well.
        if (journaled_)
            StartWithJournal(journal_.emplace(), *machine_);
        else
            RunStartUp(*machine_);
    }

    // As a kill: nothing more is saved or recorded; what the journal
    // committed stays. The folder is free for the next start.
    void Crash(const Words& w) {
        ExpectArgs(w, 0, 0);
        // A crash before any start is the same stop as any input before start.
        Started();
        // The journal goes first, then the machine, then the lock, so the folder is freed only
        // once nothing else holds it.
        journal_.reset();
        machine_.reset();
        folderLock_.reset();
        out_ << JsonLine({{"crash", true}});
        // Flushed at once, so the crash line is out before any later failure.
        out_.flush();
    }

    Machine& Started() {
        if (!machine_) throw ScriptStop("the machine has not been started yet");
        return *machine_;
    }

    // Every input is one step; with --journal the journal follows it.
    void RunStep(StepKind kind, int key, const std::function<void()>& step) {
        // Without a journal the pointer is null and the step just runs.
        JournalStep(journal_ ? &*journal_ : nullptr, *machine_, kind, key, step);
    }

    void Key(const Words& w) {
        ExpectArgs(w, 1, 1);
        int code = KeyCode(w[1]);
        Machine& m = Started();
        // The key code is checked before Started, so a bad key is a bad line even before start.
        RunStep(StepKind::Key, code, [&] { OnKeyDown(m, code); });
    }

    void Tick(const Words& w) {
        ExpectArgs(w, 0, 1);
        std::uint64_t count = 1;
        if (w.size() == 2) {
            // At most 100,000,000 ticks in one line; a bare "tick" is one tick.
            auto n = Unsigned(w[1], 100'000'000);
            if (!n) throw BadLine("tick takes a count of ticks");
            count = *n;
        }
        Machine& m = Started();
        // Without a journal all ticks go in one call; with one, each tick is its own recorded
        // step, and ticking stops once the machine has ended.
        if (!journal_) {
            RunTicks(m, platform_, count);
            return;
        }
        for (std::uint64_t i = 0; i < count && !m.ended; ++i)
            RunStep(StepKind::Tick, 0, [&] { RunTicks(m, platform_, 1); });
    }

    void DialogKey(const Words& w) {
        ExpectArgs(w, 1, 1);
        int code = CharCode(w[1]);
        Machine& m = Started();
        RunStep(StepKind::Dialog, 0, [&] { DeliverDialogKey(m, code); });
    }

    void DialogType(const Words& w) {
        ExpectArgs(w, 1, 1);
        Machine& m = Started();
        // Each byte of the word is one dialog key, read as unsigned char so bytes above 127 give
        // codes 128 to 255; typing stops once the machine ends partway through.
        for (unsigned char c : w[1]) {
            if (m.ended) return;
            RunStep(StepKind::Dialog, 0, [&] { DeliverDialogKey(m, c); });
        }
    }

    void DialogOk(const Words& w) {
        ExpectArgs(w, 0, 0);
        Machine& m = Started();
        RunStep(StepKind::Dialog, 0, [&] { ClickDialogOk(m); });
    }

    void DialogCancel(const Words& w) {
        ExpectArgs(w, 0, 0);
        Machine& m = Started();
        RunStep(StepKind::Dialog, 0, [&] { ClickDialogCancel(m); });
    }

    void Dump(const Words& w) {
        ExpectArgs(w, 0, 0);
        out_ << JsonLine(DumpJson(Started()));
        // A run killed at any moment still shows every game it dumped.
        if (journal_) out_.flush();
    }

    // Declared before platform_, which is built with the same stream, so both write to one output.
    std::ostream& out_;
    ScriptedPlatform platform_;
    std::filesystem::path saveFolder_;
    std::filesystem::path operatorSettings_;
    // Held from the start to the end of the replay, as the game holds it.
    std::optional<SaveFolderLock> folderLock_;
    // Members are destroyed in reverse order of declaration, so at the end of a replay the journal
    // goes before the machine and the machine before the lock, the same order Crash uses.
    std::optional<Machine> machine_;
    bool journaled_;
    // Engaged only between a journaled start and a crash.
    std::optional<Journal> journal_;
};

}  // namespace

int RunReplay(std::istream& script, std::ostream& out, std::ostream& err,
              const std::filesystem::path& saveFolder,
              const std::function<void(const Machine&)>& atEnd, bool journal,
              const std::filesystem::path& operatorSettings) {
    Replay replay(out, saveFolder, journal, operatorSettings);
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        Words words = SplitWords(line);
        // Blank lines and lines whose first word starts with '#' are skipped, but they still count
        // in the line numbers.
        if (words.empty() || words[0][0] == '#') continue;
        try {
            replay.Run(words);
        } catch (const BadLine& e) {
            // The output is flushed before the error, so the message follows every line that was
            // already printed.
            out.flush();
            err << "line " << number << ": " << e.what() << '\n';
            // A line that cannot be parsed exits with kReplayBadLine; a line that parses but
            // cannot run exits with kReplayCannotGoOn.
            return kReplayBadLine;
        } catch (const ScriptStop& e) {
            out.flush();
            err << "line " << number << ": " << e.what() << '\n';
            return kReplayCannotGoOn;
        }
        // A quit ends the replay even when script lines remain; the rest go unread.
        if (replay.Quit()) break;
    }
    out.flush();
    // atEnd sees the machine only when one is still running, so not after a crash at the end of
    // the script.
    if (atEnd && replay.Finished()) atEnd(*replay.Finished());
    return 0;
}

Command ReplayCommand(CLI::App& app) {
    struct Options {
        // With no --save-dir the program's own folder is used, and the script comes from standard
        // input.
        std::string saveDir = ProgramFolder().string();
        std::string scriptPath = "-";
        bool journal = false;
    };
    // The options live in a shared object that CLI11 fills while parsing and the returned lambda
    // reads later.
    auto o = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand("replay", "Run a script of keys and ticks");
    command->add_option("--save-dir", o->saveDir, "Folder of the save file (the program's)")
        ->check(CLI::ExistingDirectory);
    command->add_option("SCRIPT", o->scriptPath, "Script file, or - for standard input");
    command->add_flag("--journal", o->journal, "Record the games in the save folder's quibo.db");
    return {command, [o] {
                if (o->scriptPath == "-")
                    return ExitCodeOfReading(RunReplay(std::cin, std::cout, std::cerr, o->saveDir,
                                                       {}, o->journal, OperatorSettingsFile()),
                                             std::cin, "standard input", "/dev/stdin");
                // A script that cannot be opened exits 2, like the other usage errors.
                std::ifstream script(o->scriptPath);
                if (!script) {
                    std::cerr << "cannot open script " << o->scriptPath << '\n';
                    return 2;
                }
                return ExitCodeOfReading(RunReplay(script, std::cout, std::cerr, o->saveDir, {},
                                                   o->journal, OperatorSettingsFile()),
                                         script, "script " + o->scriptPath, o->scriptPath);
            }};
}

}  // namespace quibo
