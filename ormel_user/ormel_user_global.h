#pragma once

#include <QtGlobal>

// Only what carries this mark leaves the shared library; everything else is hidden, so the host's
// classes and functions of the same names never bind to the library's, nor the other way round.
#if defined(ORMEL_USER_BUILD)
#define ORMEL_USER_EXPORT Q_DECL_EXPORT
#else
#define ORMEL_USER_EXPORT Q_DECL_IMPORT
#endif
