// Loaded into a program started by bench_arranque (LD_PRELOAD): when the program first shows a
// main window and its event loop has turned, says so on the standard output and ends the
// process at once, so that the time measured is that of reaching the window, the same for the
// program and for the bare window beside it. What either does on closing is left out.

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

class AlMostrarse final : public QObject
{
public:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Show && !m_vista) {
            auto *ventana = qobject_cast<QMainWindow *>(objeto);
            if (ventana != nullptr && ventana->isWindow()) {
                m_vista = true;
                const QByteArray clase = ventana->metaObject()->className();
                QTimer::singleShot(0, [clase] {
                    std::printf("ventana principal: %s\n", clase.constData());
                    std::fflush(stdout);
                    _exit(0);
                });
            }
        }
        return false;
    }

private:
    bool m_vista = false;
};

void instalo()
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr)
        QCoreApplication::instance()->installEventFilter(new AlMostrarse);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(instalo)
