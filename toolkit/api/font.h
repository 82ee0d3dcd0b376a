/* Part of toolkit/api.h: font. */
#ifndef QAR_API_FONT_H
#define QAR_API_FONT_H

#include "toolkit/api/types.h"

#endif
