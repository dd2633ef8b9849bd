// A fresh folder for one test's save file, removed with everything in it.
#pragma once

#include "tools/temp_folder.h"

namespace quibo::testing {

using quibo::TempFolder;

}  // namespace quibo::testing
