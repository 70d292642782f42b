#pragma once

#include "app/shell_strings/morvek_shell_strings.h"

#include <QString>
#include <QStringView>

// The frame's texts that are put together from a catalogue's parts and what is known only at run
// time.

// The host of the maker's web address as the footer shows it: "https://morvek.example/" gives
// "morvek.example". Scheme, user, port, path, query and fragment are dropped; case is kept.
QString morvekMakerHost(QStringView makerUrl);

// The footer link's label, with `makerHost` where the language puts it.
QString morvekFeedbackLabel(const MorvekShellStrings& strings, QStringView makerHost);

// That the settings will not be saved, and why.
QString morvekSettingsNotice(const MorvekShellStrings& strings, QStringView reason);
