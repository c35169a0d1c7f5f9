/*
 * Shows one voucher's items in a grid and the serial numbers of the current item in a second one.
 * The constructor does nearly all the work: it lays out both grids, copies the voucher key from
 * the global parameters into the items query and opens it, so those parameters must be set before
 * the dialog is built. Each change of current row then rewrites the conditions of the serials
 * query from that row and reopens it. The two query states live as long as the dialog, and the
 * serials state is reused for row after row.
 */
#include "FRMConsultaItems.h"

#include "Botonera.h"
#include "BrowseGrid.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselColumnas.h"
#include "RutinasGeneralesBusqueda.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesVentanas.h"
#include "Sistema.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString kSeccionConsultaItems = QStringLiteral("Consulta Items\\");

} // namespace

FRMConsultaItems::FRMConsultaItems(QWidget *padre)
    : QDialog(padre), m_items(new BrowseGrid), m_series(new BrowseGrid),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    // Held as a local until the constructor returns, so it spans the opening of both grids.
    Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMConsultaItems"));
    setWindowTitle(QStringLiteral("Consulta de Items de Factura"));
    setSizeGripEnabled(true);
    m_items->setObjectName(QStringLiteral("TablaI"));
    m_series->setObjectName(QStringLiteral("TablaSeries"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));

    auto *grillas = new QHBoxLayout;
    grillas->addWidget(m_items, 1);
    grillas->addWidget(m_series);
    m_series->setMaximumWidth(220);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(grillas, 1);
    auto *botones = FilaALaDerecha({CMDCancelar});
    todo->addLayout(botones);
    resize(860, 420);
    RutinasGenerales::InicializoFormulario(this);
    RutinasGrilla::BloqueoGrilla(*m_series);

    struct Columna
    {
        const char *campo;
        const char *titulo;
        // Null marks a text column, which gets no number format and is aligned left; otherwise the
        // pointed format is used and the column is aligned right.
        const QString *formato;
        int ancho = 1200;
    };
    // ITEM has to stay first: MuestroSeries looks at column 0 to tell a blank row. Only DESCRIP
    // overrides the default width, 3200 against 1200.
    const Columna columnas[] = {
        {"ITEM", "Item", nullptr},
        {"ARTICULO", "Artículo", nullptr},
        {"DESCRIP", "Descripción", nullptr, 3200},
        {"REGISTRO", "Depósito", nullptr},
        {"BULTOS", "Bultos", &DatosGenerales.FormatoBultos},
        {"UNIDADES", "Unidades", &DatosGenerales.FormatoCantidades},
        {"PRECIOML", "Precio ML", &DatosGenerales.FormatoPrecios},
        {"PRECIOIMML", "Precio Impreso ML", &DatosGenerales.FormatoPrecios},
        {"PPPML", "P.P.P. ML", &DatosGenerales.FormatoPrecios},
        {"PUCML", "P.U.C. ML", &DatosGenerales.FormatoPrecios},
        {"PRECVTAML", "Precio Lista ML", &DatosGenerales.FormatoPrecios},
        {"PRECIOME", "Precio ME", &DatosGenerales.FormatoPreciosME},
        {"PRECIOIMME", "Precio Impreso ME", &DatosGenerales.FormatoPreciosME},
        {"PPPME", "P.P.P. ME", &DatosGenerales.FormatoPreciosME},
        {"PUCME", "P.U.C. ME", &DatosGenerales.FormatoPreciosME},
        {"PRECVTAME", "Precio Lista ME", &DatosGenerales.FormatoPreciosME},
        {"DESPACHO", "Despacho", nullptr},
        {"PARTIDA", "Partida", nullptr},
    };
    for (const Columna &c : columnas)
        m_items->AgregoColumna(
            {.DataField = QString::fromLatin1(c.campo),
             .Caption = QString::fromUtf8(c.titulo),
             .Width = c.ancho,
             .NumberFormat = c.formato != nullptr ? *c.formato : QString(),
             .Alignment = c.formato != nullptr ? Qt::AlignRight : Qt::AlignLeft});
    m_series->AgregoColumna({.DataField = QStringLiteral("NROSERIE"),
                             .Caption = QStringLiteral("Números de Serie"),
                             .Width = 2600});
    RutinasDorsel::AdaptoColumnasGrilla(QStringLiteral("AMI"), DatosGenerales.PAIS, *m_items);
    RutinasGenerales::LeoPosicionVentana(this, kSeccionConsultaItems);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_items, QStringLiteral("CONSULTA ITEMS"));
    // With any other setting the serials grid keeps the caption and width given above; it is still
    // filled.
    if (DatosGenerales.HistorialSerie == QLatin1String("S"))
        ConfiguracionGrilla::CargoConfiguracionGrilla(*m_series,
                                                      QStringLiteral("Consulta Items Series"));

    const auto preparo = [](EstadoGrilla &e, BrowseGrid *grilla, const char *nombre) {
        e.grilla = grilla;
        e.conexion = ConexionGestionData.get();
        e.nombre = QString::fromLatin1(nombre);
    };
    preparo(m_estadoItems, m_items, "Consulta Items");
    preparo(m_estadoSeries, m_series, "Consulta Items Series");
    // ITITEMS.* also brings FECEMISION, CODMOV, NROCOMP and LETRA, which have no column here but
    // which MuestroSeries reads from the row. Narrowing the list would break the serials query.
    m_estadoItems.select =
        QStringLiteral("SELECT ITITEMS.*,ARTICULO.DESCRIP FROM ITITEMS,ARTICULO");
    // The join is an inner one, so an item whose article has no ARTICULO row is not listed.
    m_estadoItems.where = QStringLiteral(
        " WHERE ITITEMS.FECEMISION = ? AND ITITEMS.CODMOV = ? AND ITITEMS.NROCOMP = ?"
        " AND ITITEMS.LETRA = ? AND ARTICULO.NUMERO = ITITEMS.ARTICULO");
    // Values go in the order of the question marks: the date first, then texts 0, 1 and 2 for
    // CODMOV, NROCOMP and LETRA.
    m_estadoItems.valoresWhere << ParametroFecha;
    for (int i = 0; i < 3; ++i)
        m_estadoItems.valoresWhere << RutinasBaseDatos::ValorTexto(
            RutinasGenerales::ParametrosTexto[static_cast<std::size_t>(i)].trimmed());
    // Within one voucher the item number is unique.
    m_estadoItems.orden = QStringLiteral(" ORDER BY ITITEMS.ITEM");
    // No condition is set here; MuestroSeries supplies it before this state is opened.
    m_estadoSeries.select = QStringLiteral("SELECT ITSERIE.NROSERIE FROM ITSERIE");
    m_estadoSeries.orden = QStringLiteral(" ORDER BY NROSERIE");

    RutinasGrilla::ConectoGrilla(*this, m_estadoItems);
    RutinasGrilla::ConectoGrilla(*this, m_estadoSeries);
    connect(m_items, &BrowseGrid::FilaActualCambiada, this, &FRMConsultaItems::MuestroSeries);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // The filter goes on the inner view because that is where eventFilter expects the key presses
    // to come from.
    m_items->Vista()->installEventFilter(this);
    RutinasGrilla::AbroGrilla(*this, m_estadoItems);
    // Fills the serials for the starting row without depending on the opening to signal a row
    // change.
    MuestroSeries();
}

