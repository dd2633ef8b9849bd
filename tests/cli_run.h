// quibo-cli run as a program: its exit code and what it printed.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "temp_folder.h"

namespace quibo::testing {

struct CliRun {
    int code;
    std::string out;
    std::string err;
};

inline std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Runs `quibo-cli ARGS` through the shell, so that ARGS may redirect its
// input, in `folder` (by default the tests' own).
inline CliRun RunCli(const std::string& args,
                     const std::filesystem::path& folder = std::filesystem::current_path()) {
    TempFolder outputs;
    std::filesystem::path out = outputs.path / "out", err = outputs.path / "err";
    std::string command = "cd '" + folder.string() + "' && " + QUIBO_CLI + " " + args + " > '" +
                          out.string() + "' 2> '" + err.string() + "'";
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileText(out), FileText(err)};
}

}  // namespace quibo::testing
