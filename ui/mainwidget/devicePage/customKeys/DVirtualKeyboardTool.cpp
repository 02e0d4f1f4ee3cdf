/*
 * Builds the panel shown inside the target-key pop-up: a title row with a hidden notice label,
 * above a soft keyboard page. Clicks on the soft keyboard leave only as key codes through
 * sigSoftKeyboardClicked_VirtualKB. The selection calls are passed straight to the soft keyboard.
 * Its texts are redone on each language change, and its colours are picked against a background
 * colour that the caller passes in. The keyboard and the key maps both come from
 * kApplicationModelName.
 */
#include "ui/mainwidget/devicePage/customKeys/DVirtualKeyboardTool.h"
#include "ui_DVirtualKeyboardTool.h"

#include <QLabel>

#include "core/DDataManager.h"
#include "ui/mainwidget/devicePage/customKeys/DSoftKeyboardPage.h"
#include "widgets/LanguageChangeHook.h"
#include "widgets/StyleSheetUpdate.h"
#include "widgets/ThemeColorText.h"

namespace {

// Every model shares the soft keyboard of the application's own language.
const char kApplicationModelName[] = "Lumtar";

} // namespace

DVirtualKeyboardTool::DVirtualKeyboardTool(int multiSelectMode, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DVirtualKeyboardTool)
{
    ui->setupUi(this);
    ui->label->setText(QObject::tr("Virtual Keyboard"));
    // The notice sits in the title row after the form's widgets, right-aligned and hidden until
    // setNotice gives it text.
    m_notice = new QLabel(ui->frame_255);
    m_notice->setObjectName(QStringLiteral("label_Notice"));
    m_notice->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A longer translation takes a second line of the title row.
    m_notice->setWordWrap(true);
    m_notice->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_notice->hide();
    ui->frame_255->layout()->addWidget(m_notice);
    ui->frame_255->layout()->setContentsMargins(15, 0, 15, 0);
    // Retranslation follows a language change without any call from the owner.
    LanguageChangeHook::install(this, [this] { updateAllUI(); });

    m_softKeyboard = new DSoftKeyboardPage(ui->frame_SoftKeyboard);
    m_softKeyboard->setMultiSelectMode(multiSelectMode);
    connect(m_softKeyboard, &DSoftKeyboardPage::sigSoftKeyboardClicked, this,
            &DVirtualKeyboardTool::onSoftKeyboardClicked);
    // The same name as publishKeyMaps, so the shown keys match the published maps.
    m_softKeyboard->loadKeyboardInfo(QString::fromLatin1(kApplicationModelName));
    ui->frame_SoftKeyboard->layout()->addWidget(m_softKeyboard);
}

DVirtualKeyboardTool::~DVirtualKeyboardTool()
{
    delete ui;
}

// Static: the target-key page calls it in its constructor, before any panel is built.
void DVirtualKeyboardTool::publishKeyMaps()
{
    DSoftKeyboardPage::publishKeyMaps(QString::fromLatin1(kApplicationModelName));
}

void DVirtualKeyboardTool::setMultiSelectEnabled(bool enabled)
{
    m_softKeyboard->setMultiSelectEnabled(enabled);
}

void DVirtualKeyboardTool::selectKey(int keyCode)
{
    m_softKeyboard->selectKey(keyCode);
}

void DVirtualKeyboardTool::clearSelectedKeys()
{
    m_softKeyboard->clearSelectedKeys();
}

void DVirtualKeyboardTool::onSoftKeyboardClicked(int keyDec, QString keyCharacter)
{
    // Only the key code leaves the panel; the character is dropped.
    Q_UNUSED(keyCharacter);
    emit sigSoftKeyboardClicked_VirtualKB(keyDec);
}

void DVirtualKeyboardTool::updateAllUI()
{
    ui->retranslateUi(this);
    // retranslateUi would leave the form's own text, so the title is set again afterwards.
    ui->label->setText(QObject::tr("Virtual Keyboard"));
}

void DVirtualKeyboardTool::updateAppTheme(const QColor &ground)
{
    const ThemeColor theme = DDataManager::getInstance()->themeColor();
    setStyleSheetIfChanged(
        ui->frame_255,
        QStringLiteral("QFrame#frame_255{border: none; border-bottom: 2px solid rgb(%1);}").arg(theme.DeviceBorderColor));
    // The theme colours are passed through readableOn against the pop-up's background, not used as
    // they stand.
    setStyleSheetIfChanged(ui->label, QStringLiteral("color: %1;")
                                          .arg(readableOn(themeRgb(theme.TextCheckedColor, 255), ground).name()));
    QFont font = DDataManager::getInstance()->themeFont(1);
    font.setPointSize(12);
    ui->label->setFont(font);
    setStyleSheetIfChanged(m_notice, QStringLiteral("color: %1;")
                                         .arg(readableOn(themeRgb(theme.TextDefaultColor, 255), ground).name()));
    // The same font object, so the notice keeps the title's family at size 10.
    font.setPointSize(10);
    m_notice->setFont(font);
    m_softKeyboard->updateAppTheme();
}

void DVirtualKeyboardTool::setNotice(const QString &text)
{
    m_notice->setText(text);
    // Empty text hides the notice, so it takes no room in the title row.
    m_notice->setVisible(!text.isEmpty());
}

QString DVirtualKeyboardTool::notice() const
{
    // Returns an empty string while the notice is hidden, whatever text the label still holds.
    return m_notice->isHidden() ? QString() : m_notice->text();
}
