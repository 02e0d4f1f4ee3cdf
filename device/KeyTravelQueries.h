// The one place a keyboard's one-key travel queries go out and their
// replies are told to whoever asked. A reply carries no key: the keyboard
// answers in order and never unasked, so one query is out at a time and a
// reply that comes while it is out is that query's, however late.
//
// A reply not in within ReplyWaitMs may be late or lost: the keyboard is
// then asked for its maximum travel, a question whose answers are counted
// and which is queued behind the query. Once that answer is in, the query's
// reply can no longer come: the query is given up and the next one goes
// out. So a reply given up on is never taken for the next query's. Without
// that answer within ReplyLostMs the question is asked again; after
// MaxTravelTries of them the keyboard is taken as silent and every query
// waiting is given up; a reply it still sends for the query out then is
// known by coming before the answer to that question, and goes to no one.
//
// A key the user clicked is asked before the keys a reading still has to
// ask, behind the query that is out. Whoever asked can cancel: a query not
// sent yet is dropped, one that is out still takes its reply, which then
// goes to no one. Widget-free; GUI thread.
#ifndef KEYTRAVELQUERIES_H
#define KEYTRAVELQUERIES_H

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QVector>

#include <deque>
#include <functional>

class QTimer;

class KeyTravelQueries : public QObject
{
    Q_OBJECT
public:
    static constexpr int ReplyWaitMs = 250;
    static constexpr int ReplyLostMs = 1000;
    static constexpr int MaxTravelTries = 3;

    // Which queries go out first.
    enum class Urgency { Reading, Clicked };
    // The reply's six values in the keyboard's order (mode, press, release,
    // rapid press twice, rapid release); empty when the query was given up.
    using Done = std::function<void(const QVector<int> &values)>;
    // Writes the one-key query for (row, column); false: it could not be queued.
    using QueryWriter = std::function<bool(int row, int column)>;
    // Asks the maximum travel; the question's number, 0 when it could not be queued.
    using MaxTravelAsker = std::function<quint64()>;

    KeyTravelQueries(QueryWriter writeQuery, MaxTravelAsker askMaxTravel, QObject *parent = nullptr);

    // Queues the query of the key at (row, column); `done` is called once,
    // from the event loop, unless the query is cancelled or `context` is
    // gone by then. Returns the query's ticket (never 0).
    quint64 ask(int row, int column, Urgency urgency, QObject *context, Done done);
    void cancel(quint64 ticket);
    // While held (a download writes the keyboard), no query goes out; the
    // one out still takes its reply.
    void setHeld(bool held);

    // The keyboard sent a one-key travel reply. False when no query was out
    // (nothing of ours asked it).
    bool takeReply(const QVector<int> &values);
    // The keyboard answered its maximum travel: `answered` such answers so far.
    void onMaxTravelAnswered(quint64 answered);

    // Queries not told yet, the one out included.
    int pending() const;
    // The (row, column) asked by the query that is out; -1, -1 when none.
    QPoint outKey() const;

private:
    struct Query
    {
        quint64 ticket = 0;
        int row = -1;
        int column = -1;
        Urgency urgency = Urgency::Reading;
        QPointer<QObject> context;
        Done done;
    };

    void sendNext();
    void onWaitOver();
    void tell(Query query, const QVector<int> &values);
    void giveUpAll();

    QueryWriter m_writeQuery;
    MaxTravelAsker m_askMaxTravel;
    std::deque<Query> m_waiting;
    Query m_out;
    bool m_isOut = false;
    bool m_held = false;
    // The maximum-travel question behind the query out (its number); 0: none yet.
    quint64 m_behind = 0;
    int m_tries = 0;
    // Set once the keyboard was taken as silent with a query out: the first
    // question asked behind it. Replies before its answer are that query's.
    quint64 m_fence = 0;
    quint64 m_lastTicket = 0;
    QTimer *m_timer = nullptr;
    QTimer *m_kick = nullptr;
};

#endif
