#pragma once

#include "app/dump.h"

#include <QString>
#include <QTextStream>

namespace orv {
class Orv;
class QtPlatform;
namespace ui {
class FrontEnd;
}

// Runs a script of actions against the started program: taps, typing, keys, pinches, mouse wheel turns,
// orientation notices, waits, dumps of the model and screenshots. Returns the exit code: 0, or 1 when an
// action failed.
class Driver {
public:
    Driver(Orv& orv, QtPlatform& platform, ui::FrontEnd& frontEnd, QTextStream& out, QTextStream& err);

    int run(QTextStream& script);
    // One line of a script; false when the action could not be carried out.
    bool runLine(const QString& line);
    [[nodiscard]] QByteArray dump() const;
    // What start-up left for after the first frame: the settings file's write, and the message of its
    // failure on the error output.
    void settle();

private:
    bool fail(const QString& message);
    bool doTap(const QString& args);
    bool doType(const QString& args);
    bool doPinch(const QString& args);
    bool doWheel(const QString& args);
    bool doOrient(const QString& args);
    bool doWait(const QString& args);
    bool doShot(const QString& args);
    void waitForPictures();
    void writeDump();
    // The fields of the dump the front end adds: how the captions are drawn.
    [[nodiscard]] ShownFields drawnFields() const;
    bool doKey(const QString& args);

    Orv& orv_;
    QtPlatform& platform_;
    ui::FrontEnd& frontEnd_;
    QTextStream& out_;
    QTextStream& err_;
};

}  // namespace orv
