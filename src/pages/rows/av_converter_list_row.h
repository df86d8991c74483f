#pragma once

// What the file row list of the converter, trimmer, GIF and merger pages asks of a row widget.
// A row widget derives from QWidget and from this interface, and is set as the item widget of its
// AVConverterListWidgetItem; the list finds it with dynamic_cast.
class IAVConverterListRow
{
public:
    enum class Kind { Converter, Gif, Merger };

    virtual Kind rowKind() const = 0;
    // The row's current job (which may no longer exist); -1 before the row has one.
    virtual int getJobId() const { return -1; }
    // As if its Convert button were clicked; nothing for a finished or failed job.
    virtual void onBtnConvertClicked() { }
    // Stops the row unless its job is finished or failed.
    virtual void onBtnCancelConvertClicked() { }
    // Deletes the row's job and asks the page to remove the row.
    virtual void onBtnRemoveItemClicked() = 0;
    // Opens the row's cut editor.
    virtual void onBtnCutClicked() { }

protected:
    // Never deleted through this interface.
    ~IAVConverterListRow() = default;
};
