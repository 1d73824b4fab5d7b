// Not built: the printer must not know the layer that uses it.
#include "platform/platform.h"
#include "print/printdialog.h"
