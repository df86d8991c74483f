#include "downloader/ui/download_choice_dialog.h"

#include "downloader/download_helper.h"
#include "downloader/language_code.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVariant>

namespace {

void select_data(QComboBox *box, const QVariant &value)
{
    const int index = box->findData(value);
    if (index >= 0)
        box->setCurrentIndex(index);
}

void fill_quality_dropdown(QComboBox *box, const QStringList &names, const QList<int> &values,
                           int selected)
{
    for (int i = 0; i < names.size() && i < values.size(); ++i)
        box->addItem(names.at(i), values.at(i));
    select_data(box, selected);
}

} // namespace

void fill_media_format_dropdown(QComboBox *box, const QString &selected)
{
    const QStringList names = DownloadHelper::downloaderMediaFormatList();
    const QStringList values = DownloadHelper::downloaderMediaFormatValueList();
    for (int i = 0; i < names.size() && i < values.size(); ++i)
        box->addItem(names.at(i), values.at(i));
    select_data(box, selected);
}

void fill_video_quality_dropdown(QComboBox *box, int selected)
{
    fill_quality_dropdown(box, DownloadHelper::downloaderVideoQualityList(),
                          DownloadHelper::downloaderVideoQualityValueList(), selected);
}

void fill_audio_quality_dropdown(QComboBox *box, int selected)
{
    fill_quality_dropdown(box, DownloadHelper::downloaderAudioQualityList(),
                          DownloadHelper::downloaderAudioQualityValueList(), selected);
}

void fill_subtitle_language_dropdown(QComboBox *box, const QString &selected)
{
    for (const LanguageCodeEntry &entry : LanguageCode)
        box->addItem(entry.name, entry.code);
    select_data(box, selected);
}

bool is_audio_format_at(int index)
{
    return DownloadHelper::downloaderMediaFormatValueList().value(index) == QLatin1String("mp3");
}

DownloadChoiceDialog::DownloadChoiceDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

void DownloadChoiceDialog::mousePressEvent(QMouseEvent *event)
{
    m_pressPos = event->pos();
    m_pressed = true;
}

void DownloadChoiceDialog::mouseReleaseEvent(QMouseEvent *)
{
    m_pressed = false;
}

void DownloadChoiceDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed)
        move(geometry().topLeft() + (event->pos() - m_pressPos));
}

void DownloadChoiceDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}
