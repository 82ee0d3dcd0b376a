// Fallback of the automation's start hook, for builds without the scenario
// runner: nothing to start.
#include "platform/internal/wm_auto.h"

__attribute__((weak)) void PmAutoStart(HAB hab) {}
