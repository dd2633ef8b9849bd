// Options of quibo-cli that take one of a few names, such as --policy none.
#pragma once

#include <CLI/CLI.hpp>
#include <map>
#include <string>

namespace quibo {

// Adds an option whose argument is one of the names in `choices` and sets
// `value` to what that name stands for. Its help, its default and its refusal
// show the names only: CLI11's transformers would also show, and accept, the
// numbers of the values behind them.
template <typename T>
CLI::Option* AddChoice(CLI::App* command, const std::string& flag, T& value,
                       const std::map<std::string, T>& choices, const std::string& help) {
    std::string current;
    for (const auto& [name, named] : choices)
        if (named == value) current = name;
    return command
        ->add_option_function<std::string>(
            flag, [&value, choices](const std::string& name) { value = choices.at(name); }, help)
        ->check(CLI::IsMember(choices))
        ->default_str(current);
}

}  // namespace quibo
