/*
 * Builds the process-wide shared state: the constructor registers the resources, makes the
 * application data and UserConfig folders, points the XML stores at the latter and reads the start
 * settings. readStartupSettings combines the user file with the bundled default file, settles the
 * theme, background and version flags, then calls loadThemeConfig. loadThemeConfig builds the
 * theme colours from the chosen file and rebuilds both theme fonts from its TextFont. The path
 * setters copy bounded texts into fixed buffers. The rest forwards calls to signals; two of them
 * keep state (query kind, hook outcome) that shapes the answer.
 */
#include "core/DDataManager.h"

#include "core/ThemePictures.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>

#include <cstring>

#include "core/LumtarResources.h"
#include "core/UserSettings.h"
#include "platform/SystemInfo.h"
#include "sdk/include/LumtarXml.h"

namespace {

// Bundled, read-only file: it supplies the user-theme permission, the current version and the
// light-synchronize flag, each with a default when absent.
const char kDefaultConfigResource[] = ":/images/configDir/LumtarDefaultConfig.ini";
const char kDefaultFontFamily[] = "Microsoft YaHei";

// Index 0 and any index outside 1 to 4 give the Black theme; for example 7 reads
// BlackThemeConfig.ini. Index 4 reads the file beside the executable only when user themes are
// allowed, else the bundled one.
QString themeFilePath(int themeIndex, bool userThemeAllowed, const QString &appDir)
{
    switch (themeIndex) {
    case 1: return QStringLiteral(":/images/StyleQss/LightThemeConfig.ini");
    case 2: return QStringLiteral(":/images/StyleQss/BlueThemeConfig.ini");
    case 3: return QStringLiteral(":/images/StyleQss/PinkThemeConfig.ini");
    case 4:
        if (userThemeAllowed)
            return appDir + QStringLiteral("/configDir/OtherThemeConfig.ini");
        return QStringLiteral(":/images/StyleQss/OtherThemeConfig.ini");
    default: return QStringLiteral(":/images/StyleQss/BlackThemeConfig.ini");
    }
}

} // namespace

// A function-local static is initialised once, even with concurrent first calls, and never
// deleted.
DDataManager *DDataManager::getInstance()
{
    // Created on first use and kept for the whole process.
    static DDataManager *instance = new DDataManager;
    return instance;
}

DDataManager::DDataManager(QObject *parent)
    : QObject(parent)
    , m_functionDetailText(QObject::tr("Unknow"))
{
    // Must run before anything reads ":/" paths: readStartupSettings reads the default file and
    // the theme files from the resources.
    lumtarInitResources();

    m_appDataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // A folder that cannot be made is only logged; construction goes on with the path as computed.
    if (!QDir().mkpath(m_appDataDir))
        qDebug() << "Cannot create the application data folder" << m_appDataDir;
    m_userConfigDir = QStringLiteral("%1/UserConfig").arg(m_appDataDir);
    if (!QDir().mkpath(m_userConfigDir))
        qDebug() << "Cannot create the user configuration folder" << m_userConfigDir;
    // The stores clean up after writes that died, in this folder only.
    CLumtarXML_SetStoreFolder(QFile::encodeName(m_userConfigDir).constData());

    // Runs last: it needs m_userConfigDir and the registered resources.
    readStartupSettings();
}

DDataManager::~DDataManager() = default;

