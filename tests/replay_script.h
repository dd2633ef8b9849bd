// Runs a replay script in-process and parses what it prints.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "card_names.h"
#include "temp_folder.h"
#include "tools/replay.h"

namespace quibo::testing {

struct ReplayResult {
    int code;
    std::vector<nlohmann::json> lines;
    std::string errors;

    // The n-th dump's state and screen elements, counting from 0.
    const nlohmann::json& State(std::size_t n = 0) const { return Dumps(n)["state"]; }
    const nlohmann::json& Elements(std::size_t n = 0) const {
        return Dumps(n)["screen"]["elements"];
    }
    const nlohmann::json& Dumps(std::size_t n) const {
        for (const auto& line : lines)
            if (line.contains("state") && n-- == 0) return line;
        static const nlohmann::json kNone = nlohmann::json::object();
        return kNone;
    }
};

// With `journal`, as quibo-cli replay --journal runs it.
inline ReplayResult RunScript(const std::string& script, const std::filesystem::path& saveFolder,
                              bool journal = false) {
    std::istringstream in(script);
    std::ostringstream out, err;
    int code = RunReplay(in, out, err, saveFolder, {}, journal);
    ReplayResult result{code, {}, err.str()};
    std::istringstream printed(out.str());
    for (std::string line; std::getline(printed, line);)
        result.lines.push_back(nlohmann::json::parse(line));
    return result;
}

// In a fresh folder of its own, with no save file.
inline ReplayResult RunScript(const std::string& script) {
    TempFolder folder;
    return RunScript(script, folder.path);
}

// A "random" line whose fractions draw these outcomes among n (1..n).
inline std::string Fractions(std::initializer_list<int> outcomes, int n) {
    std::string line = "random";
    char text[32];
    for (int outcome : outcomes) {
        std::snprintf(text, sizeof text, " %.6f", (outcome - 0.5) / n);
        line += text;
    }
    return line + "\n";
}
inline std::string CardFractions(std::initializer_list<int> cards) {
    return Fractions(cards, 52);
}
inline std::string LotFractions(std::initializer_list<int> lots) {
    return Fractions(lots, 39);
}

inline std::string Spaces(int count) {
    std::string keys;
    for (int i = 0; i < count; ++i)
        keys += "key SPACE\n";
    return keys;
}

// Ten staked at a credit of 1000; the deal will bring a pair of aces (AS AC
// D5 H9 C2), which the machine holds.
inline std::string StakeTenForAces() {
    return "clock 1000\n" + LotFractions({20, 20, 20, 20, 20}) +
           CardFractions({AS, AC, D5, H9, C2}) + "start\ntick 2\n" + Spaces(10);
}
// The same hand dealt, its slide over.
inline std::string DealAcesAtTen() {
    return StakeTenForAces() + "key ENTER\ntick 40\n";
}

}  // namespace quibo::testing
