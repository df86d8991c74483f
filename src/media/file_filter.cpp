#include "media/file_filter.h"

QStringList FileFilter::videoSuffixList()
{
    return {"mp4", "m4v", "flv", "rm",  "rmvb", "avi",   "mkv", "mpg", "mpeg", "mov", "qt",  "wmv",
            "asf", "dat", "ts",  "3gp", "3gp2", "h.264", "ogv", "vob", "webm", "f4v", "m3u8"};
}

QStringList FileFilter::audioSuffixList()
{
    return {"mp3", "aa",  "aax", "wav", "m4a", "aac",  "flac", "ac3",
            "mka", "m4r", "m4b", "ogg", "wma", "midi", "aiff"};
}

QStringList FileFilter::imageSuffixList()
{
    return {"jpg", "jpeg", "png", "bmp", "tiff", "webp", "gif", "psd", "ico", "svg", "heic"};
}

QStringList FileFilter::mediaSuffixList()
{
    return videoSuffixList() + audioSuffixList();
}

QStringList FileFilter::audioEnhancerSuffixList()
{
    return {"flac", "wav", "mp3"};
}

QString FileFilter::mediaFilter()
{
    return build_suffix_string(mediaSuffixList());
}

QString FileFilter::videoFilter()
{
    return build_suffix_string(videoSuffixList());
}

QString FileFilter::audioFilter()
{
    return build_suffix_string(audioSuffixList());
}

QString FileFilter::imageFilter()
{
    return build_suffix_string(imageSuffixList());
}

QString build_suffix_string(const QStringList &suffixes)
{
    QString patterns;
    for (const QString &s : suffixes)
        patterns += "*." + s + " ";
    return QStringLiteral("Files(%1);;All Files(*.*)").arg(patterns);
}
