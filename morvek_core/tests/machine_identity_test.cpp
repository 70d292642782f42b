/*
 * Checks the SHA-256 routine against known digests, then checks the machine key built from a
 * purpose string and a machine identity. The key is hashed rather than copied from the identity,
 * repeats for the same inputs, and changes when either input changes.
 */
#include "platform/machine_identity.h"
#include "text/sha256.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Writes each of the 32 bytes as two lowercase hex digits, giving 64 characters; digits holds two
// digits plus the terminator, so a byte such as 0x0a becomes "0a" without truncation.
std::string hex(const std::array<std::uint8_t, 32>& digest) {
    std::string text;
    for (const std::uint8_t byte : digest) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", byte);
        text += digits;
    }
    return text;
}

// The published test vectors, and lengths at each edge of the padding (55, 56 and 64 bytes).
TEST(Sha256, GivesThePublishedDigests) {
    const struct {
        std::string input;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    // The failure message gives only the input size, because printing the million-byte input would
    // flood the log.
    for (const auto& c : cases)
        EXPECT_EQ(hex(sha256(c.input)), c.digest) << c.input.size() << " bytes";
}

TEST(MachineKey, TellsMachinesApartWithoutTellingTheirIdentity) {
    const std::string identity = "0123456789abcdef0123456789abcdef";
    const std::string key = machineKeyOf("tessary history", identity);
    // A key is 32 hex characters however long the identity is.
    EXPECT_EQ(key.size(), 32u);
    EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(machineKeyOf("tessary history", identity), key);
    EXPECT_NE(key, identity);
    EXPECT_NE(machineKeyOf("tessary history", "fedcba9876543210fedcba9876543210"), key);
    // Another purpose gets another key of the same machine.
    EXPECT_NE(machineKeyOf("another purpose", identity), key);
    // An empty identity yields an empty key, not a hash of the purpose alone.
    EXPECT_EQ(machineKeyOf("tessary history", ""), "");
}

} // namespace
