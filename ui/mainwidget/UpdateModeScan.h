// Finds the keyboards waiting in their update mode, on a thread of its
// own (the GUI thread never waits for a device): every attached HID
// bootloader is asked who it is (its model and target, by the SDK's
// identify exchange), and every removable volume is read for its identity
// file. The owner starts it only while no firmware write runs, and holds
// the writes back while it runs. The result comes with finished().
#ifndef UPDATEMODESCAN_H
#define UPDATEMODESCAN_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class FirmwareWorker;

struct UpdateModeDevice
{
    enum Kind { Bootloader, Volume };
    Kind kind = Bootloader;
    // The bootloader's path text, or the volume's folder.
    QString path;
    QString model;
    // The bootloader's target (0 the keyboard on its cable, 1 its
    // receiver); a volume is the keyboard on its cable.
    int connectType = 0;
    // The firmware a volume tells it ran; a bootloader tells none.
    QString version;
};

class UpdateModeScan : public QObject
{
    Q_OBJECT

public:
    explicit UpdateModeScan(QObject *parent = nullptr);
    ~UpdateModeScan() override;

    // Whether any bootloader or removable volume is attached, without
    // talking to one or reading a volume: with none, no scan is needed.
    static bool anyToAsk();
    // False when a scan runs already (its result comes all the same).
    bool start();
    bool isRunning() const;
    // Ends a running scan and waits for its thread: no further bootloader
    // is asked, and the exchange under way ends with its handle closed (at
    // once, not when the bootloader's time to answer runs out). Its result is
    // dropped.
    void stop();

signals:
    void finished(QList<UpdateModeDevice> devices);

private:
    QPointer<FirmwareWorker> m_worker;
};

Q_DECLARE_METATYPE(UpdateModeDevice)

#endif
