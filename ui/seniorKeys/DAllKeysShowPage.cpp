/*
 * Builds a page of key buttons from a JSON key list in the Qt resources and sorts them into three
 * flow layouts: key combinations, normal keys and special keys. The constructor translates the
 * labels, creates the layouts and then loads the list. Parsing makes one DAllKeysItemKey per array
 * entry, connects its click to onKeyButtonClicked and stores its code and caption in m_keyNameMap.
 * A click is passed on as sigKeyListClicked with the button's code and caption.
 * sigAllKeysInfoAlreadyLoadedA fires after every parse, even when the JSON is invalid, but not
 * when the file cannot be opened.
 */
#include "ui/seniorKeys/DAllKeysShowPage.h"

#include "ui/mainwidget/devicePage/customKeys/SoftKeyLayoutFile.h"

#include "ui/mainwidget/devicePage/KeyLayoutFile.h"
#include "ui/seniorKeys/DAllKeysItemKey.h"
#include "ui_DAllKeysShowPage.h"
#include "widgets/FlowLayout.h"
#include "widgets/LanguageChangeHook.h"

#include <QDebug>
#include <QFile>

#include <cjson/cJSON.h>

#include <memory>

namespace {

// The ":/" prefix makes QFile read this from the compiled-in Qt resources.
const char kKeyListPath[] = ":/images/configDir/AllKeysInfo.config";

using JsonPtr = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

// The caption of a "Character" value: the key list writes some keys in
// JSON-escaped form, and the caption is that printed form without quotes.
QString captionOf(int code, const cJSON *character)
{
    // The language keys and the keys of Japanese and ISO boards go by their
    // names, as on the soft keyboard and in the key buttons: one key, one caption.
    const QString languageKey = SoftKeyLayoutFile::languageKeyName(code);
    // Language keys take their caption from the soft-keyboard layout, so this page names them the
    // same way the key buttons do.
    if (!languageKey.isNull())
        return SoftKeyLayoutFile::captionOf(languageKey);
    // An entry without "Character" still gets a caption, built from its code and an empty byte
    // array.
    if (!character)
        return KeyLayoutFile::captionFor(code, QByteArray());
    // cJSON_PrintUnformatted allocates the text and cJSON_free releases it. A null result (print
    // failure) falls back to an empty string.
    const std::unique_ptr<char, decltype(&cJSON_free)> printed(cJSON_PrintUnformatted(character), cJSON_free);
    return KeyLayoutFile::captionFor(code, QByteArray(printed ? printed.get() : ""));
}

} // namespace

DAllKeysShowPage::DAllKeysShowPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DAllKeysShowPage)
{
    ui->setupUi(this);
    // The lambda runs once now and again on every language change, so the labels follow the
    // interface language.
    const auto setTexts = [this] {
        ui->label_15->setText(tr("Key Combination"));
        ui->label_16->setText(tr("Normal Keys"));
        ui->label_17->setText(tr("Special Keys"));
    };
    setTexts();
    LanguageChangeHook::install(this, setTexts);

    // Slots 0 to 2 are filled by the JSON members "EveryKeyInfo_Row01" to "EveryKeyInfo_Row03", in
    // that order.
    m_groups[0] = new FlowLayout(ui->widget_KeyCombination, -1, -1, -1);
    m_groups[1] = new FlowLayout(ui->widget_NormalKeys, -1, -1, -1);
    m_groups[2] = new FlowLayout(ui->widget_SpecialKeys, -1, -1, -1);

    loadKeyboardInfo();
}

DAllKeysShowPage::~DAllKeysShowPage()
{
    delete ui;
}

FlowLayout *DAllKeysShowPage::groupLayout(int group) const
{
    // Any index outside 0 to GroupCount-1 yields null instead of reading past m_groups.
    return group >= 0 && group < GroupCount ? m_groups[group] : nullptr;
}

void DAllKeysShowPage::loadKeyboardInfo()
{
    QFile file(QString::fromLatin1(kKeyListPath));
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << "------------------------ loadKeyboardInfo => fp == NULL -------------------------";
        return;
    }
    const QByteArray text = file.readAll();
    file.close();
    parseAllKeysInfo(text);
}

void DAllKeysShowPage::parseAllKeysInfo(const QByteArray &text)
{
    // Parsing with an explicit length means the buffer needs no terminating zero. The JsonPtr
    // frees the tree on every path out.
    const JsonPtr root(cJSON_ParseWithLength(text.constData(), static_cast<size_t>(text.size())), cJSON_Delete);
    if (root && cJSON_IsObject(root.get())) {
        for (int group = 0; group < GroupCount; ++group) {
            // Group 0 reads "EveryKeyInfo_Row01", group 2 reads "EveryKeyInfo_Row03".
            const QByteArray member = "EveryKeyInfo_Row0" + QByteArray::number(group + 1);
            const cJSON *items = cJSON_GetObjectItem(root.get(), member.constData());
            // A missing or non-array member leaves that group empty; the other groups still load.
            if (!cJSON_IsArray(items))
                continue;
            const int count = cJSON_GetArraySize(items);
            for (int i = 0; i < count; ++i) {
                const cJSON *item = cJSON_GetArrayItem(items, i);
                const cJSON *dec = cJSON_GetObjectItem(item, "Dec");
                // An entry without a numeric "Dec" gets code 0.
                const int code = cJSON_IsNumber(dec) ? dec->valueint : 0;
                const QString caption = captionOf(code, cJSON_GetObjectItem(item, "Character"));

                auto *button = new DAllKeysItemKey;
                connect(button, &QPushButton::clicked, this, &DAllKeysShowPage::onKeyButtonClicked);
                button->setKeyInfo(code, caption);
                m_groups[group]->addWidget(button);
                m_keyNameMap.insert(code, caption);
            }
        }
    } else {
        qDebug().noquote() << "The key list of the advanced-key editor is not valid JSON";
    }
    emit sigAllKeysInfoAlreadyLoadedA();
}

void DAllKeysShowPage::onKeyButtonClicked()
{
    // sender() is null when the slot is called directly, and then the cast fails and nothing is
    // emitted.
    const auto *button = qobject_cast<const DAllKeysItemKey *>(sender());
    if (!button)
        return;
    emit sigKeyListClicked(button->keyCode(), button->caption());
}
