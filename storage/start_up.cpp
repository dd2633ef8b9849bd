// The start-up before the game screen is first shown, and the save on the
// way out. The save file is offered for resuming only when it is at least 30
// bytes long; reading a number from it never fails, but a character below
// the scrambler's offset or a credit or W pool beyond 32 bits starts afresh.
#include "storage/start_up.h"

#include "core/lettered.h"
#include "storage/save_codec.h"
#include "storage/save_file.h"
#include "storage/settings.h"

namespace quibo {

namespace {

constexpr std::uintmax_t kShortestResumable = 30;

void FreshStart(GameState& s) {
    s.credit = kFreshCredit;
    s.stake = 0;
    s.wPool = 0;
    for (int k = 1; k <= 7; ++k)
        History(s, k) = 0;
}

// The save's values; none when it cannot be read or a line not unscrambled.
// Each line read passes through `lineRead` on the way, as the resume keeps it.
std::optional<Resumed> ReadSaveValues(const Machine& m, std::string& lineRead) {
    auto raw = ReadSaveFileLines(m);
    if (!raw) return std::nullopt;
    std::vector<std::string> plain;
    for (const std::string& line : *raw) {
        lineRead = line;
        auto text = Unscramble(line);
        if (!text) return std::nullopt;
        plain.push_back(std::move(*text));
    }
    return ReadSave(plain);
}

bool Resume(Machine& m) {
    GameState& s = m.state;
    auto resumed = ReadSaveValues(m, s.saveLine);
    if (!resumed) return false;
    s.stake = 0;
    s.credit = resumed->credit;
    s.wPool = resumed->wPool;
    for (int k = 1; k <= 7; ++k)
        History(s, k) = resumed->history[k - 1];
    return true;
}

bool AskToResume(Machine& m) {
    auto length = SaveFileLength(m);
    if (!length || *length < kShortestResumable) return false;
    m.state.resumeAnswer =
        m.platform->ShowLettered({LETTERED("Message", "C o n t i n u e  -  P l a y i n g ?"), {}},
                                 LETTERED("Title", "G a m e . . ."), MessageButtons::YesNo);
    return m.state.resumeAnswer == kAnswerYes;
}

// The money on the table goes back to the credit first: the save keeps only
// the credit, the W pool and the history, so it would otherwise be lost.
void ReturnTheTableToTheCredit(GameState& s) {
    s.credit = QuitValue(s);
    s.stake = 0;
    s.bonusAmount = 0;
    s.nPoolPayout = 0;
}

void SaveCreditAndQuit(Machine& m) {
    GameState& s = m.state;
    if (s.credit < kLeastSavedCredit) {
        DeleteSaveFileOrSay(m);
        EndProgram(m);
        return;
    }
    std::vector<std::string> lines;
    for (std::string& plain : SaveLines(s)) {
        s.saveLine = std::move(plain);
        lines.push_back(Scramble(s.saveLine));
    }
    WriteSaveFileOrSay(m, lines);
    EndProgram(m);
}

}  // namespace

void ReadOperatorSettingsFirst(Machine& m) {
    m.operatorSettingsFile = OperatorSettingsFile();
    if (!SettingsFileExists(m.operatorSettingsFile)) return;
    LoadOperatorSettings(m);
    m.operatorSettingsRead = true;
}

void LoadOperatorSettings(Machine& m) {
    if (m.operatorSettingsRead) return;
    AccessCodeSetting setting = LoadAccessCode(m.operatorSettingsFile, m.saveFolder);
    m.accessCode = setting.code;
    m.handCode = setting.handCode;
    m.accessCodeProblem = std::move(setting.problem);
}

void RunStartUp(Machine& m) {
    LoadOperatorSettings(m);
    if (!(AskToResume(m) && Resume(m))) FreshStart(m.state);
    SetNumberCaption(m.screen, Elem::LabelN, m.state.stake);
    SetNumberCaption(m.screen, Elem::LabelM, m.state.credit);
}

std::optional<Money> CreditInSave(const Machine& m) {
    std::string lineRead;
    const std::optional<Resumed> values = ReadSaveValues(m, lineRead);
    if (!values) return std::nullopt;
    return values->credit;
}

Money QuitValue(const GameState& s) {
    return s.credit + s.stake + (s.bonusActive == 1 ? s.bonusAmount : 0) +
           (s.nPoolPaying == 1 ? s.nPoolPayout : 0);
}

void SaveAndQuit(Machine& m) {
    ReturnTheTableToTheCredit(m.state);
    SaveCreditAndQuit(m);
}

void SaveAndQuitKeepingTheHand(Machine& m) {
    SaveCreditAndQuit(m);
}

}  // namespace quibo
