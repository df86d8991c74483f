#pragma once

/*
 * libormelmobileutil: media download library with a plain C interface.
 *
 * Every call that starts work returns a request id (1, 2, 3 ... for the whole run, shared by every
 * kind of request, never reused); later callbacks carry that id. Callbacks run on the library's own
 * threads, never inside a call of this interface and never while the library holds a lock that a
 * call of this interface waits for; the callbacks of one id come in order. Callbacks may call back
 * into the library.
 *
 * Texts are zero-terminated; addresses and results are UTF-8, file paths are in the local 8-bit
 * encoding. A null text counts as empty.
 */

#include <stdbool.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(ORMELMOBILEUTIL_BUILD)
#define ORMELMOBILEUTIL_API __attribute__((visibility("default")))
#else
#define ORMELMOBILEUTIL_API
#endif

/* Progress of a download: threadIdx 0, 1, 2 for one segment (threadBlocksize and downloadedSize
 * are that segment's), -1 for the whole download (its downloaded size and speed). Sizes in bytes
 * (totalSize 0 while unknown), speed in bytes per second. At most one report per 250 ms, and a
 * last one of the whole when the transfer's bytes are in. */
typedef void (*OmuDownloadingCallback)(int callbackId, int threadIdx, long long totalSize,
                                       long long threadBlocksize, long long downloadedSize,
                                       int downloadSpeed);
/* The server answered: httpCode 200 once per run (ranges and resumes included), 10000 + 200 for a
 * live stream. A failure is also reported here: an HTTP status of 300 and above, a libcurl result
 * code (18 a file that broke off or ended short, 28 a stall), or 98 (the save path could not be
 * opened), 3007 (a download this library cannot make, a stream file that is no media, or a file it
 * could not convert), 3006 (ffmpeg or ffprobe is missing). */
typedef void (*OmuDownloadBeginCallback)(int callbackId, int httpCode, long long totalSize);
/* A segment finished (threadIdx 0 to 2); threadIdx -1: the whole file is at the save path. */
typedef void (*OmuDownloadDoneCallback)(int callbackId, int threadIdx);
/* A download's new state: 8 waiting in the queue, 2 paused, 16 making an MP3, 32 making an MP4 or
 * joining parts, 0 right before done(-1). */
typedef void (*OmuDownloadOperateStateCallback)(int callbackId, int operatecode);
/* The answer of parseUtubedlUrl. */
typedef void (*OmuParseUtubedlUrlCallback)(int callbackId, int httpcode, const char *response);
/* The answer of parseUrl and requestFromRemoteWwebServer: 200 and the parse answer's JSON (with
 * "ext" "" and "downloadInfo"."code"."error" "3008" when the address names no media), or an HTTP
 * status of 300 and above or a libcurl result code with the task's param as the text. */
typedef void (*OmuRequestFromRemoteWwebServerCallback)(int callbackId, int httperror,
                                                       const char *response);
typedef void (*OmuSearchResultCallback)(int callbackId, int httpcode, const char *response);
typedef void (*OmuAssociateCallback)(int callbackId, const char *arrayJson);
typedef void (*OmuAssociateHistoryCallback)(int callbackId, const char *historyArrayJson);
typedef void (*OmuPerformRemoteUrlCallback)(int callbackId, int httperror, const char *response);
/* Conversion of a download after its last byte, in percent: filetype 1 while an MP3 is made, 2
 * while an MP4 is made or a video and its sound are merged. */
typedef void (*OmuConvertProgressCallback)(int callbackId, int filetype, int progress);
/* The lyrics file made (empty on failure); for a download to a ".lrc" path it follows done(-1). */
typedef void (*OmuConvertSubtitleToLyricsCallback)(int callbackId, const char *resultLyricFile);
/* The MP3 file made (empty on failure). */
typedef void (*OmuConvertVideoToMp3Callback)(int callbackId, const char *resultMp3File);
/* The login-site table: [["site", "login page address"], ...]. */
typedef void (*OmuSitesLoginUrlInfoCallback)(const char *json);

