/*
 * Turns the expense, article and container rows of an import order into lists of texts, and
 * supplies the captions for the same columns. Captions and rows meet only by position, so a column
 * added, removed or moved in one function needs the same change in its partner. Numbers pass
 * through Texto with the class that suits the field, which sets how they are shown.
 */
#include "GrillasOrdenImportacion.h"

namespace RutinasImportacion {

namespace {

// The literals are decoded as UTF-8, so accented captions come out right only if the compiler
// stores them in that encoding.
QStringList titulosDe(std::initializer_list<const char *> titulos)
{
    QStringList l;
    for (const char *t : titulos)
        l << QString::fromUtf8(t);
    return l;
}

} // namespace

// Fourteen captions, matched one to one by the texts of FilaGasto.
QStringList TitulosGastos()
{
    return titulosDe({"Item", "Descripción", "Atributo", "Porcentaje", "Calculado M.L.",
                      "Adicional M.L.", "Total M.L.", "Calculado M.E.", "Adicional M.E.",
                      "Total M.E.", "% Sobre Total", "Distribuible", "Observaciones",
                      "% Sobre FOB/CIF"});
}

// Twelve captions, then four attributable values, then thirteen more: 29 in all, which
// FilaArticulo must match.
QStringList TitulosArticulos()
{
    return titulosDe({"Item",
                      "Artículo",
                      "Descripción",
                      "Prs.",
                      "Bultos A Recibir",
                      "Cantidad A Recibir",
                      "Precio FOB/CIF",
                      "Total FOB/CIF",
                      "Calculado",
                      "% Diferencia",
                      "Precio Calculado",
                      "Precio Ingresado",
                      "Valor Atribuible 2",
                      "Valor Atribuible 3",
                      "Valor Atribuible 4",
                      "Valor Atribuible 5",
                      "Posición Arancelaria",
                      "Derecho",
                      "Estadística",
                      "Observaciones",
                      "Equivalencia",
                      "Artículo del Proveedor",
                      "Bultos Pedidos",
                      "Cantidad Pedida",
                      "Bultos Recibidos",
                      "Cantidad Recibida",
                      "Proveedor",
                      "Razón Social",
                      "Orden de Compra"});
}

QStringList TitulosContenedores()
{
    return titulosDe({"Item", "Descripción", "Tipo", "Observaciones"});
}

QStringList FilaGasto(const GastoImportacion &g)
{
    // ML amounts take the Importes class and ME amounts ImportesME. The percentage over FOB stands
    // last, after the texts, because its caption does.
    return {g.item,
            g.descripcion,
            g.atributo,
            Texto(g.porcentaje, Clase::Porcentajes),
            Texto(g.calculadoML, Clase::Importes),
            Texto(g.adicionalML, Clase::Importes),
            Texto(g.totalML, Clase::Importes),
            Texto(g.calculadoME, Clase::ImportesME),
            Texto(g.adicionalME, Clase::ImportesME),
            Texto(g.totalME, Clase::ImportesME),
            Texto(g.sobreTotal, Clase::Porcentajes),
            g.distribuible,
            g.observaciones,
            Texto(g.sobreFob, Clase::Porcentajes)};
}

QStringList FilaArticulo(const ArticuloImportacion &a)
{
    QStringList f{a.item,
                  a.articulo,
                  a.descripcion,
                  a.presentacion,
                  Texto(a.bultosARecibir, Clase::Bultos),
                  Texto(a.cantidadARecibir, Clase::Cantidades),
                  Texto(a.precio, Clase::PreciosImp),
                  Texto(a.total, Clase::ImportesImp),
                  Texto(a.calculado, Clase::ImportesImp),
                  Texto(a.diferencia, Clase::Porcentajes),
                  Texto(a.precioCalculado, Clase::PreciosImp),
                  Texto(a.precioIngresado, Clase::PreciosImp)};
    // One text is added per element, and the captions leave room for four, Valor Atribuible 2 to
    // 5. Another count would shift posicion and all that follows under the wrong headings.
    for (double v : a.valorAtribuible)
        f << Texto(v, Clase::CantidadesImp);
    f << a.posicion << Texto(a.derecho, Clase::Tasas) << Texto(a.estadistica, Clase::Tasas)
      << a.observaciones << a.equivalencia << a.articuloProveedor
      << Texto(a.bultosPedidos, Clase::Bultos) << Texto(a.cantidadPedida, Clase::Cantidades)
      << Texto(a.bultosRecibidos, Clase::Bultos) << Texto(a.cantidadRecibida, Clase::Cantidades)
      << a.proveedor << a.razonSocial << a.ordenCompra;
    return f;
}

// These are texts already, so no number class applies.
QStringList FilaContenedor(const ContenedorImportacion &k)
{
    return {k.item, k.descripcion, k.tipo, k.observaciones};
}

} // namespace RutinasImportacion
