// The yardstick for the program's start-up: the least Qt window, one label in the same font,
// in the same two scripts as the program's texts, Latin and Cyrillic.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QLabel label("Zantovel: Изчисли");
    label.setFont(QFont("Times New Roman", 12));
    label.show();
    return QApplication::exec();
}
