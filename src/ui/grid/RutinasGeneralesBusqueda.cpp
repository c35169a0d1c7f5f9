#include "RutinasGeneralesBusqueda.h"

#include "Conexiones.h"
#include "Dialogos.h"
#include "Grilla.h"
#include "Sistema.h"

#include <QKeyEvent>
#include <QTableView>

namespace RutinasGenerales {

void BuscoPorLetra(QChar caracter, Grilla &grilla)
{
    const QChar mayuscula = caracter.toUpper();
    const bool letra = (mayuscula >= QLatin1Char('A') && mayuscula <= QLatin1Char('Z')) ||
                       mayuscula == QChar(0x00D1);
    const bool digito = caracter >= QLatin1Char('0') && caracter <= QLatin1Char('9');
    if (!letra && !digito)
        return;
    const int actual = grilla.FilaActual();
    if (grilla.Texto(actual, 0).trimmed().isEmpty())
        return;
    const ColumnaGrilla columna = grilla.Columna(grilla.ColumnaActual());
    const int fila = grilla.BuscoPorInicio(columna.DataField, QString(caracter), actual);
    if (fila >= 0) {
        grilla.setFilaActual(fila);
    } else {
        Dialogos::MsgBox(QStringLiteral("No Existe el Valor o no hay más ocurrencias para el "
                                        "Caracter '") +
                             caracter + QStringLiteral("' en la Columna '") + columna.Caption +
                             QStringLiteral("'.\n\nVuelva a tipear el Caracter para comenzar la "
                                            "búsqueda desde el principio o Seleccione otra "
                                            "Columna haciendo Click sobre la misma."),
                         Dialogos::Icono::Informacion,
                         QStringLiteral("Búsqueda por el Primer Caracter"));
        grilla.setFilaActual(0);
    }
    Sistema::DejoProcesarEventos();
}

bool TeclaDeBusqueda(const QKeyEvent &tecla, Grilla &grilla)
{
    if (tecla.key() == Qt::Key_Control) {
        ModoOperacion = QStringLiteral("DESC");
        return true;
    }
    if (!tecla.text().isEmpty() && tecla.modifiers() == Qt::NoModifier &&
        tecla.text().at(0).isLetterOrNumber()) {
        BuscoPorLetra(tecla.text().at(0), grilla);
        return true;
    }
    return false;
}

bool TeclaDeListaConsulta(QObject *objeto, QEvent *evento, Grilla &lista,
                          const std::function<void()> &elijo)
{
    if (objeto != lista.Vista() || evento->type() != QEvent::KeyPress)
        return false;
    const auto *tecla = static_cast<QKeyEvent *>(evento);
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
        elijo();
        return true;
    }
    return TeclaDeBusqueda(*tecla, lista);
}

} // namespace RutinasGenerales
