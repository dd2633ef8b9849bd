/*
 * Prepares a QMessageBox with plain text and Qt's standard buttons relettered through the
 * application's translator. It also fills a lettered message's form after translating the form.
 */
#include "ui/message_box.h"

#include <QCoreApplication>
#include <QPushButton>

namespace quibo {

void SetUpMessageBox(QMessageBox& box, const QString& text, const QString& title,
                     MessageButtons buttons) {
    box.setWindowTitle(title);
    // Plain text, so characters that look like markup in a message show as they are.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    // The buttons are lettered here: Debian's Qt carries no Khmer for its own.
    if (buttons == MessageButtons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("MessageBox", "OK"));
        return;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("MessageBox", "&Yes"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("MessageBox", "&No"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
}

QString LetteredText(const LetteredMessage& message) {
    // The English form is the key in the "Message" context. Values are filled in after
    // translation, so they are never translated themselves.
    const std::string form = QCoreApplication::translate("Message", message.form).toStdString();
    return QString::fromStdString(FillForm(form, message.values));
}

}  // namespace quibo
