#include "library_resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static bool init_library_resources()
{
    Q_INIT_RESOURCE(ormel_user_ts);
    Q_INIT_RESOURCE(ormel_user);
    return true;
}

void register_library_resources()
{
    static const bool registered = init_library_resources();
    Q_UNUSED(registered)
}
