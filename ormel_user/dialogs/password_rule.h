#pragma once

// What the account windows check and send of their fields. A password is the field's text
// simplified (white space trimmed, inner runs made one blank; nothing else removed), and the
// checks run on that text, so a field of blanks holds no password.

#include <QString>

QString sent_password(const QString &fieldText);
// A name or an address: double quotes removed, then simplified, so nothing of blanks and quotes
// passes for one.
QString sent_text(const QString &fieldText);
// The message for a password about to be sent, or the empty text when it passes: 6 to 18 UTF-16
// units.
QString password_problem(const QString &sent);

// The error lines that several account windows show, in the language of the library's
// translation (context "AccountMessages").
QString account_message(const char *source);
// "Network error. Please try again.": the repeats of a request are used up.
QString network_error_message();
// "Please enter your email.": an e-mail field is empty.
QString missing_email_message();
