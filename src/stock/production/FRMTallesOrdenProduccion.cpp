/*
 * Asks for the quantities of one production row split by size, in a modal sheet of one line. The
 * labels come from a size-curve record cut into fixed slices, and they decide which columns can be
 * filled in. The caller's row is bound straight to the grid, so each edit goes into it and is
 * normalised and totalled at once. The static entry point owns that row, runs the sheet over it
 * and turns the cells into numbers once the sheet is gone.
 */
#include "FRMTallesOrdenProduccion.h"

#include "Botonera.h"
#include "ConfiguracionGrilla.h"
#include "GrillaArreglo.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrillaArreglo.h"
#include "TablasFilas.h"
#include "Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kNombreGrilla = QStringLiteral("TALLES ORDEN PRODUCCION");

} // namespace

namespace TallesProduccion {

std::optional<QStringList> Rotulos(const QString &codigoTalle)
{
    // The code is padded to five characters because the key is positional: "AB" gives "SI191AB
    // 1".
    const QString curva = RutinasPemrin::LeoFuncionTablas(
        QStringLiteral("SI191") + codigoTalle.trimmed().leftJustified(5, QLatin1Char(' ')) +
        QLatin1Char('1'));
    if (curva.isEmpty())
        return std::nullopt;
    QStringList rotulos;
    // Four characters per size: t = 2 takes positions 8 to 11. A record that ends early yields
    // empty labels, so the list still has kTalles entries.
    for (int t = 0; t < kTalles; ++t)
        rotulos << curva.mid(4 * t, 4).trimmed();
    return rotulos;
}

void Escribo(ArregloLineas &fila)
{
    double total = 0;
    for (int t = 0; t < kTalles; ++t) {
        const double cantidad = RutinasGenerales::ConviertoNumero(fila(0, t));
        // A blank cell stays blank instead of turning into "0".
        fila(0, t) = fila(0, t).trimmed().isEmpty() ? QString() : QString::number(cantidad);
        total += cantidad;
    }
    fila(0, kTotal) = QString::number(total);
}

} // namespace TallesProduccion

FRMTallesOrdenProduccion::FRMTallesOrdenProduccion(ArregloLineas &fila, const QStringList &rotulos,
                                                   const QString &producto, const QString &titulo,
                                                   QWidget *padre)
    : QDialog(padre), m_fila(fila), m_grilla(new GrillaArreglo(this)),
      m_producto(new QLabel(producto, this))
{
    setObjectName(QStringLiteral("FRMTallesOrdenProduccion"));
    setWindowTitle(titulo.isEmpty() ? QStringLiteral("Planilla de Producción") : titulo);
    setModal(true);
    m_grilla->setObjectName(QStringLiteral("TBLElementos"));
    m_producto->setObjectName(QStringLiteral("Label1"));
    for (int t = 0; t < TallesProduccion::kTalles; ++t) {
        // value() gives an empty string past the end of a short list. The column is added anyway,
        // locked, so that column t remains size t.
        const QString rotulo = rotulos.value(t).trimmed();
        m_grilla->AgregoColumna({.Caption = rotulo,
                                 .Width = 600,
                                 .Alignment = Qt::AlignRight,
                                 .Locked = rotulo.isEmpty()});
    }
    m_grilla->AgregoColumna(
        {.Caption = QStringLiteral("TOTAL"), .Width = 900, .Alignment = Qt::AlignRight});
    m_grilla->Enlazo(&m_fila);
    // The row is written again at every edit: each size a number and the total their sum.
    m_grilla->setControlCelda([this](int, int columna, QString &texto) {
        m_fila(0, columna) = texto;
        TallesProduccion::Escribo(m_fila);
        // The editor gets back the rewritten cell, not the raw typing.
        texto = m_fila(0, columna);
        // Deferred until the event loop runs again, after this callback has returned; the total
        // changes along with the edited cell.
        QTimer::singleShot(0, m_grilla, &GrillaArreglo::Refresco);
        return true;
    });
    RutinasGrilla::ConectoMenuGrilla(*this, *m_grilla, kNombreGrilla);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_producto);
    todo->addWidget(m_grilla, 1);
    m_aceptar = BotonAceptar(*todo);
    connect(m_aceptar, &QPushButton::clicked, this, &QDialog::accept);
    RutinasGenerales::InicializoFormulario(this);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_grilla, kNombreGrilla);
    // Wide enough for every size and the total side by side, with the row's number before them.
    resize(std::max(width(), Twips::APixeles(TallesProduccion::kTalles * 600 + 900 + 900,
                                             logicalDpiX())),
           height());
}

FRMTallesOrdenProduccion::~FRMTallesOrdenProduccion() = default;

TallesProduccion::Cantidades FRMTallesOrdenProduccion::Pido(QWidget *padre, const QString &titulo,
                                                            const QString &producto,
                                                            const QStringList &rotulos)
{
    // Declared outside the block because the sheet works on it by reference and must be destroyed
    // first.
    ArregloLineas fila(1, TallesProduccion::kCeldas);
    {
        FRMTallesOrdenProduccion hoja(fila, rotulos, producto, titulo, padre);
        // The result of exec is not consulted: however the sheet is closed, the row's contents are
        // returned.
        hoja.exec();
    }
    TallesProduccion::Cantidades c;
    for (int t = 0; t < TallesProduccion::kTalles; ++t)
        c.talles[std::size_t(t)] = RutinasGenerales::ConviertoNumero(fila(0, t));
    c.total = RutinasGenerales::ConviertoNumero(fila(0, TallesProduccion::kTotal));
    return c;
}