FRMConsultaItems::~FRMConsultaItems() = default;

void FRMConsultaItems::MuestroSeries()
{
    const int fila = m_items->FilaActual();
    if (fila < 0 || m_items->Texto(fila, 0).trimmed().isEmpty()) {
        // Without a usable row, serials left from the previous item are detached, and no query is
        // run.
        if (m_series->CantidadFilas() > 0)
            m_series->Enlazo(nullptr);
        return;
    }
    const ModeloGrilla *m = m_items->Modelo();
    const auto campo = [&](const char *nombre) {
        // Reads by field name rather than by column, so fields that are not displayed can be
        // reached too.
        return m->Valor(fila, QString::fromLatin1(nombre)).toString().trimmed();
    };
    m_estadoSeries.where = QStringLiteral(
        " WHERE FECEMISION = ? AND CODMOV = ? AND NROCOMP = ? AND LETRA = ? AND ITEM = ?");
    // Assigning, not appending, drops the previous row's values; the list always ends with five,
    // matching the five question marks.
    m_estadoSeries.valoresWhere = {m->Valor(fila, QStringLiteral("FECEMISION")).toDate()};
    for (const char *c : {"CODMOV", "NROCOMP", "LETRA", "ITEM"})
        m_estadoSeries.valoresWhere << RutinasBaseDatos::ValorTexto(campo(c));
    // The caption keeps the time of the items' reading.
    const bool tiempo = std::exchange(MostrarTiempoGrillas, false);
    RutinasGrilla::AbroGrilla(*this, m_estadoSeries);
    // The flag is global, so any exit added between the exchange and this line must restore it as
    // well.
    MostrarTiempoGrillas = tiempo;
}

bool FRMConsultaItems::eventFilter(QObject *objeto, QEvent *evento)
{
    // The type is tested before the cast, which is valid only for key events. A key taken by the
    // search stops here; the rest go on to the base class.
    if (objeto == m_items->Vista() && evento->type() == QEvent::KeyPress &&
        RutinasGenerales::TeclaDeBusqueda(*static_cast<QKeyEvent *>(evento), *m_items))
        return true;
    return QDialog::eventFilter(objeto, evento);
}

// Accepting, cancelling and closing a visible dialog all pass through here, so the window position
// is stored whichever way it ends, and before the base class hides it.
void FRMConsultaItems::done(int resultado)
{
    RutinasGenerales::GraboPosicionVentana(this, kSeccionConsultaItems);
    QDialog::done(resultado);
}
