/*
 * Lists the costliest hands the trainer judged as mistakes in a save folder's journal. The journal
 * is opened read only, and up to `last` hands are read through ReadCostliestMistakes. Each hand is
 * printed either as one element of a single JSON array or as a numbered text block.
 * MistakesCommand registers the shared listing options and defers to RunMistakes, which takes its
 * streams as arguments. Each hand shows the marks held, the best marks and the machine's
 * suggestion side by side, so the choice made can be set against the other two.
 */
#include "tools/mistakes.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <string>

#include "journal/judged_hands.h"
#include "journal/time_text.h"
#include "tools/dump.h"
#include "tools/journal_reading.h"

namespace quibo {

namespace {

using Json = nlohmann::ordered_json;

// As quibo-cli holds prints a hold's worth.
constexpr int kPerUnitDigits = 10;
// Credits get two decimals, so a cost of 1.5 credits prints as "1.50".
constexpr int kCreditDigits = 2;

// Fixed-point text through printf's %.*f; snprintf cuts the text at the 64-byte buffer rather than
// writing past it.
std::string Decimal(double value, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

// A hand with no game id gives JSON null, so the "game" key is present in every object.
Json GameIdJson(const JudgedHand& h) {
    return h.gameId ? Json(*h.gameId) : Json();
}

// Each per-unit figure goes out twice, as the double and as the exact form the judged hand
// carries, under keys in this fixed order.
Json MistakeJson(const JudgedHand& h) {
    return {{"time", TimeText(h.time)},
            {"game", GameIdJson(h)},
            {"stake", h.stake},
            {"dealt", CardsJson(h.dealt)},
            {"held", MarksJson(h.held)},
            {"best", MarksJson(h.best)},
            {"machine", MarksJson(h.suggested)},
            {"bestPerUnit", h.bestPerUnit.value},
            {"bestPerUnitExact", h.bestPerUnit.exact},
            {"keptPerUnit", h.keptPerUnit.value},
            {"keptPerUnitExact", h.keptPerUnit.exact},
            {"costPerUnit", h.costPerUnit.value},
            {"costPerUnitExact", h.costPerUnit.exact},
            {"costInCredits", h.costInCredits},
            {"major", h.major}};
}

// `rank` is the 1-based place in the costliest-first list; the game part is added only when the
// hand has an id.
void PrintMistake(const JudgedHand& h, int rank, std::ostream& out) {
    out << "mistake " << rank << "  " << TimeText(h.time) << "  stake " << h.stake
        << (h.gameId ? "  game " + std::to_string(*h.gameId) : "") << '\n';
    out << "  dealt      " << CardsLine(h.dealt) << '\n';
    out << "  held       " << MarksLine(h.held) << '\n';
    out << "  best       " << MarksLine(h.best) << '\n';
    out << "  machine    " << MarksLine(h.suggested) << '\n';
    // With cost 0.25 a unit and 1.25 credits this prints "0.2500000000 (exact) a unit, 1.25
    // credits", with ", major" added only for a major mistake.
    out << "  cost       " << Decimal(h.costPerUnit.value, kPerUnitDigits) << " ("
        << h.costPerUnit.exact << ") a unit, " << Decimal(h.costInCredits, kCreditDigits)
        << " credits" << (h.major ? ", major" : "") << '\n';
}

}  // namespace

int RunMistakes(const std::filesystem::path& saveFolder, std::int64_t last, bool json,
                std::ostream& out, std::ostream& err) {
    std::optional<Database> db = OpenForReading(saveFolder, err);
    if (!db) return kCannotReadJournal;
    const std::vector<JudgedHand> mistakes = ReadCostliestMistakes(*db, last);
    // JSON mode always prints one array, empty when nothing is judged, and never the text notice
    // below.
    if (json) {
        Json list = Json::array();
        for (const JudgedHand& h : mistakes)
            list.push_back(MistakeJson(h));
        out << JsonLine(list);
        return 0;
    }
    // An empty list still exits 0: a journal with no judged hands is not an error.
    if (mistakes.empty()) out << "no mistakes judged yet\n";
    for (std::size_t i = 0; i < mistakes.size(); ++i)
        PrintMistake(mistakes[i], static_cast<int>(i + 1), out);
    return 0;
}

Command MistakesCommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand(
        "mistakes", "The costliest mistakes the trainer judged, from a save folder's journal");
    // The listing options live in a shared object, so the lambda still owns the parsed values
    // after this function returns.
    auto o = AddJournalListing(command, "mistakes", "costliest first");
    return {command,
            [o] { return RunMistakes(o->saveDir, o->last, o->json, std::cout, std::cerr); }};
}

}  // namespace quibo
