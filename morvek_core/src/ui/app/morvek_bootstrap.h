#pragma once

#include "app_spec/app_spec.h"
#include "ui/app/morvek_faces.h"

#include <QString>
#include <QUrl>

#include <functional>

class MorvekScope;
namespace engine {
struct EntryContext;
}

// The application's home view, by its QML module and type, with the faces its first view draws
// text in beside the frame's, and its file, whose types then load while the start-up goes on.
struct MorvekHome {
    QString module;
    QString type;
    QList<MorvekFace> faces = {};
    QUrl file = {};
};

// The frame's start-up.
class MorvekBootstrap {
public:
    // Starts the application inside the engine's view: prepares the window through the window
    // manager (failures there are ignored), opens the settings store in settingsDirectory(spec),
    // installs the root scope with the identity and the store, lets `extend` add the
    // application's own providers, and shows MorvekApp with `home`. A settings folder that cannot
    // be created leaves settings for this run only, which the shell reports. Throws only when the
    // views cannot be built.
    static void run(const AppSpec& spec, const engine::EntryContext& context,
                    const MorvekHome& home, const std::function<void(MorvekScope&)>& extend = {});
};
