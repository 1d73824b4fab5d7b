// Not built: a window must not know start-up.
#pragma once
#include "../app/startup.h"
#include "app/startup.h"
