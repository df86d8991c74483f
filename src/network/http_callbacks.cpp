#include "network/http_callbacks.h"

namespace Quillnet {

int extractCode(const char *text)
{
    if (!text || !*text)
        return -1;
    return (int(text[0]) - '0') & 0x3;
}

bool isMethod(const char *text)
{
    const int code = extractCode(text);
    return code >= 0 && code <= 2;
}

} // namespace Quillnet
