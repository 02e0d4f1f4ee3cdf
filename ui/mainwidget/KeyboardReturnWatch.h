// After the link to a keyboard in its update mode was lost, or after a
// write of which it is not known whose keyboard it was, whether that
// keyboard came back listed, and with which version: the same keyboard by
// the row's serial number and connection; for a row without one (a keyboard
// that was in its update mode when listed), a keyboard of the model and
// connection whose path and serial number were not listed when the watch
// was armed. For a row with a serial number, another keyboard of the model
// and connection that was not listed then is told apart (AnotherBack).
//
// The list of keyboards may lag behind the devices: it can still hold the
// record a keyboard had before its update mode. A listed keyboard counts as
// the row's back only when its path is attached now and was not attached at
// some moment since the write the watch follows began (looked at whenever
// the devices change, and at each look). Even then the record may be the
// old one: the keyboard can be attached again before the window listed it
// anew. So when the watch follows a write that just ended, a record still as
// it was listed at that moment tells no failure; a keyboard truly back
// without the image is then told by the end of the wait for it.
#ifndef KEYBOARDRETURNWATCH_H
#define KEYBOARDRETURNWATCH_H

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "ui/mainwidget/FirmwareTarget.h"

class KeyboardReturnWatch
{
public:
    enum Back { NotBack = -1, BackOther = 0, BackWithImage = 1, AnotherBack = 2 };

    // listedNow are the keyboards listed at this moment; attachedThroughout
    // the paths of the keyboards attached at every moment since the write
    // began; writeJustEnded: the write followed ended now, so the records
    // listed now may be from before it.
    void arm(const FirmwareTarget &target, const QList<ListedKeyboard> &listedNow,
             const QSet<QString> &attachedThroughout, bool writeJustEnded);
    void disarm() { m_armed = false; }
    bool isArmed() const { return m_armed; }
    // The paths of the keyboards attached now.
    void observe(const QStringList &attachedNow);
    // Whether the keyboard is among the listed ones, and with the image's
    // version; a keyboard found back is logged.
    Back look(const QList<ListedKeyboard> &listed, const QStringList &attachedNow);

private:
    bool wasListed(const ListedKeyboard &k) const;
    static QString recordKey(const ListedKeyboard &k);

    bool m_armed = false;
    FirmwareTarget m_target;
    QSet<QString> m_pathsAtArming;
    QSet<QString> m_serialsAtArming;
    QSet<QString> m_attachedThroughout;
    // The records listed when a write just ended: path, serial number and
    // version.
    QSet<QString> m_recordsBeforeReturn;
};

#endif
