#include "downloader/hight_speed_manage.h"

#include "downloader/ormelmobileutil.h"

#include <QAtomicPointer>
#include <QMutexLocker>

namespace {
QAtomicPointer<HightSpeedManage> g_instance;
} // namespace

HightSpeedManage *HightSpeedManage::Instance(QObject *parent)
{
    if (HightSpeedManage *manage = g_instance.loadAcquire())
        return manage;
    return new HightSpeedManage(parent);
}

void HightSpeedManage::eraseIfPresent(int id)
{
    if (HightSpeedManage *manage = g_instance.loadAcquire())
        manage->eraseDownloadId(id);
}

HightSpeedManage::HightSpeedManage(QObject *parent, Switcher switcher)
    : QObject(parent)
    , m_switcher(switcher ? std::move(switcher) : Switcher(&Ormelmobileutil::SetHightSpeedDownload))
{
    g_instance.testAndSetOrdered(nullptr, this);
    if (Ormelmobileutil *bridge = Ormelmobileutil::Instance())
        connect(bridge, &Ormelmobileutil::sDownloading, this, &HightSpeedManage::onDownloading);
}

HightSpeedManage::~HightSpeedManage()
{
    g_instance.testAndSetOrdered(this, nullptr);
}

void HightSpeedManage::apply(int id, bool on)
{
    m_switcher(id, on);
}

void HightSpeedManage::highSpeedUp()
{
    if (m_on) {
        m_on = false;
        setHightSpeedDownload(false);
        return;
    }
    m_on = true;
    bool any = false;
    {
        QMutexLocker lock(&m_mutex);
        any = !m_downloads.isEmpty();
    }
    if (any)
        setHightSpeedDownload(true);
}

void HightSpeedManage::setHightSpeedDownload(bool on)
{
    QMutexLocker lock(&m_mutex);
    for (auto it = m_downloads.begin(); it != m_downloads.end(); ++it) {
        apply(it.key(), on);
        if (!on)
            it.value() = false;
    }
}

void HightSpeedManage::insertDownloadId(int id)
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_downloads.value(id, false))
            return;
        m_downloads.insert(id, false);
    }
    if (m_on)
        apply(id, true);
}

void HightSpeedManage::eraseDownloadId(int id)
{
    QMutexLocker lock(&m_mutex);
    m_downloads.remove(id);
}

bool HightSpeedManage::contains(int id)
{
    QMutexLocker lock(&m_mutex);
    return m_downloads.contains(id);
}

bool HightSpeedManage::isApplied(int id)
{
    QMutexLocker lock(&m_mutex);
    return m_downloads.value(id, false);
}

void HightSpeedManage::onDownloading(int callbackId, int, int, qint64, qint64, qint64, int)
{
    if (!m_on)
        return;
    bool marked = false;
    {
        QMutexLocker lock(&m_mutex);
        auto it = m_downloads.find(callbackId);
        if (it != m_downloads.end() && !it.value()) {
            it.value() = true;
            marked = true;
        }
    }
    if (marked)
        apply(callbackId, true);
}
