/*
 * Runs the recall, meters and events commands. Each opens a save folder's journal for reading and
 * prints its recent games, lifetime meters or event log, either as text or as one JSON line. Each
 * Run function opens the database first and returns kCannotReadJournal when that fails, passing
 * err to OpenForReading. The Command functions register subcommands whose options are held in
 * shared pointers and read when the chosen command runs.
 */
#include "tools/journal_commands.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iomanip>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>

#include "core/hand_class.h"
#include "journal/events.h"
#include "journal/meter_readings.h"
#include "journal/meters.h"
#include "journal/recall.h"
#include "journal/time_text.h"
#include "tools/dump.h"
#include "tools/eval.h"
#include "tools/journal_reading.h"

namespace quibo {

namespace {

using Json = nlohmann::ordered_json;

// Key order follows this list because the JSON is ordered. Cards go through CardText, so they read
// in eval's input notation, and "final" is null when no draw took place.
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
// A whole number, a share, or null while there is nothing to show.
Json MeterJson(const MeterValue& value) {
    // An integer meter stays an integer in JSON and a share stays a floating number; any other
    // alternative becomes null.
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return *whole;
    if (const auto* share = std::get_if<double>(&value)) return *share;
    return nullptr;
}

// One game as text: a header with the stake and a note for a quit or a resumed game, then labelled
// rows.
void PrintGame(const GameRecord& g, std::ostream& out) {
    // The incomplete check comes first, so a game that was cut short is noted as such even if it
    // was also resumed.
    out << "game " << g.id << "  " << TimeText(g.time) << "  stake " << g.stake
        << (!g.complete ? "  (cut short by a quit)"
            : g.resumed ? "  (resumed after a restart)"
                        : "")
        << '\n';
    out << "  dealt      " << CardsLine(g.dealt) << '\n';
    out << "  suggested  " << MarksLine(g.suggested) << '\n';
    out << "  held       " << MarksLine(g.held) << '\n';
    // A hand with no draw prints "not drawn" in place of final cards.
    out << "  final      " << (g.drawn ? CardsLine(g.final) : "not drawn") << '\n';
    out << "  row        " << ClassName(g.handClass) << "  win " << g.win << "  bonus " << g.bonus
        << '\n';
    // One row per double-up, in the order the record holds them.
    for (const DoubleUpRecord& d : g.doubleUps)
        out << "  double-up  key " << d.key << ' ' << d.guess << ": " << CardText(d.card) << ' '
            << d.outcome << ", stake " << d.stakeAfter << '\n';
    // The pool row appears only when either pool paid something.
    if (g.nPoolAward > 0 || g.wPoolAward > 0)
        out << "  pools      N " << g.nPoolAward << "  W " << g.wPoolAward << '\n';
    out << "  collected  " << g.collected << "  credit " << g.creditBefore << " -> "
        << g.creditAfter << '\n';
}

}  // namespace

// The database is opened before anything else is read, and a failure returns kCannotReadJournal
// with nothing on out.
int RunRecall(const std::filesystem::path& saveFolder, std::int64_t last, bool json,
              std::ostream& out, std::ostream& err) {
    std::optional<Database> db = OpenForReading(saveFolder, err);
    if (!db) return kCannotReadJournal;
    // last bounds how many games ReadRecentGames returns.
    std::vector<GameRecord> games = ReadRecentGames(*db, last);
    if (json) {
        Json list = Json::array();
        for (const GameRecord& g : games)
            list.push_back(GameJson(g));
        // The whole list goes out as a single line through JsonLine, with any invalid UTF-8
        // replaced.
        out << JsonLine(list);
        return 0;
    }
    // Text output says so when there are no games, while JSON gives an empty array.
    if (games.empty()) out << "no games yet\n";
    for (const GameRecord& g : games)
        PrintGame(g, out);
    return 0;
}

int RunMeters(const std::filesystem::path& saveFolder, bool json, std::ostream& out,
              std::ostream& err) {
    std::optional<Database> db = OpenForReading(saveFolder, err);
    if (!db) return kCannotReadJournal;
    // MeterReadings turns the raw meter totals into readings, each with a key for JSON and a name
    // for text.
    const std::vector<MeterReading> readings = MeterReadings(ReadMeters(*db));
    if (json) {
        Json meters = Json::object();
        for (const MeterReading& r : readings)
            meters[r.key] = MeterJson(r.value);
        out << JsonLine(meters);
        return 0;
    }
    // Names are padded to the longest one so the values line up; for example, names of 5 and 12
    // characters both take 12 columns, then two spaces.
    std::size_t width = 0;
    for (const MeterReading& r : readings)
        width = std::max(width, r.name.size());
    // std::left stays set on out after this loop ends.
    for (const MeterReading& r : readings)
        out << std::left << std::setw(static_cast<int>(width)) << r.name << "  "
            << MeterValueText(r) << '\n';
    return 0;
}

int RunEvents(const std::filesystem::path& saveFolder, std::int64_t last, bool json,
              std::ostream& out, std::ostream& err) {
    std::optional<Database> db = OpenForReading(saveFolder, err);
    if (!db) return kCannotReadJournal;
    const std::vector<EventRecord> events = ReadRecentEvents(*db, last);
    // A missing credit becomes JSON null rather than 0.
    auto credit = [](const std::optional<Money>& c) { return c ? Json(*c) : Json(); };
    if (json) {
        Json list = Json::array();
        // runId may be absent too, and then it is null.
        for (const EventRecord& e : events)
            list.push_back({{"event", e.id},
                            {"run", e.runId ? Json(*e.runId) : Json()},
                            {"time", TimeText(e.time)},
                            {"kind", e.kind},
                            {"detail", e.detail},
                            {"creditBefore", credit(e.creditBefore)},
                            {"creditAfter", credit(e.creditAfter)}});
        out << JsonLine(list);
        return 0;
    }
    // Text output says so when there are no events, while JSON gives an empty array.
    if (events.empty()) out << "no events yet\n";
    for (const EventRecord& e : events) {
        out << TimeText(e.time) << "  " << e.kind;
        // The colon and detail appear only when there is a detail.
        if (!e.detail.empty()) out << ": " << e.detail;
        out << EventCreditText(e) << '\n';
    }
    return 0;
}

Command RecallCommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand("recall", "The last games of a save folder's journal");
    // recall and events share their folder, count and JSON options through AddJournalListing,
    // which returns the shared options the run reads.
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
    // meters takes no count, so it adds only the folder option and its own --json flag.
    AddJournalFolder(command, o->saveDir);
    command->add_flag("--json", o->json, "Print the meters as JSON");
    return {command, [o] { return RunMeters(o->saveDir, o->json, std::cout, std::cerr); }};
}

Command EventsCommand(CLI::App& app) {
    CLI::App* command =
        app.add_subcommand("events", "The event log of a save folder's journal, newest first");
    auto o = AddJournalListing(command, "events", "newest first");
    return {command, [o] { return RunEvents(o->saveDir, o->last, o->json, std::cout, std::cerr); }};
}

}  // namespace quibo
