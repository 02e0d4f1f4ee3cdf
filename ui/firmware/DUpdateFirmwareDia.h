// The firmware update window: one row per keyboard for which the firmware
// check found a newer image, the update of one keyboard at a time, its
// progress and its result. The writing reports here through reportProgress,
// reportSuccess and reportFailure, callable on any thread; they turn into
// queued signals for the GUI thread.
#ifndef DUPDATEFIRMWAREDIA_H
#define DUPDATEFIRMWAREDIA_H

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>

#include <atomic>
#include <functional>

#include "sdk/include/LumtarHid.h"

class CbNotice;
class DDeviceKeyboardLink;
class MainHidInterFace;
class QVBoxLayout;
class UpdateFirmwareInfoItem;

namespace Ui {
class DUpdateFirmwareDia;
}

class DUpdateFirmwareDia : public QDialog
{
    Q_OBJECT

public:
    explicit DUpdateFirmwareDia(QWidget *parent = nullptr);
    ~DUpdateFirmwareDia() override;

    // One row per candidate, in their order (a device listed twice gets one); links: the device page's links
    // by device path when the window opens.
    // inUpdateMode: the paths of the candidates that are keyboards waiting in
    // their update mode (a bootloader's path, a volume's folder).
    void setDevices(QList<hidStructInfoAll> candidates, QMap<QString, DDeviceKeyboardLink *> links,
                    const QSet<QString> &inUpdateMode = QSet<QString>());
    // Further rows below the others, for candidates found after the window
    // opened; a candidate already shown is left out. While an update runs
    // their buttons are disabled, as the others'.
    void addDevices(const QList<hidStructInfoAll> &candidates, const QSet<QString> &inUpdateMode);
    // The rows whose device is not among the attached ones (listed
    // keyboards and bootloaders by path, update volumes by folder, and the
    // rows whose keyboard is known to wait in its update mode among them)
    // go, before and after an update as while one runs: a keyboard that
    // left, or came back under another path, has no row that writes
    // nothing. Whatever left, the row of the update under way stays (its
    // keyboard is away in its update mode on purpose), and so does every
    // row that shows its update complete (its keyboard may come back under
    // another path; it has nothing left to press).
    void dropDepartedRows(const QSet<QString> &attached);
    // Whether an update runs in the window: the rows wait for it. Once it
    // ended, well or not, they are as before any update.
    bool isUpdateOpen() const;
    // Whether the keyboard of the row of this path can be reached for an
    // update now. A press on a row whose keyboard cannot is refused, and
    // the window says the device is not connected. Without it every press
    // starts an update.
    void setReachCheck(std::function<bool(const QString &path)> reachable);
    // Whether the row of this path is a keyboard waiting in its update mode.
    bool isInUpdateMode(const QString &path) const;
    // Where a row finds its keyboard's link by device path when its button
    // is pressed (null: not listed). Without it, the links given to
    // setDevices, for as long as they exist.
    void setLinkLookup(std::function<DDeviceKeyboardLink *(const QString &path)> lookup);
    void clearRows();
    QList<UpdateFirmwareInfoItem *> rows() const;

    // Any thread. A total of 0 or less reports nothing.
    void reportProgress(int total, int done);
    void reportSuccess();
    void reportFailure();

signals:
    void sigUpdateFirmwareWindowClose();
    void sigStartHidUpgrade(QString strHidPath, QString strSn, QString strHidName, int hidUsbOrDongle);
    void sigUpgradeProgress(int ProgressNum);
    void sigUpgradeFirmwareSuc();
    void sigUpgradeFirmwareFailed();

public slots:
    void onStartUpgradeing();
    void onUpgradeProgress(int ProgressNum);
    void onUpgradeFirmwareSuc();
    void onUpgradeFirmwareFailed();

private slots:
    void on_pushButton_Close_clicked();

private:
    friend class tst_UpdateFirmwareDia;

    void applyTheme();
    MainHidInterFace *interfaceOf(const QString &path) const;
    UpdateFirmwareInfoItem *addRow(const hidStructInfoAll &record, bool inUpdateMode);

    Ui::DUpdateFirmwareDia *ui;
    QVBoxLayout *m_rowsLayout = nullptr;
    QList<QPointer<UpdateFirmwareInfoItem>> m_rows;
    QPointer<UpdateFirmwareInfoItem> m_activeRow;
    QMap<QString, QPointer<DDeviceKeyboardLink>> m_links;
    std::function<DDeviceKeyboardLink *(const QString &)> m_linkLookup;
    std::function<bool(const QString &)> m_reachable;
    CbNotice *m_notice = nullptr;
    // Reset by the GUI thread before a write starts, then written only by
    // the thread that reports.
    std::atomic<int> m_lastProgress{-1};
};

#endif
