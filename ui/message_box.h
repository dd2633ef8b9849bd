// The game's message boxes, as the player sees them and as quibo-shot draws
// them: plain text in the player's lettering, and buttons lettered too.
#pragma once

#include <QMessageBox>
#include <QString>

#include "core/lettered_message.h"
#include "core/platform.h"

namespace quibo {

// A question has two answers and no third way out: Escape and the close box say No.
void SetUpMessageBox(QMessageBox& box, const QString& text, const QString& title,
                     MessageButtons buttons);

// The message's form in the player's lettering, its values filled in.
QString LetteredText(const LetteredMessage& message);

}  // namespace quibo
