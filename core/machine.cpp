/*
 * Marks the machine ended before it has the platform end the program, and writes numbers as
 * decimal text.
 */
#include "core/machine.h"

#include <string>

namespace quibo {

void EndProgram(Machine& m) {
    m.ended = true;
    m.platform->EndProgram();
}

std::string NumberText(long long value) {
    return std::to_string(value);
}

}  // namespace quibo
