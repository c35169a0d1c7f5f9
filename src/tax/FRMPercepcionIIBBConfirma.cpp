/*
 * Lets the user choose which lines of a shared array keep their rate. CargoPercepciones copies the
 * caller's lines into ConfirmacionPercepciones::Lineas(), lowers Encontrado and opens the window
 * by its registered name; the constructor lists the rows, and Acepto alone writes the outcome. The
 * shared lines and the flag are the link between the window and its opener, so both are set before
 * it opens and read after it closes.
 */
#include "FRMPercepcionIIBBConfirma.h"

#include "Botonera.h"
#include "ClicDerecho.h"
#include "ConfirmacionPercepciones.h"
#include "Dialogos.h"
#include "ListaDeSeleccion.h"
#include "NumerosYParametros.h"
#include "RutinasDorselListas.h"
#include "RutinasGeneralesFormularios.h"
#include "Ventanas.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FRMPercepcionIIBBConfirma::FRMPercepcionIIBBConfirma(QWidget *padre)
    : QDialog(padre), LSTJurisdicciones(new ListaDeSeleccion),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    namespace CP = ConfirmacionPercepciones;
    setObjectName(QStringLiteral("FRMPercepcionIIBBConfirma"));
    setWindowTitle(QStringLiteral("Percepciones de IIBB"));
    LSTJurisdicciones->setObjectName(QStringLiteral("LSTJurisdicciones"));
    LSTJurisdicciones->setSelectionMode(QAbstractItemView::MultiSelection);
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(new QLabel(
        QStringLiteral("Seleccione las Percepciones de IIBB que Correspondan Calcular")));
    todo->addWidget(LSTJurisdicciones, 1);
    todo->addLayout(Botonera(CMDAceptar, CMDCancelar));
    // None starts selected.
    const ArregloLineas &lineas = CP::Lineas();
    // Item i of the list stands for line m_filas[i]. With rows 2 and 5 found, item 0 is row 2 and
    // item 1 is row 5, so the list must keep this order for Acepto to pair them.
    m_filas = CP::FilasConJurisdiccion(lineas);
    for (const int fila : m_filas)
        LSTJurisdicciones->AddItem(CP::Item(lineas, fila));
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMPercepcionIIBBConfirma::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
    AlClicDerecho(LSTJurisdicciones, [this](Qt::KeyboardModifiers) {
        RutinasDorsel::AlternoSeleccionLista(*LSTJurisdicciones);
    });
    Encontrado = false;
    RutinasGenerales::InicializoFormulario(this);
}

FRMPercepcionIIBBConfirma::~FRMPercepcionIIBBConfirma() = default;

void FRMPercepcionIIBBConfirma::Acepto()
{
    namespace CP = ConfirmacionPercepciones;
    QList<bool> elegidas;
    bool alguna = false;
    // elegidas gets one entry per item, parallel to m_filas: with rows 2 and 5 and only the second
    // item selected it is {false, true}, and row 2 is the one not chosen.
    for (int i = 0; i < LSTJurisdicciones->ListCount(); ++i) {
        elegidas << LSTJurisdicciones->Selected(i);
        alguna = alguna || elegidas.last();
    }
    // The rates change only once the choice stands: a No here, then Cancel, leaves them whole.
    if (!alguna &&
        Dialogos::MsgBox(QStringLiteral("Esta seguro que NO corresponde calcular ninguna "
                                        "Percepción de IIBB al comprobante que esta emitiendo ?"),
                         Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return;
    CP::Lineas() = CP::SinLasNoElegidas(CP::Lineas(), m_filas, elegidas);
    Encontrado = true;
    accept();
}

bool FRMPercepcionIIBBConfirma::CargoPercepciones(ArregloLineas &lineas, QWidget *padre)
{
    namespace CP = ConfirmacionPercepciones;
    // With nothing to offer, the caller's lines and the shared ones are both left untouched.
    if (CP::FilasConJurisdiccion(lineas).isEmpty()) {
        Encontrado = true;
        return true;
    }
    CP::Lineas() = lineas;
    // Lowered first so that a true left by an earlier search does not pass for an acceptance.
    Encontrado = false;
    Ventanas::AbroDialogo(padre, QStringLiteral("FRMPercepcionIIBBConfirma"));
    // After a cancel the copy is not even tried, so the caller's rates stay as they were. A copy
    // that answers false also makes the whole call answer false.
    const bool confirmadas = Encontrado && CP::CopioAlicuotas(CP::Lineas(), lineas);
    // Emptied on both outcomes, and only after the copy that reads them.
    CP::Lineas() = ArregloLineas();
    Encontrado = confirmadas;
    return confirmadas;
}
