#include "ui/mainwidget/devicePage/KeyTravelReader.h"

#include <QTimer>

#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"

KeyTravelReader::KeyTravelReader(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (m_lastSent)
            finish(); // the last replies are overdue
        else
            sendNext(); // no reply in time: the next key goes all the same
    });
}

void KeyTravelReader::start(DDeviceKeyboardLink *link, const QVector<Key> &keys, Sender send)
{
    abort();
    m_link = link;
    m_keys = keys;
    m_send = std::move(send);
    m_next = 0;
    m_open.clear();
    m_answered.clear();
    m_lastSent = false;
    m_running = true;
    if (m_link) {
        m_link->setOneKeyQueryPending(true);
        if (MainHidInterFace *hid = m_link->hidInterface())
            m_drained = connect(hid, &MainHidInterFace::sigDrained, this,
                                [this](quint64 marker, bool, qint64 atMs) { onDrained(marker, atMs); });
    }
    sendNext();
}

void KeyTravelReader::abort()
{
    m_timer->stop();
    disconnect(m_drained);
    if (m_running && m_link)
        m_link->setOneKeyQueryPending(false);
    m_running = false;
    m_open.clear();
    m_answered.clear();
}

void KeyTravelReader::sendNext()
{
    if (!m_link) {
        finish();
        return;
    }
    if (m_next >= m_keys.size()) {
        m_lastSent = true;
        if (m_open.isEmpty())
            finish();
        else
            m_timer->start(ReplyLostMs);
        return;
    }
    const Key key = m_keys.at(m_next++);
    m_link->setOneKeyQueryContext(key.code, key.row, key.column);
    if (m_send)
        m_send(key.row, key.column);
    MainHidInterFace *hid = m_link ? m_link->hidInterface() : nullptr;
    const quint64 marker = hid ? hid->queueDrainMarker() : 0;
    // Without a marker (nothing open to write to) its clock starts now.
    m_open.append({key, marker, marker ? -1 : MainHidInterFace::clockMs()});
    m_timer->start(ReplyWaitMs);
}

void KeyTravelReader::onReply(qint64 readAtMs)
{
    if (!m_running)
        return;
    // Match the reply to the oldest open query; a query whose reply is long
    // overdue is taken as lost.
    while (m_open.size() > 1 && m_open.first().writtenAtMs >= 0
           && readAtMs - m_open.first().writtenAtMs > ReplyLostMs)
        m_open.removeFirst();
    m_answered.append(m_open.isEmpty() ? Key() : m_open.takeFirst().key);
    // Only the answer to the newest query lets the next one go.
    if (!m_open.isEmpty())
        return;
    m_timer->stop();
    if (m_lastSent)
        finish();
    else
        sendNext();
}

void KeyTravelReader::onDrained(quint64 marker, qint64 atMs)
{
    for (Query &query : m_open)
        if (query.marker != 0 && query.marker <= marker && query.writtenAtMs < 0)
            query.writtenAtMs = atMs;
}

void KeyTravelReader::finish()
{
    m_timer->stop();
    disconnect(m_drained);
    QVector<Travel> travels;
    if (m_link) {
        m_link->setOneKeyQueryPending(false);
        const QList<QVector<int>> records = m_link->oneKeySensitivityList();
        for (int i = 0; i < records.size() && i < m_answered.size(); ++i) {
            const Key &key = m_answered.at(i);
            const QVector<int> &record = records.at(i);
            if (key.row < 0 || record.size() < 9)
                continue;
            travels.append({key.row, key.column, record.mid(3, 6)});
        }
    }
    m_running = false;
    m_open.clear();
    m_answered.clear();
    emit finished(travels);
}
