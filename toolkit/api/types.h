/* Part of toolkit/api.h: types. */
#ifndef QAR_API_TYPES_H
#define QAR_API_TYPES_H

#endif
