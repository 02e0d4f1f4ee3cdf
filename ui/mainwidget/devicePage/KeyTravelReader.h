// Reads the travel settings of every key of a magnetic-switch keyboard
// without blocking: each key shows its own travel or none. The keys are
// asked through the keyboard's own query queue (KeyTravelQueries), which
// tells each reply to the key that asked it, whatever else is asked
// meanwhile (a key the user clicks goes first), and gives up a key whose
// reply is lost. Widget-free; GUI thread.
#ifndef KEYTRAVELREADER_H
#define KEYTRAVELREADER_H

#include <QObject>
#include <QPointer>
#include <QVector>

class DDeviceKeyboardLink;

class KeyTravelReader : public QObject
{
    Q_OBJECT
public:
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

    explicit KeyTravelReader(QObject *parent = nullptr);

    // Asks for every key; keyRead() tells each answer as it comes and
    // finished() the outcome. An earlier reading is abandoned.
    void start(DDeviceKeyboardLink *link, const QVector<Key> &keys);
    // Ends the reading without finished(); the keys not asked yet are not.
    void abort();
    bool isRunning() const { return m_running; }
    DDeviceKeyboardLink *link() const;

signals:
    // One key's travel values, as its reply came.
    void keyRead(KeyTravelReader::Travel travel);
    // The travel values of every key that answered, in the order asked;
    // none when the link went away.
    void finished(QVector<KeyTravelReader::Travel> travels);

private:
    void onDone(int index, const QVector<int> &values);
    void finish();

    QPointer<DDeviceKeyboardLink> m_link;
    QVector<Key> m_keys;
    // Each key's query on the link, by index; 0 once told.
    QVector<quint64> m_tickets;
    // Each key's values, by index; empty: none (yet).
    QVector<QVector<int>> m_values;
    int m_open = 0;
    bool m_running = false;
    QMetaObject::Connection m_linkGone;
};

Q_DECLARE_METATYPE(KeyTravelReader::Travel)

#endif
