#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("VESPARIN");
    window.setCentralWidget(new QLabel("VESPARIN"));
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
