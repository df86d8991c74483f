#pragma once

#include <QString>
#include <QStringList>

// Accepted input suffixes (lower case, no point) and the open-dialog filters built from them.
class FileFilter
{
public:
    static QStringList videoSuffixList();
    static QStringList audioSuffixList();
    static QStringList imageSuffixList();
    static QStringList mediaSuffixList();
    // Output formats of the audio enhancer, in the order of its drop-down.
    static QStringList audioEnhancerSuffixList();

    static QString mediaFilter();
    static QString videoFilter();
    static QString audioFilter();
    static QString imageFilter();
};

// "Files(*.a *.b );;All Files(*.*)"
QString build_suffix_string(const QStringList &suffixes);
