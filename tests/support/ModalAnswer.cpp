/*
 * Waits for a modal widget the application shows and answers it: clicks a message box button by
 * its text, or picks or cancels in a file dialog. It also reads the first notice placed directly
 * on a page.
 */
#include "support/ModalAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>

#include "support/EventWait.h"
#include "widgets/CbNotice.h"

namespace ModalAnswer {

namespace {

QWidget *shownModal()
{
    QWidget *modal = QApplication::activeModalWidget();
    // An active modal widget that is hidden counts as none.
    return modal && modal->isVisible() ? modal : nullptr;
}

} // namespace

QWidget *wait()
{
    EventWait::until([] { return shownModal() != nullptr; }, "a modal widget shown", LUMTAR_EVENT_WAIT_HERE);
    return shownModal();
}

QWidget *shownWithin(int windowMs)
{
    // Unlike wait, this polls every 10 ms and returns null once the window runs out without a
    // modal.
    QDeadlineTimer deadline(windowMs);
    while (!shownModal() && !deadline.hasExpired())
        QTest::qWait(10);
    return shownModal();
}

bool clickButton(const QString &text)
{
    auto *box = qobject_cast<QMessageBox *>(wait());
    if (!box)
        return false;
    for (QAbstractButton *button : box->buttons()) {
        // The button's raw text is compared, so the given text must match exactly, ampersands
        // included.
        if (button->text() == text) {
            button->click();
            return true;
        }
    }
    return false;
}

bool choose(const QString &path)
{
    auto *dialog = qobject_cast<QFileDialog *>(wait());
    if (!dialog)
        return false;
    dialog->selectFile(path);
    static_cast<QDialog *>(dialog)->accept(); // as the dialog's own button does
    return true;
}

bool cancel()
{
    auto *dialog = qobject_cast<QFileDialog *>(wait());
    if (!dialog)
        return false;
    dialog->reject();
    return true;
}

QString notice(const QWidget *page)
{
    // Only direct children are searched, and the first one found is read.
    const QList<CbNotice *> notices = page->findChildren<CbNotice *>(QString(), Qt::FindDirectChildrenOnly);
    return notices.isEmpty() ? QString() : notices.first()->text();
}

} // namespace ModalAnswer
