#pragma once

#include <string>
#include <string_view>

// The identity the system gives this installation of itself (Linux: /etc/machine-id, Windows:
// the MachineGuid of the cryptography settings); empty when it gives none. It identifies the
// machine to anyone who sees it, so it is only ever used through machineKey().
std::string systemMachineIdentity();

// A key for this machine that stays the same from run to run and differs between machines: 32
// hexadecimal digits of a SHA-256 over `purpose` and the system's identity, so that the identity
// cannot be read back from it nor the keys of two purposes matched. Empty when the system gives
// no identity.
std::string machineKey(std::string_view purpose);

// The same, from a given identity (for tests).
std::string machineKeyOf(std::string_view purpose, std::string_view identity);
