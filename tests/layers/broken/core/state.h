// Includes a layer above its own.
#include "control/rules.h"
