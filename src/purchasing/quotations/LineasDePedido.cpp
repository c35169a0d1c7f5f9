/*
 * Builds the two-grid browse panel, describes its columns, reads cells of the current row, fills
 * the line grid of one supplier request and validates the date range. The panel starts from the
 * dates in DatosGenerales.PeriodoStock and FechasValidas falls back on the same two, so that
 * period must be loaded before either runs. AbroLineas stores its filter in the EstadoGrilla it
 * receives, opens the grid, and only then totals from the model that opening filled.
 */
#include "LineasDePedido.h"

#include "BrowseGrid.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "ModeloGrilla.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablaDeCampos.h"
#include "VentanaDocumento.h"

#include <QWidget>

#include <utility>

namespace LineasDePedido {

DosPaneles::Consulta ArmoPanelConsulta(bool conCondicion)
{
    using VentanaDocumento::Campo;
    std::vector<Campos::Campo> campos{Campo("TXTDesde", "&Desde", Campos::Tipo::Fecha),
                                      Campo("TXTHasta", "&Hasta", Campos::Tipo::Fecha, "", true)};
    if (conCondicion)
        campos.push_back(Campo("COMCondicion", "C&ondición", Campos::Tipo::Combo, "", true));
    DosPaneles::Consulta consulta = DosPaneles::ArmoConsulta(campos);
    consulta.filtros->setValor(QStringLiteral("TXTDesde"),
                               DatosGenerales.PeriodoStock.IngresoDesde);
    consulta.filtros->setValor(QStringLiteral("TXTHasta"),
                               DatosGenerales.PeriodoStock.IngresoHasta);
    return consulta;
}

QString Valor(const BrowseGrid &grilla, const char *campo)
{
    const ModeloGrilla *m = grilla.Modelo();
    const int f = grilla.FilaActual();
    // A missing model, a negative row and a row past the end all give an empty string, so callers
    // can treat "no row" and "blank value" alike.
    if (m == nullptr || f < 0 || f >= m->rowCount())
        return {};
    return m->Valor(f, QString::fromLatin1(campo)).toString().trimmed();
}

ColumnaGrilla Columna(const char *campo, const char *titulo, const QString &formato)
{
    ColumnaGrilla c{.DataField = QString::fromLatin1(campo), .Caption = QString::fromUtf8(titulo)};
    // A column without a format keeps the default alignment of ColumnaGrilla; here only formatted
    // columns move to the right.
    if (!formato.isEmpty()) {
        c.NumberFormat = formato;
        c.Alignment = Qt::AlignRight;
    }
    return c;
}

std::vector<ColumnaGrilla> ColumnasDelItem()
{
    return {Columna("DEPARTAMENTO", "Departamento"),
            Columna("NUMERO", "Requerimiento"),
            Columna("ITEM", "Item"),
            Columna("ARTICULO", "Artículo"),
            Columna("DESCRIP", "Descripción"),
            Columna("DESADIC", "Descripción Adicional"),
            Columna("PRESENT", "Prs."),
            Columna("BULTOS", "Bultos", DatosGenerales.FormatoBultos),
            Columna("CANTIDAD", "Cantidad", DatosGenerales.FormatoCantidades),
            Columna("FECVENC", "Fecha Vencimiento"),
            Columna("CONDCOMPRA", "Cond.Compra")};
}

void AbroLineas(QWidget &ventana, EstadoGrilla &estado, const QString &proveedor,
                const QString &pedido, int columnaImporte)
{
    BrowseGrid &grilla = *estado.grilla;
    // This return comes before the filter is touched, so estado keeps its earlier where text and
    // values.
    if (proveedor.isEmpty()) {
        grilla.Enlazo(nullptr);
        return;
    }
    estado.where = QStringLiteral(
        " WHERE REQPROV.PROVEEDOR=? AND REQPROV.NROPCO=? AND "
        "REQITEMS.DEPARTAMENTO=REQPROV.DEPARTAMENTO AND REQITEMS.NUMERO=REQPROV.NUMERO AND "
        "REQITEMS.ITEM=REQPROV.ITEM AND REQITEMS.ARTICULO=ARTICULO.NUMERO ");
    // The values bind by position: supplier for the first question mark, request number for the
    // second.
    estado.valoresWhere = {proveedor, pedido};
    RutinasGrilla::AbroGrilla(ventana, estado);
    // Rounding each value before adding makes the total agree with the rounded amounts: with two
    // decimals, 1.004 and 1.004 give 1.00 + 1.00 = 2.00, where a raw sum of 2.008 would give 2.01.
    // Without a model the total stays 0.
    double total = 0;
    if (const ModeloGrilla *m = grilla.Modelo())
        for (int f = 0; f < m->rowCount(); ++f)
            total = RutinasGenerales::RedondeoImportes(
                total + RutinasGenerales::RedondeoImportes(
                            m->Valor(f, QStringLiteral("IMPORTE")).toDouble()));
    // The caption needs a column to the left of the amount, so columnaImporte must be at least 1.
    grilla.PongoPie(columnaImporte - 1, QStringLiteral("Total"));
    grilla.PongoPie(columnaImporte,
                    RutinasGenerales::FormateoPatron(total, DatosGenerales.FormatoImportes),
                    columnaImporte);
}

bool FechasValidas(Campos::Tabla &fechas, const QString &titulo)
{
    // The check stops at the first bad date. With both invalid, only TXTDesde is reset, and
    // TXTHasta is reported on the next call.
    for (const auto &[campo, omision] :
         {std::pair{"TXTDesde", DatosGenerales.PeriodoStock.IngresoDesde},
          std::pair{"TXTHasta", DatosGenerales.PeriodoStock.IngresoHasta}}) {
        const QString nombre = QString::fromLatin1(campo);
        if (fechas.Valor(nombre).toDate().isValid())
            continue;
        Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Informacion, titulo);
        fechas.setValor(nombre, omision);
        fechas.Control(nombre)->setFocus();
        return false;
    }
    return true;
}

} // namespace LineasDePedido
