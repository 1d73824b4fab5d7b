// Not built: a window may use the layers below it.
#include "engine/sunsign.h"
#include "platform/modhelp.h"
#include "ui/controls.h"
