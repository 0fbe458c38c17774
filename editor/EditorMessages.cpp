/*
 * Shows result messages and OK/Cancel questions through the platform message box, turning each
 * Japanese string id into the id of the chosen language.
 */
#include "editor/EditorMessages.h"

#include "editor/ResultMessage.h"
#include "platform/ui/MessageBox.h"
#include "resources/StringTable.h"

void ShowResultMessage(int code, int language, const CIniSetting& settings) {
    // The box receives the language id of the code's message along with the text, into which the
    // box name has been inserted.
    const int id = res::LanguageId(MessageForCode(code).id, language);
    ui::MessageBoxText(ResultMessageText(code, language, settings), ui::Icon::Stop, ui::Buttons::Ok, id);
}

bool AskQuestion(int questionId, int language) {
    return ui::MessageBox(res::LanguageId(questionId, language), ui::Icon::Question, ui::Buttons::OkCancel) ==
           ui::kIdOk;
}
