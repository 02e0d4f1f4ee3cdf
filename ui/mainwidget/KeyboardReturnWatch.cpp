#include "ui/mainwidget/KeyboardReturnWatch.h"

#include <QDebug>

#include "ui/firmware/FirmwareImageCheck.h"

void KeyboardReturnWatch::arm(const FirmwareTarget &target, const QList<ListedKeyboard> &listedNow)
{
    m_armed = true;
    m_target = target;
    m_listedAtLoss.clear();
    for (const ListedKeyboard &k : listedNow)
        m_listedAtLoss.insert(k.path);
}

KeyboardReturnWatch::Back KeyboardReturnWatch::look(const QList<ListedKeyboard> &listed) const
{
    if (!m_armed)
        return NotBack;
    for (const ListedKeyboard &k : listed) {
        if (k.model != m_target.model || k.connectType != m_target.connectType)
            continue;
        const bool same = m_target.serial.isEmpty() ? !m_listedAtLoss.contains(k.path) : k.serial == m_target.serial;
        if (!same)
            continue;
        const bool withImage =
            FirmwareImageCheck::compareIgnoringAsciiCase(k.version.toLatin1(), m_target.imageVersion.toLatin1()) == 0;
        qDebug() << "Keyboard" << m_target.model << "is back"
                 << (withImage ? "with the image's version" : "without the image's version") << m_target.imageVersion;
        return withImage ? BackWithImage : BackOther;
    }
    return NotBack;
}
