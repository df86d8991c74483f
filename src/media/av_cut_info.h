#pragma once

#include <QMetaType>
#include <QSize>
#include <QString>

// Edit record of one file row: time range, crop rectangle with the sizes it was drawn at, GIF size
// and the audio trimmer's edits.
struct AVCutInfo
{
    struct AudioCropOptions
    {
        bool edited = false;
        bool trim = false;
        double trimStart = 0; // seconds
        double trimEnd = 0;
        bool fadeIn = false;
        double fadeInSeconds = 0;
        bool fadeOut = false;
        double fadeOutSeconds = 0;
        bool speedChanged = false;
        double speed = 1.0;
        bool volumeChanged = false;
        double volume = 1.0;
        bool reverse = false;
        bool autoLevel = false;
    };

    int cropX = -1; // crop rectangle in preview pixels; -1 when none was drawn
    int cropY = -1;
    int cropWidth = 0;
    int cropHeight = 0;
    int previewWidth = 0; // preview area the rectangle was drawn on
    int previewHeight = 0;
    int sourceWidth = 0; // source picture; 0 for an audio-only source
    int sourceHeight = 0;
    QSize gifSize = QSize(0, 0); // 0 x 0 keeps the source size
    QString startTime;           // "hh:mm:ss[.zzz]"; empty from the beginning
    QString endTime;             // empty to the end
    bool flag = true;
    AudioCropOptions audioCropOptions;
    // Length of the source in seconds, so that a range with an empty end measures to its end.
    double sourceDuration = 0;

    // Length of the time range in whole seconds; a positive range under one second counts as one.
    qint64 durationSeconds() const;
    QString durationText() const;
    QString audioDurationText() const;
    QString resolution() const;
    operator QString() const;
};

// Compression parameters of the compressor page for the conversion builder.
struct CompressOptions
{
    int quality = 20;
    double ratio = 0.7;
    int videoBitrate = 0; // probed source bit rates, bits per second
    int audioBitrate = 0;
};

Q_DECLARE_METATYPE(AVCutInfo)
