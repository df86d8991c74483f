#pragma once

#include "pages/rows/av_media_list_widget_item.h"

// The enhancer list's row: a media row that also names the file its export job reads (the
// enhanced WAV, not the added file).
class AVEnhancerListWidgetItem : public AVMediaListWidgetItem
{
public:
    explicit AVEnhancerListWidgetItem(Database::ConvertType type);
    ~AVEnhancerListWidgetItem() override;

    AVEnhancerListWidgetItem &operator=(const AVEnhancerListWidgetItem &other) = default;

    // Empty until the settings dialog first commits an export.
    void setSourceFileName(const QString &name) { record().setSourceFileName(name); }
    QString getSourceFileName() const { return record().getSourceFileName(); }
};
