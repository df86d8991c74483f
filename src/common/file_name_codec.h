#pragma once

#include <QString>

// File names are bytes: on Linux a name need not be valid UTF-8 (a Latin-1 "caf\xe9.wav", a broken
// "bad\xff\xfe.wav"). Qt 5 decodes such a name with the replacement character, so the name no
// longer leads back to its file, and its folder listings (QDir, QDirIterator, the file dialog)
// leave the name out altogether.
//
// install_file_name_codec() makes the locale's text conversion (QFile::encodeName and
// decodeName, QString::toLocal8Bit and fromLocal8Bit, the arguments of child processes) lossless:
// valid UTF-8 as before; each byte that is not part of valid UTF-8 becomes one of the code points
// U+DC80..U+DCFF (lone surrogates, which valid UTF-8 never yields), and turns back into that byte
// on the way out. Such a name shows with a replacement mark in the window and reaches the file
// system and ffmpeg unchanged.
//
// Call it once at start, before any other thread runs; it does nothing when the locale is not
// UTF-8. Returns whether the lossless conversion is in effect.
bool install_file_name_codec();

// Whether `text` holds a byte kept by the codec above (a name that is not valid UTF-8).
bool has_undecodable_bytes(const QString &text);
// Whether text[index] is such a byte; its value is then the code point minus 0xDC00.
bool is_kept_byte(const QString &text, int index);
