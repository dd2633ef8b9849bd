// The save file: what Esc writes, what the start-up makes of any file it
// finds, and that a failed save never costs the previous one.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>

#include "control/key_codes.h"
#include "file_bytes.h"
#include "replay_script.h"
#include "storage/save_codec.h"
#include "storage/save_file.h"
#include "test_machine.h"

namespace quibo::testing {
namespace {

// Binary mode writes CR LF and high bytes unchanged, and the temporary stream truncates any file
// already at the path.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Scrambled lines, each ended by CR LF, as Esc writes them.
std::string SaveBytes(std::initializer_list<const char*> plainLines) {
    std::string bytes;
    for (const char* line : plainLines)
        bytes += Scramble(line) + "\r\n";
    return bytes;
}

// The nine lines are the credit (1000 on a fresh machine), the W pool and double-up histories 1 to
// 7, so history 2 lands on the fourth line.
TEST(SaveAndQuit, WritesNineScrambledLines) {
    TestMachine t;
    t.s().doubleUpHistory2 = 17;
    t.Press({kKeyEsc});
    EXPECT_TRUE(t.m.ended);
    std::string bytes = FileBytes(SaveFilePath(t.m));
    EXPECT_EQ(bytes, SaveBytes({" 1000", " 0", " 0", " 17", " 0", " 0", " 0", " 0", " 0"}));
    t.s().doubleUpHistory2 = 0;
    // The length is " 1000" plus CR LF (7 bytes) and eight " 0" lines of 4 bytes each: 7 + 32 =
    // 39.
    EXPECT_EQ(SaveBytes({" 1000", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0"}).size(), 39u);
    // Neither a digit nor a space survives scrambling, so the numbers cannot be read in plain
    // text.
    EXPECT_EQ(bytes.find_first_of("0123456789 "), std::string::npos) << "nothing readable";
}

// 30 credit keeps the save and rewrites it, while 29 deletes it.
TEST(SaveAndQuit, BelowThirtyCreditDeletesTheFile) {
    for (auto [credit, kept] : {std::pair{30, true}, std::pair{29, false}}) {
        TestMachine t;
        // A file is planted first, so that a deletion and a kept file can be told apart.
        WriteBytes(SaveFilePath(t.m), "an older save, thirty bytes or more");
        t.s().credit = credit;
        t.Press({kKeyEsc});
        EXPECT_EQ(SaveFileLength(t.m).has_value(), kept) << credit;
        if (kept) {
            // Only the first three bytes are compared: the scrambled credit line.
            EXPECT_EQ(FileBytes(SaveFilePath(t.m)).substr(0, 3), Scramble(" 30"));
        }
    }
}

// One start-up case: the file found, the answer the script gives to the resume question, whether
// the question appears, and the state that must follow.
struct StartCase {
    const char* name;
    std::string file;  // empty: no file
    const char* answer;
    bool asked;
    Whole credit, wPool, history1, history7;
};

TEST(StartUp, ResumesOrStartsFresh) {
    const std::string full = SaveBytes({" 777", " 55", " 12", " 0", " 0", " 0", " 0", " 0", " 40"});
    // The cases trace the rules seen at start-up. A file of 29 bytes gets no question, but 30
    // bytes do. Missing lines read as 0. Halves round to even (2.5 gives 2, 3.5 gives 4). A W pool
    // or credit that does not fit in 32 bits, or a byte below the scramble offset, gives a fresh
    // 1000 start even though the question was asked. A history of 53 or -1 reads as 0.
    const StartCase cases[] = {
        {"no file", "", "yes", false, 1000, 0, 0, 0},
        {"a full save, resumed", full, "yes", true, 777, 55, 12, 40},
        {"a full save, declined", full, "no", true, 1000, 0, 0, 0},
        {"29 bytes asks nothing", std::string(29, '\xC8'), "yes", false, 1000, 0, 0, 0},
        {"30 bytes asks", SaveBytes({" 100                        "}), "yes", true, 100, 0, 0, 0},
        {"three lines", SaveBytes({" 300", " 20", " 7"}) + std::string(20, '\x84'), "yes", true,
         300, 20, 7, 0},
        {"line 2 of 2.5 rounds to even",
         SaveBytes({" 500", " 2.5", " 0", " 0"}) + std::string(10, '\x84'), "yes", true, 500, 2, 0,
         0},
        {"line 2 of 3.5 rounds to even",
         SaveBytes({" 500", " 3.5", " 0", " 0"}) + std::string(10, '\x84'), "yes", true, 500, 4, 0,
         0},
        {"garbage reads as zeros",
         SaveBytes({"abc", "x1", "#", "--", "", "", "", "", ""}) + std::string(20, '\x84'), "yes",
         true, 0, 0, 0, 0},
        {"a byte below the offset", SaveBytes({" 900", " 1"}) + "\x10" + std::string(30, '\x84'),
         "yes", true, 1000, 0, 0, 0},
        {"a W pool beyond 32 bits",
         SaveBytes({" 900", " 2147483648", " 3"}) + std::string(10, '\x84'), "yes", true, 1000, 0,
         0, 0},
        {"a credit beyond 32 bits", SaveBytes({" 1e12", " 0", " 3"}) + std::string(20, '\x84'),
         "yes", true, 1000, 0, 0, 0},
        {"a save followed by a megabyte of line feeds: only the start is read",
         full + std::string(1 << 20, '\n'), "yes", true, 777, 55, 12, 40},
        {"history beyond the cards reads 0",
         SaveBytes({" 900", " 0", " 53", " 0", " 0", " 0", " 0", " 0", "-1"}), "yes", true, 900, 0,
         0, 0},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // An empty string means that no file is written at all.
        if (!c.file.empty()) WriteBytes(folder.path / "time.dll", c.file);
        ReplayResult r =
            RunScript(std::string("answer ") + c.answer + "\nstart\ndump\n", folder.path);
        ASSERT_EQ(r.code, 0) << r.errors;
        // The first output line carries a message only when the resume question was asked.
        bool asked = r.lines[0].contains("message");
        EXPECT_EQ(asked, c.asked);
        if (asked) {
            EXPECT_EQ(r.lines[0]["message"]["text"], "C o n t i n u e  -  P l a y i n g ?");
            EXPECT_EQ(r.lines[0]["message"]["title"], "G a m e . . .");
            EXPECT_EQ(r.lines[0]["message"]["buttons"], "yesno");
        }
        const auto& state = r.State();
        EXPECT_EQ(state["credit"], c.credit);
        EXPECT_EQ(state["wPool"], c.wPool);
        EXPECT_EQ(state["doubleUpHistory1"], c.history1);
        EXPECT_EQ(state["doubleUpHistory7"], c.history7);
        // LabelM shows the credit the start-up settled on, and LabelN always starts at "0".
        EXPECT_EQ(r.Elements()["LabelM"]["caption"], NumberText(c.credit));
        EXPECT_EQ(r.Elements()["LabelN"]["caption"], "0");
        // The start-up reads the file but neither deletes nor replaces it.
        if (!c.file.empty()) {
            EXPECT_TRUE(std::filesystem::exists(folder.path / "time.dll")) << "never changed";
        }
    }
}

// A resumed credit of 1500000 is accepted. The output lines are the resume question, the message
// shown at the first tick, and the quit.
TEST(StartUp, AResumedCreditAtTheCeilingEndsTheGameAtTheFirstTick) {
    TempFolder folder;
    WriteBytes(folder.path / "time.dll", SaveBytes({" 1500000", " 0", " 0", " 0", " 0", " 0"}));
    ReplayResult r = RunScript("answer yes\nstart\ntick\n", folder.path);
    ASSERT_EQ(r.code, 0) << r.errors;
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_EQ(r.lines[1]["message"]["title"], "Congragulation");
    EXPECT_EQ(r.lines[2], nlohmann::json::parse(R"({"quit": true})"));
}

// With no answer queued for the question, the script stops with code 3 before anything is printed.
TEST(StartUp, AYesNoQuestionWithNoAnswerStopsTheScript) {
    TempFolder folder;
    WriteBytes(folder.path / "time.dll", SaveBytes({" 1000", " 0", " 0", " 0", " 0", " 0", " 0"}));
    ReplayResult r = RunScript("start\n", folder.path);
    EXPECT_EQ(r.code, 3);
    EXPECT_TRUE(r.lines.empty()) << "no message line for it";
}

// The cases show how text is read. Leading spaces are skipped and the longest number at the start
// is read. A leading plus reads as 0. An exponent with no digits is dropped ("1e+" gives 1). A
// bare point followed by an exponent stops the read ("5.e3" gives 5). An underflow ("1e-999")
// gives 0.
TEST(ReadNumber, NeverFailsOnAnyText) {
    const std::pair<const char*, double> cases[] = {
        {" 1000", 1000}, {"-7", -7}, {"   12abc", 12}, {"1.5e1", 15},  {".5", 0.5}, {"5.", 5},
        {"5.e3", 5},     {"1e", 1},  {"1e+", 1},       {"2E-1x", 0.2}, {"+5", 0},   {"abc", 0},
        {"", 0},         {"-", 0},   {" . ", 0},       {"3 4", 3},     {"--1", 0},  {"1e-999", 0},
    };
    for (auto [text, value] : cases)
        EXPECT_DOUBLE_EQ(ReadNumber(text), value) << '"' << text << '"';
    // An overflow in either direction gives infinity rather than a failure.
    EXPECT_TRUE(std::isinf(ReadNumber("1e999")));
    EXPECT_TRUE(std::isinf(ReadNumber("-" + std::string(400, '9'))));
}

// Whatever bytes the file holds, the start-up ends in a playable state.
TEST(StartUp, RandomFilesNeverCrashOrReadOutOfRange) {
    // A fixed seed makes every run produce the same 400 files, so a failure repeats.
    std::mt19937 random(99);
    for (int n = 0; n < 400; ++n) {
        TempFolder folder;
        // At least 30 bytes, so every file is long enough for the resume question to be asked.
        std::string bytes(30 + random() % 200, '\0');
        // Half the files are mostly scrambled number characters and line ends.
        static const std::string kPlain = " -.0123456789eE";
        for (char& c : bytes) {
            // For even n, picks 0 to 14 give a scrambled character from kPlain, 15 gives CR, 16
            // gives LF, and 17 to 19 give a random byte. Odd n gives random bytes throughout.
            unsigned pick = random() % 20;
            if (n % 2 == 1 || pick >= 17)
                c = static_cast<char>(random());
            else if (pick >= 15)
                c = pick == 15 ? '\r' : '\n';
            else
                c = static_cast<char>(kPlain[pick] + kScrambleOffset);
        }
        WriteBytes(folder.path / "time.dll", bytes);
        ReplayResult r = RunScript("answer yes\nstart\ndump\n", folder.path);
        ASSERT_EQ(r.code, 0) << r.errors;
        const auto& state = r.State();
        // Whatever was read, each double-up history must lie in 0 to 52.
        for (int k = 1; k <= 7; ++k) {
            int card = state["doubleUpHistory" + std::to_string(k)];
            ASSERT_GE(card, 0);
            ASSERT_LE(card, 52);
        }
        ASSERT_EQ(state["stake"], 0);
    }
}

}  // namespace
}  // namespace quibo::testing
