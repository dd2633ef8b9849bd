// The operator's credit dialog, driven through replay as the window drives it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "replay_script.h"
#include "storage/settings.h"
#include "storage/start_up.h"
#include "test_machine.h"

namespace quibo::testing {
namespace {

// Q K A 2 3 dealt: a hand code of 12 + 26 + 27 + 41 + 3 = 109.
const std::string kDealt = LotFractions({20, 20, 20, 20, 20}) + CardFractions({12, 26, 27, 41, 3}) +
                           "start\ntick\nkey SPACE\nkey ENTER\ntick 30\n";

// Counts the output lines whose "message" object has exactly this text. The contains check comes
// first, so a line without a message is never indexed by that key.
int Messages(const ReplayResult& r, const std::string& text) {
    int count = 0;
    for (const auto& line : r.lines)
        if (line.contains("message") && line["message"]["text"] == text) ++count;
    return count;
}

// These are the two warnings the dialog gives. kIncorrect follows a refused code, and kNumberOnly
// follows a typed non-digit. Messages compares whole texts, so the spacing must match character
// for character.
const char* kIncorrect = "I N C O R R E C T    C O D I N G";
const char* kNumberOnly = "N U M B E R   O N L Y";

// Three dumps are taken: after F10 opens the dialog, after the access code 472906 is accepted, and
// after the amount 250 is accepted.
TEST(OperatorDialog, TheAccessCodeThenAnAmount) {
    ReplayResult r = RunScript(
        "start\nkey F10\ndump\ndialog-type 472906\ndialog-ok\ndump\ndialog-type 250\ndialog-ok\n"
        "dump\n");
    ASSERT_EQ(r.code, 0) << r.errors;
    // On opening, the code window is shown over a hidden main window, with a white "Code :" label
    // and a masked, focused entry.
    const auto& opened = r.Dumps(0)["screen"];
    EXPECT_EQ(opened["windows"]["frmCode"], true);
    EXPECT_EQ(opened["windows"]["frmMain"], false);
    EXPECT_EQ(opened["elements"]["frmCode.Label1"]["caption"], "Code :");
    EXPECT_EQ(opened["elements"]["frmCode.Label1"]["fore"], "#FFFFFF");
    EXPECT_EQ(opened["elements"]["frmCode.Text1"]["password"], "*");
    EXPECT_EQ(opened["elements"]["frmCode.Text1"]["focus"], true);

    // Accepting the code keeps the same window but moves to stage 1. The label turns yellow and
    // reads "Add :", and the entry is emptied, unmasked, green and limited to 4 characters.
    const auto& accepted = r.Elements(1);
    EXPECT_EQ(r.State(1)["dialogStage"], 1);
    EXPECT_EQ(accepted["frmCode.Label1"]["caption"], "Add :");
    EXPECT_EQ(accepted["frmCode.Label1"]["fore"], "#FFFF00");
    EXPECT_EQ(accepted["frmCode.Text1"]["fore"], "#00FF00");
    EXPECT_EQ(accepted["frmCode.Text1"]["maxLength"], 4);
    EXPECT_EQ(accepted["frmCode.Text1"]["password"], "");
    EXPECT_EQ(accepted["frmCode.Text1"]["text"], "");

    // The starting credit of 1000 plus the 250 typed gives 1250, both in the state and on LabelM.
    // The dialog then closes and the main window returns.
    EXPECT_EQ(r.State(2)["credit"], 1250);
    EXPECT_EQ(r.State(2)["addAmount"], 250);
    EXPECT_EQ(r.Elements(2)["LabelM"]["caption"], "1250");
    EXPECT_EQ(r.Dumps(2)["screen"]["windows"]["frmMain"], true);
    EXPECT_EQ(r.Dumps(2)["screen"]["windows"]["frmCode"], false);
}

// Each case holds the dialog stage expected at the end (0 still asks for the code, 1 asks for the
// amount), how often each warning was shown, and the text left in the entry.
struct CodeCase {
    const char* name;
    std::string script;  // after start (or the deal)
    int dialogStage;
    int incorrect;  // warnings of each kind
    int numberOnly;
    const char* entry;
};

// Traced cases: kDealt's hand code is 109, so typing it opens the amount, while "0109" is refused
// because the text must match, not the number. A letter empties the entry once, so "47a906" leaves
// "906". Ok on that "906" gives the one kIncorrect in the retyping case. A seventh digit is
// dropped, and key 8 removes one character.
TEST(OperatorDialog, WhichCodesOpenTheAmount) {
    const CodeCase cases[] = {
        {"the hand code", kDealt + "key F10\ndialog-type 109\ndialog-ok\n", 1, 0, 0, ""},
        {"a leading zero is refused", kDealt + "key F10\ndialog-type 0109\ndialog-ok\n", 0, 1, 0,
         ""},
        {"no hand code before the first deal", "start\nkey F10\ndialog-type 0\ndialog-ok\n", 0, 1,
         0, ""},
        {"a letter wipes the entry once", "start\nkey F10\ndialog-type 47a906\n", 0, 0, 1, "906"},
        {"the code must be typed again after it",
         "start\nkey F10\ndialog-type 47a906\ndialog-ok\ndialog-type 472906\ndialog-ok\n", 1, 1, 1,
         ""},
        {"Enter moves to Ok and a second Enter clicks it",
         "start\nkey F10\ndialog-type 472906\ndialog-key 13\ndialog-key 13\n", 1, 0, 0, ""},
        {"the entry takes six characters", "start\nkey F10\ndialog-type 4729061\n", 0, 0, 0,
         "472906"},
        {"Backspace takes the last character", "start\nkey F10\ndialog-type 4729\ndialog-key 8\n",
         0, 0, 0, "472"},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ReplayResult r = RunScript(c.script + "dump\n");
        ASSERT_EQ(r.code, 0) << r.errors;
        EXPECT_EQ(r.State()["dialogStage"], c.dialogStage);
        EXPECT_EQ(Messages(r, kIncorrect), c.incorrect);
        EXPECT_EQ(Messages(r, kNumberOnly), c.numberOnly);
        EXPECT_EQ(r.Elements()["frmCode.Text1"]["text"], c.entry);
        // Each script ends with a single dump, read here as Dumps(0). Even the accepted cases
        // leave the window open, now asking for the amount.
        EXPECT_EQ(r.Dumps(0)["screen"]["windows"]["frmCode"], true) << "the dialog stays open";
    }
}

// Four dumps are taken. Dump 0 is after Esc with "47" typed. Dump 1 is after reopening. Dump 2 is
// after the code was accepted, Cancel was pressed and the dialog reopened. Dump 3 is after Enter
// has moved focus to Ok and Esc was pressed there.
TEST(OperatorDialog, EscAndCancelCloseWithoutChange) {
    ReplayResult r = RunScript(
        "start\nkey F10\ndialog-type 47\ndialog-key 27\ndump\nkey F10\ndump\n"
        "dialog-type 472906\ndialog-ok\ndialog-cancel\nkey F10\ndump\n"
        "dialog-type 472906\ndialog-key 13\ndialog-key 27\ndump\n");
    ASSERT_EQ(r.code, 0) << r.errors;
    EXPECT_EQ(r.Dumps(0)["screen"]["windows"]["frmCode"], false);
    EXPECT_EQ(r.Elements(0)["frmCode.Text1"]["text"], "47") << "kept until the next opening";
    EXPECT_EQ(r.State(0)["credit"], 1000);
    EXPECT_EQ(r.Elements(1)["frmCode.Text1"]["text"], "");
    EXPECT_EQ(r.Elements(2)["frmCode.Label1"]["caption"], "Code :") << "asks for the code again";
    EXPECT_EQ(r.State(2)["dialogStage"], 0);
    EXPECT_EQ(r.State(2)["credit"], 1000);
    EXPECT_EQ(r.Dumps(3)["screen"]["windows"]["frmCode"], true) << "Esc on a button does nothing";
    EXPECT_EQ(r.Elements(3)["frmCode.Command1"]["focus"], true);
    // Every message line is counted, not just the two warnings, so none of these closings may show
    // anything at all.
    int messages = 0;
    for (const auto& line : r.lines)
        messages += line.contains("message");
    EXPECT_EQ(messages, 0);
}

// While the dialog is open, SPACE and ENTER never reach the game. keyCount stays at 1 and no stake
// is placed.
TEST(OperatorDialog, TheGameScreenTakesNoKeysWhileItIsOpen) {
    ReplayResult r = RunScript("start\nkey F10\nkey SPACE\nkey ENTER\ndump\n");
    ASSERT_EQ(r.code, 0) << r.errors;
    EXPECT_EQ(r.State()["keyCount"], 1);
    EXPECT_EQ(r.State()["stake"], 0);
}

// Before F10 opens the dialog, its typing, Ok and Enter commands leave the stage at 0 and the
// entry empty.
TEST(OperatorDialog, CommandsWhileClosedDoNothing) {
    ReplayResult r = RunScript("start\ndialog-type 472906\ndialog-ok\ndialog-key 13\ndump\n");
    ASSERT_EQ(r.code, 0) << r.errors;
    EXPECT_EQ(r.State()["dialogStage"], 0);
    EXPECT_EQ(r.Elements()["frmCode.Text1"]["text"], "");
}

// Each of the 150 visits types 99999 into a four-character entry, so only 9999 is added. That
// makes 1000 + 150 × 9999 = 1499850. The tick after the dump shows the "Congragulation" message
// and then the quit line, the last two output lines.
TEST(OperatorDialog, AnAmountReachingTheCeilingEndsTheGameAtTheNextTick) {
    std::string script = "start\n";
    for (int visit = 0; visit < 150; ++visit)
        script += "key F10\ndialog-type 472906\ndialog-ok\ndialog-type 99999\ndialog-ok\n";
    ReplayResult r = RunScript(script + "dump\ntick\n");
    ASSERT_EQ(r.code, 0) << r.errors;
    EXPECT_EQ(r.State()["credit"], 1000 + 150 * 9999) << "four digits at most a visit";
    EXPECT_EQ(r.lines[r.lines.size() - 2]["message"]["title"], "Congragulation");
    EXPECT_EQ(r.lines.back(), nlohmann::json::parse(R"({"quit": true})"));
}

// Each case gives the file's text, the code typed and the expected stage. A valid setting replaces
// 472906. A file that sets no code, holds non-digits or holds seven digits opens the dialog to
// neither code.
TEST(OperatorDialog, TheAccessCodeIsASetting) {
    const std::tuple<const char*, const char*, int> cases[] = {
        {"access_code = 123456\n", "123456", 1},  {"access_code = 123456\n", "472906", 0},
        {"# no setting here\n", "472906", 0},     {"access_code = 12ab\n", "472906", 0},
        {"access_code = 1234567\n", "123456", 0},
    };
    // Each case gets a fresh folder, so no file is left over from an earlier case.
    for (auto [settings, typed, stage] : cases) {
        TempFolder folder;
        std::ofstream(folder.path / "quibo.conf") << settings;
        ReplayResult r =
            RunScript(std::string("start\nkey F10\ndialog-type ") + typed + "\ndialog-ok\ndump\n",
                      folder.path);
        ASSERT_EQ(r.code, 0) << r.errors;
        EXPECT_EQ(r.State()["dialogStage"], stage) << settings << typed;
        std::string printed;
        for (const auto& line : r.lines)
            printed += line.dump();
        // Every dumped line is joined and searched, so the configured code appears in neither a
        // dump nor a message.
        EXPECT_EQ(printed.find("123456"), std::string::npos) << "the code is never shown";
    }
}

// Settings that cannot be trusted lock both codes out and say why, at the
// start and in the dialog's refusal, naming a line but never quoting it.
TEST(AccessCodeSetting, FailsClosed) {
    // Each case gives what is placed as the operator's and the player's file, the code and
    // hand-code flag expected, and a piece of the reason when the settings are refused. "<empty>"
    // means a zero-byte file.
    struct Case {
        const char* name;
        std::string operatorFile;  // "": none; "<folder>", "<fifo>": that in its place
        std::string playerFile;    // "": none
        std::string code;          // "": disabled
        bool handCode;
        std::string problem;  // a part of the reason
    };
    const Case cases[] = {
        {"no settings at all", "", "", "472906", true, ""},
        {"the player's setting", "", "access_code = 123\n", "123", true, ""},
        {"the operator's file decides", "access_code = 55\n", "access_code = 123\n", "55", true,
         ""},
        {"the hand code turned off", "access_code = 55\nhand_code = off\n", "", "55", false, ""},
        {"the hand code on", "hand_code = on\r\naccess_code = 55\r\n", "", "55", true, ""},
        {"old Mac line ends", "# the operator's\raccess_code = 55\rhand_code = off", "", "55",
         false, ""},
        {"the player cannot add a code", "# set by the operator\n", "access_code = 123\n", "",
         false, "sets no access_code"},
        {"an empty file", "<empty>", "", "", false, "sets no access_code"},
        {"a file of old Mac lines, one a comment", "", "# mine\raccess_code 99\r", "", false,
         "line 2 is not"},
        {"the operator's file unreadable", "<folder>", "access_code = 123\n", "", false,
         "is a folder"},
        {"a pipe in the file's place", "<fifo>", "", "", false, "not a regular file"},
        {"the player's file unreadable", "", "<folder>", "", false, "is a folder"},
        {"a line that is no setting", "", "access_code 123\n", "", false, "line 1 is not"},
        {"an unknown key", "", "# ok\naccess-code = 123\n", "", false, "line 2: unknown setting"},
        {"a byte-order mark", "",
         "\xEF\xBB\xBF"
         "access_code = 123\n",
         "", false, "byte-order mark"},
        {"a code that is not digits", "", "access_code = 12ab\n", "", false, "1 to 6 digits"},
        {"an empty code", "", "access_code =\n", "", false, "1 to 6 digits"},
        {"a hand code neither on nor off", "", "access_code = 1\nhand_code = no\n", "", false,
         "on or off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder operatorFolder, saveFolder;
        // place turns a case's content into a directory, a 0600 named pipe, a zero-byte file, or a
        // file with the given text. Files are written in binary mode, so \r and \r\n reach the
        // reader unchanged. An empty content creates nothing.
        auto place = [](const std::filesystem::path& path, const std::string& content) {
            if (content == "<folder>")
                std::filesystem::create_directory(path);
            else if (content == "<fifo>")
                ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            else if (content == "<empty>")
                std::ofstream(path, std::ios::binary).flush();
            else if (!content.empty())
                std::ofstream(path, std::ios::binary) << content;
        };
        std::filesystem::path operatorFile = operatorFolder.path / "quibo.conf";
        place(operatorFile, c.operatorFile);
        place(saveFolder.path / "quibo.conf", c.playerFile);
        // The player's file is the quibo.conf inside the save folder.
        AccessCodeSetting setting = LoadAccessCode(operatorFile, saveFolder.path);
        EXPECT_EQ(setting.code, c.code);
        EXPECT_EQ(setting.handCode, c.handCode);
        // With no reason expected, problem must test false. Otherwise its English text must hold
        // both the case's reason and the statement that the access code is disabled.
        if (c.problem.empty()) {
            EXPECT_FALSE(setting.problem);
        } else {
            ASSERT_TRUE(setting.problem);
            const std::string text = EnglishText(*setting.problem);
            EXPECT_NE(text.find(c.problem), std::string::npos) << text;
            EXPECT_NE(text.find("the access code is disabled"), std::string::npos);
        }
    }
}

// A code written where a key belongs must not come back in a message.
TEST(AccessCodeSetting, ARefusalNeverQuotesTheFile) {
    TempFolder folder;
    std::ofstream(folder.path / "quibo.conf") << "# the code\n123456 = access_code\n";
    const AccessCodeSetting setting = LoadAccessCode({}, folder.path);
    EXPECT_EQ(setting.code, "");
    ASSERT_TRUE(setting.problem);
    const std::string text = EnglishText(*setting.problem);
    EXPECT_NE(text.find("line 2: unknown setting"), std::string::npos);
    EXPECT_EQ(text.find("123456"), std::string::npos) << text;
}

// With the hand code off only the access code opens the dialog.
TEST(OperatorDialog, TheHandCodeSettingDecidesWhetherTheHandOpensIt) {
    // Both runs set the access code 999999, so only hand_code differs. kDealt's hand code 109
    // reaches stage 1 only when it is on.
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        TempFolder folder;
        std::ofstream(folder.path / "quibo.conf")
            << "access_code = 999999\nhand_code = " << (on ? "on" : "off") << "\n";
        ReplayResult r =
            RunScript(kDealt + "key F10\ndialog-type 109\ndialog-ok\ndump\n", folder.path);
        ASSERT_EQ(r.code, 0) << r.errors;
        EXPECT_EQ(r.State()["dialogStage"], on ? 1 : 0);
    }
}

TEST(OperatorDialog, ARefusalSaysWhyTheAccessCodeIsDisabled) {
    TempFolder folder;
    std::ofstream(folder.path / "quibo.conf") << "acess_code = 123456\n";
    ReplayResult r = RunScript("start\nkey F10\ndialog-type 472906\ndialog-ok\n", folder.path);
    ASSERT_EQ(r.code, 0) << r.errors;
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[0]["message"]["text"], "I N C O R R E C T    C O D I N G");
    EXPECT_EQ(r.lines[1]["message"]["title"], "Quibo");
    EXPECT_NE(r.lines[1]["message"]["text"].get<std::string>().find("line 1: unknown setting"),
              std::string::npos);
}

// The game reads the operator's file before it gives up the group that may
// read it; the start-up, which runs later as the player, keeps what it gave,
// even when the file can no longer be read and the player has a file of
// their own.
TEST(AccessCodeSetting, TheOperatorsFileReadFirstIsKeptByTheStartUp) {
    // The test skips when an installed operator's file exists, since that file would be read
    // instead of the one named here.
    if (SettingsFileExists(kOperatorSettingsFile))
        GTEST_SKIP() << "an installed operator's file is always the one read";
    TempFolder operatorFolder;
    const std::filesystem::path operatorFile = operatorFolder.path / "quibo.conf";
    std::ofstream(operatorFile) << "access_code = 55\nhand_code = off\n";
    ::setenv(kOperatorSettingsVariable, operatorFile.c_str(), 1);
    TestMachine t;
    ReadOperatorSettingsFirst(t.m);
    ::unsetenv(kOperatorSettingsVariable);
    std::filesystem::remove(operatorFile);
    std::ofstream(t.m.saveFolder / "quibo.conf") << "access_code = 123\n";
    RunStartUp(t.m);
    EXPECT_EQ(t.m.accessCode, "55");
    EXPECT_FALSE(t.m.handCode);
}

}  // namespace
}  // namespace quibo::testing
