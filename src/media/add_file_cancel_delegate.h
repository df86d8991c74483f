#pragma once

// What the add-file progress dialog tells on Cancel: the parse worker of the running add action
// (the media worker, the image worker). Called on the GUI thread; the worker sees it between steps.
class IAddFileCancelDelegate
{
public:
    virtual void setCanceled() { }

protected:
    // Never deleted through this interface.
    ~IAddFileCancelDelegate() = default;
};
