#pragma once

#include <QString>

class AVMediaListWidgetItem;

// Files the temporary output of a finished job for its row: moves it into the output folder under
// a free name made from the row's output base name (or the source's base name), stores that path
// in the row, writes the history record (probing the filed file for its length and size, and
// making a thumbnail of GIF outputs), keeps the row's format among the recently used ones and
// sends the export events. `suffixOverride`, when not empty, replaces the temporary file's suffix.
//
// When the move fails nothing is recorded: the row keeps its output name, no history record is
// written, the temporary output is kept in its folder under a name the job does not delete
// ("unfiled_" + the wanted name), the reason is logged, and the result is false.
bool file_job_output(const QString &tempPath, const QString &suffixOverride,
                     AVMediaListWidgetItem *row);

// The name an output of the row is filed under: its new file name as typed, or else the complete
// base name of its source, made safe for paths.
QString output_base_name(const AVMediaListWidgetItem &row);
