// Not built: the platform layer must not know the windows.
#include "platform/platform.h"
#include "ui/windows/frmmain.h"
