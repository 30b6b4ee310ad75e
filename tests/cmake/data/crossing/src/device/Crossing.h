#pragma once

// A device file that reaches up into the session: the layer check refuses it.
#include "device/DeviceConfiguration.h"
#include "session/LoggerSession.h"
