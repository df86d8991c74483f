#include "common/move_file.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

// Copies `from` to the new file `to`; every write and the final flush are checked.
bool copy_checked(const QString &from, const QString &to, QString *error)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("cannot read %1: %2").arg(from, in.errorString()));
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return fail(error, QStringLiteral("cannot create %1: %2").arg(to, out.errorString()));

    QString reason;
    QByteArray block;
    while (reason.isEmpty()) {
        block = in.read(1 << 20);
        if (block.isEmpty()) {
            if (in.error() != QFileDevice::NoError)
                reason = QStringLiteral("cannot read %1: %2").arg(from, in.errorString());
            break;
        }
        if (out.write(block) != block.size())
            reason = QStringLiteral("cannot write %1: %2").arg(to, out.errorString());
    }
    if (reason.isEmpty() && !out.flush())
        reason = QStringLiteral("cannot write %1: %2").arg(to, out.errorString());
    out.close();
    if (reason.isEmpty() && out.error() != QFileDevice::NoError)
        reason = QStringLiteral("cannot write %1: %2").arg(to, out.errorString());
    if (reason.isEmpty() && QFileInfo(to).size() != in.size())
        reason = QStringLiteral("copy of %1 is incomplete").arg(from);
    if (!reason.isEmpty()) {
        QFile::remove(to);
        return fail(error, reason);
    }
    return true;
}

} // namespace

bool move_file(const QString &from, const QString &to, QString *error)
{
    if (!QFileInfo(from).isFile())
        return fail(error, QStringLiteral("%1 does not exist").arg(from));
    if (QFileInfo::exists(to))
        return fail(error, QStringLiteral("%1 exists already").arg(to));

    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (std::rename(source.constData(), target.constData()) == 0)
        return true;
    const int code = errno;
    if (code != EXDEV)
        return fail(error, QStringLiteral("cannot move %1 to %2: %3")
                               .arg(from, to, QString::fromLocal8Bit(std::strerror(code))));

    if (!copy_checked(from, to, error))
        return false;
    if (!QFile::remove(from))
        qWarning().noquote() << "[move] moved by copy, but the source stays:" << from;
    return true;
}
