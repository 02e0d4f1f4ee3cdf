/*
 * Keeps parsed store documents in a map keyed by path, guarded by one mutex that each non-static
 * public call takes before running a *Locked helper, and a thrown exception there becomes a logged
 * failure that drops the path's entry through forget. load stats the file and parses it again only
 * when its FileStamp differs from the cached one, caching a broken file with its error as well.
 * Changes made through modifyLocked and createLocked go straight to disk through AtomicFileWriter,
 * unless a batch is open on the path. In that case the entry is marked pending and commitBatch
 * writes it when the outermost level ends. evictIfFull keeps the map bounded by dropping the
 * non-pending entry with the lowest lastUse, a value taken from the rising m_useCounter.
 */
#include "sdk/store/XmlDocumentCache.h"

#include "sdk/store/AtomicFileWriter.h"
#include "sdk/store/OwnFolder.h"
#include "sdk/store/RegularFileReader.h"
#include "sdk/store/StoreLog.h"

#include <algorithm>
#include <utility>

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumtar {
namespace store {

namespace {

// Store files beyond this size are refused rather than read into memory.
constexpr size_t kMaxFileBytes = 256 * 1024 * 1024;
// Files outside the program's own folder (export and import files, which
// may come from anywhere) are bounded far lower, as they are read while the
// user waits: a profile file holds at most ten profiles, and even one whose
// every key plays a macro of the most events stays below a megabyte.
constexpr size_t kMaxOutsideFileBytes = 16 * 1024 * 1024;
// Store files nest five levels deep; anything far deeper is not ours.
constexpr int kMaxDepth = 32;
// Parsed files kept at most; the least recently used goes first.
constexpr size_t kMaxEntries = 24;

// Gathers the chunks pugixml hands out into one string, so serialise and serialiseNode return text
// instead of writing to a stream.
struct StringWriter : pugi::xml_writer
{
    std::string out;
    void write(const void *data, size_t size) override
    {
        out.append(static_cast<const char *>(data), size);
    }
};

// A stamp without a positive size, as a store made in a batch has before its first write, gives 0,
// which serialise turns into its 4096-byte minimum.
size_t knownSize(const FileStamp &stamp)
{
    return stamp.size > 0 ? static_cast<size_t>(stamp.size) : 0;
}

} // namespace

// A function-local static, so the process has one cache, built on the first call.
XmlDocumentCache &XmlDocumentCache::instance()
{
    static XmlDocumentCache cache;
    return cache;
}

const char *XmlDocumentCache::storeRootName()
{
    return "lumtarStore";
}

unsigned int XmlDocumentCache::parseOptions()
{
    return pugi::parse_cdata | pugi::parse_escapes;
}

// Worked example of the reserve: a 1,048,576-byte hint reserves 1,114,112 bytes, while a hint of 0
// reserves 4096.
std::string XmlDocumentCache::serialise(const pugi::xml_document &doc, size_t sizeHint)
{
    StringWriter w;
    // Room for the last size and a few edits more: a profile file of a
    // megabyte is otherwise copied into a larger buffer some nine times while
    // it grows, and the text is handed out without another copy.
    w.out.reserve(std::max<size_t>(4096, sizeHint + sizeHint / 16));
    doc.save(w, "  ", pugi::format_indent, pugi::encoding_utf8);
    return std::move(w.out);
}

// Walks depth-first with a loop rather than recursion, so the walk's own stack use stays the same
// however deep the file is. depth is the level of n below top, with top's first child at 1: 32
// nested levels pass, and the first node at level 33 returns true.
bool XmlDocumentCache::nestedTooDeep(const pugi::xml_node &top)
{
    pugi::xml_node n = top.first_child();
    int depth = 1;
    while (n) {
        if (depth > kMaxDepth)
            return true;
        if (n.first_child()) {
            n = n.first_child();
            ++depth;
            continue;
        }
        // Climbs back to the nearest ancestor that has a next sibling; reaching top instead means
        // every node was visited.
        while (n != top && !n.next_sibling()) {
            n = n.parent();
            --depth;
        }
        if (n == top)
            break;
        n = n.next_sibling();
    }
    return false;
}

std::string XmlDocumentCache::serialiseNode(const pugi::xml_node &node)
{
    StringWriter w;
    // Printed raw, with no indentation, so two prints of the same element compare equal byte for
    // byte.
    node.print(w, "", pugi::format_raw, pugi::encoding_utf8);
    return w.out;
}

XmlDocumentCache::Entry *XmlDocumentCache::load(const std::string &path, std::string *error)
{
    OwnFolder::sweepOnce(path);
    // Changes of an open batch are what this process knows of the file.
    auto pending = m_entries.find(path);
    // A pending entry is returned without a stat: the file on disk is older than the batch's
    // changes, and reading it would replace them.
    if (pending != m_entries.end() && pending->second.pending) {
        pending->second.lastUse = ++m_useCounter;
        return &pending->second;
    }
    struct stat st;
    // A file that vanished or cannot be stat'd loses its cached copy, so no stale document is
    // served.
    if (::stat(path.c_str(), &st) != 0) {
        m_entries.erase(path);
        *error = std::string("cannot open: ") + strerror(errno);
        return nullptr;
    }
    if (!S_ISREG(st.st_mode)) {
        // Never opened: a pipe or a device node could block the caller for
        // good.
        m_entries.erase(path);
        *error = "not a regular file";
        StoreLog::write("store file \"" + path + "\" cannot be used: " + *error + "; it is left untouched");
        return nullptr;
    }
    auto it = m_entries.find(path);
    // Same stamp: a hit, and for a broken file its remembered error comes back without parsing or
    // logging again.
    if (it != m_entries.end() && it->second.stamp == FileStamp::fromStat(st)) {
        it->second.lastUse = ++m_useCounter;
        if (!it->second.doc) {
            *error = it->second.error;
            return nullptr;
        }
        return &it->second;
    }

    // New or changed on disk: read it again.
    Entry fresh;
    fresh.lastUse = ++m_useCounter;
    std::string data;
    struct stat fst;
    const size_t maxBytes = OwnFolder::holds(path) ? kMaxFileBytes : kMaxOutsideFileBytes;
    // The stamp stored below is taken from fst, the stat the reader hands back, not from st above.
    const RegularFileReader::Outcome outcome = RegularFileReader::read(path, maxBytes, &data, &fst, &fresh.error);
    // Nothing is cached when the file could not be opened, so the next call tries again. Every
    // other outcome without a parsed document is cached as broken under its stamp.
    if (outcome == RegularFileReader::Outcome::NotOpened) {
        *error = fresh.error;
        m_entries.erase(path);
        return nullptr;
    }
    fresh.stamp = FileStamp::fromStat(fst);
    if (outcome == RegularFileReader::Outcome::Read) {
        auto doc = std::make_unique<pugi::xml_document>();
        pugi::xml_parse_result res = doc->load_buffer(data.data(), data.size(), parseOptions(),
                                                      pugi::encoding_auto);
        if (!res) {
            fresh.error = std::string("not valid XML (") + res.description() + " at byte "
                          + std::to_string(static_cast<long long>(res.offset)) + ")";
        } else if (!doc->document_element()) {
            fresh.error = "no root element";
        } else if (nestedTooDeep(*doc)) {
            fresh.error = "elements nested more than " + std::to_string(kMaxDepth) + " levels deep";
        } else {
            fresh.doc = std::move(doc);
        }
    }
    // Logged only on a fresh read, so a broken file is logged once for each change of its stamp.
    if (!fresh.doc)
        StoreLog::write("store file \"" + path + "\" cannot be used: " + fresh.error
                        + "; it is left untouched");
    // Room is made before the slot is taken. With the loop stopping at 23 entries, the map holds
    // at most kMaxEntries afterwards unless pending entries fill it.
    evictIfFull();
    Entry &slot = m_entries[path];
    slot = std::move(fresh);
    if (!slot.doc) {
        *error = slot.error;
        return nullptr;
    }
    return &slot;
}

void XmlDocumentCache::evictIfFull()
{
    // A linear scan for the lowest lastUse among entries without pending changes. When every entry
    // is pending, the map is left as it is, even if it is full.
    while (m_entries.size() >= kMaxEntries) {
        // Changes of an open batch stay until it ends.
        auto oldest = m_entries.end();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
            if (!it->second.pending && (oldest == m_entries.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
        if (oldest == m_entries.end())
            return;
        m_entries.erase(oldest);
    }
}

void XmlDocumentCache::forget(const std::string &path)
{
    auto it = m_entries.find(path);
    if (it == m_entries.end())
        return;
    // Dropping changes of an open batch marks that batch lost, so its commit reports false.
    if (it->second.pending) {
        auto batch = m_batches.find(path);
        if (batch != m_batches.end())
            batch->second.lost = true;
    }
    m_entries.erase(it);
}

bool XmlDocumentCache::read(const std::string &path, const char *rootName, const Reader &reader)
{
    // The lock is held while reader runs, so a reader must not call back into this cache: the call
    // would lock m_mutex again, which std::mutex does not allow.
    std::lock_guard<std::mutex> lock(m_mutex);
    try {
        return readLocked(path, rootName, reader);
    } catch (const std::exception &ex) {
        StoreLog::write("store file \"" + path + "\" not read: " + ex.what());
        forget(path);
        return false;
    }
}

void XmlDocumentCache::failChangesForTesting(int passing)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_changesBeforeFault = passing;
}

bool XmlDocumentCache::modify(const std::string &path, const Writer &writer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // -1 never fails, and a positive value counts down once for each modify. For example, passing
    // 2 lets two calls run, and every one after them fails here without reading or writing the
    // file.
    if (m_changesBeforeFault == 0) {
        StoreLog::write("store file \"" + path + "\" not changed: a failure set by a test");
        return false;
    }
    if (m_changesBeforeFault > 0)
        --m_changesBeforeFault;
    try {
        return modifyLocked(path, writer);
    } catch (const std::exception &ex) {
        StoreLog::write("store file \"" + path + "\" not changed: " + ex.what());
        forget(path);
        return false;
    }
}

bool XmlDocumentCache::createStore(const std::string &path, const Writer &init)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    try {
        return createLocked(path, init);
    } catch (const std::exception &ex) {
        StoreLog::write("store file \"" + path + "\" not created: " + ex.what());
        forget(path);
        return false;
    }
}

bool XmlDocumentCache::readLocked(const std::string &path, const char *rootName, const Reader &reader)
{
    std::string error;
    Entry *e = load(path, &error);
    if (!e)
        return false;
    pugi::xml_node root = e->doc->document_element();
    // A file with another root is refused without a log line.
    if (strcmp(root.name(), rootName) != 0)
        return false;
    return reader(root);
}

bool XmlDocumentCache::modifyLocked(const std::string &path, const Writer &writer)
{
    std::string error;
    Entry *e = load(path, &error);
    if (!e) {
        StoreLog::write("store file \"" + path + "\" not changed: " + error);
        return false;
    }
    pugi::xml_node root = e->doc->document_element();
    if (strcmp(root.name(), storeRootName()) != 0) {
        StoreLog::write("store file \"" + path + "\" not changed: its root element is \""
                        + root.name() + "\", not a store of this program");
        return false;
    }
    // The writer may touch the copy before it gives up: without a batch the
    // disk version is read again, a batch's changes come back from a copy.
    std::unique_ptr<pugi::xml_document> before;
    // Only a pending entry needs a deep copy: any other entry can be read again from disk.
    if (e->pending) {
        before = std::make_unique<pugi::xml_document>();
        before->reset(*e->doc);
    }
    Change change = writer(root);
    if (change == Change::Unchanged)
        return true;
    if (change == Change::Failed) {
        if (before)
            e->doc = std::move(before);
        else
            m_entries.erase(path);
        return false;
    }
    // Inside a batch nothing is written; marking the entry pending also shields it from eviction
    // and from a fresh load.
    if (m_batches.count(path)) {
        e->pending = true;
        return true;
    }
    FileStamp stamp;
    // false here lets the write replace an existing file. createLocked, and commitBatch for a
    // store made in its batch, pass true.
    if (!AtomicFileWriter::write(path, serialise(*e->doc, knownSize(e->stamp)), false, &stamp, &error)) {
        StoreLog::write("store file \"" + path + "\" not written: " + error);
        // After a failed write the edited copy is dropped, so the next call parses the disk
        // version again.
        m_entries.erase(path);
        return false;
    }
    // Storing the stamp of the written file makes the next load a hit instead of a second parse.
    e->stamp = stamp;
    e->lastUse = ++m_useCounter;
    return true;
}

bool XmlDocumentCache::createLocked(const std::string &path, const Writer &init)
{
    OwnFolder::sweepOnce(path);
    // The document is built in memory with a declaration and a root carrying version 1. When init
    // fails, nothing is written or cached.
    auto doc = std::make_unique<pugi::xml_document>();
    pugi::xml_node decl = doc->append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = doc->append_child(storeRootName());
    root.append_attribute("version") = "1";
    if (init && init(root) == Change::Failed)
        return false;
    FileStamp stamp;
    std::string error;
    const bool batched = m_batches.count(path) != 0;
    if (batched) {
        // Written at the end of the batch, still only where nothing exists.
        struct stat st;
        auto known = m_entries.find(path);
        // In a batch, a path counts as taken when it holds a pending entry or anything on disk;
        // lstat means a dangling link counts too.
        if ((known != m_entries.end() && known->second.pending) || ::lstat(path.c_str(), &st) == 0) {
            StoreLog::write("store file \"" + path + "\" not created: something exists at the path");
            return false;
        }
    } else if (!AtomicFileWriter::write(path, serialise(*doc), true, &stamp, &error)) {
        StoreLog::write("store file \"" + path + "\" not created: " + error);
        return false;
    }
    // Outside a batch the entry carries the stamp of the file just written. In a batch it is both
    // pending and created, so the commit writes it as a new file.
    evictIfFull();
    Entry &slot = m_entries[path];
    slot.stamp = stamp;
    slot.doc = std::move(doc);
    slot.error.clear();
    slot.lastUse = ++m_useCounter;
    slot.pending = batched;
    slot.created = batched;
    return true;
}

void XmlDocumentCache::beginBatch(const std::string &path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The first begin on a path creates its Batch; each begin adds one level.
    ++m_batches[path].depth;
}

bool XmlDocumentCache::commitBatch(const std::string &path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto batch = m_batches.find(path);
    if (batch == m_batches.end()) {
        StoreLog::write("store file \"" + path + "\": a batch was ended that was never begun");
        return false;
    }
    // Inner levels only count down; only the outermost level writes.
    if (--batch->second.depth > 0)
        return true;
    const bool lost = batch->second.lost;
    const bool discarded = batch->second.discarded;
    m_batches.erase(batch);
    if (discarded) {
        // An inner level dropped the batch: its changes go with it.
        m_entries.erase(path);
        return false;
    }
    if (lost)
        StoreLog::write("store file \"" + path + "\": changes of a batch were lost before its end");
    auto it = m_entries.find(path);
    // Nothing pending means nothing to write, so the call returns true unless a change was lost.
    if (it == m_entries.end() || !it->second.pending)
        return !lost;
    Entry &e = it->second;
    FileStamp stamp;
    std::string error;
    bool written = false;
    // Caught here because commitBatch does not run inside a *Locked wrapper, and serialise can
    // throw out of memory.
    try {
        written = AtomicFileWriter::write(path, serialise(*e.doc, knownSize(e.stamp)), e.created, &stamp, &error);
    } catch (const std::exception &ex) {
        error = ex.what();
    }
    if (!written) {
        StoreLog::write("store file \"" + path + "\" not " + (e.created ? "created: " : "written: ") + error);
        // The failed copy is dropped, so the next call reads the disk version again.
        m_entries.erase(it);
        return false;
    }
    e.stamp = stamp;
    e.pending = false;
    e.created = false;
    e.lastUse = ++m_useCounter;
    return !lost;
}

bool XmlDocumentCache::discardBatch(const std::string &path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto batch = m_batches.find(path);
    if (batch == m_batches.end()) {
        StoreLog::write("store file \"" + path + "\": a batch was dropped that was never begun");
        return false;
    }
    // Set even at an inner level: after begin, begin, discard, the outer commit finds discarded,
    // drops the entry and returns false.
    batch->second.discarded = true;
    if (--batch->second.depth > 0)
        return true;
    m_batches.erase(batch);
    // The parsed copy holds the changes: the disk version is read again.
    m_entries.erase(path);
    return true;
}

// m_useCounter and the test fault counter keep their values.
void XmlDocumentCache::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.clear();
    m_batches.clear();
    OwnFolder::forgetSwept();
}

} // namespace store
} // namespace lumtar
