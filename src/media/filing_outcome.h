#pragma once

#include <QCoreApplication>
#include <QMetaType>
#include <QString>

// What became of a finished job's result, for its row to show: filed (and recorded in the
// history or not), kept with the unfiled outputs, left where the job wrote it, or not there at all.
// A job reports it with its end (AbstractJob::sFilingReported); the row's record stores it.
struct FilingOutcome
{
    Q_DECLARE_TR_FUNCTIONS(FilingOutcome)

public:
    enum State {
        None,        // no filing has ended yet
        Filed,       // in the output folder, with its history record
        NotRecorded, // in the output folder, but the history record could not be written
        Kept,        // not filed: kept in the folder of unfiled outputs
        LeftInPlace, // not filed and not kept: left where the job wrote it
        NotFiled,    // not filed, and there is no result to keep (or the filing was cancelled)
    };

    State state = None;
    // Where the result is: the filed, kept or left file; empty for None and NotFiled.
    QString path;
    // Why it was not filed or not recorded, for the log (not for the user).
    QString reason;

    // The result is in the output folder.
    bool isSaved() const { return state == Filed || state == NotRecorded; }
    // What the row says, in the user's words: empty for None and Filed.
    QString userText() const;
};

Q_DECLARE_METATYPE(FilingOutcome)
