// Not built: a window may use the layers below it.
#include "engine/sunsign.h"
#include "platform/webpages.h"
#include "ui/controls/controls.h"