void DDataManager::readStartupSettings()
{
    UserSettings user(m_userConfigDir);
    // A file no write is made over gets no defaults for the keys it lacks:
    // they would only be refused.
    const bool storable = !user.refusesWrites();
    // A missing or unstorable theme key means theme 0, Black.
    int themeIndex = 0;
    if (user.contains(QStringLiteral("Theme/selectThemeIndex"))) {
        themeIndex = user.value(QStringLiteral("Theme/selectThemeIndex")).toInt();
    } else if (storable) {
        user.setValue(QStringLiteral("Theme/selectThemeIndex"), 0);
    }
    if (user.contains(QStringLiteral("ThemeBgImage/BgImageIsUsing"))) {
        // The background flag is read before loadThemeConfig because adjustThemeColorAlpha depends
        // on it.
        m_bgImageUsing = user.value(QStringLiteral("ThemeBgImage/BgImageIsUsing")).toBool();
    } else {
        m_bgImageUsing = false;
        if (storable)
            user.setValue(QStringLiteral("ThemeBgImage/BgImageIsUsing"), false);
    }

    QSettings defaults(QString::fromLatin1(kDefaultConfigResource), QSettings::IniFormat);
    defaults.setIniCodec("UTF-8");
    m_userThemeAllowed = defaults.value(QStringLiteral("MyselfConfig/userConfig"), false).toBool();
    // Theme 4 without permission falls back to Black and the fallback is stored, so the refused
    // index is not read again.
    if (!m_userThemeAllowed && themeIndex == 4) {
        themeIndex = 0;
        if (storable)
            user.setValue(QStringLiteral("Theme/selectThemeIndex"), 0);
    }

    // Set before loadThemeConfig so themeFont serves the theme fonts rather than the default one.
    m_useLocalFont = true;
    loadThemeConfig(themeIndex);
    // The default font is the application font with its family replaced; themeFont returns it for
    // unknown kinds or when local fonts are off.
    m_defaultFont = QGuiApplication::font();
    m_defaultFont.setFamily(QString::fromLatin1(kDefaultFontFamily));

    const QString currentVersion =
        defaults.value(QStringLiteral("AppVersion/Version"), QStringLiteral("V_1.00.00")).toString();
    // A version stored and different, or none stored at all (a first
    // start), is a change. A file no write is made over (one that cannot be
    // read, or holds lines that name no key) never records the version: that
    // is no change, or every start would count as one while the file
    // refuses the write that records it.
    const QString versionKey = QStringLiteral("oldVersion/VersionInfo");
    if (!storable) {
        m_versionChanged = false;
        qDebug() << "Version change not counted: the settings file is not written, and cannot record the version";
    } else if (user.contains(versionKey)) {
        // A plain text comparison: any difference, not only a newer version, counts as a change.
        m_versionChanged = user.value(versionKey).toString() != currentVersion;
    } else {
        m_versionChanged = true;
    }
    // Only reached with a storable file, since an unstorable one forces m_versionChanged to false.
    if (m_versionChanged)
        user.setValue(versionKey, currentVersion);

    m_lightSynchronize = defaults.value(QStringLiteral("LightSynchronize/isSynchronize"), false).toBool();

    // Flushes every value set above in one write; a failure is logged and the values in memory
    // still hold.
    if (storable) {
        user.sync();
        if (user.status() != QSettings::NoError)
            qDebug() << "Start settings not stored in" << user.fileName() << "status" << user.status();
    }
    qDebug() << "Current App Version:" << currentVersion;
}

void DDataManager::logSystemInfo() const
{
    qDebug() << "------------------------- *** App Runing *** ------------------------------";
    qDebug() << "UserConfig FullPath:" << m_userConfigDir;
    qDebug() << "System Cpu:" << SystemInfo::processorName();

    const SystemInfo::Memory memory = SystemInfo::physicalMemory();
    // 2^30 bytes: 8589934592 total bytes prints as 8.00 GB.
    const double gib = 1073741824.0;
    qDebug() << "Memory Describe:"
             << QString::asprintf("freeMem %.2f GB / totalMem %.2f GB", memory.availableBytes / gib,
                                  memory.totalBytes / gib);
    qDebug() << "System Version:"
             << QStringLiteral("%1 %2bit").arg(QSysInfo::prettyProductName()).arg(SystemInfo::processBits());

    QString screenSize;
    // Without a primary screen the size logged is an empty text.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        screenSize = QStringLiteral("%1 * %2").arg(available.width()).arg(available.height());
    }
    qDebug() << "Screen Size:" << screenSize;
}

QString DDataManager::appDirPath() const
{
    return QCoreApplication::applicationDirPath();
}

