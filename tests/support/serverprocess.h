#pragma once
// What the servers that tests start for themselves share: running their set-up programs, and skipping a
// test (or failing it under CI, where every server must run) when one is not there.

#include <QString>
#include <QStringList>

// Runs strProgram to its end in strFolder; false with strFailure naming strName and its output when it
// fails.
bool RunProgram(const QString& strName, const QString& strProgram, const QStringList& arguments,
                const QString& strFolder, QString& strFailure);

// Whether a test must fail rather than skip when what it needs does not run.
inline bool MustRunServers()
{
    return qEnvironmentVariableIsSet("CI");
}

// Skips the test, or fails it under CI, when strFailure (what is missing) is not empty.
#define REQUIRE_NO_FAILURE(strFailure)                                                                \
    do {                                                                                              \
        if (const QString strRequired = (strFailure); !strRequired.isEmpty()) {                       \
            if (MustRunServers())                                                                     \
                FAIL() << strRequired.toStdString();                                                  \
            GTEST_SKIP() << strRequired.toStdString();                                                \
        }                                                                                             \
    } while (false)
