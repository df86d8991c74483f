#pragma once

#include <QString>

#include <atomic>

// Moves the file `from` to `to`, which must not exist yet; an existing `to` is never replaced,
// also not one that appears while the move runs. A plain rename first; across file systems a copy
// into a hidden temporary file beside `to`, checked to the last byte and flushed to disk, which is
// then renamed to `to`, and only then the source is removed. A crash or kill part-way leaves no
// file under the name `to`.
//
// On failure nothing is left at `to`, `from` is untouched, and `error` (when given) says why. When
// `cancel` is given and becomes true, a copy under way stops at its next block and fails. Any
// thread may call this; it blocks for as long as the copy takes.
bool move_file(const QString &from, const QString &to, QString *error = nullptr,
               const std::atomic_bool *cancel = nullptr);

// Whether `fileName` names the hidden file of a copy by move_file ("." + the start of the target's
// name + "." + a random base-36 number + ".part"); one that is left over was cut short.
bool is_move_file_part_name(const QString &fileName);
