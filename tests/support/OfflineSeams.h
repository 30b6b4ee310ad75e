#pragma once

#include "session/ToolContext.h"

#include <memory>

// Seams that keep the tool on this computer: the update check goes to a
// loopback address where nothing listens and is refused at once, and the time
// servers offered are a loopback address on a port where nothing answers.
// Window tests build their windows on them, so that none of them waits on
// the network or leaves a lookup pending at exit.
class OfflineSeams
{
public:
    static ToolContext::Seams lSeams();
    // A context on the settings file "vlconf" in the working directory.
    static std::unique_ptr<ToolContext> lContext();
    static std::unique_ptr<ToolContext> lContext(const ToolContext::Seams& seams);
};
