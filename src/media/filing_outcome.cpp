#include "media/filing_outcome.h"

#include <QDir>

QString FilingOutcome::userText() const
{
    const QString where = QDir::toNativeSeparators(path);
    switch (state) {
    case NotRecorded:
        return tr("Saved as %1, but not recorded in the Finished list.").arg(where);
    case Kept:
        return tr("Could not be saved in the output folder. The result is kept as %1.").arg(where);
    case LeftInPlace:
        return tr("Could not be saved in the output folder. The result is left as %1.").arg(where);
    case NotFiled:
        return tr("Could not be saved in the output folder.");
    case None:
    case Filed:
        break;
    }
    return QString();
}