void DDataManager::loadThemeConfig(int themeIndex)
{
    QSettings file(themeFilePath(themeIndex, m_userThemeAllowed, appDirPath()), QSettings::IniFormat);
    file.setIniCodec("UTF-8");

    // Only the Black theme names the travel colours of the trigger page; the
    // other themes borrow them rather than leave the page without colours.
    QSettings black(themeFilePath(0, false, QString()), QSettings::IniFormat);
    black.setIniCodec("UTF-8");

    // A fresh ThemeColor: every colour key is assigned, so no value survives from the previous
    // theme.
    ThemeColor theme;
    for (const QString &key : ThemeColor::colorKeys()) {
        const QString fullKey = QStringLiteral("ThemeColor/") + key;
        // A missing key that is not a travel colour yields an empty text.
        QString value = file.value(fullKey).toString();
        if (!file.contains(fullKey) && ThemeColor::travelColorKeys().contains(key))
            value = black.value(fullKey).toString();
        value.replace(QLatin1Char('.'), QLatin1Char(','));
        *theme.colorMember(key) = adjustThemeColorAlpha(value);
    }
    theme.TextFont = file.value(QStringLiteral("ThemeColor/TextFont")).toString();
    // The whole theme is replaced before the pictures and fonts read it.
    m_themeColor = theme;
    ThemePictures::useFor(theme.TextDefaultColor);

    // Both fonts must be rebuilt after m_themeColor is set, since they read its TextFont.
    initBoldThemeFont();
    initNormalThemeFont();
}

QFont DDataManager::themeFont(int kind) const
{
    if (!m_useLocalFont)
        return m_defaultFont;
    // Kind 0 is bold, kind 1 normal; any other kind gets the default font.
    switch (kind) {
    case 0: return m_boldThemeFont;
    case 1: return m_normalThemeFont;
    default: return m_defaultFont;
    }
}

QString DDataManager::adjustThemeColorAlpha(const QString &color) const
{
    // Translucent colours stay translucent only over a background image.
    if (m_bgImageUsing || color.count(QLatin1Char(',')) != 3)
        return color;
    // Drops the last component: "255,0,0,128" becomes "255,0,0", which is no longer translucent.
    return color.left(color.lastIndexOf(QLatin1Char(',')));
}

void DDataManager::initBoldThemeFont()
{
    // Point size 10; weight 75 is bold on Qt's weight scale, 50 in initNormalThemeFont is normal.
    m_boldThemeFont = QFont(m_themeColor.TextFont, 10, 75, false);
}

void DDataManager::initNormalThemeFont()
{
    m_normalThemeFont = QFont(m_themeColor.TextFont, 10, 50, false);
}

bool DDataManager::storePath(char *buffer, const char *path, const char *what)
{
    if (!path) {
        qDebug() << "Refused an empty" << what << "path";
        return false;
    }
    const size_t length = std::strlen(path);
    // A length of 256 is refused because the terminating zero would not fit; 255 is the longest
    // accepted.
    if (length >= static_cast<size_t>(PathBufferSize)) {
        qDebug() << "Refused a" << what << "path of" << length << "bytes (at most"
                 << PathBufferSize - 1 << "fit):" << QString::fromLocal8Bit(path);
        return false;
    }
    // Copies the terminating zero too; on any refusal above, the buffer is left untouched.
    std::memcpy(buffer, path, length + 1);
    return true;
}

// The last argument only names the path in the log.
bool DDataManager::setXmlProfilePath(const char *path) { return storePath(m_xmlProfilePath, path, "profile"); }
bool DDataManager::setMacroXmlPath(const char *path) { return storePath(m_macroXmlPath, path, "macro"); }
bool DDataManager::setMagneticXmlPath(const char *path) { return storePath(m_magneticXmlPath, path, "magnetic profile"); }
bool DDataManager::setSeniorKeyXmlPath(const char *path) { return storePath(m_seniorKeyXmlPath, path, "advanced-key"); }

// Copies all PathBufferSize bytes, not only up to the terminator, so dest must hold that many.
void DDataManager::copyXmlProfilePath(char *dest) const { std::memcpy(dest, m_xmlProfilePath, PathBufferSize); }
void DDataManager::copyMacroXmlPath(char *dest) const { std::memcpy(dest, m_macroXmlPath, PathBufferSize); }
void DDataManager::copyMagneticXmlPath(char *dest) const { std::memcpy(dest, m_magneticXmlPath, PathBufferSize); }
void DDataManager::copySeniorKeyXmlPath(char *dest) const { std::memcpy(dest, m_seniorKeyXmlPath, PathBufferSize); }

