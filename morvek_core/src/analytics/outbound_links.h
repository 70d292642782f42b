#pragma once

#include "app_spec/app_spec.h"
#include "locale/morvek_locale.h"

#include <QString>
#include <QStringView>

// `url` with the campaign query that tells the maker's site which utility (`app.id`), which place
// in it (`medium`, e.g. "footer" or "about") and which version ("v" + `app.version`) the visitor
// came from. The address itself is left as it is: the query is appended, after "&" when it
// already has a "?", otherwise after "?".
QString morvekTrackedUrl(QStringView url, QStringView medium, const AppSpec& app);

// The maker's feedback page for `locale`: "<makerUrl>/feedback/" for English and
// "<makerUrl>/<code>/feedback/" for the other languages, however many slashes makerUrl ends with.
QString morvekFeedbackUrl(MorvekLocale locale, const AppSpec& app);
