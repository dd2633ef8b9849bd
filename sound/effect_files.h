// Every sound effect as a WAV file in one folder, to listen to and to check.
#pragma once

#include <filesystem>
#include <ostream>

namespace quibo {

// Writes FOLDER/<name>.wav for each effect, making the folder when it is
// missing, and prints each file's path. On a failure says why on `errors`
// and gives 1; otherwise 0.
int WriteEffectFiles(const std::filesystem::path& folder, std::ostream& out, std::ostream& errors);

}  // namespace quibo