void DDataManager::setClickedKey(int keyCode, const QString &keyText)
{
    // Stored before the emission so listeners that read clickedKeyCode() or clickedKeyChar() see
    // the new key.
    m_clickedKeyCode = keyCode;
    m_clickedKeyText = keyText;
    emit sigKeyButtonClickedReturnKeyCodeAndKeyChar(keyCode, keyText);
}

void DDataManager::clearClickedKey()
{
    // -1 is the member's initial value, meaning no key clicked.
    m_clickedKeyCode = -1;
    m_clickedKeyText.clear();
}

int DDataManager::softKeyboardLayoutId(const QString &modelName) const
{
    Q_UNUSED(modelName);
    return 31; // QLocale::English: every model uses the English soft keyboard.
}

void DDataManager::queryDynamicDisplaySensitivityNum(int queryKind, int column, int row)
{
    // The kind is kept until the answer arrives: emitDynamicDisplaySensitivityBackInfo uses it to
    // pick the reply signal.
    m_sensitivityQueryKind = queryKind;
    emit sigQueryDynamicDisplaySensitivityNum(column, row);
}

void DDataManager::emitDynamicDisplaySensitivityBackInfo(int type, int pressNum, int releaseNum,
                                                         int quickTriggerPressNum, int quickTriggerReleaseNum)
{
    // Kind 0 gets the mouse-enter reply with three values; any other kind, the initial -1
    // included, gets the clicked reply with the quick-trigger values as well.
    if (m_sensitivityQueryKind == 0) {
        emit sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo(type, pressNum, releaseNum);
    } else {
        emit sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo(type, pressNum, releaseNum,
                                                                        quickTriggerPressNum,
                                                                        quickTriggerReleaseNum);
    }
}

bool DDataManager::emitHookRuningStrtusCtrlMacroRecord(bool start)
{
    // The listener starts or stops the hook inside the emission and stores
    // its outcome through setHookRunning(). Without a listener nothing ran:
    // the outcome of an earlier request must not answer this one.
    m_hookRequestResult = false;
    // The limit is reset too, so hookLimit() describes only this request.
    m_hookLimit = HookLimit::NoLimit;
    emit sigHookRuningStrtusCtrl_MacroRecord(start);
    return m_hookRequestResult;
}

void DDataManager::emitRecviveStreamExMacroKeyboard(int keyCode, int scCode, int flag, int hookFlag)
{
    // This and the relays below forward their arguments unchanged to the signal of the same
    // meaning, for listeners that do not know the caller.
    emit sigRecviveStreamEX_MacroKeyboard(keyCode, scCode, flag, hookFlag);
}

void DDataManager::emitRecviveStreamExMacroMouse(int nCode, WPARAM wParam, LPARAM lParam)
{
    emit sigRecviveStreamEX_MacroMouse(nCode, wParam, lParam);
}

void DDataManager::emitBackDynamicDisplaySensitivityNum(int indexX, int indexY, int sensitivityNum)
{
    emit sigBackDynamicDisplaySensitivityNum(indexX, indexY, sensitivityNum);
}

void DDataManager::emitTheMagneticKeyboardCalibrationPoint(int keyPointX, int keyPointY)
{
    emit sigTheMagneticKeyboardCalibrationPoint(keyPointX, keyPointY);
}

void DDataManager::emitTheMagneticKeyboardCalibrationStatusBack(int keyCalibrationStatus)
{
    emit sigTheMagneticKeyboardCalibrationStatusBack(keyCalibrationStatus);
}

void DDataManager::emitMagneticKeyboardAllKeysCalibrationStatusBack(int keyCalibrationStatus)
{
    emit sigMagneticKeyboardAllKeysCalibrationStatusBack(keyCalibrationStatus);
}

void DDataManager::emitSeniorKeysListItemHaveChanged()
{
    emit sigSeniorKeysListItemHaveChanged();
}
