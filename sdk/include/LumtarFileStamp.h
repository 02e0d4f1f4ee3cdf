/* What tells one version of one of the program's own small files (the user
 * settings, their lock) from another, without opening it. */
#ifndef LUMTARFILESTAMP_H
#define LUMTARFILESTAMP_H

extern "C" {

/* The file itself (its device and inode: a file renamed into place is
 * always a new one), its size and its modification and status change times
 * in nanoseconds. */
struct LumtarOwnFileStamp {
    unsigned long long device;
    unsigned long long inode;
    long long size;
    long long modifiedNs;
    long long changedNs;
};

/* The stamp of the file at path, a link followed; false (stamp zeroed) when
 * nothing is there or it cannot be looked at. Nothing is opened. */
bool CLumtarXML_OwnFileStamp(const char *path, LumtarOwnFileStamp *stamp);

} /* extern "C" */

#endif
