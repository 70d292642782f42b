#pragma once

// A minimal test harness for the cross build, where GoogleTest is not available: named cases,
// non-fatal checks that report file and line, and a process exit code for CTest.

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace check {

inline int& Failures() {
    static int failures = 0;
    return failures;
}

inline bool Expect(bool condition, const char* text, const char* file, int line) {
    if (!condition) {
        ++Failures();
        std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, text);
    }
    return condition;
}

template <typename A, typename B>
bool ExpectEqual(const A& actual, const B& expected, const char* actualText,
                 const char* expectedText, const char* file, int line) {
    if (actual == expected)
        return true;
    ++Failures();
    std::fprintf(stderr, "%s:%d: %s == %s failed: %lld vs %lld\n", file, line, actualText,
                 expectedText, static_cast<long long>(actual), static_cast<long long>(expected));
    return false;
}

struct Case {
    const char* name;
    std::function<void()> run;
};

// Runs the case named by the first argument (every case without one); 0 when all checks held.
inline int RunCases(const std::vector<Case>& cases, int argc, char** argv) {
    const char* only = argc > 1 ? argv[1] : nullptr;
    int ran = 0;
    for (const Case& testCase : cases) {
        if (only != nullptr && std::strcmp(only, testCase.name) != 0)
            continue;
        // Printed first, so that a run without any output shows the program never reached its
        // cases (cmake/run_under_wine.sh relies on that).
        std::fprintf(stderr, "[ RUN  ] %s\n", testCase.name);
        const int before = Failures();
        testCase.run();
        ++ran;
        std::fprintf(stderr, "[%s] %s\n", Failures() == before ? "  OK  " : "FAILED",
                     testCase.name);
    }
    if (ran == 0) {
        std::fprintf(stderr, "no case named %s\n", only != nullptr ? only : "(none)");
        return 2;
    }
    return Failures() == 0 ? 0 : 1;
}

} // namespace check

#define CHECK(condition) ::check::Expect((condition), #condition, __FILE__, __LINE__)
#define CHECK_EQ(actual, expected)                                                                 \
    ::check::ExpectEqual((actual), (expected), #actual, #expected, __FILE__, __LINE__)
