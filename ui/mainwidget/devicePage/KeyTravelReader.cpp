/*
 * Asks each key's travel through the link's query queue and keeps one ticket per key index. onDone
 * clears that ticket and counts down m_open, and finish() emits the collected travels once nothing
 * is open or the link is destroyed. abort() cancels the outstanding tickets and clears the state
 * without emitting.
 */
#include "ui/mainwidget/devicePage/KeyTravelReader.h"

#include "device/DDeviceKeyboardLink.h"
#include "device/KeyTravelQueries.h"

KeyTravelReader::KeyTravelReader(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<KeyTravelReader::Travel>();
}

void KeyTravelReader::start(DDeviceKeyboardLink *link, const QVector<Key> &keys)
{
    abort();
    m_link = link;
    m_keys = keys;
    m_tickets = QVector<quint64>(keys.size(), 0);
    m_values = QVector<QVector<int>>(keys.size());
    m_open = 0;
    m_running = true;
    if (!m_link) {
        finish();
        return;
    }
    // A link that goes away takes its queries with it: none is told then.
    m_linkGone = connect(m_link.data(), &QObject::destroyed, this, [this] { finish(); });
    KeyTravelQueries *queries = m_link->travelQueries();
    for (int i = 0; i < m_keys.size(); ++i) {
        m_tickets[i] = queries->ask(m_keys.at(i).row, m_keys.at(i).column, KeyTravelQueries::Urgency::Reading, this,
                                    [this, i](const QVector<int> &values) { onDone(i, values); });
        ++m_open;
    }
    // With no keys to ask, finished() is emitted at once with an empty list.
    if (m_open == 0)
        finish();
}

void KeyTravelReader::abort()
{
    disconnect(m_linkGone);
    if (m_running && m_link) {
        KeyTravelQueries *queries = m_link->travelQueries();
        for (quint64 ticket : qAsConst(m_tickets))
            queries->cancel(ticket);
    }
    m_running = false;
    m_tickets.clear();
    m_values.clear();
    m_open = 0;
}

DDeviceKeyboardLink *KeyTravelReader::link() const
{
    return m_link;
}

void KeyTravelReader::onDone(int index, const QVector<int> &values)
{
    // A reply after abort(), or a second reply for a key already told, finds its ticket 0 or the
    // vectors cleared, and is ignored.
    if (!m_running || index >= m_tickets.size() || m_tickets.at(index) == 0)
        return;
    m_tickets[index] = 0;
    --m_open;
    // A reply with fewer than six values still counts as answered but leaves that key's values
    // empty, so keyRead() is not emitted and finished() omits the key; a four-value reply, for
    // instance, is dropped.
    if (values.size() >= 6) {
        m_values[index] = values;
        emit keyRead({m_keys.at(index).row, m_keys.at(index).column, values});
    }
    if (m_open == 0 && m_running)
        finish();
}

void KeyTravelReader::finish()
{
    disconnect(m_linkGone);
    QVector<Travel> travels;
    if (m_link) {
        for (int i = 0; i < m_values.size(); ++i)
            if (!m_values.at(i).isEmpty())
                travels.append({m_keys.at(i).row, m_keys.at(i).column, m_values.at(i)});
    }
    m_running = false;
    m_tickets.clear();
    m_values.clear();
    m_open = 0;
    emit finished(travels);
}
