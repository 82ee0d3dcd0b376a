// The virtual-key names an accelerator may use, mapped to the VK_ values of
// platform/pmwin.h.
#ifndef QARRC_RC_KEYS_H
#define QARRC_RC_KEYS_H

#include <string>

// The VK_ value of a name such as "VK_DELETE" or "VK_F5"; 0 when unknown.
unsigned RcVirtualKey(const std::string &name);

#endif