/* A callback set to null is not called. */
ORMELMOBILEUTIL_API void setDownloadingCallback(OmuDownloadingCallback callback);
ORMELMOBILEUTIL_API void setDownloadBeginCallback(OmuDownloadBeginCallback callback);
ORMELMOBILEUTIL_API void setDownloadDoneCallback(OmuDownloadDoneCallback callback);
ORMELMOBILEUTIL_API void setDownloadOperateStateCallback(OmuDownloadOperateStateCallback callback);
ORMELMOBILEUTIL_API void setParseUtubedlUrlCallback(OmuParseUtubedlUrlCallback callback);
ORMELMOBILEUTIL_API void
setRequestFromRemoteWwebServerCallback(OmuRequestFromRemoteWwebServerCallback callback);
ORMELMOBILEUTIL_API void setSearchResultCallback(OmuSearchResultCallback callback);
ORMELMOBILEUTIL_API void setAssociateCallback(OmuAssociateCallback callback);
ORMELMOBILEUTIL_API void setAssociateHistoryCallback(OmuAssociateHistoryCallback callback);
ORMELMOBILEUTIL_API void setPerformRemoteUrlCallback(OmuPerformRemoteUrlCallback callback);
ORMELMOBILEUTIL_API void setConvertProgressCallback(OmuConvertProgressCallback callback);
ORMELMOBILEUTIL_API void
setConvertSubtitleToLyricsCallback(OmuConvertSubtitleToLyricsCallback callback);
ORMELMOBILEUTIL_API void setConvertVideoToMp3Callback(OmuConvertVideoToMp3Callback callback);
ORMELMOBILEUTIL_API void setSitesLoginUrlInfoCallback(OmuSitesLoginUrlInfoCallback callback);

/* Downloads. downloadFile fetches url (http or https) into savePath and returns its id at once;
 * flags: 1 music (the file becomes MP3 at quality kbps), 2 video (the file becomes MP4), 4 m3u8,
 * 8 MPD (the variant or representation of at most quality lines, 0 the best; every segment is
 * fetched and checked, so the file is whole or the download fails), 0x40 no high speed, 0 a plain
 * file; a savePath ending in ".lrc" receives the fetched subtitles as lyrics. "video;audio" into
 * "path;path.mp3" fetches both and merges them into path. extra: backup addresses joined by ";",
 * tried in order when an address fails before its body. Every range after the first answer asks
 * with the file's validator (If-Range); a changed file starts over. The file is written at
 * savePath only (and beside it while it is converted or, for a stream, fetched); a later call for
 * the same savePath goes on from what an earlier run (also a killed one) kept. A transfer that gets
 * no byte for 60 s (ORMELMOBILEUTIL_STALL_SECONDS) fails with 28. */
ORMELMOBILEUTIL_API int downloadFile(const char *url, const char *savePath, bool flag, int flags,
                                     int quality, const char *extra);
/* Holds a download, keeping the partial file; no callback of the id follows until goonDownload but
 * the operate state 2. A live stream is not held. */
ORMELMOBILEUTIL_API void pauseDownload(int callbackId);
/* Continues a paused download, or retries a failed one, under the same id. */
ORMELMOBILEUTIL_API void goonDownload(int callbackId);
/* Abandons a request of any kind: the partial file is removed and no callback of the id follows. */
ORMELMOBILEUTIL_API void cancelDownoad(int callbackId);
/* Ends a download early (a live stream at all): what arrived becomes the file, then done(-1). */
ORMELMOBILEUTIL_API void stopDownload(int callbackId);
/* High speed: three ranged segments when the server takes ranges and over 1 MiB remains. */
ORMELMOBILEUTIL_API void setHightSpeedDownload(int callbackId, bool on);
/* At most count downloads run at once (at least 1; 3 at start), the rest wait in order. Returns the
 * count in effect. */
