// CTARNToolApp.h: the application: single instance, settings, then the main dialog.
#pragma once

#include <string>

#include "settings/CIniSetting.h"
#include "platform/core/InstanceLock.h"

class CTARNToolApp {
  public:
    CTARNToolApp();

    // The start-up steps in their order; always false, so the program ends when they are done.
    bool InitInstance();
    // Releases the single-instance lock.
    int ExitInstance();

    CIniSetting m_IniSetting;

  private:
    // The last start-up step: the main dialog, run modally; its result is not used.
    void RunMainDialog();

    core::InstanceLock m_Mutex;
};
