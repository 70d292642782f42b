// The application library's entry point: the engine loads data/app.so and calls it once.

#include "app/app_providers/morvek_scope.h"
#include "app/bootstrap/morvek_bootstrap.h"
#include "di/tessary_scope.h"
#include "engine/plugin_registry.h"
#include "tessary_app_spec.h"

#include <QtQml/qqmlextensionplugin.h>

#include <exception>

Q_IMPORT_QML_PLUGIN(Morvek_CorePlugin)
Q_IMPORT_QML_PLUGIN(TessaryPlugin)

extern "C" Q_DECL_EXPORT int morvek_app_main(const engine::EntryContext* context) {
    try {
        MorvekBootstrap::run(tessaryAppSpec(), *context,
                             {QStringLiteral("Tessary"), QStringLiteral("TessaryHome")},
                             [](MorvekScope& frame) {
                                 // The application's providers live as long as the frame's.
                                 auto* scope = new TessaryScope(frame);
                                 scope->setParent(&frame);
                                 TessaryScope::setRoot(scope);
                             });
        return 0;
    } catch (const std::exception& error) {
        qCritical("could not start: %s", error.what());
        return 1;
    }
}
