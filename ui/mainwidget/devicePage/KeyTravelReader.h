// Reads the travel settings of every key of a magnetic-switch keyboard, one
// key at a time, without blocking: each key shows its own travel or none.
//
// Replies carry no key, but the keyboard answers in order. So one key's
// query is out at a time, and a reply that comes while it is out is that
// key's, however late. A reply not in within ReplyWaitMs may be late or
// lost: the reader then asks the keyboard for its maximum travel, a question
// whose answer is told apart, queued behind the key's query. Once that
// answer is in, the key's reply can no longer come: the key keeps none and
// the next key is asked. A reply of a key given up on can thus never be
// taken for the next one. Without that answer within ReplyLostMs the
// question is asked again, and after MaxTravelTries of them the keyboard is
// taken as silent: the reading ends with the keys it has. Widget-free; GUI
// thread.
#ifndef KEYTRAVELREADER_H
#define KEYTRAVELREADER_H

#include <QObject>
#include <QPointer>
#include <QVector>

#include <functional>

class DDeviceKeyboardLink;
class QTimer;

class KeyTravelReader : public QObject
{
    Q_OBJECT
public:
    static constexpr int ReplyWaitMs = 250;
    static constexpr int ReplyLostMs = 1000;
    static constexpr int MaxTravelTries = 3;

    struct Key
    {
        int code = 0;
        int row = -1;
        int column = -1;
    };
    // The six travel values of the key at (row, column), in the keyboard's order.
    struct Travel
    {
        int row = -1;
        int column = -1;
        QVector<int> values;
    };
    // Sends the one-key query for the key at (row, column).
    using Sender = std::function<void(int row, int column)>;

    explicit KeyTravelReader(QObject *parent = nullptr);

    // Asks for every key in turn; finished() tells the outcome. An earlier
    // reading is abandoned.
    void start(DDeviceKeyboardLink *link, const QVector<Key> &keys, Sender send);
    // Ends the reading without finished().
    void abort();
    bool isRunning() const { return m_running; }

public slots:
    // The link received a one-key reply (its sigQueryMagneticAxisOneKeyDataBack).
    void onReply();

signals:
    // The travel values of every key that answered, in the order asked;
    // none when the link went away.
    void finished(QVector<KeyTravelReader::Travel> travels);

private:
    void sendNext();
    void onWaitOver();
    void onMaxTravelBack(quint64 answered);
    void finish();

    QPointer<DDeviceKeyboardLink> m_link;
    QVector<Key> m_keys;
    Sender m_send;
    int m_next = 0;
    // The key whose reply is awaited, by index; -1: none.
    int m_asked = -1;
    // The maximum-travel question behind its query (its number on the link);
    // 0: none yet.
    quint64 m_behind = 0;
    int m_tries = 0;
    bool m_running = false;
    QVector<Travel> m_travels;
    QTimer *m_timer = nullptr;
    QMetaObject::Connection m_maxTravelBack;
};

#endif
