/*
 * Builds the identity once, in a function-local static on first call, and returns that same object
 * on every later call.
 */
#include "app_spec/tessary_app_spec.h"

#include "app_spec/tessary_app_id.h"
#include "text/qt_text.h"

using namespace Qt::StringLiterals;

const AppSpec& tessaryAppSpec() {
    static const AppSpec spec{
        .id = toQString(tessaryAppId),
        .title = u"Tessary"_s,
        .version = QStringLiteral(TESSARY_VERSION),
        .makerName = u"Morvek"_s,
        .makerUrl = QStringLiteral(MORVEK_MAKER_URL),
        .defaultSize = {1100, 760},
        .minSize = {680, 480},
    };
    return spec;
}
