#pragma once

#include <QString>

#include <QProcess>

// Why a step of an enhancer row's work failed, in the user's words: `line`, short, for the row's
// red line (it ends with " >"); `detail`, the whole of it, for the line's tool tip and the
// support message. Both empty when nothing is known.
struct EnhancerFailure
{
    QString line;
    QString detail;

    bool isKnown() const { return !detail.isEmpty(); }

    // The folder `folder` is full.
    static EnhancerFailure noSpace(const QString &folder);
    // The result holds no sound: the file is too short, or silent to the decoder.
    static EnhancerFailure noSound();
    // The added file is gone, or cannot be read.
    static EnhancerFailure sourceGone(const QString &file);
    static EnhancerFailure sourceUnreadable(const QString &file);
    // The added file has no sound stream.
    static EnhancerFailure noSoundStream();
    // A tool (ffmpeg, ffprobe) could not be started.
    static EnhancerFailure toolCannotRun();
    // A tool was ended by someone else (a signal we did not send).
    static EnhancerFailure stoppedFromOutside();
    // The added file changed (shrank, was replaced) while it was decoded.
    static EnhancerFailure sourceChanged();
    // The export holds `seconds` of the `of` seconds it read.
    static EnhancerFailure resultShort(double seconds, double of);
};

// How a tool's run ended, as far as the enhancer saw it.
struct ToolEnd
{
    bool started = true;
    QProcess::ExitStatus exitStatus = QProcess::NormalExit;
    int exitCode = 0;
    // What the tool wrote to its standard error (or the job's log).
    QString messages;
};

// The tool said that it could not write for lack of space (ffmpeg may still end with 0).
bool tool_ran_out_of_space(const QString &messages);

// Why a tool's run that read `input` and wrote into `outputFolder` failed; unknown (empty) when
// neither its end nor its messages nor the input tell.
EnhancerFailure tool_failure(const ToolEnd &end, const QString &input, const QString &outputFolder);

// Why `input`, which the run read, may have made it fail: gone, unreadable, or nothing to say.
EnhancerFailure input_failure(const QString &input);
