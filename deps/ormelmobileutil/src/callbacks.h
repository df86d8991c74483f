#pragma once
// The callbacks the host registered and the events that reach them.
#include "libormelmobileutil.h"

#include <atomic>
#include <string>

namespace omu {

struct Callbacks
{
    std::atomic<OmuDownloadingCallback> downloading {nullptr};
    std::atomic<OmuDownloadBeginCallback> downloadBegin {nullptr};
    std::atomic<OmuDownloadDoneCallback> downloadDone {nullptr};
    std::atomic<OmuDownloadOperateStateCallback> operateState {nullptr};
    std::atomic<OmuParseUtubedlUrlCallback> parsePage {nullptr};
    std::atomic<OmuRequestFromRemoteWwebServerCallback> remoteServer {nullptr};
    std::atomic<OmuSearchResultCallback> searchResult {nullptr};
    std::atomic<OmuAssociateCallback> associate {nullptr};
    std::atomic<OmuAssociateHistoryCallback> associateHistory {nullptr};
    std::atomic<OmuPerformRemoteUrlCallback> performRemoteUrl {nullptr};
    std::atomic<OmuConvertProgressCallback> convertProgress {nullptr};
    std::atomic<OmuConvertSubtitleToLyricsCallback> subtitleToLyrics {nullptr};
    std::atomic<OmuConvertVideoToMp3Callback> videoToMp3 {nullptr};
    std::atomic<OmuSitesLoginUrlInfoCallback> sitesLogin {nullptr};
};

Callbacks &callbacks();

// One callback call, queued until the dispatcher thread makes it.
struct Event
{
    enum Kind {
        Downloading,
        DownloadBegin,
        DownloadDone,
        OperateState,
        ParsePage,
        RemoteServer,
        SearchResult,
        Associate,
        AssociateHistory,
        PerformRemoteUrl,
        ConvertProgress,
        SubtitleToLyrics,
        VideoToMp3,
        SitesLogin,
    };

    Kind kind = Downloading;
    int id = 0;
    int a = 0;       // threadIdx, httpCode, operatecode, filetype
    int b = 0;       // downloadSpeed, progress
    long long x = 0; // totalSize
    long long y = 0; // threadBlocksize
    long long z = 0; // downloadedSize
    std::string text;

    // Calls the registered callback, if any.
    void deliver() const;
};

} // namespace omu
