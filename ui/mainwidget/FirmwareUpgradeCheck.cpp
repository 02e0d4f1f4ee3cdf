/*
 * Works out which keyboards have a newer image among those the program carries. For a .ufw family
 * the image is copied to a temporary folder, loaded into the library under its image lock, and its
 * identity and version are read back and kept per file name. For a .bin family the image's head is
 * read and its info string matched against the record. candidates and updateModeCandidates both
 * return copies of records that carry the image's version in the new-version field. imageVersion
 * serves keyboards in their update mode, whose firmware is not compared.
 */
#include "ui/mainwidget/FirmwareUpgradeCheck.h"

#include <QDebug>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <map>
#include <string>

#include "device/RecordFieldText.h"
#include "sdk/include/LumtarFirmware.h"
#include "ui/firmware/FirmwareImageCheck.h"
#include "ui/mainwidget/UfwLibrary.h"
#include "ui/mainwidget/UpdateModeScan.h"

using namespace FirmwareImageCheck;

namespace {

// The text a keyboard's new version starts as, replaced by every candidate's.
const char kNoVersion[] = "1.1.1.1.1";
// The image size of the 256 KB .bin family, told apart in the log.
const int kSmallBinImage = 262144;

} // namespace

FirmwareUpgradeCheck::FirmwareUpgradeCheck(UfwLibrary *library)
    : m_library(library)
{
}

QList<hidStructInfoAll> FirmwareUpgradeCheck::candidates(const QMap<QString, hidStructInfoAll> &devices)
{
    // Iterating the QMap yields the records in the order of their path keys.
    QList<hidStructInfoAll> out;
    for (const hidStructInfoAll &device : devices) {
        QString version = QLatin1String(kNoVersion);
        if (!selectFirmwareImage(device, &version))
            continue;
        // Only the copy gets the new version; the caller's records stay as listed.
        hidStructInfoAll candidate = device;
        lumtarCopyField(candidate.newFirmwareVersion, version.toLatin1().constData());
        out.append(candidate);
    }
    return out;
}

bool FirmwareUpgradeCheck::examineUfw(const QString &fileName, UfwFacts *facts)
{
    // A file already examined is answered from the cache before the library is asked, so a later
    // write holding the lock does not hide it.
    const auto known = m_examined.constFind(fileName);
    if (known != m_examined.constEnd()) {
        *facts = *known;
        return true;
    }
    // Without the library the .ufw family is never offered.
    if (!m_library || !m_library->canExamine())
        return false;
    // The copy lives inside this QTemporaryDir, which removes it when the function returns.
    QTemporaryDir folder;
    const QString copy = copyImage(fileName, folder);
    if (copy.isEmpty())
        return false;
    QFile file(copy);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "Open hex file error 01";
        return false;
    }
    const QByteArray image = file.readAll();
    file.close();
    if (image.isEmpty()) {
        qDebug() << "---------------- *** File error 01 JL *** ---------------";
        return false;
    }
    // A write holds the library's image: this one is examined at the next check.
    if (!m_library->imageLock().tryLock()) {
        qDebug() << "Firmware image" << fileName << "not examined while a firmware write runs";
        return false;
    }
    // Zeroed buffers, read back with strnlen bounded by their size, stay within bounds even when
    // the library fills every byte. Example: an identity of three letters gives a QByteArray of
    // length 3.
    char id[17] = {};
    char version[4] = {};
    const bool examined = loadedFacts(image, id, version);
    // The lock is released whether or not the facts were read.
    m_library->imageLock().unlock();
    if (!examined)
        return false;
    facts->identity = QByteArray(id, int(strnlen(id, sizeof id)));
    facts->version = QByteArray(version, int(strnlen(version, sizeof version)));
    // Only facts read successfully are cached.
    m_examined.insert(fileName, *facts);
    return true;
}

bool FirmwareUpgradeCheck::loadedFacts(const QByteArray &image, char (&id)[17], char (&version)[4])
{
    // Loading replaces the image the library holds, which is why the caller holds the image lock
    // around this.
    if (m_library->loadUfwData(reinterpret_cast<const unsigned char *>(image.constData()), image.size()) != 0) {
        qDebug() << "---------------- *** File error 02 JL *** ---------------";
        return false;
    }
    unsigned short crc = 0;
    unsigned int value = 0;
    if (m_library->getUfwCrc(&crc, &value) != 0) {
        qDebug() << "---------------- *** File error 03 JL *** ---------------";
        return false;
    }
    if (m_library->getUfwPidVid(id, int(sizeof id), version, int(sizeof version)) != 0) {
        qDebug() << "---------------- *** File error 04 JL *** ---------------";
        return false;
    }
    return true;
}

