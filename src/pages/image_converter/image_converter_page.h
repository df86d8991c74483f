#pragma once

#include <QString>
#include <QWidget>

// The image converter page: shows itself once an image was accepted.
class ImageConverterPage : public QWidget
{
    Q_OBJECT

public:
    explicit ImageConverterPage(QWidget *parent = nullptr);

public slots:
    void onFileAdded(const QString &imagePath);
};
