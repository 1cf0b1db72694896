// The chosen host backend.
#include "platform/host.h"

// Headless until the start-up code chooses, so that nothing ever calls through a null host.
const HostBackend* Host = &HeadlessHost;
