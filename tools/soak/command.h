// The `soak` subcommand of quibo-cli: its options and its run.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "tools/soak/soak.h"

namespace quibo::soak {

class SoakCommand {
public:
    // Registers the subcommand and its options on the program's parser.
    explicit SoakCommand(CLI::App& app);
    bool Chosen() const { return command_->parsed(); }
    // Exit code: 0 no violation, 1 a violation, 2 when the soak cannot run.
    int Run() const;

private:
    CLI::App* command_;
    SoakOptions options_;
    bool json_ = false;
    std::string out_;
};

}  // namespace quibo::soak
