#include "tools/journal_commands.h"

#include <CLI/CLI.hpp>
#include <iomanip>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/hand_class.h"
#include "journal/journal_file.h"
#include "journal/meters.h"
#include "journal/recall.h"
#include "journal/time_text.h"
#include "tools/dump.h"
#include "tools/eval.h"

namespace quibo {

namespace {

using Json = nlohmann::ordered_json;

constexpr int kCannotRead = 3;

// Read only: looking at the history never creates or changes it. With no
// write-ahead log beside it the file holds every game and no game is writing
// it, so it is read as unchanging, which makes no side file (and works in a
// folder that cannot be written); with a log, a game is running or one
// crashed, and the log is read with it.
std::optional<Database> OpenForReading(const std::filesystem::path& folder, std::ostream& err) {
    const std::filesystem::path file = JournalPath(folder);
    std::filesystem::path log = file;
    log += "-wal";
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        err << "no game history in " << folder.string() << " (" << kJournalFileName
            << " is missing)\n";
        return std::nullopt;
    }
    try {
        Database db =
            std::filesystem::exists(log, error) ? Database(file, true) : Database::Unchanging(file);
        db.Check(sqlite3_busy_timeout(db.Handle(), kJournalBusyMilliseconds));
        ReadMeters(db);  // proves the tables are there before any output
        return db;
    } catch (const SqlError& e) {
        err << "cannot read the game history " << file.string() << ": " << e.what() << '\n';
        return std::nullopt;
    }
}

std::string CardsLine(const HandCards& cards) {
    std::string line;
    for (Whole card : cards)
        line += (line.empty() ? "" : " ") + CardText(card);
    return line;
}

std::string MarksLine(HoldMarks marks) {
    std::string line;
    for (int p = 1; p <= 5; ++p)
        line += Marked(marks, p) ? 'H' : '-';
    return line;
}

Json CardsJson(const HandCards& cards) {
    Json list = Json::array();
    for (Whole card : cards)
        list.push_back(CardText(card));
    return list;
}

Json MarksJson(HoldMarks marks) {
    Json list = Json::array();
    for (int p = 1; p <= 5; ++p)
        list.push_back(Marked(marks, p));
    return list;
}

Json GameJson(const GameRecord& g) {
    Json doubleUps = Json::array();
    for (const DoubleUpRecord& d : g.doubleUps)
        doubleUps.push_back({{"key", d.key},
                             {"guess", d.guess},
                             {"card", CardText(d.card)},
                             {"outcome", d.outcome},
                             {"risk", d.risk},
                             {"stakeAfter", d.stakeAfter}});
    return {{"game", g.id},
            {"time", TimeText(g.time)},
            {"stake", g.stake},
            {"creditBefore", g.creditBefore},
            {"dealt", CardsJson(g.dealt)},
            {"suggested", MarksJson(g.suggested)},
            {"held", MarksJson(g.held)},
            {"drawn", g.drawn},
            {"final", g.drawn ? CardsJson(g.final) : Json()},
            {"handClass", g.handClass},
            {"row", ClassName(g.handClass)},
            {"win", g.win},
            {"bonus", g.bonus},
            {"doubleUps", doubleUps},
            {"nPoolAward", g.nPoolAward},
            {"wPoolAward", g.wPoolAward},
            {"topUps", g.topUps},
            {"collected", g.collected},
            {"creditAfter", g.creditAfter},
            {"complete", g.complete},
            {"resumed", g.resumed}};
}

// The all-time grade; null before any hand is judged.
Json ReturnKeptJson(const GradeTotals& grade) {
    const std::optional<double> kept = ReturnKept(grade);
    return kept ? Json(*kept) : Json();
}

void PrintGame(const GameRecord& g, std::ostream& out) {
    out << "game " << g.id << "  " << TimeText(g.time) << "  stake " << g.stake
        << (!g.complete ? "  (cut short by a quit)"
            : g.resumed ? "  (resumed after a restart)"
                        : "")
        << '\n';
    out << "  dealt      " << CardsLine(g.dealt) << '\n';
    out << "  suggested  " << MarksLine(g.suggested) << '\n';
    out << "  held       " << MarksLine(g.held) << '\n';
    out << "  final      " << (g.drawn ? CardsLine(g.final) : "not drawn") << '\n';
    out << "  row        " << ClassName(g.handClass) << "  win " << g.win << "  bonus " << g.bonus
        << '\n';
    for (const DoubleUpRecord& d : g.doubleUps)
        out << "  double-up  key " << d.key << ' ' << d.guess << ": " << CardText(d.card) << ' '
            << d.outcome << ", stake " << d.stakeAfter << '\n';
    if (g.nPoolAward > 0 || g.wPoolAward > 0)
        out << "  pools      N " << g.nPoolAward << "  W " << g.wPoolAward << '\n';
    out << "  collected  " << g.collected << "  credit " << g.creditBefore << " -> "
        << g.creditAfter << '\n';
}

void AddJournalFolder(CLI::App* command, std::string& saveDir) {
    command->add_option("--save-dir", saveDir, "Folder of quibo.db")
        ->required()
        ->check(CLI::ExistingDirectory);
}

}  // namespace

