#include "enhancer/enhancer_failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// `line` is marked for translation where it is written.
EnhancerFailure said(const char *line, const QString &detail)
{
    return {QCoreApplication::translate("EnhancerFailure", line), detail};
}

} // namespace

EnhancerFailure EnhancerFailure::noSpace(const QString &folder)
{
    return said(QT_TRANSLATE_NOOP("EnhancerFailure", "No space left >"),
                QCoreApplication::translate("EnhancerFailure", "There is no space left in %1.")
                    .arg(QDir::toNativeSeparators(folder)));
}

EnhancerFailure EnhancerFailure::noSound()
{
    return said(QT_TRANSLATE_NOOP("EnhancerFailure", "No sound >"),
                QCoreApplication::translate(
                    "EnhancerFailure", "The result holds no sound; the file may be too short."));
}

EnhancerFailure EnhancerFailure::sourceGone(const QString &file)
{
    return said(QT_TRANSLATE_NOOP("EnhancerFailure", "File not found >"),
                QCoreApplication::translate("EnhancerFailure", "The file is no longer there: %1")
                    .arg(QDir::toNativeSeparators(file)));
}

EnhancerFailure EnhancerFailure::sourceUnreadable(const QString &file)
{
    return said(QT_TRANSLATE_NOOP("EnhancerFailure", "File cannot be read >"),
                QCoreApplication::translate("EnhancerFailure", "The file cannot be read: %1")
                    .arg(QDir::toNativeSeparators(file)));
}

EnhancerFailure EnhancerFailure::noSoundStream()
{
    return said(QT_TRANSLATE_NOOP("EnhancerFailure", "No sound track >"),
                QCoreApplication::translate("EnhancerFailure", "The file has no sound track."));
}

EnhancerFailure EnhancerFailure::toolCannotRun()
{
    return said(QT_TRANSLATE_NOOP("EnhancerFailure", "Tool did not start >"),
                QCoreApplication::translate(
                    "EnhancerFailure", "ffmpeg, which the enhancer needs, could not be started."));
}

EnhancerFailure EnhancerFailure::stoppedFromOutside()
{
    return said(
        QT_TRANSLATE_NOOP("EnhancerFailure", "Stopped from outside >"),
        QCoreApplication::translate("EnhancerFailure", "The work was stopped by another program."));
}

EnhancerFailure EnhancerFailure::sourceChanged()
{
    return said(QT_TRANSLATE_NOOP("EnhancerFailure", "File changed >"),
                QCoreApplication::translate("EnhancerFailure",
                                            "The file changed while it was being read."));
}

EnhancerFailure EnhancerFailure::resultShort(double seconds, double of)
{
    return said(QT_TRANSLATE_NOOP("EnhancerFailure", "Result too short >"),
                QCoreApplication::translate("EnhancerFailure",
                                            "The result is shorter than the file (%1 s of %2 s).")
                    .arg(seconds, 0, 'f', 1)
                    .arg(of, 0, 'f', 1));
}

bool tool_ran_out_of_space(const QString &messages)
{
    return messages.contains(QLatin1String("No space left on device"));
}

EnhancerFailure input_failure(const QString &input)
{
    if (input.isEmpty())
        return {};
    const QFileInfo info(input);
    if (!info.exists())
        return EnhancerFailure::sourceGone(input);
    if (!info.isReadable() || info.isDir())
        return EnhancerFailure::sourceUnreadable(input);
    return {};
}

EnhancerFailure tool_failure(const ToolEnd &end, const QString &input, const QString &outputFolder)
{
    // "nice" says 126 when it cannot run the tool and 127 when it does not find it.
    if (!end.started
        || (end.exitStatus == QProcess::NormalExit && (end.exitCode == 126 || end.exitCode == 127)))
        return EnhancerFailure::toolCannotRun();
    if (end.exitStatus == QProcess::CrashExit)
        return EnhancerFailure::stoppedFromOutside();
    if (tool_ran_out_of_space(end.messages))
        return EnhancerFailure::noSpace(outputFolder);
    const EnhancerFailure source = input_failure(input);
    if (source.isKnown())
        return source;
    if (end.messages.contains(QLatin1String("does not contain any stream"))
        || end.messages.contains(QLatin1String("matches no streams")))
        return EnhancerFailure::noSoundStream();
    return {};
}
