/*
 * A one-line explanation card: a single centred label of light text in a bold font fills the
 * widget with no margins, and setText and text pass straight through to that label.
 */
#include "widgets/DToolTipExplain.h"

#include <QLabel>
#include <QVBoxLayout>

DToolTipExplain::DToolTipExplain(QWidget *parent)
    : QWidget(parent)
{
    m_label = new QLabel(QStringLiteral("TextLabel"), this);
    m_label->setObjectName(QStringLiteral("label_Explain"));
    // At least 40 pixels high, so a short text still gives the card its height.
    m_label->setMinimumHeight(40);
    m_label->setStyleSheet(QStringLiteral(
        "border: 0px solid rgb(46, 47, 80); color: rgb(245, 245, 245); font: 75 12pt \"Microsoft YaHei\";"));
    m_label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
}

void DToolTipExplain::setText(QString text)
{
    m_label->setText(text);
}

QString DToolTipExplain::text() const
{
    return m_label->text();
}