bool FirmwareUpgradeCheck::selectFirmwareImage(const hidStructInfoAll &record, QString *version)
{
    FirmwareFamilyStu family;
    if (!familyOf(QString::fromLatin1(recordFieldText(record.hidModel)), &family))
        return false;
    const QString fileName = imageFileName(family, record.connectType);

    // The identity must equal the model byte for byte, while the version only has to compare
    // greater, ignoring ASCII case. The version is handed back even when it is not newer.
    if (family.format == LUMTAR_IMAGE_UFW) {
        UfwFacts facts;
        if (!examineUfw(fileName, &facts))
            return false;
        if (version)
            *version = QString::fromLatin1(facts.version);
        return facts.identity == recordFieldText(record.hidModel)
            && compareIgnoringAsciiCase(facts.version, recordFieldText(record.firmwareVersion)) > 0;
    }

    QTemporaryDir folder;
    const QString copy = copyImage(fileName, folder);
    if (copy.isEmpty())
        return false;
    QFile file(copy);
    if (!file.open(QIODevice::ReadOnly)) {
        // The log tells the 256 KB .bin family apart from the other .bin families.
        qDebug() << (family.imageSize == kSmallBinImage ? "Open hex file error 02A" : "Open hex file error 02");
        return false;
    }
    return infoStringMatches(file.read(family.imageSize), family, record, version);
}

bool FirmwareUpgradeCheck::imageVersion(const QString &model, int connectType, QString *version)
{
    FirmwareFamilyStu family;
    if (!familyOf(model, &family))
        return false;
    const QString fileName = imageFileName(family, connectType);
    if (family.format == LUMTAR_IMAGE_UFW) {
        UfwFacts facts;
        // Unlike selectFirmwareImage, this compares no firmware version: any image of the model
        // counts.
        if (!examineUfw(fileName, &facts) || facts.identity != model.toLatin1())
            return false;
        *version = QString::fromLatin1(facts.version);
        return true;
    }
    QTemporaryDir folder;
    // When copyImage gives an empty path, open fails and false is returned.
    QFile file(copyImage(fileName, folder));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(family.imageSize);
    // An info offset outside the bytes actually read gives false before any pointer arithmetic is
    // done.
    if (family.infoOffset < 0 || family.infoOffset >= head.size())
        return false;
    const auto fields =
        lumtarInfoStringFields(reinterpret_cast<const unsigned char *>(head.constData()) + family.infoOffset,
                               static_cast<size_t>(head.size() - family.infoOffset));
    // An image of another model is none of this one's.
    if (compareIgnoringAsciiCase(QByteArray::fromStdString(fields[4]), model.toLatin1()) != 0 || fields[5].empty())
        return false;
    *version = QString::fromStdString(fields[5]);
    return true;
}

QList<hidStructInfoAll> FirmwareUpgradeCheck::updateModeCandidates(const QList<UpdateModeDevice> &devices)
{
    std::map<std::string, HidInfoStu> models;
    // The library's model table decides which keyboards found in their update mode can be offered
    // at all.
    CLumtarHid_GetHidInfoStuMapList(&models);
    QList<hidStructInfoAll> out;
    for (const UpdateModeDevice &device : devices) {
        const auto model = models.find(device.model.toStdString());
        QString version;
        if (model == models.end() || !imageVersion(device.model, device.connectType, &version))
            continue;
        // The placeholder record takes its names from the model table; its path is the
        // bootloader's path or the volume's folder, and isOnline is 0.
        hidStructInfoAll candidate = lumtarPlaceholderRecord(model->second);
        lumtarCopyField(candidate.hidPath, device.path.toLatin1().constData());
        lumtarCopyField(candidate.firmwareVersion, device.version.toLatin1().constData());
        lumtarCopyField(candidate.newFirmwareVersion, version.toLatin1().constData());
        candidate.connectType = device.connectType;
        candidate.isOnline = 0;
        out.append(candidate);
    }
    return out;
}
