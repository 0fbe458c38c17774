// FileDialog.h: the open and save file dialogs. The filter is given as the system writes it
// ("Constitution File(*.csv)|*.csv|"). Neither dialog asks before overwriting, changes the working
// folder, or keeps a history or settings of its own; an opened file must exist.
#pragma once

#include <string>

namespace ui {

class Window;

struct FileDialogRequest {
    bool open = true;        // open (the file must exist) or save
    std::string defaultExt;  // without the dot; added to a typed name without one
    std::string fileName;    // proposed name
    std::string filter;      // "description|pattern|description|pattern|"
    std::string initialDir;  // start folder; empty for the working folder
};

class FileDialog {
  public:
    FileDialog(bool openFileDialog, std::string defaultExt, std::string fileName, std::string filter,
               Window* parent = nullptr);

    void SetInitialDir(std::string folder) { m_Request.initialDir = std::move(folder); }
    const FileDialogRequest& Request() const { return m_Request; }

    // kIdOk with a chosen path, kIdCancel when the user cancelled.
    int DoModal();
    // The chosen path, and its last component.
    const std::string& GetPathName() const { return m_Path; }
    std::string GetFileName() const;

  private:
    FileDialogRequest m_Request;
    Window* m_Parent;
    std::string m_Path;
};

}  // namespace ui
