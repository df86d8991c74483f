#pragma once

// What the change-password and the default-password windows share: the field checks, the busy
// overlay, one request at a time on the User object's channel with its callback id and repeats,
// the reading of the reply, and the steps after a success. The window keeps the values it sends
// and builds the body; this object does the rest.

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;
class StdIconHoverButton;

namespace ormel_internal {
class BaseDialog;
class LoadingWd;
} // namespace ormel_internal

class PasswordSubmission : public QObject
{
    Q_OBJECT

public:
    enum class Outcome {
        NotOurs,  // another request's reply: nothing changed
        Failed,   // no reply, an error page or an unreadable body: send again with nextAttempt()
        Refused,  // the server's message shows under the reply label
        Accepted, // go on with succeed()
    };

    // `overlayArea` is the frame the busy overlay covers; the server's and the network messages
    // go to `replyLabel`; reply log lines start with `logTag`.
    PasswordSubmission(ormel_internal::BaseDialog *window, QWidget *overlayArea, QLabel *replyLabel,
                       const QString &logTag);
    ~PasswordSubmission() override;

    static constexpr int kMaxRetries = 6;

    // A field with the label its messages go to.
    using Field = QPair<QLineEdit *, QLabel *>;

    // The password rule on the text the field would send: the message goes to the label, which is
    // left as it is when the field passes.
    static bool checkField(const Field &field);

    // Starts a submission unless one runs: the labels are cleared, the fields checked in order up
    // to the first that fails, and the last two (password, confirmation) must be the same once
    // simplified; then the busy overlay covers the form. False when nothing is to be sent.
    bool begin(const QList<Field> &fields);
    // True from begin() until the series ends in a message or a success.
    bool running() const;
    // Sends one request; its callback id replaces the kept one.
    void send(const QString &url, const QString &body, const QMap<QString, QString> &headers);
    Outcome read(int callbackId, int httperror, const QString &response);
    // True when one more request may go; after the last one the network message shows instead.
    bool nextAttempt();
    // Remembers the address (and the password, only while the user keeps the login), logs in with
    // them, shows `toast` for `toastMs` (0: the toast's default) and closes the window.
    void succeed(const QString &email, const QString &pwd, const QString &toast, int toastMs);

    // The "token" header of the logged-in account, none without a stored token.
    static QMap<QString, QString> tokenHeader();

private:
    void stop(const QString &message);

    ormel_internal::BaseDialog *window;
    QWidget *overlayArea;
    QLabel *replyLabel;
    QString logTag;
    ormel_internal::LoadingWd *overlay;
    int callbackId = 0;
    int retryCount = 0;
};

// The eye button's four pictures in the password windows.
void set_eye_pictures(StdIconHoverButton *eye);
// The host's accent colour on the border of a focused field.
void add_focus_border(QLineEdit *field);
