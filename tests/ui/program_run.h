/*
 * Starts the built program as a child process, feeds it a script and collects its exit code and
 * both output streams for a test.
 */
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

namespace orv::testing {

struct ProgramRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the real program offscreen with a script on standard input.
inline ProgramRun runProgram(const QStringList& arguments, const QByteArray& script)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(ORV_PROGRAM),
                  arguments + QStringList{QStringLiteral("--script"), QStringLiteral("-")});
    process.write(script);
    // Closing standard input signals the end of the script; the wait below is then limited to 60
    // seconds.
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

}  // namespace orv::testing
