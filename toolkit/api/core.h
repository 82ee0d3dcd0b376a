/* Part of toolkit/api.h: core. */
#ifndef QAR_API_CORE_H
#define QAR_API_CORE_H

#endif
