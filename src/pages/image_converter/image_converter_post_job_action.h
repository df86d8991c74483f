#pragma once

#include "media/image_row_record.h"
#include "media/job_output_filing.h"

#include <QString>

class ImageConverterListWidgetItem;

// Files the output of a successful image conversion: moves it into the output folder under a
// free name made from the row's typed name (or the source's base name), writes the history record
// with the filed image's measured size and keeps the row's format among the recently used ones.
// The action works on a copy of the row's record taken when the job was built; the outcome (the
// filed path among it) goes back with the job's finish report, and the row stores it in its
// record.
//
// A missing or empty output, or one that cannot be moved, is not filed: the history and the
// recent list stay as they were, an output that could not be moved is kept with the unfiled
// outputs (see move_job_output), and the result is false, so the job ends failed. The move and the
// measuring run on a worker thread when the job starts the action.
class ImageConverterPostJobAction : public BackgroundFilingAction
{
public:
    // `outputSuffix`, when not empty, replaces the temporary file's suffix.
    ImageConverterPostJobAction(const QString &tempFilePath, const ImageRowRecord &row,
                                const QString &outputSuffix);
    // The same for the record of `item` (copied; null files nothing).
    ImageConverterPostJobAction(const QString &tempFilePath, ImageConverterListWidgetItem *item,
                                const QString &outputSuffix);

    // Files at once, on the calling thread; false when the output was not filed.
    bool doAction() override;
    void startAction(Done done) override;

    QString tempFilePath() const { return m_tempFilePath; }
    QString outputSuffix() const { return m_outputSuffix; }
    // The row's record the action files for.
    const ImageRowRecord &row() const { return m_row; }

private:
    QString m_tempFilePath;
    QString m_outputSuffix;
    ImageRowRecord m_row;
    bool m_hasRow;
};
