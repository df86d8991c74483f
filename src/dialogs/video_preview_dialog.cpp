#include "dialogs/video_preview_dialog.h"

#include <QEvent>
#include <QLayout>
#include <QTimer>

#include "common/utils_format.h"
#include "player/mpv_player_widget.h"
#include "player/player_panel.h"
#include "ui_video_preview_dialog.h"

VideoPreviewDialog::VideoPreviewDialog(QWidget *parent)
    : BaseDialog(parent, true)
    , ui(new Ui::VideoPreviewDialog)
{
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(40);
    ui->setupUi(mainFrame);
    setBorderRadius(12);
    setNeedESC(true);
    // The dialog takes the size its content asks for, also when the picture area hides.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    fitToContent();

    ui->lblTitle->installEventFilter(this);
    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

VideoPreviewDialog::~VideoPreviewDialog() { }

void VideoPreviewDialog::setTitle(const QString &title)
{
    m_title = title;
    elideTitle();
}

void VideoPreviewDialog::playVideoFile(const QString &path)
{
    const PlayerPanel::Media media = PlayerPanel::probe(path);
    // An unreadable probe leaves the area to the player, which shows the picture or says why not.
    ui->playerPanel->setVideoVisible(!media.probed || media.hasPicture());
    fitToContent();

    const int request = ++m_openRequest;
    auto open = [this, path, media] {
        ui->playerPanel->open(path, media.durationMs);
        if (MpvPlayerWidget *player = ui->playerPanel->player())
            player->play();
    };
    if (isVisible()) {
        open();
        return;
    }
    // Once shown, the player has its picture surface from the first frame on.
    QTimer::singleShot(0, this, [this, request, open] {
        if (request == m_openRequest)
            open();
    });
}

PlayerPanel *VideoPreviewDialog::playerPanel() const
{
    return ui->playerPanel;
}

void VideoPreviewDialog::done(int result)
{
    ++m_openRequest;
    ui->playerPanel->unload();
    BaseDialog::done(result);
}

bool VideoPreviewDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->lblTitle && event->type() == QEvent::Resize)
        elideTitle();
    return BaseDialog::eventFilter(watched, event);
}

void VideoPreviewDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(mainFrame);
        elideTitle();
    }
    BaseDialog::changeEvent(event);
}

void VideoPreviewDialog::elideTitle()
{
    ui->lblTitle->setText(
        format_middle_elide_text(m_title, ui->lblTitle->font(), ui->lblTitle->width()));
    ui->lblTitle->setToolTip(m_title);
}

void VideoPreviewDialog::fitToContent()
{
    layout()->activate();
    centerWindow(false);
}
