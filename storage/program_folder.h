// The folder that holds the program file: the save file's default home.
#pragma once

#include <filesystem>

namespace quibo {

std::filesystem::path ProgramFolder();

}  // namespace quibo
