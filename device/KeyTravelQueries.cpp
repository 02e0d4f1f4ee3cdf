#include "device/KeyTravelQueries.h"

#include <QTimer>

#include <algorithm>

KeyTravelQueries::KeyTravelQueries(QueryWriter writeQuery, MaxTravelAsker askMaxTravel, QObject *parent)
    : QObject(parent)
    , m_writeQuery(std::move(writeQuery))
    , m_askMaxTravel(std::move(askMaxTravel))
    , m_timer(new QTimer(this))
    , m_kick(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &KeyTravelQueries::onWaitOver);
    // What is asked goes out from the event loop, never inside ask().
    m_kick->setSingleShot(true);
    m_kick->setInterval(0);
    connect(m_kick, &QTimer::timeout, this, &KeyTravelQueries::sendNext);
}

quint64 KeyTravelQueries::ask(int row, int column, Urgency urgency, QObject *context, Done done)
{
    Query query;
    query.ticket = ++m_lastTicket;
    query.row = row;
    query.column = column;
    query.urgency = urgency;
    query.context = context;
    query.done = std::move(done);
    if (urgency == Urgency::Clicked) {
        // Behind the clicked keys asked before it, ahead of any reading.
        const auto first = std::find_if(m_waiting.begin(), m_waiting.end(),
                                        [](const Query &q) { return q.urgency != Urgency::Clicked; });
        m_waiting.insert(first, std::move(query));
    } else {
        m_waiting.push_back(std::move(query));
    }
    if (!m_isOut)
        m_kick->start();
    return m_lastTicket;
}

void KeyTravelQueries::cancel(quint64 ticket)
{
    if (ticket == 0)
        return;
    if (m_isOut && m_out.ticket == ticket) {
        // Still out: its reply comes or is given up as any other, to no one.
        m_out.done = nullptr;
        return;
    }
    m_waiting.erase(std::remove_if(m_waiting.begin(), m_waiting.end(),
                                   [ticket](const Query &q) { return q.ticket == ticket; }),
                    m_waiting.end());
}

void KeyTravelQueries::setHeld(bool held)
{
    m_held = held;
    if (!m_held && !m_isOut && !m_waiting.empty())
        m_kick->start();
}

bool KeyTravelQueries::takeReply(const QVector<int> &values)
{
    // Before the answer behind a query given up as the keyboard fell
    // silent, a reply is that query's.
    if (m_fence != 0)
        return true;
    if (!m_isOut)
        return false;
    m_timer->stop();
    Query answered = std::move(m_out);
    m_isOut = false;
    sendNext();
    tell(std::move(answered), values);
    return true;
}

void KeyTravelQueries::onMaxTravelAnswered(quint64 answered)
{
    if (m_fence != 0 && answered >= m_fence)
        m_fence = 0;
    if (!m_isOut || m_behind == 0 || answered < m_behind)
        return;
    // Answered behind the query: its reply is lost.
    m_timer->stop();
    Query lost = std::move(m_out);
    m_isOut = false;
    sendNext();
    tell(std::move(lost), {});
}

int KeyTravelQueries::pending() const
{
    return int(m_waiting.size()) + (m_isOut ? 1 : 0);
}

QPoint KeyTravelQueries::outKey() const
{
    return m_isOut ? QPoint(m_out.row, m_out.column) : QPoint(-1, -1);
}

void KeyTravelQueries::sendNext()
{
    while (!m_held && !m_isOut && !m_waiting.empty()) {
        Query query = std::move(m_waiting.front());
        m_waiting.pop_front();
        if (!m_writeQuery || !m_writeQuery(query.row, query.column)) {
            // Nothing goes out to the keyboard any more.
            tell(std::move(query), {});
            continue;
        }
        m_out = std::move(query);
        m_isOut = true;
        m_behind = 0;
        m_tries = 0;
        m_timer->start(ReplyWaitMs);
    }
}

void KeyTravelQueries::onWaitOver()
{
    if (!m_isOut)
        return;
    if (m_tries >= MaxTravelTries) {
        giveUpAll(); // the keyboard answers nothing any more
        return;
    }
    // Behind the key's query: once its answer is in, the key's reply came
    // or never will.
    const quint64 question = m_askMaxTravel ? m_askMaxTravel() : 0;
    if (question == 0) {
        giveUpAll();
        return;
    }
    // Any of them answered tells it: the first one asked is enough.
    if (m_behind == 0)
        m_behind = question;
    ++m_tries;
    m_timer->start(ReplyLostMs);
}

void KeyTravelQueries::tell(Query query, const QVector<int> &values)
{
    if (query.done && query.context)
        query.done(values);
}

void KeyTravelQueries::giveUpAll()
{
    m_timer->stop();
    m_kick->stop();
    // A reply the keyboard still owes comes before the answer to the
    // question asked behind it: until that answer, a reply is no one's.
    if (m_isOut && m_behind != 0)
        m_fence = m_behind;
    std::deque<Query> given;
    if (m_isOut)
        given.push_back(std::move(m_out));
    m_isOut = false;
    for (Query &query : m_waiting)
        given.push_back(std::move(query));
    m_waiting.clear();
    for (Query &query : given)
        tell(std::move(query), {});
}
