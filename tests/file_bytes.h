// A file's whole content, for tests that compare what was saved.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace quibo::testing {

inline std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace quibo::testing
