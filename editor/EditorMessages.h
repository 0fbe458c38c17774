// EditorMessages.h: the message boxes of the editor and its dialogs: the message of a result
// code from the one code-to-message table, and the OK/Cancel questions.
#pragma once

class CIniSetting;

// The message of code in language (0 Japanese, 1 English), with a stop icon and OK; the box
// names come from the current-language block of settings. Every code has a message.
void ShowResultMessage(int code, int language, const CIniSetting& settings);

// Asks question questionId (Japanese id) in language with a question icon, OK and Cancel;
// true when the user chose OK.
bool AskQuestion(int questionId, int language);
