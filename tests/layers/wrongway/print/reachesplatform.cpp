// Not built: the printer module must not know the layer that loads it.
#include "platform/platform.h"
#include "print/printmodule.h"
