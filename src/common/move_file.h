#pragma once

#include <QString>

// Moves the file `from` to `to`, which must not exist yet. A plain rename first; when that cannot
// cross file systems, a copy that is checked to the last byte, then the source is removed. On
// failure nothing is left at `to`, `from` is untouched, and `error` (when given) says why.
bool move_file(const QString &from, const QString &to, QString *error = nullptr);
