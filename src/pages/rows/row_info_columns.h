#pragma once

#include "ui_row_output_info.h"
#include "ui_row_source_info.h"

// A row's form together with the source and output columns that rows share (row_source_info.ui:
// format, duration, resolution and size of the source; row_output_info.ui: those of the output and
// the audio button). The form keeps an empty widget for each column; setupUi builds the form, then
// the columns in those two widgets. The members of all three are the row's ui members.
template<class Form>
class RowFormWithInfo : public Form, public Ui::RowSourceInfo, public Ui::RowOutputInfo
{
public:
    void setupUi(QWidget *row, QWidget *Form::*sourceColumn, QWidget *Form::*outputColumn)
    {
        Form::setupUi(row);
        Ui::RowSourceInfo::setupUi(this->*sourceColumn);
        Ui::RowOutputInfo::setupUi(this->*outputColumn);
    }
    // The columns hold no text to translate.
    void retranslateUi(QWidget *row) { Form::retranslateUi(row); }
};
