// quibo-cli: the game's engine on the command line, for scenario tests, audits
// and bug reports.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "storage/program_folder.h"
#include "tools/eval.h"
#include "tools/replay.h"

int main(int argc, char** argv) {
    CLI::App app{"Quibo video poker, headless: classify hands and replay scripts."};
    app.set_version_flag("--version", std::string("quibo-cli ") + QUIBO_VERSION);
    app.require_subcommand(1);

    std::string saveDir = quibo::ProgramFolder().string();
    std::string scriptPath = "-";
    CLI::App* replay = app.add_subcommand("replay", "Run a script of keys and ticks");
    replay->add_option("--save-dir", saveDir, "Folder of the save file (default: the program's)")
        ->check(CLI::ExistingDirectory);
    replay->add_option("SCRIPT", scriptPath, "Script file, or - for standard input");

    std::vector<std::string> hands;
    CLI::App* eval = app.add_subcommand("eval", "Classify hands such as \"Jk 3S 3C 9D 9H\"");
    eval->add_option("HAND", hands, "Five cards, one quoted argument a hand (default: stdin)");

    CLI11_PARSE(app, argc, argv);

    if (*eval) {
        std::ios::sync_with_stdio(false);
        return hands.empty() ? quibo::RunEval(std::cin, std::cout, std::cerr)
                             : quibo::RunEval(hands, std::cout, std::cerr);
    }

    if (scriptPath == "-") return quibo::RunReplay(std::cin, std::cout, std::cerr, saveDir);
    std::ifstream script(scriptPath);
    if (!script) {
        std::cerr << "cannot open script " << scriptPath << '\n';
        return 2;
    }
    return quibo::RunReplay(script, std::cout, std::cerr, saveDir);
}
