/*
 * Registers the sounds subcommand, whose action writes every effect into the given folder.
 */
#include "tools/sounds.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <string>

#include "sound/effect_files.h"

namespace quibo {

Command SoundsCommand(CLI::App& app) {
    // Shared so the parser fills the same string the returned action later reads.
    auto folder = std::make_shared<std::string>();
    CLI::App* command = app.add_subcommand("sounds", "Write every sound effect as DIR/<name>.wav");
    command->add_option("DIR", *folder, "Folder for the files (made when missing)")->required();
    return {command, [folder] { return WriteEffectFiles(*folder, std::cout, std::cerr); }};
}

}  // namespace quibo
