// A command of quibo-cli as its own file registers it: the subcommand with the
// options it owns, and what runs when the command line chose it. The program
// lists the commands and runs the chosen one.
#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <string>

namespace CLI {
class App;
}

namespace quibo {

struct Command {
    const CLI::App* subcommand;
    std::function<int()> run;  // gives the exit code
};

// The exit code of a command that read `in`: a stream that failed to read (a
// folder in place of a file, a read error) looks as if it had ended, which
// must not pass for a good run.
int ExitCodeOfReading(int code, const std::istream& in, const std::string& name,
                      const std::filesystem::path& path);

}  // namespace quibo
