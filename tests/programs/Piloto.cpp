// A user at the keyboard of a built program, for the tests that start the program itself: loaded
// into it (LD_PRELOAD) with TMOX_PILOTO naming a script, it takes the script's steps one after the
// other once each can be taken, and writes what it did and every message box it saw, with its
// answer, to the file TMOX_PILOTO_DIARIO names. It knows the program's windows only as Qt shows
// them (object names, classes, texts), so that the program runs as it is built. A step that cannot
// be taken within a minute ends the program with code 97, having written so.
//
// The steps, one a line, their fields separated by "|":
//   menu|Texto             triggers the main window's menu item of that caption ("&" left out)
//   ventana|Nombre         waits until a window of that object name or class is shown
//   fila|Texto             makes current, in the modal window's grid or list, the row that holds a
//                          cell of that text
//   combo|Nombre|Texto     chooses the item of that text in the combo box of that name
//   texto|Nombre|Valor     types the value into the text box of that name
//   clic|Nombre            clicks the button of that object name or caption in the modal window
//   mensaje|Parte|Boton    waits for a message box whose text holds the part and answers it
//                          with the button of that caption (its default one when empty)
//   habilitado|Texto       waits until the main window's menu item of that caption is enabled
//   espero|Archivo         waits until the file exists (the test's sign that it did its part)
//   cierro                 closes the main window
// A message box that no step waits for is answered with its default button; so is one shown
// before the box a step waits for.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace {

QString sinAtajo(QString texto)
{
    return texto.remove(QLatin1Char('&')).trimmed();
}

class Piloto final : public QObject
{
public:
    Piloto(QStringList pasos, const QString &diario) : m_pasos(std::move(pasos)), m_diario(diario)
    {
        m_diario.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
        m_reloj.start();
        auto *timer = new QTimer(this);
        QObject::connect(timer, &QTimer::timeout, this, [this] { miro(); });
        timer->start(20);
    }

private:
    void anoto(const QString &linea)
    {
        m_diario.write(linea.toUtf8() + '\n');
        m_diario.flush();
    }

