#pragma once

// The password rule of the account windows. What is sent is the field's text simplified (white
// space trimmed, inner runs made one blank; nothing else removed), and the checks run on that
// text, so a field of blanks holds no password.

#include <QString>

QString sent_password(const QString &fieldText);
// The message for a password about to be sent, or the empty text when it passes: 6 to 18 UTF-16
// units.
QString password_problem(const QString &sent);
