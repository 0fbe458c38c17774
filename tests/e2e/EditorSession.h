// EditorSession.h: steps the end-to-end tests share on top of the harness: the way from the
// start of the program to its main dialog and editor, waits for files and windows, the template
// font's dialog units and the editor's cells on the screen.
#pragma once

#include <QImage>
#include <map>
#include <string>

#include "tests/e2e/Harness.h"

namespace e2e {

inline const std::string kMainTitle = "TARN Tool";

// The windows of a run once they are open; failure names the one that did not appear.
struct Session {
    std::string main, editor;
    std::string failure;  // empty when every window opened
};

// Starts the program, presses languageKeys and Return in the language dialog and waits for the
// main dialog.
Session StartMainDialog(Harness& h, const std::string& languageKeys = {});
// Then presses Down modelDowns times in the model list, Return, and waits for the editor titled
// editorTitle (a pattern).
Session StartEditor(Harness& h, int modelDowns, const std::string& editorTitle,
                    const std::string& languageKeys = {});

// Presses the last control of window in its tab order (Cancel of the main dialog, End of the
// editor): the chain wraps from the first control, which has the focus when a dialog opens.
void PressLastControl(Harness& h, const std::string& window);
// Ends the editor of session with End and OK on the question before closing; its main dialog stays.
// Empty when it went so, else what went wrong.
std::string CloseEditor(Harness& h, const Session& session);

// Types path into the file name of an open dialog and presses Return.
void TypeOpenPath(Harness& h, const std::string& dialog, const std::string& path);
// Replaces the file name a save dialog proposes with path and presses Return.
void TypeSavePath(Harness& h, const std::string& dialog, const std::string& path);

// Waits until path holds bytes and returns them, empty when the patience runs out.
std::string WaitForFile(const std::string& path);
// Waits until no visible window has the title any more, or with window given, until that one
// no longer does (a message box closing over a dialog of the same title); false when it is still
// there.
bool WaitUntilGone(Harness& h, const std::string& title, const std::string& window = {});

// Dialog units of the template font (the Japanese proportional dialog font at 9 points) in
// pixels, as the dialog layer maps them.
struct DialogUnits {
    int baseX = 0, baseY = 0;
    int X(int du) const { return (du * baseX + 2) / 4; }
    int Y(int du) const { return (du * baseY + 4) / 8; }
};
DialogUnits TemplateUnits();

// The cells and buttons of an editor on the screen, once its window stands at origin.
class EditorScreen {
  public:
    EditorScreen(std::map<int, Geometry> rects, const Geometry& origin)
        : m_Rects(std::move(rects)), m_Origin(origin) {}
    bool Knows(int id) const { return m_Rects.contains(id); }
    int CentreX(int id) const { return m_Origin.x + m_Rects.at(id).x + m_Rects.at(id).width / 2; }
    int CentreY(int id) const { return m_Origin.y + m_Rects.at(id).y + m_Rects.at(id).height / 2; }
    // Whether any pixel inside the rectangle of id on the screenshot has the selection's gold.
    bool IsGold(const QImage& shot, int id) const;

  private:
    std::map<int, Geometry> m_Rects;
    Geometry m_Origin;
};

// Makes the diagram of cell id the edited one, as the user does: a click on the cell, then OK on
// the question the main dialog asks, and waits until the question has closed (a click on the
// editor while it is still open would be lost); false when no question came or it stays.
bool EditDiagramOf(Harness& h, const EditorScreen& screen, const std::string& main, int id);

// Takes screenshots until the cell id turns gold, or the patience runs out.
bool TurnsGold(Harness& h, const EditorScreen& screen, int id);

}  // namespace e2e
