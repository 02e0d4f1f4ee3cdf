/*
 * Widget that only builds the keyColorRgbFrameItem form and deletes it again.
 */
#include "ui/mainwidget/devicePage/keyColorRgbFrameItem.h"
#include "ui_keyColorRgbFrameItem.h"

keyColorRgbFrameItem::keyColorRgbFrameItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::keyColorRgbFrameItem)
{
    ui->setupUi(this);
}

keyColorRgbFrameItem::~keyColorRgbFrameItem()
{
    delete ui;
}
