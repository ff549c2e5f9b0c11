// The peer of the start-up benchmark: a bare Qt Widgets window of the device's size, shown the way the
// program shows its window. Once its first frame is drawn it prints the monotonic clock as the program's
// `clock` action does, and exits; given a time, it first runs its event loop that long, as the program
// does when its script waits (the peer of the program's memory kept alive).
//
//   orv_bare_window [WIDTH HEIGHT [ALIVE_MS]]

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const int width = arguments.size() > 2 ? arguments[1].toInt() : 1280;
    const int height = arguments.size() > 2 ? arguments[2].toInt() : 800;
    const int aliveMs = arguments.size() > 3 ? arguments[3].toInt() : 0;
    QWidget window;
    window.resize(width, height);
    window.show();
    // As the program does before its script runs: the events of the first frame.
    QCoreApplication::processEvents();
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("clock %.3f\n", std::chrono::duration<double, std::milli>(now).count());
    std::fflush(stdout);
    if (aliveMs > 0) {
        QTimer::singleShot(aliveMs, &application, &QCoreApplication::quit);
        return QApplication::exec();
    }
    return 0;
}
