// The peer of the start-up benchmark: a bare Qt Widgets window of the device's size, shown the way the
// program shows its window. Once its first frame is drawn it prints the monotonic clock as the program's
// `clock` action does, and exits.
//
//   orv_bare_window [WIDTH HEIGHT]

#include <QApplication>
#include <QWidget>

#include <chrono>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const int width = arguments.size() > 2 ? arguments[1].toInt() : 1280;
    const int height = arguments.size() > 2 ? arguments[2].toInt() : 800;
    QWidget window;
    window.resize(width, height);
    window.show();
    // As the program does before its script runs: the events of the first frame.
    QCoreApplication::processEvents();
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("clock %.3f\n", std::chrono::duration<double, std::milli>(now).count());
    return 0;
}
