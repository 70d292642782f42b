#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Sets an environment variable, or with nullopt removes it, and puts it back as it was at the
// end of the scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::optional<QString>& value)
        : _name(name)
        , _old(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt) {
        set(value ? std::optional(value->toLocal8Bit()) : std::nullopt);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() { set(_old); }

private:
    void set(const std::optional<QByteArray>& value) const {
        if (value)
            qputenv(_name, *value);
        else
            qunsetenv(_name);
    }

    const char* _name;
    std::optional<QByteArray> _old;
};
