// The player's home folder when the environment does not say. Qt finds the
// default save folder and the player's settings from HOME; with HOME unset it
// would reach for "//.local" and "//.config".
#pragma once

#include <filesystem>
#include <optional>

namespace quibo {

// This user's home folder as the user database (passwd) gives it; none when
// the user has no entry or an empty folder.
std::optional<std::filesystem::path> HomeFromUserDatabase();

// Sets HOME for this process from the user database when it is unset or
// empty; leaves it alone otherwise, and when the database does not know.
void FillInHomeFolder();

}  // namespace quibo
