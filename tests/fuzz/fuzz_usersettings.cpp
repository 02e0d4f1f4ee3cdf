// The settings file's dialect on arbitrary input: a text it reads, written
// again and read back, gives the same keys and values, and writing those
// gives the same text again.
#include <QByteArray>
#include <QSettings>

#include <cstdlib>

#include "core/UserSettingsText.h"

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<int>(size));
    QSettings::SettingsMap read;
    if (!UserSettingsText::parse(text, &read)) {
        check(read.isEmpty());
        return 0;
    }
    const QByteArray written = UserSettingsText::write(read);
    QSettings::SettingsMap again;
    check(UserSettingsText::parse(written, &again));
    check(again == read);
    check(UserSettingsText::write(again) == written);
    return 0;
}
