// The C surface of the XML stores: each function hands its arguments to the
// store module of its file kind.
#include "sdk/include/LumtarXml.h"
#include "sdk/include/LumtarFileStamp.h"

#include "sdk/store/AtomicFileWriter.h"
#include "sdk/store/CustomLightStore.h"
#include "sdk/store/MacroStore.h"
#include "sdk/store/OwnFolder.h"
#include "sdk/store/ProfileStore.h"
#include "sdk/store/RegularFileReader.h"
#include "sdk/store/SeniorKeyStore.h"
#include "sdk/store/StoreLog.h"
#include "sdk/store/StoreText.h"
#include "sdk/store/WholeFileWriter.h"
#include "sdk/store/XmlDocumentCache.h"

#include <errno.h>
#include <sys/stat.h>

using lumtar::store::CustomLightStore;
using lumtar::store::MacroStore;
using lumtar::store::ProfileStore;
using lumtar::store::SeniorKeyStore;

extern "C" {

int CLumtarXML_Init(void)
{
    lumtar::store::XmlDocumentCache::instance();
    return 0;
}

void CLumtarXML_SetLogCallback(LumtarXmlLogCallback callback)
{
    lumtar::store::StoreLog::setCallback(callback);
}

void CLumtarXML_SetStoreFolder(const char *folder)
{
    lumtar::store::OwnFolder::set(folder ? folder : "");
}

// Refuses a path that acceptPath turns down, and null data with a nonzero size; null data with
// size 0 is let through and writes empty content.
bool CLumtarXML_WriteOwnFile(const char *path, const char *data, size_t size)
{
    std::string p;
    if (!lumtar::store::acceptPath(path, &p) || (!data && size > 0))
        return false;
    // The std::string(pointer, size) form copies exactly size bytes, so embedded NUL bytes are
    // kept and data needs no terminator. For data = nullptr and size = 0 it becomes
    // std::string("", 0), an empty string.
    return lumtar::store::WholeFileWriter::write(p, std::string(data ? data : "", size));
}

// Unlike the calls around it, this skips acceptPath and checks only that the path is neither null
// nor empty before asking mayReplace. The reason mayReplace gives is dropped, so callers see only
// yes or no.
bool CLumtarXML_OwnFileWritable(const char *path)
{
    std::string error;
    return path && *path && lumtar::store::AtomicFileWriter::mayReplace(path, &error);
}

// Returns one of three states. Read when the reader read the file; Missing only when it could not
// be opened and nothing exists at the path; Unreadable otherwise, a refused file included. error
// carries a reason only in the last case.
int CLumtarXML_ReadOwnFile(const char *path, size_t maxBytes, std::string *data, std::string *error)
{
    using lumtar::store::RegularFileReader;
    std::string p;
    std::string reason;
    std::string text;
    // Starts as Unreadable, so every path through the code that sets nothing else, the Refused
    // outcome and a failed acceptPath among them, reports Unreadable.
    int state = LumtarOwnFileUnreadable;
    // Fills reason itself here because the reader is never called to supply one.
    if (!lumtar::store::acceptPath(path, &p)) {
        reason = "no usable path";
    } else {
        struct stat opened;
        switch (RegularFileReader::read(p, maxBytes, &text, &opened, &reason)) {
        case RegularFileReader::Outcome::Read: state = LumtarOwnFileRead; break;
        case RegularFileReader::Outcome::Refused: break;
        case RegularFileReader::Outcome::NotOpened: {
            struct stat st;
            // errno is read only when stat fails, thanks to the short-circuit. stat follows links,
            // so a dangling link also gives ENOENT and counts as missing. Any other failure, such
            // as EACCES, leaves the state Unreadable, so a file that exists but cannot be reached
            // is never reported as missing.
            if (::stat(p.c_str(), &st) != 0 && errno == ENOENT)
                state = LumtarOwnFileMissing;
            break;
        }
        }
    }
    // data receives text in every state, not only on Read. text starts empty and holds whatever
    // the reader left in it. Swapping avoids copying a large file's content.
    if (data)
        data->swap(text);
    // A successful read and a missing file both clear error, so a stale message from an earlier
    // call cannot survive in the caller's string.
    if (error)
        *error = state == LumtarOwnFileUnreadable ? reason : std::string();
    return state;
}

// Fills a stamp from stat, which follows links, so the stamp describes the file a link names
// rather than the link itself.
bool CLumtarXML_OwnFileStamp(const char *path, LumtarOwnFileStamp *stamp)
{
    if (!stamp)
        return false;
    *stamp = LumtarOwnFileStamp{};
    std::string p;
    struct stat st;
    if (!lumtar::store::acceptPath(path, &p) || ::stat(p.c_str(), &st) != 0)
        return false;
    stamp->device = static_cast<unsigned long long>(st.st_dev);
    stamp->inode = static_cast<unsigned long long>(st.st_ino);
    stamp->size = static_cast<long long>(st.st_size);
    // Casting to long long before multiplying keeps seconds times 10^9 from overflowing a narrower
    // time type. For example, tv_sec = 2 and tv_nsec = 500 give 2000000500 ns.
    stamp->modifiedNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    stamp->changedNs = static_cast<long long>(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec;
    return true;
}

bool CLumtarXML_CreateXMLFile(const char *path)
{
    std::string p;
    if (!lumtar::store::acceptPath(path, &p))
        return false;
    // The cache builds the store file; the second argument is passed as nullptr.
    return lumtar::store::XmlDocumentCache::instance().createStore(p, nullptr);
}

// beginBatch returns nothing, so this reports true whenever acceptPath accepts the path, whatever
// the cache then does with the batch.
bool CLumtarXML_BeginBatch(const char *path)
{
    std::string p;
    if (!lumtar::store::acceptPath(path, &p))
        return false;
    lumtar::store::XmlDocumentCache::instance().beginBatch(p);
    return true;
}

// Unlike beginBatch, commit and discard pass on the cache's own result. A failed commit or discard
// therefore reaches the caller.
bool CLumtarXML_CommitBatch(const char *path)
{
    std::string p;
    if (!lumtar::store::acceptPath(path, &p))
        return false;
    return lumtar::store::XmlDocumentCache::instance().commitBatch(p);
}

bool CLumtarXML_DiscardBatch(const char *path)
{
    std::string p;
    if (!lumtar::store::acceptPath(path, &p))
        return false;
    return lumtar::store::XmlDocumentCache::instance().discardBatch(p);
}

// ---- Profiles ----

bool CLumtarXML_CreateProFileXmlParentNode(const char *path, const char *profileIndex,
                                           const char *name, int)
{
    // From here on the functions hand path to the store modules as given, without the acceptPath
    // step the file-level calls above take. The trailing unnamed int is accepted and ignored.
    return ProfileStore::createProfile(path, profileIndex, name);
}

bool CLumtarXML_DeleteProFileSelectedNode(const char *path, const char *profileIndex)
{
    return ProfileStore::deleteProfile(path, profileIndex);
}

bool CLumtarXML_IsExistenceSelectProfileNode(const char *path, const char *profileIndex)
{
    return ProfileStore::hasProfile(path, profileIndex);
}

bool CLumtarXML_SelectProFileAllNodes(const char *path, LumtarIndexNameList *profiles)
{
    return ProfileStore::listProfiles(path, profiles);
}

bool CLumtarXML_SelectProfileNodeInfo(const char *path, const char *profileIndex,
                                      ProfileNodeInfoStu *node)
{
    return ProfileStore::profileNode(path, profileIndex, node);
}

bool CLumtarXML_ModifyProfileNodeInfo(const char *path, const char *profileIndex, const char *name)
{
    return ProfileStore::renameProfile(path, profileIndex, name);
}

// Returns an int profile index straight from the store, while most calls in this section name a
// profile by a string.
int CLumtarXML_GetCreateXMLFileProfileIndex(const char *path)
{
    return ProfileStore::currentProfile(path);
}

bool CLumtarXML_ModifyXMLFileProfileIndex(const char *path, int profileIndex)
{
    // Takes the index as an int, unlike the string profileIndex the other profile calls use.
    return ProfileStore::setCurrentProfile(path, profileIndex);
}

bool CLumtarXML_ProFileExport(const char *path, const char *exportPath, const char *profileIndex, int)
{
    // The trailing unnamed int is ignored; only the path, the export path and the index reach the
    // store.
    return ProfileStore::exportProfile(path, exportPath, profileIndex);
}

bool CLumtarXML_ProFileImport(const char *path, const char *sourcePath, const char *sourceIndex)
{
    return ProfileStore::importProfile(path, sourcePath, sourceIndex);
}

// ---- Key items ----

bool CLumtarXML_SelectProFileKeyOperateInfo(const char *path, const char *profileIndex,
                                            const char *keyCode, KeyOperateInfoStu *item)
{
    return ProfileStore::selectKey(path, profileIndex, keyCode, item);
}

bool CLumtarXML_DeleteProFileMacroWithKeyInfoItem(const char *path, const char *profileIndex,
                                                  const char *keyCode, const char *)
{
    // The last, unnamed string argument is ignored; the key is found by profile and key code
    // alone.
    return ProfileStore::deleteKey(path, profileIndex, keyCode);
}

bool CLumtarXML_AddProFileMacroWithKeyInfoItem(const char *path, const char *profileIndex,
                                               const char *keyCode, const char *keyName,
                                               const char *type, const char *count,
                                               const char *mode, const char *value)
{
    return ProfileStore::addKey(path, profileIndex, keyCode, keyName, type, count, mode, value);
}

bool CLumtarXML_AddProFileMacroKeyWithCopy(const char *path, const char *profileIndex,
                                           const char *keyCode, const char *keyName,
                                           const char *count, const char *mode,
                                           const char *macroIndex,
                                           const std::list<KeyOrMouseEventStu> *copyEvents,
                                           const char *nodeName)
{
    // copyEvents arrives as a pointer and is passed on as a pointer, so whatever the store does
    // with a null list applies here.
    return ProfileStore::addMacroKey(path, profileIndex, keyCode, keyName, count, mode, macroIndex,
                                     copyEvents, nodeName);
}

int CLumtarXML_GetProFileValueNum(const char *path, const char *profileIndex, const char *type,
                                  const char *value)
{
    return ProfileStore::countKeys(path, profileIndex, type, value);
}

bool CLumtarXML_ProFileKeyInfoSelectAll(const char *path, const char *profileIndex,
                                        std::list<std::string> *keyCodes)
{
    return ProfileStore::listKeyCodes(path, profileIndex, keyCodes);
}

// ---- Macro copies ----

bool CLumtarXML_AddProFileBindMacroItem(const char *path, const char *profileIndex,
                                        std::list<KeyOrMouseEventStu> events,
                                        const char *macroIndex, const char *nodeName)
{
    // events is taken by value, so the caller's list is copied at the call before the store sees
    // it.
    return ProfileStore::addMacroCopy(path, profileIndex, events, macroIndex, nodeName);
}

bool CLumtarXML_DeleteProFileBindMacroNode(const char *path, const char *profileIndex,
                                           const char *macroIndex, const char *)
{
    // The unnamed last argument is ignored; the macro copy is chosen by profile and macro index
    // only.
    return ProfileStore::deleteMacroCopy(path, profileIndex, macroIndex);
}

bool CLumtarXML_ProFileMacroWithKeyInfoSelectAll(const char *path, const char *profileIndex,
                                                 const char *macroIndex, const char *,
                                                 std::list<KeyOrMouseEventStu> *events)
{
    // The unnamed fourth argument is ignored.
    return ProfileStore::macroCopyEvents(path, profileIndex, macroIndex, events);
}

// ---- Lights ----

int CLumtarXML_SelectProFileMouseLightTypeUsingIndex(const char *path, const char *profileIndex,
                                                     int kind)
{
    return ProfileStore::currentLightMode(path, profileIndex, kind);
}

bool CLumtarXML_ModifyProFileMouseLightUsingIndex(const char *path, const char *profileIndex,
                                                  int kind, int mode)
{
    return ProfileStore::setCurrentLightMode(path, profileIndex, kind, mode);
}

int CLumtarXML_SelectProFileLightTypeRuningStatus(const char *path, const char *profileIndex)
{
    return ProfileStore::lightRunningStatus(path, profileIndex);
}

int CLumtarXML_SelectProFileLightSynchronizeStatus(const char *path, const char *profileIndex)
{
    return ProfileStore::lightSyncStatus(path, profileIndex);
}

bool CLumtarXML_ModifyProFileLightSynchronizeStatus(const char *path, const char *profileIndex,
                                                    int status)
{
    return ProfileStore::setLightSyncStatus(path, profileIndex, status);
}

bool CLumtarXML_SelectProfileColorDataInfo(const char *path, const char *profileIndex, int kind,
                                           int mode, colorInfoData *data)
{
    return ProfileStore::selectLight(path, profileIndex, kind, mode, data);
}

bool CLumtarXML_IsProFileAlreadyHaveLightInfo(const char *path, const char *profileIndex, int kind,
                                              int mode)
{
    return ProfileStore::hasLight(path, profileIndex, kind, mode);
}

bool CLumtarXML_AddProFileLightInfoItem(const char *path, const char *profileIndex,
                                        colorInfoData data)
{
    // Add and modify share storeLight and differ in the final flag. Add takes the kind and mode
    // from data's own lightKind and modeCode fields.
    return ProfileStore::storeLight(path, profileIndex, data.lightKind, data.modeCode, data, false);
}

bool CLumtarXML_ModifyProFileLightInfoItem(const char *path, const char *profileIndex, int kind,
                                           int mode, colorInfoData data)
{
    // Modify takes kind and mode from its arguments rather than from data. The entry changed is
    // therefore chosen by these two arguments even when data's own fields differ.
    return ProfileStore::storeLight(path, profileIndex, kind, mode, data, true);
}

// ---- Custom-light schemes ----

bool CLumtarXML_AddProFileCustomLightNode(const char *path, const char *profileIndex,
                                          const char *nodeIndex, const char *name,
                                          const char *isUsing, int usingFlagIndex)
{
    return CustomLightStore::addScheme(path, profileIndex, nodeIndex, name, isUsing, usingFlagIndex);
}

bool CLumtarXML_SelectProFileCustomLightAllNodes(const char *path, const char *profileIndex,
                                                 std::list<CustomLightNodeStu> *nodes)
{
    return CustomLightStore::listSchemes(path, profileIndex, nodes);
}

bool CLumtarXML_ModifyProFileCustomLightNodeUsingStatus(const char *path, const char *profileIndex,
                                                        const char *nodeIndex, const char *isUsing,
                                                        int usingFlagIndex)
{
    return CustomLightStore::setSchemeUsing(path, profileIndex, nodeIndex, isUsing, usingFlagIndex);
}

bool CLumtarXML_ModifyProFileCustomLightNodeName(const char *path, const char *profileIndex,
                                                 const char *nodeIndex, const char *name)
{
    return CustomLightStore::renameScheme(path, profileIndex, nodeIndex, name);
}

bool CLumtarXML_AddProFileCustomLightDataInfo(const char *path, const char *profileIndex,
                                              const char *nodeIndex, CustomLightItemStu item)
{
    // Wraps the single item in a one-element list, so single and list additions go through the
    // same addItems call.
    return CustomLightStore::addItems(path, profileIndex, nodeIndex, {item});
}

bool CLumtarXML_AddProFileCustomLightDataInfoList(const char *path, const char *profileIndex,
                                                  const char *nodeIndex,
                                                  const std::list<CustomLightItemStu> &items)
{
    return CustomLightStore::addItems(path, profileIndex, nodeIndex, items);
}

bool CLumtarXML_ClearProFileCustomLightNode(const char *path, const char *profileIndex,
                                            const char *nodeIndex)
{
    return CustomLightStore::clearScheme(path, profileIndex, nodeIndex);
}

bool CLumtarXML_ProFileCustomLightInfoSelectAll(const char *path, const char *profileIndex,
                                                const char *nodeIndex,
                                                std::list<CustomLightItemStu> *items)
{
    return CustomLightStore::schemeItems(path, profileIndex, nodeIndex, items);
}

bool CLumtarXML_XmlCustomLightInfoSelectAll(const char *filePath, const char *nodeIndex,
                                            std::list<CustomLightItemStu> *items)
{
    // Takes no profile index: items are looked up in filePath by nodeIndex alone.
    return CustomLightStore::defaultFileItems(filePath, nodeIndex, items);
}

// ---- Performance settings ----

bool CLumtarXML_GetProFileFunctionInfo(const char *path, const char *profileIndex, char flags[4][8])
{
    // The parameter decays to a pointer to rows of 8 chars, so the caller must supply four rows of
    // 8 bytes each for the store to fill.
    return ProfileStore::lockFlags(path, profileIndex, flags);
}

bool CLumtarXML_AddProFileFunctionInfo(const char *path, const char *profileIndex,
                                       const char *altTab, const char *altF4,
                                       const char *shiftTab, const char *winKey)
{
    // The four flags are passed in the order altTab, altF4, shiftTab, winKey; that order must
    // match the store's parameters.
    return ProfileStore::setLockFlags(path, profileIndex, altTab, altF4, shiftTab, winKey);
}

bool CLumtarXML_GetProFileIntoSleepTimeInfo(const char *path, const char *profileIndex,
                                            int *lightSleepSeconds, int *keyboardSleepMinutes)
{
    // Both outputs are pointers the store writes through; the two values use different units,
    // seconds for the light and minutes for the keyboard.
    return ProfileStore::sleepTimes(path, profileIndex, lightSleepSeconds, keyboardSleepMinutes);
}

bool CLumtarXML_SetProFileIntoSleepTimeInfo(const char *path, const char *profileIndex,
                                            int lightSleepSeconds, int keyboardSleepMinutes)
{
    return ProfileStore::setSleepTimes(path, profileIndex, lightSleepSeconds, keyboardSleepMinutes);
}

// ---- Macro store ----

bool CLumtarXML_SelectMacroAllNodes(const char *path, LumtarIndexNameList *macros)
{
    return MacroStore::listMacros(path, macros);
}

bool CLumtarXML_SelectAllKeyOrMouseEvent(const char *path, const char *macroIndex,
                                         std::list<KeyOrMouseEventStu> *events)
{
    return MacroStore::events(path, macroIndex, events);
}

bool CLumtarXML_CreateMacroXmlParentNode(const char *path, const char *macroIndex, const char *name)
{
    return MacroStore::createMacro(path, macroIndex, name);
}

bool CLumtarXML_DeleteMacroNode(const char *path, const char *macroIndex)
{
    return MacroStore::deleteMacro(path, macroIndex);
}

bool CLumtarXML_ModifyMacroNodeName(const char *path, const char *macroIndex, const char *name)
{
    return MacroStore::renameMacro(path, macroIndex, name);
}

bool CLumtarXML_AddKeyOrMouseEventItem(const char *path, std::list<KeyOrMouseEventStu> events,
                                       const char *macroIndex)
{
    // The C function takes events before macroIndex, but the store takes them after it, so the two
    // are swapped here. events is a by-value copy.
    return MacroStore::appendEvents(path, macroIndex, events);
}

bool CLumtarXML_DeleteEventItem(const char *path, const char *macroIndex, const char *mark)
{
    return MacroStore::deleteMark(path, macroIndex, mark);
}

bool CLumtarXML_UpdateEventItem(const char *path, const char *macroIndex, const char *mark,
                                int status, KeyOrMouseEventStu event)
{
    return MacroStore::updateEvent(path, macroIndex, mark, status, event);
}

bool CLumtarXML_MacroEventItemUpOrDownOperate(const char *path, const char *macroIndex,
                                              const char *mark, int direction, int which)
{
    // direction and which are passed through unchanged.
    return MacroStore::moveEvent(path, macroIndex, mark, direction, which);
}

bool CLumtarXML_ReplaceMacroEvents(const char *path, const char *macroIndex, const char *name,
                                   std::list<KeyOrMouseEventStu> events)
{
    // Hands the store the name along with the new events in a single call.
    return MacroStore::replaceEvents(path, macroIndex, name, events);
}

bool CLumtarXML_NewMacroIndex(const char *path, int *macroIndex)
{
    // The new index comes back through the int pointer; the bool reports whether the store
    // produced one.
    return MacroStore::newIndex(path, macroIndex);
}

// ---- Advanced-key store ----

bool CLumtarXML_SeniorKey_CreateXMLFile(const char *path)
{
    // The advanced-key file is created by its own store rather than by the cache's createStore,
    // which CLumtarXML_CreateXMLFile uses.
    return SeniorKeyStore::createFile(path);
}

bool CLumtarXML_SeniorKey_CreateProFileXmlParentNode(const char *path)
{
    return SeniorKeyStore::prepare(path);
}

bool CLumtarXML_SeniorKey_SelectAllInfoItem(const char *path, std::list<SeniorKeyInfoStu> *records)
{
    return SeniorKeyStore::records(path, records);
}

// The unnamed int is ignored; the record is copied in by value and passed on whole.
bool CLumtarXML_SeniorKey_AddInfoItem(const char *path, int, SeniorKeyInfoStu record)
{
    return SeniorKeyStore::add(path, record);
}

bool CLumtarXML_SeniorKey_NewId(const char *path, int *id)
{
    return SeniorKeyStore::newId(path, id);
}

// As with add, the unnamed int is ignored and the record alone tells the store what to change.
bool CLumtarXML_SeniorKey_ModifyInfoItem(const char *path, int, SeniorKeyInfoStu record)
{
    return SeniorKeyStore::modify(path, record);
}

// The unnamed int is ignored; the record to remove is chosen by id only.
bool CLumtarXML_SeniorKey_DeleteInfoItem(const char *path, int, int id)
{
    return SeniorKeyStore::remove(path, id);
}

} // extern "C"