    static QList<QWidget *> ventanas()
    {
        QList<QWidget *> todas;
        if (QWidget *modal = QApplication::activeModalWidget())
            todas << modal;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && !todas.contains(w))
                todas << w;
        return todas;
    }

    template <class T> static T *busco(const QString &nombre)
    {
        for (QWidget *v : ventanas()) {
            QList<T *> candidatos = v->findChildren<T *>();
            if (auto *propio = qobject_cast<T *>(v))
                candidatos.prepend(propio);
            for (T *c : candidatos) {
                const QWidget *w = c;
                if (!w->isVisible() || !w->isEnabled())
                    continue;
                if (nombre.isEmpty() || c->objectName() == nombre)
                    return c;
                if constexpr (std::is_base_of_v<QAbstractButton, T>)
                    if (sinAtajo(c->text()) == nombre)
                        return c;
            }
        }
        return nullptr;
    }

    static QMainWindow *principal()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *m = qobject_cast<QMainWindow *>(w); m && m->isVisible())
                return m;
        return nullptr;
    }

    // The main window's menu item of that caption, when it is enabled.
    static QAction *itemHabilitado(const QString &texto)
    {
        QMainWindow *m = principal();
        if (m == nullptr)
            return nullptr;
        for (QAction *a : m->menuBar()->findChildren<QAction *>())
            if (sinAtajo(a->text()) == texto && a->isEnabled())
                return a;
        return nullptr;
    }

    // The boxes shown that no step waits for are answered with their default button; the step
    // that waits for one answers it itself.
    QMessageBox *cajaNueva()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *caja = qobject_cast<QMessageBox *>(w);
                caja && caja->isVisible() && !m_vistas.contains(caja))
                return caja;
        return nullptr;
    }

    void respondo(QMessageBox *caja, const QString &boton)
    {
        m_vistas.append(caja);
        QAbstractButton *elegido = caja->defaultButton();
        // The standard buttons by the program's own names, whatever language Qt shows them in.
        const QHash<QString, QMessageBox::StandardButton> estandar = {
            {QStringLiteral("Si"), QMessageBox::Yes},
            {QStringLiteral("No"), QMessageBox::No},
            {QStringLiteral("Aceptar"), QMessageBox::Ok},
            {QStringLiteral("Cancelar"), QMessageBox::Cancel}};
        for (QAbstractButton *b : caja->buttons())
            if (!boton.isEmpty() &&
                (sinAtajo(b->text()) == boton ||
                 (estandar.contains(boton) && caja->standardButton(b) == estandar.value(boton))))
                elegido = b;
        if (elegido == nullptr)
            elegido = caja->escapeButton();
        if (elegido == nullptr && !caja->buttons().isEmpty())
            elegido = caja->buttons().constFirst();
        anoto(QStringLiteral("MENSAJE ") + caja->windowTitle() + QStringLiteral(": ") +
              QString(caja->text()).replace(QLatin1Char('\n'), QLatin1Char(' ')) +
              QStringLiteral(" -> ") + (elegido ? sinAtajo(elegido->text()) : QString()));
        if (elegido)
            QMetaObject::invokeMethod(elegido, &QAbstractButton::click, Qt::QueuedConnection);
    }

    // Whether the step was taken now.
    bool tomo(const QStringList &p)
    {
        const QString orden = p.value(0);
        if (orden == QLatin1String("mensaje")) {
            QMessageBox *caja = cajaNueva();
            if (caja == nullptr)
                return false;
            // Another box before it is answered as any other.
            const bool esta = caja->text().contains(p.value(1));
            respondo(caja, esta ? p.value(2) : QString());
            return esta;
        }
        // Any other step waits for the boxes shown to be answered.
        if (QMessageBox *caja = cajaNueva()) {
            respondo(caja, {});
            return false;
        }
        if (orden == QLatin1String("menu")) {
            QAction *item = itemHabilitado(p.value(1));
            if (item != nullptr)
                QMetaObject::invokeMethod(item, &QAction::trigger, Qt::QueuedConnection);
            return item != nullptr;
        }
        if (orden == QLatin1String("habilitado"))
            return itemHabilitado(p.value(1)) != nullptr;
        if (orden == QLatin1String("espero"))
            return QFile::exists(p.value(1));
        if (orden == QLatin1String("ventana")) {
            for (QWidget *w : ventanas())
                if (w->isVisible() && (w->objectName() == p.value(1) ||
                                       QLatin1String(w->metaObject()->className()) == p.value(1)))
                    return true;
            return false;
        }
        if (orden == QLatin1String("fila")) {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal == nullptr)
                return false;
            for (QAbstractItemView *vista : modal->findChildren<QAbstractItemView *>()) {
                QAbstractItemModel *modelo = vista->model();
                if (!vista->isVisible() || modelo == nullptr)
                    continue;
                for (int f = 0; f < modelo->rowCount(); ++f)
                    for (int c = 0; c < modelo->columnCount(); ++c)
                        if (modelo->index(f, c).data().toString().trimmed() == p.value(1)) {
                            vista->setCurrentIndex(modelo->index(f, c));
                            return true;
                        }
            }
            return false;
        }
        if (orden == QLatin1String("combo")) {
            QComboBox *combo = busco<QComboBox>(p.value(1));
            if (combo == nullptr)
                return false;
            for (int i = 0; i < combo->count(); ++i)
                if (sinAtajo(combo->itemText(i)).startsWith(p.value(2))) {
                    combo->setCurrentIndex(i);
                    return true;
                }
            return false;
        }
        if (orden == QLatin1String("texto")) {
            QWidget *caja = busco<QWidget>(p.value(1));
            return caja != nullptr && caja->setProperty("text", p.value(2));
        }
        if (orden == QLatin1String("clic")) {
            QAbstractButton *boton = busco<QAbstractButton>(p.value(1));
            if (boton == nullptr)
                return false;
            QMetaObject::invokeMethod(boton, &QAbstractButton::click, Qt::QueuedConnection);
            return true;
        }
        if (orden == QLatin1String("cierro")) {
            QMainWindow *m = principal();
            if (m == nullptr)
                return false;
            QMetaObject::invokeMethod(m, &QWidget::close, Qt::QueuedConnection);
            return true;
        }
        anoto(QStringLiteral("PASO DESCONOCIDO ") + p.join(QLatin1Char('|')));
        std::_Exit(96);
    }

    void miro()
    {
        m_vistas.removeAll(nullptr);
        if (m_siguiente >= m_pasos.size()) {
            if (QMessageBox *caja = cajaNueva())
                respondo(caja, {});
            return;
        }
        const QString paso = m_pasos[m_siguiente];
        if (tomo(paso.split(QLatin1Char('|')))) {
            anoto(QStringLiteral("PASO ") + paso);
            ++m_siguiente;
            m_reloj.restart();
            return;
        }
        if (m_reloj.elapsed() > 60000) {
            anoto(QStringLiteral("ATASCADO ") + paso);
            std::_Exit(97);
        }
    }

    QStringList m_pasos;
    QFile m_diario;
    qsizetype m_siguiente = 0;
    QElapsedTimer m_reloj;
    QList<QPointer<QMessageBox>> m_vistas;
};

void arranco()
{
    const QString guion = qEnvironmentVariable("TMOX_PILOTO");
    if (guion.isEmpty())
        return;
    QFile f(guion);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        std::_Exit(95);
    QStringList pasos;
    for (const QString &linea : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        if (!linea.trimmed().isEmpty())
            pasos << linea.trimmed();
    // It starts with the program's first turn of its event loop, once its windows are made.
    QTimer::singleShot(0,
                       [pasos] { new Piloto(pasos, qEnvironmentVariable("TMOX_PILOTO_DIARIO")); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(arranco)
