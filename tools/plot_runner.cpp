/*
 * Hands a JSON report to the separate quibo-plot program, which draws the picture. RunPlot writes
 * the report to report.json in a temporary folder and starts quibo-plot with that input and the
 * output path. It then waits for the child and returns the child's exit status. The program is
 * looked for first beside the running executable, found through /proc/self/exe, and otherwise on
 * the PATH. AddPlotOption only checks the picture's extension.
 */
#include "tools/plot_runner.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>
#include <vector>

#include "tools/temp_folder.h"

// The process environment, passed to the child so it inherits the same variables.
extern char** environ;

namespace quibo {

namespace {

constexpr const char* kPlotProgram = "quibo-plot";

// Gives an empty path when /proc/self/exe cannot be read, and RunPlot then falls back to the PATH.
std::filesystem::path OwnFolder() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

// The arguments go to the program as they are: no shell reads the file name.
int Spawn(const std::string& program, bool searchPath, std::vector<std::string> arguments) {
    // `arguments` is taken by value, so data() gives the writable char* that the argv array needs;
    // the strings outlive the spawn call.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int failed =
        searchPath ? posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ)
                   : posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (failed != 0) {
        std::cerr << "cannot run " << kPlotProgram << ": "
                  << std::generic_category().message(failed) << '\n';
        return 1;
    }
    int status = 0;
    // A wait interrupted by a signal is retried; a child that ends by a signal rather than by exit
    // counts as failure 1.
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

void AddPlotOption(CLI::App* command, std::string& path, const std::string& what) {
    command->add_option("--plot", path, "Draw " + what + " into FILE.svg or FILE.png")
        ->check([](const std::string& file) -> std::string {
            const auto extension = std::filesystem::path(file).extension();
            return extension == ".svg" || extension == ".png" ? ""
                                                              : "the picture must be .svg or .png";
        });
}

int RunPlot(const nlohmann::ordered_json& report, const std::string& output) {
    TempFolder folder("quibo-plot-");
    const auto input = folder.path / "report.json";
    // The temporary stream is flushed and closed at the end of this statement, before the child
    // can read the file.
    std::ofstream(input) << report.dump();
    const std::vector<std::string> arguments = {kPlotProgram, "--input", input.string(), "--output",
                                                output};
    const auto own = OwnFolder();
    const auto beside = own / kPlotProgram;
    if (!own.empty() && std::filesystem::exists(beside))
        return Spawn(beside.string(), false, arguments);
    return Spawn(kPlotProgram, true, arguments);
}

}  // namespace quibo
