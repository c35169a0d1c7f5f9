/*
 * Fills three grids with the detail of one order version, each bound to its own array of lines.
 * The constructor makes the grids with their columns and no rows, AgregoPestanias places them in a
 * tab widget, and Cargo reads the chosen detail and hands its rows to llenoDetalle. Nothing is
 * remembered between calls: each valid Cargo reads again and replaces that grid's rows and
 * footers.
 */
#include "DetalleOrdenImportacion.h"

#include "ConfiguracionGrilla.h"
#include "GrillaArreglo.h"
#include "GrillasOrdenImportacion.h"
#include "RutinasGrillaArreglo.h"
#include "Sistema.h"
#include "TablasOrdenImportacion.h"

#include <QTabWidget>

#include <vector>

namespace {

using namespace RutinasImportacion;

// A read-only grid over its lines, its layout and its toolkit menu under the name given.
GrillaArreglo *grillaDetalle(QWidget &ventana, const QString &nombre, const QString &diseno,
                             ArregloLineas &lineas, const QStringList &titulos)
{
    auto *g = new GrillaArreglo(&ventana);
    g->setObjectName(nombre);
    for (const QString &t : titulos)
        g->AgregoColumna({.DataField = t, .Caption = t, .Locked = true});
    g->setSoloLectura(true);
    // No rows yet, but the column count is fixed here: llenoDetalle keeps it when it sizes the
    // rows. The grid is bound by pointer, so the lines must outlive its use of them.
    lineas.Redimensiono(0, int(titulos.size()));
    g->Enlazo(&lineas);
    // The layout is loaded after the columns have been added, as it applies to them.
    ConfiguracionGrilla::CargoConfiguracionGrilla(*g, diseno);
    RutinasGrilla::ConectoMenuGrilla(ventana, *g, diseno);
    return g;
}

// The lines filled row by row, and the footers under their columns.
void llenoDetalle(GrillaArreglo &grilla, ArregloLineas &lineas,
                  const std::vector<QStringList> &filas, const QHash<int, QString> &pies = {})
{
    // The column count stays as it was, and cells beyond it are dropped; a shorter row leaves its
    // last cells as resizing left them.
    lineas.Redimensiono(int(filas.size()), lineas.Columnas());
    for (int f = 0; f < int(filas.size()); ++f)
        for (int c = 0; c < filas[std::size_t(f)].size() && c < lineas.Columnas(); ++c)
            lineas(f, c) = filas[std::size_t(f)][c];
    // Each column is written, not just those with a total: a column absent from pies gets a blank
    // footer, which clears the one of the version shown before.
    for (int c = 0; c < grilla.CantidadColumnas(); ++c) {
        ColumnaGrilla columna = grilla.Columna(c);
        columna.FooterText = pies.value(c);
        grilla.setColumna(c, columna);
    }
    grilla.Refresco();
}

} // namespace

DetalleOrdenImportacion::DetalleOrdenImportacion(QWidget &ventana, const QString &diseno)
    : m_contenedores(grillaDetalle(ventana, QStringLiteral("TBLContenedores"),
                                   diseno + QStringLiteral("/Contenedores"), m_lineasContenedores,
                                   TitulosContenedores())),
      m_articulos(grillaDetalle(ventana, QStringLiteral("TBLArticulos"),
                                diseno + QStringLiteral("/Articulos"), m_lineasArticulos,
                                TitulosArticulos())),
      m_gastos(grillaDetalle(ventana, QStringLiteral("TBLGastos"),
                             diseno + QStringLiteral("/Gastos"), m_lineasGastos, TitulosGastos()))
{
}

void DetalleOrdenImportacion::AgregoPestanias(QTabWidget &pestanias) const
{
    // The order here must match the numbers Cargo takes: they agree with the tab indexes when the
    // window has exactly one tab before these.
    pestanias.addTab(m_contenedores, QStringLiteral("Co&ntenedores"));
    pestanias.addTab(m_articulos, QStringLiteral("A&rtículos"));
    pestanias.addTab(m_gastos, QStringLiteral("&Gastos"));
}

void DetalleOrdenImportacion::Cargo(int pestania, const QString &orden, const QString &secuencia,
                                    const QString &historico)
{
    // Lets a window pass any tab index straight through, including 0 for its own list.
    if (pestania < 1 || pestania > 3)
        return;
    Sistema::RelojDeArena reloj;
    std::vector<QStringList> filas;
    if (pestania == 1) {
        for (const ContenedorImportacion &k : CargoContenedoresOrden(orden, secuencia, historico))
            filas.push_back(FilaContenedor(k));
        llenoDetalle(*m_contenedores, m_lineasContenedores, filas);
    } else if (pestania == 2) {
        VectorArticulos a;
        // The rows come back through the vector and the totals as the result, which supplies the
        // footers.
        const TotalesItems t = CargoItemsOrden(orden, secuencia, historico, a);
        for (const ArticuloImportacion &i : a)
            filas.push_back(FilaArticulo(i));
        llenoDetalle(*m_articulos, m_lineasArticulos, filas, t.Pies());
    } else {
        VectorGastos g;
        const TotalesGastos t = CargoGastosOrden(orden, secuencia, historico, g);
        for (const GastoImportacion &k : g)
            filas.push_back(FilaGasto(k));
        llenoDetalle(*m_gastos, m_lineasGastos, filas, t.Pies());
    }
}
