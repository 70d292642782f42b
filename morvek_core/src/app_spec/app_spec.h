#pragma once

#include <QSizeF>
#include <QString>

// Everything that differs between the maker's utilities, handed to the frame by the application.
struct AppSpec {
    QString id;        // settings folder, registry key, tracking source
    QString title;     // window, top bar, about dialog
    QString version;   // "0.1.0"
    QString makerName; // footer and legal line
    QString makerUrl;  // scheme and host, no path, no trailing slash
    QSizeF defaultSize;
    QSizeF minSize;
};
