#pragma once

// A session file that includes the device layer below it: allowed.
#include "device/DeviceConfiguration.h"
