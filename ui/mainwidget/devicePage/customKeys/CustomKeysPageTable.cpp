/*
 * Maps the custom-key page ids to what each page shows and handles. One static table gives, for
 * each page, the naming type used for its caption, the key operation code it stands for and its
 * icon. pageForType() maps a stored operation type back to a page. page() and caption() look pages
 * up in that table; the Default row has naming type -1 and gets a caption of its own.
 */
#include "ui/mainwidget/devicePage/customKeys/CustomKeysPageTable.h"

#include <QCoreApplication>

#include "core/KeyFunctionNames.h"
#include "sdk/include/LumtarRecords.h"

const QVector<CustomKeysPageTable::Page> &CustomKeysPageTable::pages()
{
    // Built once, on the first call. page() returns pointers into it, and these stay valid for the
    // rest of the program's life.
    static const QVector<Page> table = {
        {DefaultPage, 10, -1, "pictures:device/defaultDef.png"},
        {MacroPage, 0, KeyOperate_Macro, "pictures:device/macroDef.png"},
        {RemapKeyPage, 1, KeyOperate_Remap, "pictures:device/RemapKeyDef.png"},
        {MousePage, 4, KeyOperate_Mouse, "pictures:device/mouseDef.png"},
        {TextPage, 6, KeyOperate_Text, "pictures:device/textDef.png"},
        {DisablePage, 5, KeyOperate_Disable, "pictures:device/disableDef.png"},
        {MultimediaPage, 3, KeyOperate_Multimedia, "pictures:device/multimediaDef.png"},
        {CombinationKeyPage, 2, KeyOperate_Combination, "pictures:device/combinationKeyDef.png"},
        {OpenAppPage, 8, KeyOperate_LaunchApp, "pictures:device/openAppDef.png"},
        {ShortcutsPage, 9, KeyOperate_Shortcut, "pictures:device/ShortcutsDef.png"},
        {SwitchProfilePage, 7, KeyOperate_SwitchProfile, "pictures:device/SwitchProfileDef.png"},
        {KeyConfigPage, 19, KeyOperate_DeviceFunction, "pictures:device/onboardLight/keyConfigDef.png"},
        {KeyboardLightPage, 20, KeyOperate_KeyboardLightFirst,
         "pictures:device/onboardLight/KBLightModeChangedDef.png"},
        {SideLightPage, 30, KeyOperate_SideLightFirst, "pictures:device/onboardLight/SideLightModeChangedDef.png"},
        {SeniorKeysPage, 40, KeyOperate_SeniorKey, "pictures:device/bindSeniorKeysDef.png"},
        {GamePadPage, 45, KeyOperate_GamePadClassical, "pictures:device/gamePadDef.png"},
    };
    return table;
}

const CustomKeysPageTable::Page *CustomKeysPageTable::page(int id)
{
    // The second game-pad type is accepted as an id and resolved to the game-pad page. Any id is
    // then found by a linear search over the 16 rows; an id without a row gives null.
    if (id == KeyOperate_GamePadXbox360)
        id = GamePadPage;
    for (const Page &p : pages())
        if (p.id == id)
            return &p;
    return nullptr;
}

int CustomKeysPageTable::pageForType(int type)
{
    switch (type) {
    case KeyOperate_Remap: return RemapKeyPage;
    case KeyOperate_Macro: return MacroPage;
    case KeyOperate_Combination: return CombinationKeyPage;
    case KeyOperate_Multimedia: return MultimediaPage;
    case KeyOperate_Mouse: return MousePage;
    case KeyOperate_Disable: return DisablePage;
    case KeyOperate_Text: return TextPage;
    case KeyOperate_SwitchProfile: return SwitchProfilePage;
    case KeyOperate_LaunchApp: return OpenAppPage;
    case KeyOperate_Shortcut: return ShortcutsPage;
    case KeyOperate_DeviceFunction: return KeyConfigPage;
    case KeyOperate_SeniorKey: return SeniorKeysPage;
    case KeyOperate_GamePadClassical:
    case KeyOperate_GamePadXbox360: return GamePadPage;
    default: break;
    }
    // Light types come as ranges: any type from the first to the last keyboard-light code opens
    // the one keyboard-light page, and side-light types work the same way.
    if (type >= KeyOperate_KeyboardLightFirst && type <= KeyOperate_KeyboardLightLast)
        return KeyboardLightPage;
    if (type >= KeyOperate_SideLightFirst && type <= KeyOperate_SideLightLast)
        return SideLightPage;
    // A type outside every case and range gives NoPage, and the caller chooses what to show.
    return NoPage;
}

QString CustomKeysPageTable::caption(int id)
{
    const Page *p = page(id);
    if (!p)
        return QString();
    // A negative naming type marks the Default row, whose caption is not taken from a function
    // type name.
    if (p->namingType < 0)
        return QCoreApplication::translate("QObject", "Default");
    // Translated in the "QObject" context, with the type's source text as the key.
    return QCoreApplication::translate("QObject", KeyFunctionNames::typeSourceText(p->namingType));
}
