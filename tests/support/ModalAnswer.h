// Answering the questions and file dialogs a page opens without waiting
// for them (QDialog::open), the way a user would: the dialog is found as the
// application's active modal widget once it shows.
#ifndef MODALANSWER_H
#define MODALANSWER_H

#include <QString>

class QWidget;

namespace ModalAnswer {

// Waits (the shared limit for an event) for the modal widget to show;
// null when none did.
QWidget *wait();
// The modal widget shown within windowMs, for checks that none shows; not
// a wait for an event, so it has a window of its own.
QWidget *shownWithin(int windowMs);
// Clicks the button captioned `text` of the message box that shows.
bool clickButton(const QString &text);
// Picks `path` in the file dialog that shows and accepts it.
bool choose(const QString &path);
// Closes the file dialog that shows without a choice.
bool cancel();
// The text last shown on the toast of `page` (its own, not a child page's).
QString notice(const QWidget *page);

} // namespace ModalAnswer

#endif
