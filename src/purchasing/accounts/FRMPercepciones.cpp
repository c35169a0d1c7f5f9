/*
 * Shows the received perceptions in a grid bound to the dialog's own copy and keeps the total in
 * the footer in step with each edit. Recibo fills m_percepciones before any widget exists, because
 * titles, formats and enabled states depend on it. A cell change goes through CambioCelda, which
 * may work out the amount and then shows the total again under the m_actualizando guard. Acepto
 * refuses while a row lacks its rate; otherwise it gives the data back through Devuelvo and closes
 * the dialog.
 */
#include "FRMPercepciones.h"

#include "Botonera.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "GrillaArreglo.h"
#include "NumerosYParametros.h"
#include "RutinasDorselPercepcionesGrilla.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesVentanas.h"
#include "RutinasGrillaArreglo.h"

#include <QAbstractItemModel>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace PercepcionesSufridas;

namespace {

const QString kFormatoExtranjero = QStringLiteral("##########,##0.00");

} // namespace

FRMPercepciones::FRMPercepciones(QWidget *padre)
    : QDialog(padre), m_percepciones(Recibo()), m_grilla(new GrillaArreglo),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    setObjectName(QStringLiteral("FRMPercepciones"));
    setWindowTitle(QStringLiteral("Percepciones de Ingresos Brutos"));
    m_grilla->setObjectName(QStringLiteral("TDBPercepcion"));
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    const bool extranjera = m_percepciones.extranjera;
    const QString formatoImporte =
        extranjera ? kFormatoExtranjero : DatosGenerales.FormatoImportes;
    struct Columna
    {
        const char *titulo;
        int ancho;
        QString formato;
        bool editable;
    };
    // The order here must match kJurisdiccion to kImporte, since cells are addressed by those
    // positions. Only the rate and the amount can be edited, and a column with a number format is
    // aligned right, its footer included.
    const Columna columnas[kColumnas] = {
        {"Jurisdicción", 2200, {}, false},
        {"Situación", 1800, {}, false},
        {"Coeficiente", 1100, QStringLiteral("##0.0000"), false},
        {"Alicuota", 900, QStringLiteral("#0.00"), true},
        {extranjera ? "Importe ME" : "Importe ML", 1500, formatoImporte, true},
    };
    for (const Columna &c : columnas) {
        ColumnaGrilla columna;
        columna.Caption = QString::fromUtf8(c.titulo);
        columna.Width = c.ancho;
        columna.NumberFormat = c.formato;
        columna.Alignment = c.formato.isEmpty() ? Qt::AlignLeft : Qt::AlignRight;
        columna.FooterAlignment = columna.Alignment;
        columna.Locked = !c.editable;
        m_grilla->AgregoColumna(columna);
    }
    // Columna gives the settings to change and setColumna puts them back; MuestroTotal follows the
    // same steps for the amount.
    ColumnaGrilla coeficiente = m_grilla->Columna(kCoeficiente);
    coeficiente.FooterText = QStringLiteral("Total");
    m_grilla->setColumna(kCoeficiente, coeficiente);
    RutinasDorsel::CargoSituacionesIIBB(*m_grilla, kSituacion);
    RutinasGrilla::FiltroNumericoEnCeldas(*m_grilla);
    // The grid works on the rows inside m_percepciones through this pointer, so the rows must stay
    // in place while the grid is in use. Total, FilaSinAlicuota and Devuelvo then see what the
    // user typed without any copying back.
    m_grilla->Enlazo(&m_percepciones.filas);
    MuestroTotal();
    // With sinLineas the grid is off but "&Aceptar" stays on, so an empty set can still be
    // accepted; soloLectura turns both off.
    const bool editable = !m_percepciones.soloLectura && !m_percepciones.sinLineas;
    m_grilla->setEnabled(editable);
    CMDAceptar->setEnabled(!m_percepciones.soloLectura);

    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_grilla, 1);
    todo->addLayout(Botonera(CMDAceptar, CMDCancelar, {}));
    resize(640, 300);
    // The flag goes down on opening, so every way out except a successful Acepto leaves it down.
    Encontrado = false;
    RutinasGenerales::InicializoFormulario(this);

    // Connected after the first MuestroTotal, so filling the grid and its footer does not count as
    // an edit. Only the first cell of a changed range is passed on.
    connect(m_grilla->Vista()->model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &desde) { CambioCelda(desde.row(), desde.column()); });
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMPercepciones::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
    m_grilla->Vista()->installEventFilter(this);
}

FRMPercepciones::~FRMPercepciones() = default;

void FRMPercepciones::CambioCelda(int fila, int columna)
{
    // The footer shown again tells the grid its column changed: that is no edit.
    if (m_actualizando || fila < 0 || fila >= m_percepciones.filas.Filas() ||
        (columna != kAlicuota && columna != kImporte))
        return;
    // Raised before anything is written back, and lowered only after the total and the refresh, so
    // that the changes made here do not enter this method again.
    m_actualizando = true;
    // A rate gives the amount; an amount typed stays as it was typed.
    if (columna == kAlicuota)
        CambioAlicuota(m_percepciones, fila);
    MuestroTotal();
    m_grilla->Refresco();
    m_actualizando = false;
}

void FRMPercepciones::MuestroTotal()
{
    ColumnaGrilla importe = m_grilla->Columna(kImporte);
    importe.FooterText =
        RutinasGenerales::FormateoPatron(Total(m_percepciones), importe.NumberFormat);
    m_grilla->setColumna(kImporte, importe);
}

void FRMPercepciones::Acepto()
{
    // FilaSinAlicuota gives the row to correct, or a negative number when there is none. Nothing
    // is handed back while a row is pending: the cursor goes to its rate and the dialog stays
    // open.
    if (const int fila = FilaSinAlicuota(m_percepciones); fila >= 0) {
        Dialogos::MsgBox(QStringLiteral("La Alicuota para la jurisdicción ") +
                             m_percepciones.filas(fila, kJurisdiccion).trimmed() +
                             QStringLiteral(" es Cero."),
                         Dialogos::Icono::Informacion, QStringLiteral("Percepciones"));
        m_grilla->Vista()->setCurrentIndex(m_grilla->Vista()->model()->index(fila, kAlicuota));
        m_grilla->setFocus();
        return;
    }
    // The data and the flag must be in place before accept() ends the dialog, because the caller
    // may read them as soon as it closes.
    Devuelvo(m_percepciones);
    Encontrado = true;
    accept();
}

bool FRMPercepciones::eventFilter(QObject *objeto, QEvent *evento)
{
    // Enter goes along the row, then to the next row's rate, then out of the grid.
    if (objeto == m_grilla->Vista() && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            QTableView *vista = m_grilla->Vista();
            const QModelIndex actual = vista->currentIndex();
            const int filas = vista->model()->rowCount();
            // Locked columns are stepped through too: Enter on Coeficiente goes to Alicuota, then
            // to Importe, and from there to Alicuota of the row below.
            if (actual.column() < kImporte)
                vista->setCurrentIndex(actual.siblingAtColumn(actual.column() + 1));
            else if (actual.row() + 1 < filas)
                vista->setCurrentIndex(vista->model()->index(actual.row() + 1, kAlicuota));
            else
                RutinasGenerales::PasoSiguienteControl(this);
            // The key ends here; passed on, it could reach the dialog and press its default
            // button.
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
