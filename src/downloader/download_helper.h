#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// One request to download the addresses of a pasted text.
struct DownloadParam
{
    QString urls;             // addresses separated by line breaks
    bool isSmartMode = false; // from the one-click mode
    int quality = 240;        // a value of the video or of the audio quality table
    QString format;           // "mp4", "mp3" or "photo"
    QString subtitleLanguage; // ISO 639-1 code, empty for none
};

// Turns pasted text into download tasks, asks the questions that can stop a download and offers
// the choice tables of the download dialogs. Static functions only; GUI thread.
class DownloadHelper
{
public:
    enum StartResult { NoAddress = 1, Started = 3 };

    DownloadHelper() = delete;

    // A question box that can stop a download: its text, the yes and no buttons' texts and
    // whether it has a close button. The widget side shows it (download_question_box); the
    // answer is true for yes, false for no or a closed box.
    struct Question
    {
        QString text;
        QString yes;
        QString no;
        bool closable = true;
    };
    using Ask = std::function<bool(const Question &question)>;

    static QSet<QString> normalizeUrl(const QString &text);
    static QSet<QString> normalizeTiktokUrl(const QString &text);
    // True when the download is not to start (a login site, or a playlist not taken as a clip).
    // The questions are put to `ask`.
    static bool checkLoginUrlOrListAndShowDialog(const QString &text, const Ask &ask);
    static int startDownload(const DownloadParam &param);

    static QStringList downloaderMediaFormatList();
    static QStringList downloaderMediaFormatValueList();
    static QStringList downloaderVideoQualityList();
    static QList<int> downloaderVideoQualityValueList();
    static QStringList downloaderAudioQualityList();
    static QList<int> downloaderAudioQualityValueList();
};
