#pragma once

#include <QString>

// External programs (ffmpeg, ffprobe, convert, identify, the download companion) are taken from the
// application folder first, then from the search path. Child processes get argument lists, never a
// shell string.

// Full path of the program `name`, or an empty string when it is found nowhere.
QString find_external_program(const QString &name);

// Full path of `name` (a path relative to the application folder) when the application folder
// holds it as an executable file; else an empty string.
QString find_bundled_program(const QString &name);

// An ImageMagick 6 tool ("identify", "convert"): the application folder's copy at `bundledName`,
// then Debian's own name (`tool` + "-im6.q16"), then the bare `tool`; empty when none is found.
// Debian's name comes before the bare one: a plain `tool` on the search path need not be
// ImageMagick.
QString find_image_program(const QString &bundledName, const QString &tool);

// The folder searched before the search path: the application folder unless set (tests point it
// at a folder of stub programs). An empty folder restores the default.
QString external_program_dir();
void set_external_program_dir(const QString &dir);
