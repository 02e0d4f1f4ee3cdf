// The settings file's dialect on arbitrary input: a text it reads, written
// again and read back, gives the same keys and values, and writing those
// gives the same text again.
#include <QByteArray>
#include <QSettings>

#include <cstdlib>

#include "core/UserSettingsText.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<int>(size));
    QSettings::SettingsMap read;
    if (UserSettingsText::parse(text, &read) == UserSettingsText::Reading::NotThisText) {
        fuzzCheck(read.isEmpty());
        return 0;
    }
    const QByteArray written = UserSettingsText::write(read);
    QSettings::SettingsMap again;
    fuzzCheck(UserSettingsText::parse(written, &again) == UserSettingsText::Reading::Whole);
    fuzzCheck(again == read);
    fuzzCheck(UserSettingsText::write(again) == written);
    return 0;
}
