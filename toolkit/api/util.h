/* Part of toolkit/api.h: util. */
#ifndef QAR_API_UTIL_H
#define QAR_API_UTIL_H

#endif