ORMELMOBILEUTIL_API int setDownloadTask(int count);
/* Cancels every request and waits for the library's threads; no callback follows. Partial
 * downloads stay for a later downloadFile to the same path, which goes on from them while the
 * server names the same file. The library starts again with the next call. */
ORMELMOBILEUTIL_API void terminationAll(void);

/* Parsing and searching. parseUrl reads a media address or a simple page (fileType 1: its sound
 * is wanted); cookies go to the address's own host only. requestFromRemoteWwebServer does the
 * same for an address with batch parameters. Both answer through the remote-server callback. */
ORMELMOBILEUTIL_API int parseUrl(int fileType, const char *url, int quality,
                                 const char *subtitleFormat, const char *subtitleLanguage,
                                 const char *savePath, const char *cookies, bool flag,
                                 const char *param);
ORMELMOBILEUTIL_API int requestFromRemoteWwebServer(const char *url, const char *cookies);
ORMELMOBILEUTIL_API int parseUtubedlUrl(const char *url, const char *cookies);
ORMELMOBILEUTIL_API int search(const char *url, const char *cookies);
/* By yt-dlp's extractors, offline: a list page (playlist, channel, search), a site's search result
 * page, an address of a site they know. False without yt-dlp. */
ORMELMOBILEUTIL_API bool isSearchlistUrl(const char *url);
ORMELMOBILEUTIL_API bool isSearchMixedUlr(const char *url);
ORMELMOBILEUTIL_API bool isUrlInSupportedSites(const char *url);
/* Whether the cookie shows a login at the site (by the table of setMediaMetadatas "loginSites"). */
ORMELMOBILEUTIL_API bool isLoginCookiesTagMatched(const char *domain, const char *cookieName);

/* Search suggestions. */
ORMELMOBILEUTIL_API int associate(const char *text);
ORMELMOBILEUTIL_API void associateHistory(void);
ORMELMOBILEUTIL_API void saveAssociateHistory(const char *text);
ORMELMOBILEUTIL_API void eraseAssociateHistory(const char *text);

/* Media files. getMediaDuration: whole seconds, 0 when unknown. setMediaMetadatas("loginSites",
 * json) sets the login-site table, a JSON array of {"site": "example.com", "cookies": ["SID"],
 * "login": "address"}, and announces it through the sites-login callback; other keys answer
 * false. convertSubtitleToLyrics writes the LRC beside the file; convertVideoToMp3 writes the MP3
 * beside it at quality kbps (0: 128), under a free name. */
ORMELMOBILEUTIL_API int getMediaDuration(const char *path);
ORMELMOBILEUTIL_API bool setMediaMetadatas(const char *first, const char *second);
ORMELMOBILEUTIL_API int convertSubtitleToLyrics(const char *path);
ORMELMOBILEUTIL_API int convertVideoToMp3(int quality, const char *path, int reserved);

/* Others. out is a buffer of 4096 bytes that receives a zero-terminated text. setProxyServer(
 * "scheme://host:port" or "host:port", "user:password" or ""): every request and the children that
 * reach the network go through it; an empty address goes direct again. unzipfile unpacks the zip
 * file into its folder (files and folders inside it only) and returns when done. */
ORMELMOBILEUTIL_API int performRemoteUrl(const char *first, const char *second, bool flag);
ORMELMOBILEUTIL_API void setProxyServer(const char *first, const char *second);
ORMELMOBILEUTIL_API void unzipfile(const char *path);
ORMELMOBILEUTIL_API void checkUpdateYoutbueDl(const char *path);
ORMELMOBILEUTIL_API void rsaEncrypt(const char *text, char *out);
ORMELMOBILEUTIL_API void rsaDecrypt(const char *text, char *out);

#ifdef __cplusplus
}
#endif
