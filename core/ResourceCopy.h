#ifndef RESOURCECOPY_H
#define RESOURCECOPY_H

#include <QString>

// Copies an embedded file (a ":/" path) to a plain file at target by a plain
// write. Such a copy lives in a temporary folder only while it is read, so it
// is not flushed to the disk: QFile::copy syncs it, and the GUI thread would
// wait for a busy disk (a plug copies the layout and the firmware image).
// True when the copy holds the whole file.
bool copyResourcePlainly(const QString &resource, const QString &target);

#endif
