#pragma once

// A dialog as the subclasses of the two dialog bases build it: a 300 x 200 form with a default OK
// button in the content frame (minimum 120 x 80), sized with useFrameSize().

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

template<class Base> class FormDialog : public Base
{
public:
    FormDialog(QWidget *parent, bool margins, bool caption = true)
        : Base(parent, margins)
    {
        if (!caption)
            Base::showCaption(false);
        auto *layout = new QVBoxLayout(Base::mainFrame);
        okButton = new QPushButton(QStringLiteral("OK"), Base::mainFrame);
        okButton->setDefault(true);
        layout->addStretch();
        layout->addWidget(okButton);
        QObject::connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
        Base::mainFrame->setMinimumSize(120, 80);
        Base::mainFrame->resize(300, 200);
        Base::useFrameSize();
    }

    QLabel *caption() const { return Base::captionLabel; }
    QLabel *logo() const { return Base::logoLabel; }
    QPushButton *close() const { return Base::closeButton; }
    QWidget *central() const { return Base::centralWidget; }
    QVBoxLayout *layoutOfCentral() const { return Base::centralLayout; }

    QPushButton *okButton = nullptr;
};
