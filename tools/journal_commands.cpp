#include "tools/journal_commands.h"

#include <CLI/CLI.hpp>
#include <iomanip>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/hand_class.h"
#include "journal/meters.h"
#include "journal/recall.h"
#include "journal/time_text.h"
#include "tools/dump.h"
#include "tools/eval.h"
#include "tools/journal_reading.h"

namespace quibo {

namespace {

using Json = nlohmann::ordered_json;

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

}  // namespace

int RunRecall(const std::filesystem::path& saveFolder, std::int64_t last, bool json,
              std::ostream& out, std::ostream& err) {
    std::optional<Database> db = OpenForReading(saveFolder, err);
    if (!db) return kCannotReadJournal;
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
    if (!db) return kCannotReadJournal;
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
    CLI::App* command = app.add_subcommand("recall", "The last games of a save folder's journal");
    auto o = AddJournalListing(command, "games", "newest first");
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
