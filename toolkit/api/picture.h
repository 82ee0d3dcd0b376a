/* Part of toolkit/api.h: picture. */
#ifndef QAR_API_PICTURE_H
#define QAR_API_PICTURE_H

#include "toolkit/api/types.h"

#endif
