#pragma once

#include <QString>
#include <QWidget>
#include <memory>

namespace Ui {
class LoadingWd;
}

class StdLoading;

// Busy overlay: a translucent dark rounded panel with a running dot spinner in its middle; panel
// and spinner grow with the overlay's width.
class LoadingWd : public QWidget
{
    Q_OBJECT

public:
    explicit LoadingWd(QWidget *parent = nullptr);
    ~LoadingWd() override;

    void setBackground(QString color, int radius);

    QWidget *backgroundWidget() const;
    StdLoading *spinner() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    const std::unique_ptr<Ui::LoadingWd> ui;
};
