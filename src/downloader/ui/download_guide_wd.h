#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class DownloadGuideWd;
}

// The box an empty downloader list shows: a title and two steps; a click on the box or on its
// second step asks the task manager for the paste action.
class DownloadGuideWd : public QWidget
{
    Q_OBJECT
public:
    explicit DownloadGuideWd(QWidget *parent = nullptr);
    ~DownloadGuideWd() override;

private:
    const std::unique_ptr<Ui::DownloadGuideWd> ui;
};
