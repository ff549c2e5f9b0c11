// The peer of the start-up benchmark: a bare Qt Widgets window of the device's size, shown the way the
// program shows its window, which exits once its first frame is drawn.
//
//   orv_bare_window [WIDTH HEIGHT]

#include <QApplication>
#include <QWidget>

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
    return 0;
}
