#include "widgets/base_dialog.h"

#include "library_resources.h"

namespace {

// The base builds the chrome from the library's pictures (shadow border, logo): they must be
// registered before it runs.
QWidget *with_resources(QWidget *parent)
{
    register_library_resources();
    return parent;
}

} // namespace

namespace ormel_internal {

BaseDialog::BaseDialog(QWidget *parent, bool hasMargins)
    : BaseDialogEx(with_resources(parent), hasMargins)
    , baseMainFrame(mainFrame)
{
}

BaseDialog::~BaseDialog() = default;

} // namespace ormel_internal
