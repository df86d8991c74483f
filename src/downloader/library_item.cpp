#include "downloader/library_item.h"

#include "common/utils_file.h"
#include "common/utils_format.h"
#include "downloader/downloader_database.h"
#include "media/ffprobe.h"

#include <QDate>
#include <QDebug>

namespace {

const int g_registered = [] {
    qRegisterMetaType<LibraryItemPtr>("LibraryItemPtr");
    qRegisterMetaType<AVDownloader::ProgressState>("AVDownloader::ProgressState");
    return 0;
}();

const int kProbeTimeoutMs = 3000;

struct NetworkErrorCode
{
    int code;
    const char *text;
};

// libcurl's result codes 1 to 96, the download library's own codes, then HTTP statuses.
const NetworkErrorCode gNetworkErrorCode[] = {
    {1, "UNSUPPORTED PROTOCOL"},
    {2, "FAILED INIT"},
    {3, "URL MALFORMAT"},
    {4, "NOT BUILT IN"},
    {5, "COULDNT RESOLVE PROXY"},
    {6, "COULDNT RESOLVE HOST"},
    {7, "COULDNT CONNECT"},
    {8, "WEIRD SERVER REPLY"},
    {9, "REMOTE ACCESS DENIED"},
    {10, "FTP ACCEPT FAILED"},
    {11, "FTP WEIRD PASS REPLY"},
    {12, "FTP ACCEPT TIMEOUT"},
    {13, "FTP WEIRD PASV REPLY"},
    {14, "FTP WEIRD 227 FORMAT"},
    {15, "FTP CANT GET HOST"},
    {16, "HTTP2 PROBLEM"},
    {17, "FTP COULDNT SET TYPE"},
    {18, "PARTIAL FILE"},
    {19, "FTP COULDNT RETR FILE"},
    {20, "OBSOLETE20"},
    {21, "QUOTE ERROR"},
    {22, "HTTP RETURNED ERROR"},
    {23, "WRITE ERROR"},
    {24, "OBSOLETE24"},
    {25, "UPLOAD FAILED"},
    {26, "READ ERROR"},
    {27, "OUT OF MEMORY"},
    {28, "OPERATION TIMEDOUT"},
    {29, "OBSOLETE29"},
    {30, "FTP PORT FAILED"},
    {31, "FTP COULDNT USE REST"},
    {32, "OBSOLETE32"},
    {33, "RANGE ERROR"},
    {34, "HTTP POST ERROR"},
    {35, "SSL CONNECT ERROR"},
    {36, "BAD DOWNLOAD RESUME"},
    {37, "FILE COULDNT READ FILE"},
    {38, "LDAP CANNOT BIND"},
    {39, "LDAP SEARCH FAILED"},
    {40, "OBSOLETE40"},
    {41, "FUNCTION NOT FOUND"},
    {42, "ABORTED BY CALLBACK"},
    {43, "BAD FUNCTION ARGUMENT"},
    {44, "OBSOLETE44"},
    {45, "INTERFACE FAILED"},
    {46, "OBSOLETE46"},
    {47, "TOO MANY REDIRECTS"},
    {48, "UNKNOWN OPTION"},
    {49, "TELNET OPTION SYNTAX"},
    {50, "OBSOLETE50"},
    {51, "OBSOLETE51"},
    {52, "GOT NOTHING"},
    {53, "SSL ENGINE NOTFOUND"},
    {54, "SSL ENGINE SETFAILED"},
    {55, "SEND ERROR"},
    {56, "RECV ERROR"},
    {57, "OBSOLETE57"},
    {58, "SSL CERTPROBLEM"},
    {59, "SSL CIPHER"},
    {60, "PEER FAILED VERIFICATION"},
    {61, "BAD CONTENT ENCODING"},
    {62, "LDAP INVALID URL"},
    {63, "FILESIZE EXCEEDED"},
    {64, "USE SSL FAILED"},
    {65, "SEND FAIL REWIND"},
    {66, "SSL ENGINE INITFAILED"},
    {67, "LOGIN DENIED"},
    {68, "TFTP NOTFOUND"},
    {69, "TFTP PERM"},
    {70, "REMOTE DISK FULL"},
    {71, "TFTP ILLEGAL"},
    {72, "TFTP UNKNOWNID"},
    {73, "REMOTE FILE EXISTS"},
    {74, "TFTP NOSUCHUSER"},
    {75, "CONV FAILED"},
    {76, "CONV REQD"},
    {77, "SSL CACERT BADFILE"},
    {78, "REMOTE FILE NOT FOUND"},
    {79, "SSH ERROR"},
    {80, "SSL SHUTDOWN FAILED"},
    {81, "SOCKET NOT READY"},
    {82, "SSL CRL BADFILE"},
    {83, "SSL ISSUER ERROR"},
    {84, "FTP PRET FAILED"},
    {85, "RTSP CSEQ ERROR"},
    {86, "RTSP SESSION ERROR"},
    {87, "FTP BAD FILE LIST"},
    {88, "CHUNK FAILED"},
    {89, "NO CONNECTION AVAILABLE"},
    {90, "SSL PINNED PUBKEY NOT MATCH"},
    {91, "SSL INVALIDCERTSTATUS"},
    {92, "HTTP2 STREAM ERROY"},
    {93, "RECURSIVE API CALL"},
    {94, "AUTH ERROR"},
    {95, "HTTP3 PROBLEM"},
    {96, "QUIC CONNECT ERROR"},
    {98, "OPEN FILE ERROR"},
    {3006, "INTENEL ERROR"},
    {3007, "DOWNLOAD ERROR"},
    {3008, "PARSE URL ERROR"},
    {400, "HTTP INVALID REQUEST"},
    {401, "HTTP UNAUTHORIZED"},
    {403, "HTTP ACCESS FORBIDDEN"},
    {404, "HTTP FILE NOT FOUND"},
    {405, "HTTP RESOURCE FORBIDDEN"},
    {406, "HTTP UNACCEPTABLE"},
    {407, "HTTP PROXY AUTHENTICATION REQUIRED"},
    {410, "HTTP NEVER AVAILABLE"},
    {412, "HTTP PREREQUISITE FAILURE"},
    {414, "HTTP REQUEST URI TOO LONG"},
    {500, "HTTP INTERNAL SERVER ERROR"},
    {501, "HTTP SERVER DOES NOT SUPPORT THE REQUEST"},
    {502, "HTTP GATEWAY ERROR"},
    {503, "HTTP CANNOT GET SERVICE"},
};
const int gNetworkErrorCodeSize = 114;
static_assert(sizeof(gNetworkErrorCode) / sizeof(gNetworkErrorCode[0]) == gNetworkErrorCodeSize,
              "one row per download error code");

bool isOkCode(int code)
{
    return code == 200 || code == 206;
}

bool validSlot(int index)
{
    return index >= 0 && index < LibraryItem::kThreadSlots;
}

} // namespace

