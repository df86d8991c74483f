#pragma once

#include "downloader/download_helper.h"

class QWidget;

// The questions of DownloadHelper::checkLoginUrlOrListAndShowDialog as question boxes over
// `parent`, each modal until it is answered.
DownloadHelper::Ask download_question_box(QWidget *parent);
