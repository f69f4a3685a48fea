#include "engine/platform/SdlWindow.h"
