// ResultMessage.h: the one table that turns a result code into the message the user sees,
// shared by the editor and the drive box count dialog.
#pragma once

#include <string>
#include <string_view>

#include "resources/StringTable.h"

class CIniSetting;

struct ResultMessage {
    int id;        // Japanese string id; the English one is id + 1024
    int boxEntry;  // drive box entry 1..6 whose display name replaces "%1"; 0 for none
};

inline constexpr int kSystemErrorMessage = 6699;

ResultMessage MessageForCode(int code);

// Every "%1" of text replaced by name, literally (the string table's own replacement).
using res::ReplacePercentOne;

// The UTF-8 text shown for code in language (0 Japanese, 1 English), with the display name of
// the settings' current-language block inserted.
std::string ResultMessageText(int code, int language, const CIniSetting& settings);
