// Settings.h: keeps Qt's own user settings (the file dialog's history and layout) off the disk.
#pragma once

namespace ui::detail {

void KeepSettingsOffDisk();

}  // namespace ui::detail
