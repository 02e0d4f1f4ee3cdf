// Every matrix position of a simulated magnetic-switch keyboard given travel
// values of its own, and what the window's key caps show of them: each key
// its own travel, another key's, or none yet.
#ifndef KEYTRAVELMARKS_H
#define KEYTRAVELMARKS_H

#include <QStringList>

#include <array>
#include <string>

class keyboardButCustom;

namespace KeyTravelMarks {

// The travel of position n (row * 22 + column), in mode 13: a press travel
// (1 to 40, on the trigger page's scale) and a rapid press travel that
// together name the position, and a rapid release of 7.
std::array<int, 3> travelOf(int position);
// Stores them at every position of the keyboard at `path`.
bool store(const std::string &path);
// The travel texts a key cap shows on the trigger page, top to bottom.
QStringList shown(keyboardButCustom *key);

struct Look
{
    int checked = 0;   // keys with a code
    int matching = 0;  // showing their own travel
    int misplaced = 0; // showing another position's
    QStringList wrong; // "caption (row, column) shows (row, column)'s"
};
// The shown keyboard's keys as they are now.
Look look();

} // namespace KeyTravelMarks

#endif
