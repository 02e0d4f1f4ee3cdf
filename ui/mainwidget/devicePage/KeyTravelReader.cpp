#include "ui/mainwidget/devicePage/KeyTravelReader.h"

#include <QTimer>

#include "device/DDeviceKeyboardLink.h"

KeyTravelReader::KeyTravelReader(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &KeyTravelReader::onWaitOver);
}

void KeyTravelReader::start(DDeviceKeyboardLink *link, const QVector<Key> &keys, Sender send)
{
    abort();
    m_link = link;
    m_keys = keys;
    m_send = std::move(send);
    m_next = 0;
    m_travels.clear();
    m_running = true;
    if (m_link) {
        m_link->setOneKeyQueryPending(true);
        m_maxTravelBack = connect(m_link.data(), &DDeviceKeyboardLink::sigMaxTravelBack, this,
                                  &KeyTravelReader::onMaxTravelBack);
    }
    sendNext();
}

void KeyTravelReader::abort()
{
    m_timer->stop();
    disconnect(m_maxTravelBack);
    if (m_running && m_link)
        m_link->setOneKeyQueryPending(false);
    m_running = false;
    m_asked = -1;
    m_travels.clear();
}

void KeyTravelReader::sendNext()
{
    m_asked = -1;
    if (!m_link || m_next >= m_keys.size()) {
        finish();
        return;
    }
    m_asked = m_next++;
    m_behind = 0;
    m_tries = 0;
    const Key &key = m_keys.at(m_asked);
    m_link->setOneKeyQueryContext(key.code, key.row, key.column);
    if (m_send)
        m_send(key.row, key.column);
    m_timer->start(ReplyWaitMs);
}

void KeyTravelReader::onReply()
{
    // Only the key asked has a query out: anything else is no reply to
    // this reading.
    if (!m_running || m_asked < 0 || !m_link)
        return;
    const QList<QVector<int>> records = m_link->oneKeySensitivityList();
    const Key &key = m_keys.at(m_asked);
    if (!records.isEmpty() && records.last().size() >= 9)
        m_travels.append({key.row, key.column, records.last().mid(3, 6)});
    m_timer->stop();
    sendNext();
}

void KeyTravelReader::onWaitOver()
{
    if (!m_running || m_asked < 0)
        return;
    if (!m_link || m_tries >= MaxTravelTries) {
        finish(); // the keyboard answers nothing any more
        return;
    }
    // Behind the key's query: once its answer is in, the key's reply came
    // or never will.
    const quint64 question = m_link->queryMaxTravel();
    if (question == 0) {
        finish(); // nothing goes out to the keyboard any more
        return;
    }
    // Any of them answered tells it: the first one asked is enough.
    if (m_behind == 0)
        m_behind = question;
    ++m_tries;
    m_timer->start(ReplyLostMs);
}

void KeyTravelReader::onMaxTravelBack(quint64 answered)
{
    if (!m_running || m_asked < 0 || m_behind == 0 || answered < m_behind)
        return;
    // The key's reply is lost: it keeps none.
    m_timer->stop();
    sendNext();
}

void KeyTravelReader::finish()
{
    m_timer->stop();
    disconnect(m_maxTravelBack);
    QVector<Travel> travels;
    if (m_link) {
        m_link->setOneKeyQueryPending(false);
        travels = m_travels;
    }
    m_running = false;
    m_asked = -1;
    m_travels.clear();
    emit finished(travels);
}
