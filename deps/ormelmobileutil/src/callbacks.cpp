#include "callbacks.h"

namespace omu {

Callbacks &callbacks()
{
    static Callbacks table;
    return table;
}

void Event::deliver() const
{
    Callbacks &c = callbacks();
    const char *t = text.c_str();
    switch (kind) {
    case Downloading:
        if (auto f = c.downloading.load())
            f(id, a, x, y, z, b);
        break;
    case DownloadBegin:
        if (auto f = c.downloadBegin.load())
            f(id, a, x);
        break;
    case DownloadDone:
        if (auto f = c.downloadDone.load())
            f(id, a);
        break;
    case OperateState:
        if (auto f = c.operateState.load())
            f(id, a);
        break;
    case ParsePage:
        if (auto f = c.parsePage.load())
            f(id, a, t);
        break;
    case RemoteServer:
        if (auto f = c.remoteServer.load())
            f(id, a, t);
        break;
    case SearchResult:
        if (auto f = c.searchResult.load())
            f(id, a, t);
        break;
    case Associate:
        if (auto f = c.associate.load())
            f(id, t);
        break;
    case AssociateHistory:
        if (auto f = c.associateHistory.load())
            f(id, t);
        break;
    case PerformRemoteUrl:
        if (auto f = c.performRemoteUrl.load())
            f(id, a, t);
        break;
    case ConvertProgress:
        if (auto f = c.convertProgress.load())
            f(id, a, b);
        break;
    case SubtitleToLyrics:
        if (auto f = c.subtitleToLyrics.load())
            f(id, t);
        break;
    case VideoToMp3:
        if (auto f = c.videoToMp3.load())
            f(id, t);
        break;
    case SitesLogin:
        if (auto f = c.sitesLogin.load())
            f(t);
        break;
    }
}

} // namespace omu
