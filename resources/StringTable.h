// StringTable.h: the captions and messages of both languages, by string id.
// The English text of a Japanese id n has the id n + 1024.
#pragma once

#include <string>
#include <string_view>

namespace res {

inline constexpr int kEnglishOffset = 1024;

// The id of the Japanese id japaneseId in language (0 Japanese, 1 English).
constexpr int LanguageId(int japaneseId, int language) {
    return language == 0 ? japaneseId : japaneseId + kEnglishOffset;
}

// UTF-8 text of the id; empty for an unknown id.
std::string_view StringText(int id);

// UTF-8 text of the Japanese id japaneseId in language.
inline std::string_view LanguageText(int japaneseId, int language) {
    return StringText(LanguageId(japaneseId, language));
}

// Every "%1" of text replaced by name, literally: a "%" inside name stays as it is.
std::string ReplacePercentOne(std::string_view text, std::string_view name);

}  // namespace res
