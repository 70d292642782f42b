#pragma once

#include "platform/save_file_dialog.h"

class QDBusConnection;

// chooseSaveFile() through the desktop portal on `bus`, where chooseSaveFile() asks the one on
// the session bus: for a bus of one's own, such as a private bus in tests.
QFuture<std::optional<SaveFileChoice>> chooseSaveFileWithPortal(const QDBusConnection& bus,
                                                                const SaveFileRequest& request);
