// The save file as a short text that changes whenever its bytes do. A start
// after a run that never ended compares it with the one the run found: the
// same save means the run's own quit never wrote it, so the journal's money
// is the newer; another means the save moved on (the quit wrote it, then the
// program was killed before the journal heard). Clocks are never asked: one
// set back would make every checkpoint look older than the save.
#pragma once

#include <string>

#include "core/machine.h"

namespace quibo {

// "none" when there is no save file, "other" for what is not a regular file,
// else the length in bytes and a 64-bit FNV-1a of the bytes read.
std::string SaveFingerprint(const Machine& m);

}  // namespace quibo
