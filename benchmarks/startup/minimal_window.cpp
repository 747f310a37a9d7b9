// The yardstick for the program's start-up: the least Qt window that looks like the program's,
// fixed to its client size, with one label in the same font. The label's text is Cyrillic, as
// most of the program's are; --latin makes it Latin, to show what the script costs, and
// --measured measures the text before the window is shown, as a text box does when it is
// made, to show what loading the font costs before the window maps rather than after.

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>

#include <cstring>

int main(int argc, char* argv[])
{
    const bool latin = argc > 1 && std::strcmp(argv[1], "--latin") == 0;
    const bool measured = argc > 1 && std::strcmp(argv[1], "--measured") == 0;
    QApplication application(argc, argv);
    QLabel label(latin ? QStringLiteral("Zantovel: Calculate")
                       : QStringLiteral("Zantovel: Изчисли"));
    label.setFont(QFont("Times New Roman", 12));
    label.setFixedSize(461, 290);
    if (measured) {
        (void)QFontMetrics(label.font()).horizontalAdvance(label.text());
    }
    label.show();
    return QApplication::exec();
}