QString getNetworkErrorCodeMessage(int code)
{
    for (int i = 0; i < gNetworkErrorCodeSize; ++i) {
        if (gNetworkErrorCode[i].code == code)
            return QString::fromLatin1(gNetworkErrorCode[i].text);
    }
    return QStringLiteral("UNKNOWN");
}

QString seconds_to_hhmmss_v2(qint64 seconds)
{
    if (seconds / 3600 > 0)
        return seconds_to_hhmmss(seconds);
    const QChar zero('0');
    return QStringLiteral("%1:%2")
        .arg((seconds / 60) % 60, 2, 10, zero)
        .arg(seconds % 60, 2, 10, zero);
}

LibraryItem::LibraryItem()
    : createtm(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")))
{
}

void LibraryItem::setPauseState(bool paused)
{
    progressState = paused ? AVDownloader::Paused : AVDownloader::Waiting;
}

bool LibraryItem::isOk() const
{
    return isOkCode(httpCode);
}

void LibraryItem::setNotNewFile()
{
    display_state = 0;
    DownloaderDatabase::Instance()->libraryUpdate(*this, DisplayState);
}

void LibraryItem::setFilesize(qint64 size)
{
    // An HLS video grows its size estimate while it runs; a smaller report before the end is noise.
    if (isM3u8() && !httpLive && isVideo() && filesize != 0 && downloadedSize < filesize)
        return;
    filesize = size;
}

qint64 LibraryItem::getDownloadedSize() const
{
    qint64 sum = 0;
    for (int i = 0; i < kThreadSlots; ++i) {
        if (threadActive[i] == 1)
            sum += threadDownloadedSize[i];
    }
    return qMax(sum, downloadedSize);
}

void LibraryItem::setDownloadedTotalSize(qint64 size)
{
    if (size > downloadedTotalSize)
        downloadedTotalSize = size;
}

int LibraryItem::getThreadNumber() const
{
    int count = 0;
    for (int bit = 0; bit < 3; ++bit) {
        if (threadBits & (1 << bit))
            ++count;
    }
    return count;
}

void LibraryItem::setThreadBlockAndDownloadSize(int index, qint64 block, qint64 downloaded)
{
    qDebug("[Download thread]Id: %d,Block: %lld,Downloaded: %lld", index,
           static_cast<long long>(block), static_cast<long long>(downloaded));
    if (!validSlot(index))
        return;
    threadActive[index] = 1;
    threadBlockSize[index] = block;
    threadDownloadedSize[index] = downloaded;
}

int LibraryItem::getIndexThreadDownloadProgress(int index) const
{
    if (downloadCallbackId < 0 || !validSlot(index) || threadActive[index] != 1
        || threadBlockSize[index] == 0)
        return 0;
    const int progress =
        int(100.0 * double(threadDownloadedSize[index]) / double(threadBlockSize[index]));
    qDebug("thread: %d, progress: %d", index, progress);
    return progress;
}

int LibraryItem::getDownloadProgress() const
{
    if (convertProgress >= 0)
        return convertProgress;
    if (downloadedSize == 0 || downloadedTotalSize == 0)
        return 0;
    const qint64 total = filesize > 0 ? filesize : downloadedTotalSize;
    return int(100.0 * double(downloadedSize) / double(total));
}

QString LibraryItem::getFormatFileSize() const
{
    if (progressState == AVDownloader::ConvertingMusic
        || progressState == AVDownloader::MergingVideo || download_state != 0)
        return format_size_string(filesize, false);
    return format_size_string(getDownloadedSize(), false) + QLatin1Char('/')
           + format_size_string(filesize, false);
}

QString LibraryItem::getDownloadSpeedString() const
{
    return format_size_string(downloadSpeed, false) + QStringLiteral("/s");
}

QString LibraryItem::getDownloadingInfo() const
{
    if (isOkCode(httpCode))
        return getDownloadSpeedString();
    return QStringLiteral("Error Code: %1").arg(httpCode);
}

QString LibraryItem::getDownloadErrorString() const
{
    if (isOkCode(httpCode))
        return QStringLiteral("success");
    return QStringLiteral("Error Code(%1): %2")
        .arg(httpCode)
        .arg(getNetworkErrorCodeMessage(httpCode));
}

bool LibraryItem::fileExists() const
{
    return file_exists(downloaded_path);
}

bool LibraryItem::isValidMediaFile() const
{
    FFProbe probe;
    if (!probe.start(downloaded_path) || !probe.wait(kProbeTimeoutMs))
        return true;
    return !probe.error() && probe.isValidMedia();
}

void LibraryItem::fixMediaMetaInfo()
{
    FFProbe probe;
    if (!probe.run(downloaded_path, kProbeTimeoutMs))
        return;
    if (probe.videoHeight() > 0)
        quality = probe.videoHeight();
    duration = seconds_to_hhmmss_v2(qint64(probe.getMediaInfo().meta.duration));
}
