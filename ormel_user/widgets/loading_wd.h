#pragma once

#include <QFrame>
#include <memory>

namespace Ui {
class LoadingWd;
}

namespace ormel_internal {

// Busy overlay of the account windows: a faintly darkened frame with a spinner in its middle. The
// owner gives it the content frame's geometry, shows it while a request runs and hides it after.
// The spinner runs for the overlay's whole life.
class LoadingWd : public QFrame
{
    Q_OBJECT

public:
    explicit LoadingWd(QWidget *parent = nullptr);
    ~LoadingWd() override;

    // Covers `area` (a widget inside the overlay's parent), above its siblings, and shows.
    void showOver(QWidget *area);
    bool isShowing() const { return !isHidden(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The form keeps the program's translation context, "LoadingWd".
    const std::unique_ptr<::Ui::LoadingWd> ui;
};

} // namespace ormel_internal