int RunRecall(const std::filesystem::path& saveFolder, std::int64_t last, bool json,
              std::ostream& out, std::ostream& err) {
    std::optional<Database> db = OpenForReading(saveFolder, err);
    if (!db) return kCannotRead;
    std::vector<GameRecord> games = ReadRecentGames(*db, last);
    if (json) {
        Json list = Json::array();
        for (const GameRecord& g : games)
            list.push_back(GameJson(g));
        out << JsonLine(list);
        return 0;
    }
    if (games.empty()) out << "no games yet\n";
    for (const GameRecord& g : games)
        PrintGame(g, out);
    return 0;
}

int RunMeters(const std::filesystem::path& saveFolder, bool json, std::ostream& out,
              std::ostream& err) {
    std::optional<Database> db = OpenForReading(saveFolder, err);
    if (!db) return kCannotRead;
    const Meters m = ReadMeters(*db);
    const Json meters = {{"games", m.games},
                         {"staked", m.staked},
                         {"won", m.won},
                         {"collected", m.collected},
                         {"doubleUpsWon", m.doubleUpsWon},
                         {"doubleUpWonAmount", m.doubleUpWonAmount},
                         {"doubleUpsLost", m.doubleUpsLost},
                         {"doubleUpLostAmount", m.doubleUpLostAmount},
                         {"bonuses", m.bonuses},
                         {"nPoolPaid", m.nPoolPaid},
                         {"wPoolPaid", m.wPoolPaid},
                         {"operatorCredit", m.operatorCredit},
                         {"runs", m.runs},
                         {"secondsPlayed", m.timePlayed / 1000},
                         {"returnSoFar", ReturnSoFar(m)},
                         {"gamesFolded", m.gamesFolded},
                         {"returnKept", ReturnKeptJson(m.grade)},
                         {"handsJudged", m.grade.handsJudged},
                         {"minorMistakes", m.grade.mistakes - m.grade.majorMistakes},
                         {"majorMistakes", m.grade.majorMistakes},
                         {"creditsGivenUp", m.grade.costInCredits}};
    if (json) {
        out << JsonLine(meters);
        return 0;
    }
    for (const auto& [name, value] : meters.items())
        out << std::left << std::setw(20) << name << ' ' << value.dump() << '\n';
    return 0;
}

Command RecallCommand(CLI::App& app) {
    struct Options {
        std::string saveDir;
        std::int64_t last = 10;
        bool json = false;
    };
    auto o = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand("recall", "The last games of a save folder's journal");
    AddJournalFolder(command, o->saveDir);
    command->add_option("--last", o->last, "How many games, newest first")
        ->check(CLI::Range(std::int64_t{1}, std::int64_t{1000000}));
    command->add_flag("--json", o->json, "Print the games as JSON");
    return {command, [o] { return RunRecall(o->saveDir, o->last, o->json, std::cout, std::cerr); }};
}

Command MetersCommand(CLI::App& app) {
    struct Options {
        std::string saveDir;
        bool json = false;
    };
    auto o = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand("meters", "Lifetime totals of a save folder's journal");
    AddJournalFolder(command, o->saveDir);
    command->add_flag("--json", o->json, "Print the meters as JSON");
    return {command, [o] { return RunMeters(o->saveDir, o->json, std::cout, std::cerr); }};
}

}  // namespace quibo
