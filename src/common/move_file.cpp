#include "common/move_file.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// In-kernel copies go by this much between looks at the cancel flag.
constexpr size_t kKernelBlockSize = 8 << 20;
// Where the kernel cannot copy: through a buffer of this size.
constexpr size_t kBlockSize = 128 << 10;
// The hidden file of a copy starts with this many UTF-16 units of the target's name.
constexpr int kPartStemUnits = 40;

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

bool cancelled(const std::atomic_bool *cancel)
{
    return cancel && cancel->load(std::memory_order_relaxed);
}

// Renames without replacing an existing `to`: 0, or the errno of the failure (EEXIST when `to`
// exists, EXDEV across file systems).
int rename_no_replace(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    int code = errno;
    if (code != EINVAL && code != ENOSYS && code != EOPNOTSUPP)
        return code;
    // A file system without that flag: a hard link does not replace an existing name either.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return 0;
    }
    code = errno;
    if (code != EPERM && code != EOPNOTSUPP && code != EMLINK)
        return code;
    // Neither: a name that appears between the check and the rename is replaced.
    qWarning().noquote() << "[move] no rename without replacing on the file system of" << to;
    if (QFileInfo::exists(QFile::decodeName(to)))
        return EEXIST;
    return std::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

bool read_some(int fd, char *buffer, size_t size, ssize_t *got)
{
    do {
        *got = ::read(fd, buffer, size);
    } while (*got < 0 && errno == EINTR);
    return *got >= 0;
}

bool write_all(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t put = ::write(fd, data, size);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        data += put;
        size -= size_t(put);
    }
    return true;
}

// A new hidden file beside `to` for the copy; its descriptor (or -1) and its name.
int create_hidden_beside(const QString &to, QString *temp)
{
    const QFileInfo target(to);
    // Short enough for any file name limit, whatever the target's name; never half a character.
    QString start = target.fileName().left(kPartStemUnits);
    if (start.size() == kPartStemUnits && start.at(kPartStemUnits - 1).isHighSurrogate())
        start.chop(1);
    const QString stem = QStringLiteral(".") + start + QLatin1Char('.');
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        *temp = target.absoluteDir().filePath(
            stem + QString::number(QRandomGenerator::global()->generate(), 36)
            + QStringLiteral(".part"));
        fd = ::open(QFile::encodeName(*temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                    0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    return fd;
}

void sync_folder(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Copies `from` into a hidden file beside `to`, flushes it to disk and renames it to `to`.
bool copy_into_place(const QString &from, const QString &to, QString *error,
                     const std::atomic_bool *cancel)
{
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return fail(error, QStringLiteral("cannot read %1: %2").arg(from, qt_error_string(errno)));
    QString temp;
    const int out = create_hidden_beside(to, &temp);
    if (out < 0) {
        const int code = errno;
        ::close(in);
        return fail(
            error,
            QStringLiteral("cannot create a file beside %1: %2").arg(to, qt_error_string(code)));
    }
    ::posix_fadvise(in, 0, 0, POSIX_FADV_SEQUENTIAL);

    QString reason;
    std::vector<char> block;
    bool inKernel = true;
    qint64 copied = 0;
    for (;;) {
        if (cancelled(cancel)) {
            reason = QStringLiteral("move of %1 cancelled").arg(from);
            break;
        }
        ssize_t got = 0;
        if (inKernel) {
            got = ::sendfile(out, in, nullptr, kKernelBlockSize);
            if (got >= 0) {
                if (got == 0)
                    break;
                copied += got;
                continue;
            }
            if (errno != EINVAL && errno != ENOSYS) {
                reason = QStringLiteral("cannot write %1: %2").arg(to, qt_error_string(errno));
                break;
            }
            inKernel = false;
            block.resize(kBlockSize);
        }
        if (!read_some(in, block.data(), block.size(), &got)) {
            reason = QStringLiteral("cannot read %1: %2").arg(from, qt_error_string(errno));
            break;
        }
        if (got == 0)
            break;
        if (!write_all(out, block.data(), size_t(got))) {
            reason = QStringLiteral("cannot write %1: %2").arg(to, qt_error_string(errno));
            break;
        }
        copied += got;
    }
    struct stat source
    { };
    if (reason.isEmpty() && (::fstat(in, &source) != 0 || copied != qint64(source.st_size)))
        reason = QStringLiteral("copy of %1 is incomplete").arg(from);
    if (reason.isEmpty() && ::fsync(out) != 0)
        reason = QStringLiteral("cannot write %1: %2").arg(to, qt_error_string(errno));
    if (::close(out) != 0 && reason.isEmpty())
        reason = QStringLiteral("cannot write %1: %2").arg(to, qt_error_string(errno));
    ::close(in);
    if (reason.isEmpty() && cancelled(cancel))
        reason = QStringLiteral("move of %1 cancelled").arg(from);
    if (reason.isEmpty()) {
        const int code = rename_no_replace(QFile::encodeName(temp), QFile::encodeName(to));
        if (code == EEXIST)
            reason = QStringLiteral("%1 exists already").arg(to);
        else if (code != 0)
            reason =
                QStringLiteral("cannot move %1 to %2: %3").arg(temp, to, qt_error_string(code));
    }
    if (!reason.isEmpty()) {
        ::unlink(QFile::encodeName(temp).constData());
        return fail(error, reason);
    }
    sync_folder(QFileInfo(to).absolutePath());
    return true;
}

} // namespace

bool move_file(const QString &from, const QString &to, QString *error,
               const std::atomic_bool *cancel)
{
    if (!QFileInfo(from).isFile())
        return fail(error, QStringLiteral("%1 does not exist").arg(from));
    if (QFileInfo::exists(to))
        return fail(error, QStringLiteral("%1 exists already").arg(to));

    const int code = rename_no_replace(QFile::encodeName(from), QFile::encodeName(to));
    if (code == 0)
        return true;
    if (code == EEXIST)
        return fail(error, QStringLiteral("%1 exists already").arg(to));
    if (code != EXDEV)
        return fail(
            error, QStringLiteral("cannot move %1 to %2: %3").arg(from, to, qt_error_string(code)));

    if (!copy_into_place(from, to, error, cancel))
        return false;
    if (!QFile::remove(from))
        qWarning().noquote() << "[move] moved by copy, but the source stays:" << from;
    return true;
}

bool is_move_file_part_name(const QString &fileName)
{
    static const QRegularExpression name(
        QStringLiteral("^\\..{1,%1}\\.[0-9a-z]{1,7}\\.part$").arg(kPartStemUnits),
        QRegularExpression::DotMatchesEverythingOption);
    return name.match(fileName).hasMatch();
}
