#pragma once

#include <QString>

// External programs (ffmpeg, ffprobe, convert, identify, the download companion) are taken from the
// application folder first, then from the search path. Child processes get argument lists, never a
// shell string.

// Full path of the program `name`, or an empty string when it is found nowhere.
QString find_external_program(const QString &name);

// The folder searched before the search path: the application folder unless set (tests point it
// at a folder of stub programs). An empty folder restores the default.
QString external_program_dir();
void set_external_program_dir(const QString &dir);
