#pragma once

#include <QtGlobal>

// Only what carries this mark leaves the shared library; everything else is hidden, so the host's
// classes and functions of the same names never bind to the library's, nor the other way round.
// The library's own store, settings, host configuration, network helpers and internal utility
// functions (Config, Database, Parse, SecretStore, QReplyTimeout, AccountReply, ...) live in the
// namespace ormel_internal as well, so that their names differ from the host's even where both
// are seen at once (a debugger, a test, a static link).
#if defined(ORMEL_USER_BUILD)
#define ORMEL_USER_EXPORT Q_DECL_EXPORT
#else
#define ORMEL_USER_EXPORT Q_DECL_IMPORT
#endif
