// quibo-cli: the game's engine on the command line, for scenario tests, audits
// and bug reports.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "storage/program_folder.h"
#include "tools/replay.h"

int main(int argc, char** argv) {
    CLI::App app{"Quibo video poker, headless: replay scripts against the game's engine."};
    app.set_version_flag("--version", std::string("quibo-cli ") + QUIBO_VERSION);
    app.require_subcommand(1);

    std::string saveDir = quibo::ProgramFolder().string();
    std::string scriptPath = "-";
    CLI::App* replay = app.add_subcommand("replay", "Run a script of keys and ticks");
    replay->add_option("--save-dir", saveDir, "Folder of the save file (default: the program's)")
        ->check(CLI::ExistingDirectory);
    replay->add_option("SCRIPT", scriptPath, "Script file, or - for standard input");

    CLI11_PARSE(app, argc, argv);

    if (scriptPath == "-") return quibo::RunReplay(std::cin, std::cout, std::cerr, saveDir);
    std::ifstream script(scriptPath);
    if (!script) {
        std::cerr << "cannot open script " << scriptPath << '\n';
        return 2;
    }
    return quibo::RunReplay(script, std::cout, std::cerr, saveDir);
}
