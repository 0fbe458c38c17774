// TempFolder.h: a private folder for the short-lived files of one operation, made new under the
// system's temporary folder (mode 0700) and removed with everything in it when the object goes.
#pragma once

#include <memory>
#include <string>

#include "platform/core/File.h"
#include "platform/core/Status.h"

namespace core {

class TempFolder {
  public:
    // A new folder; null when it cannot be made (why, when given, says why).
    static std::unique_ptr<TempFolder> Create(Status* why = nullptr);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_Path; }
    int Fd() const { return m_Dir.Fd(); }

    // A new file of that name in the folder (see File::CreateAt).
    File Create(const std::string& name) const { return File::CreateAt(Fd(), name); }

  private:
    TempFolder(std::string path, File dir) : m_Path(std::move(path)), m_Dir(std::move(dir)) {}
    std::string m_Path;
    File m_Dir;
};

}  // namespace core
