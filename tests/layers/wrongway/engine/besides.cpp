// Not built: the engine and persistence stand side by side.
#include "persistence/scrambler.h"
