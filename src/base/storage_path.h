#pragma once

#include <QObject>
#include <QString>

// Every folder and file location of the program. The location functions hold no state and may be
// called from any thread; every folder path ends with "/".
class StoragePath : public QObject
{
    Q_OBJECT
public:
    static StoragePath *instance();
    ~StoragePath() override;

    // Fixed locations ("created" ones are made when missing).
    static QString defaultAppDataPath(); // app data + "/"
    static QString defaultDBPath();      // hidden chain for the main database, created
    static QString defaultDBPathName();  // defaultDBPath() + ".ormel.db"
    static QString defaultCachePath();   // created
    static QString defaultTempPath();    // created
    static QString unfiledOutputPath();  // app data + "unfiled/", created: outputs
                                         // that could not be filed
    static QString defaultOrmelPath();   // created
    static QString urlSnapshotPath(const QString &url); // folder created
    static QString defaultVideoPath();                  // the Movies folder + "/"
    static QString defaultMusicPath();                  // the Music folder + "/"
    static QString defaultStoragePath();                // Movies folder + application name + "/"
    static QString defaultPlayerHtmlPath();             // "file:///" + app dir + "/../Resources/"

    // Output folder chosen by the user, ending with a separator; falls back (and stores and
    // announces the fallback) when the folder is missing or unreadable.
    static QString storagePath();
    // Stores a new output folder; emits sStoragePathChanged on instance() when it differs.
    static void setStoragePath(const QString &path);

    // Folder in which add-file dialogs open (the Movies folder by default).
    QString lastAddFileDir();
    void setLastAddFileDir(const QString &dir);

    // Remembered language: an empty `code` reads it (language file, else the system language);
    // a non-empty one writes it ("en" empties the file) and returns it, or "" when not stored.
    static QString lan(const QString &code = QString());
    // The language file's code only ("" when there is no file).
    static QString getLang();
    // The language file: defaultStoragePath() + ".lan".
    static QString languageFilePath();

signals:
    void sStoragePathChanged(QString path);

private:
    explicit StoragePath(QObject *parent = nullptr);
};
