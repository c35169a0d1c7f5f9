#include "VentanaRecepcion.h"

#include "Dialogos.h"

#include "GrillaArreglo.h"
#include "MenuABM.h"
#include "RutinasGrillaArreglo.h"

#include <QCursor>
#include <QKeyEvent>
#include <QTableView>

namespace VentanaRecepcion {

namespace {

class Teclas final : public QObject
{
public:
    Teclas(QObject *padre, std::function<void(int)> tecla)
        : QObject(padre), m_tecla(std::move(tecla))
    {
    }

    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        const int t = static_cast<QKeyEvent *>(evento)->key();
        if (t != Qt::Key_Return && t != Qt::Key_Enter && t != Qt::Key_Insert && t != Qt::Key_Delete)
            return false;
        m_tecla(t);
        return true;
    }

private:
    std::function<void(int)> m_tecla;
};

} // namespace

void ConectoTeclasItems(QWidget &ventana, GrillaArreglo &grilla,
                        std::function<bool(int fila)> conArticulo,
                        std::function<void(int tecla)> tecla)
{
    QTableView *vista = grilla.Vista();
    vista->installEventFilter(new Teclas(vista, tecla));
    QObject::connect(vista, &QTableView::doubleClicked, &ventana,
                     [tecla] { tecla(Qt::Key_Return); });
    RutinasGrilla::ConectoMenuGrilla(
        ventana, grilla, QStringLiteral("Recepcion Items"),
        [vista, conArticulo = std::move(conArticulo), tecla = std::move(tecla)] {
            const QString elegido =
                MenuABM::Muestro(QCursor::pos(), conArticulo(vista->currentIndex().row()));
            if (elegido == QLatin1String("N"))
                tecla(Qt::Key_Insert);
            else if (elegido == QLatin1String("M"))
                tecla(Qt::Key_Return);
            else if (elegido == QLatin1String("E"))
                tecla(Qt::Key_Delete);
        });
}

bool AbandonoRetenida(const QString &numero, const QString &titulo)
{
    return Dialogos::MsgBox(QStringLiteral("La recepción ") + numero +
                                QStringLiteral(" está numerada y no se grabó. Desea abandonarla ?"),
                            Dialogos::Icono::Pregunta, titulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

} // namespace VentanaRecepcion
