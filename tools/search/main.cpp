// Searches queries over an installation directory as the main screen does and prints, for each, the
// hit count, the disease keys of the first page, the notice and the words the ranked search read and
// did not understand.

#include "app/orv.h"
#include "platform/directory_platform.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4 || (args[2] != u"ja" && args[2] != u"en")) {
        std::fprintf(stderr, "usage: orv-search DIR ja|en QUERY...\n");
        return 2;
    }
    QTemporaryDir storage;
    if (!storage.isValid()) {
        std::fprintf(stderr, "orv-search: no temporary directory\n");
        return 1;
    }
    orv::DirectoryPlatform platform(args[1], storage.path());
    orv::Orv app(platform);
    app.startup();
    const int language = args[2] == u"ja" ? 0 : 1;
    QTextStream out(stdout);
    for (qsizetype i = 3; i < args.size(); ++i) {
        app.PB_LANGUAGE = language;
        app.ser_assist = true;
        app.PB_SEARCH = args[i];
        app.search_main(language, 1);
        QStringList keys;
        for (const QString& image : app.PB_IMAGE) {
            if (!image.isEmpty()) {
                // The photo's name is its image id and ".jpg"; the disease key drops the letters after
                // the id's digits.
                QString key = image.section(u'.', 0, 0);
                while (key.size() > 1 && key.back().isLetter()) {
                    key.chop(1);
                }
                keys.append(key);
            }
        }
        out << args[i] << "\t" << app.PB_RESULT << " hits\t" << keys.join(u',') << "\t" << app.PB_SEARCH_NOTE
            << "\tread: " << app.ser_result.understood.join(u'/')
            << "\tnot understood: " << app.ser_result.notUnderstood.join(u'/') << Qt::endl;
    }
    return 0;
}
