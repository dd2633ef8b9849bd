// Marks an English text that the window letters in the player's language:
// its lettering tools gather these as they gather the window's own texts,
// under the context given. Outside the window the English stands.
#pragma once

#define LETTERED(context, text) text
