#include "ui/mainwidget/KeyboardReturnWatch.h"

#include <QDebug>

#include "ui/firmware/FirmwareImageCheck.h"

void KeyboardReturnWatch::arm(const FirmwareTarget &target, const QList<ListedKeyboard> &listedNow,
                              const QSet<QString> &attachedThroughout, bool writeJustEnded)
{
    m_armed = true;
    m_attachedThroughout = attachedThroughout;
    m_target = target;
    m_pathsAtArming.clear();
    m_serialsAtArming.clear();
    m_recordsBeforeReturn.clear();
    for (const ListedKeyboard &k : listedNow) {
        m_pathsAtArming.insert(k.path);
        if (!k.serial.isEmpty())
            m_serialsAtArming.insert(k.serial);
        if (writeJustEnded)
            m_recordsBeforeReturn.insert(recordKey(k));
    }
}

QString KeyboardReturnWatch::recordKey(const ListedKeyboard &k)
{
    return k.path + QLatin1Char('\n') + k.serial + QLatin1Char('\n') + k.version;
}

bool KeyboardReturnWatch::wasListed(const ListedKeyboard &k) const
{
    return m_pathsAtArming.contains(k.path) || (!k.serial.isEmpty() && m_serialsAtArming.contains(k.serial));
}

void KeyboardReturnWatch::observe(const QStringList &attachedNow)
{
    m_attachedThroughout.intersect(QSet<QString>(attachedNow.cbegin(), attachedNow.cend()));
}

KeyboardReturnWatch::Back KeyboardReturnWatch::look(const QList<ListedKeyboard> &listed,
                                                    const QStringList &attachedNow)
{
    if (!m_armed)
        return NotBack;
    observe(attachedNow);
    Back found = NotBack;
    for (const ListedKeyboard &k : listed) {
        if (k.model != m_target.model || k.connectType != m_target.connectType)
            continue;
        if (!m_target.serial.isEmpty() && k.serial != m_target.serial) {
            if (!wasListed(k))
                found = AnotherBack;
            continue;
        }
        // A record whose keyboard was not away since the write began may be
        // the one it had before its update mode.
        if (!attachedNow.contains(k.path) || m_attachedThroughout.contains(k.path))
            continue;
        // A keyboard listed when the watch was armed never counts for a row
        // without a serial number: a replug may change its path.
        if (m_target.serial.isEmpty() && wasListed(k))
            continue;
        const bool withImage =
            FirmwareImageCheck::compareIgnoringAsciiCase(k.version.toLatin1(), m_target.imageVersion.toLatin1()) == 0;
        // Attached again, but perhaps not listed anew yet: the record the
        // keyboard had when its write ended tells no failure.
        if (!withImage && m_recordsBeforeReturn.contains(recordKey(k)))
            continue;
        qDebug() << "Keyboard" << m_target.model << "is back"
                 << (withImage ? "with the image's version" : "without the image's version") << m_target.imageVersion;
        return withImage ? BackWithImage : BackOther;
    }
    return found;
}
