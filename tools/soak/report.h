// What the soak tells: its summary as text or JSON, and a violation's replay
// script with the save file it starts from.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/soak/soak.h"

namespace quibo::soak {

struct FailureFiles {
    std::filesystem::path script;      // soak-failure.replay
    std::filesystem::path saveFolder;  // soak-failure-save/, the save file at the program's start
    // The commands that show the violation, in order: a violation of the
    // resume needs a second program, started on the save the first one left.
    std::vector<std::string> commands;
};

// Writes the script and the save folder into `folder`, which must exist.
FailureFiles WriteFailure(const SoakOptions& options, const Failure& failure,
                          const std::filesystem::path& folder);

std::string SummaryText(const SoakOptions& options, const SoakResult& result, double seconds,
                        const FailureFiles* files);
nlohmann::ordered_json SummaryJson(const SoakOptions& options, const SoakResult& result,
                                   double seconds, const FailureFiles* files);

}  // namespace quibo::soak
