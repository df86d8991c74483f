#pragma once

#include "downloader/library_item.h"

#include <QJsonObject>
#include <QString>

#include <functional>

// The downloader's folders a parse answer is read against.
struct ParseAnswerFolders
{
    QString downloading; // partial downloads, ending with "/"
    // The storage folder, asked only for a save location outside the downloading folder.
    std::function<QString()> storage;
};

// What one parse answer of the download library asks for, read from the answer alone: the task it
// fills or makes, or the image it fetches instead, and the subtitles that go with it.
// DownloaderDataManage::download(answer, flag) reads it with read_parse_answer and acts on it.
struct ParsedAnswer
{
    enum Kind {
        NoMedia, // no media address: no task is touched
        Image,   // an image to fetch; no task
        Media    // the media of the task `fileId`, or of a new task when it is 0
    };
    Kind kind = NoMedia;
    // "param": the live task the answer completes; 0 for a new task (or none).
    int fileId = 0;
    // The fields the answer gives, as a new task gets them: title, filesize, duration,
    // download_url, snapshot, favicon, quality, has_cc, show_snapshot, filetype (with the stream
    // bits), source_url, format, downloading_path and metaInfo.
    LibraryItem task;
    // The stream kinds by "ext" (a live task gains M3u8 and Mpd by these).
    bool m3u8 = false;
    bool mpd = false;
    // A video link was given: its backup addresses are looked up for the page by this quality.
    bool hasVideoLink = false;
    int videoQuality = 0;
    // Image: fetched into `imageFolder` under the task's title and format.
    QString imageFolder;
    QString imageUrl;
    // Subtitles of a video ("vtt") or lyrics of music ("lrc"), fetched to `subtitlePath`; both
    // empty for none.
    QString subtitleUrl;
    QString subtitlePath;
};

// A parse answer that failed (its "ext" is empty): the task of its "param" and the code of
// "downloadInfo"."code"."error", with its "redirect_url" for 10003.
struct ParseAnswerFailure
{
    bool failed = false;
    int fileId = 0;
    int code = 0;
    QString redirectUrl;
};

// `flag` makes a missing audio quality 128. Reads no process-wide object and changes no task, file
// or library; `folders` gives the folders (the storage folder only when it is needed).
ParsedAnswer read_parse_answer(const QJsonObject &answer, bool flag,
                               const ParseAnswerFolders &folders);
ParseAnswerFailure read_parse_answer_failure(const QJsonObject &answer);

// The save location of a parse answer when it lies in the downloading or the storage folder (made
// absolute), else empty.
QString accepted_save_location(const QString &location, const ParseAnswerFolders &folders);
// The extension of a parse answer when it is a plain suffix (letters and digits, 1 to 8), else
// empty.
QString accepted_extension(const QString &ext);
