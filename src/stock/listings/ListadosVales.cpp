/*
 * Lists voucher items in one forward pass, adding up entries and exits for the current group and
 * for the whole listing. Imprimo builds one Listado, whose state lasts a single run. By date and
 * by production order one query feeds the items; by raw material the article master is walked and
 * each article gets its own query. Both paths send their rows through item, which prints a group's
 * total on meeting the next group's first row, so rows must arrive sorted by the group key. A run
 * that reaches its end closes through cierro with the last group's total and the general one; a
 * stopped run skips both.
 */
#include "ListadosVales.h"

#include "Conexiones.h"
#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "LineasListado.h"
#include "ListadosArticulos.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelTiposComprobante.h"

#include <algorithm>

namespace ListadosVales {

const QStringList &Tipos()
{
    static const QStringList tipos{QStringLiteral("1;Por Fecha"),
                                   QStringLiteral("2;Por Materia Prima"),
                                   QStringLiteral("3;Por Orden Producción")};
    return tipos;
}

const QStringList &Ordenes()
{
    static const QStringList ordenes{QStringLiteral("Numero;N"), QStringLiteral("Descripcion;D"),
                                     QStringLiteral("Equivalencia;E"), QStringLiteral("Marca;M")};
    return ordenes;
}

QString CotaOrden(const QString &orden, bool hasta)
{
    const QString o = orden.trimmed();
    // The empty upper bound is caught before the padding, which would turn it into "00000000" and
    // shut out every higher order.
    if (hasta && o.isEmpty())
        return QString(8, u'z');
    // The zeros make text comparison follow numeric order: "99" and "123" become "00000099" and
    // "00000123". An empty lower bound becomes "00000000", and a text longer than 8 keeps its
    // first 8 characters.
    return o.rightJustified(8, u'0', true);
}

namespace {

using LineasListado::Ajustado;
using LineasListado::Celda;
using LineasListado::Cifra;
using LineasListado::FechaLarga;
using LineasListado::Plana;
using LineasListado::Textual;

// The loops over celdas and titulos both run to this count, so the two arrays must keep this
// length and the same column order.
constexpr int kCeldasVales = 13;

// What a group or the listing brought in and took out.
struct Suma
{
    double entradas = 0, salidas = 0;
};

// The article of an item, as the filters and the lines read it.
struct Articulo
{
    QString numero, descripcion, marca;
};

// One run of the listing. The group state (m_grupo, m_clave and the label fields) describes the
// last item accepted, so an instance can't be reused for a second run.
class Listado final : public CorridaPaginada
{
public:
    // The base is built before the members, and the lambda it receives reads them through
    // encabezado, so it may be called only once construction is over. m_ancho is at least 10, to
    // hold the "Mat.Prima" title: an article length of 6 gives 10, one of 12 gives 13.
    Listado(RegistroListado &r, const Pedido &p)
        : CorridaPaginada(r,
                          QStringLiteral("Listado de Vales de Movimientos ") +
                              LineasListado::TextoDeCodigo(Tipos(), p.tipo),
                          [this](bool primera) { encabezado(primera); }),
          m_p(p), m_largo(LineasListado::LargoNiveles(DatosGenerales.EstructuraArticulos)),
          m_ancho(m_largo < 9 ? 10 : m_largo + 1), m_desdeArticulo(p.desdeArticulo.trimmed()),
          m_hastaArticulo(ListadosArticulos::HastaCompleto(p.hastaArticulo, m_largo)),
          m_hastaDescripcion(ListadosArticulos::HastaCompleto(p.hastaDescripcion, 20)),
          m_desdeOrden(CotaOrden(p.desdeOrden, false)), m_hastaOrden(CotaOrden(p.hastaOrden, true)),
          m_dCantidad(DatosGenerales.DecimalCantidades), m_codigos(QStringLiteral("SI121")),
          m_depositos(QStringLiteral("SI151"))
    {
        // Cells are numbered from 1 here, hence the extra element: indexes 1 to 13 are used and 0
        // stays unused.
        CeldasListado.assign(kCeldasVales + 1, CeldaListado());
    }

    bool imprimo(const std::function<bool()> &cancelo)
    {
        if (porMateriaPrima())
            return materiasPrimas(cancelo);
        // The null article tells item to look up each row's article itself and to apply the
        // description and brand ranges.
        if (!Recorro([this](QVariantList &valores) { return consulta(valores); }, cancelo,
                     [this](const Recordset &rst) { return item(rst, nullptr); }))
            return m_pag.Cierro(m_pag.ultimaHoja());
        return cierro();
    }

private:
    bool porMateriaPrima() const { return m_p.tipo == QLatin1String("2"); }
    bool porOrden() const { return m_p.tipo == QLatin1String("3"); }

    // The raw materials of the range, narrowed to the articles the items hold, in the order
    // asked, each with its items.
    bool materiasPrimas(const std::function<bool()> &cancelo)
    {
        using RutinasBaseDatos::ArmoRangoWhere;
        // The adjustment works on copies, and its result goes back into the members because
        // encabezado prints those; the heading and the master query then share the same bounds.
        QString desde = m_desdeArticulo, hasta = m_hastaArticulo;
        RutinasBaseDatos::AjustoRangoExistente(QStringLiteral("ARTICULO"),
                                               QStringLiteral("ITITEMS"), desde, hasta, Gestion());
        m_desdeArticulo = desde;
        m_hastaArticulo = hasta;
        QVariantList valores;
        QString w =
            ListadosArticulos::RangosMaestro(desde, hasta, m_p.desdeDescripcion, m_hastaDescripcion,
                                             m_p.desdeMarca, m_p.hastaMarca, valores);
        Recordset rst;
        RutinasBaseDatos::AbroRecordsetGestion(
            rst,
            QStringLiteral("SELECT NUMERO,MARCA,DESCRIP,INVENTARIO,EQUIVALENC FROM ARTICULO") + w +
                ListadosArticulos::OrdenArticulos(m_p.orden),
            valores);
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
            if (cancelo())
                return m_pag.Cierro(m_pag.ultimaHoja());
            const Articulo art{rst.Texto(QStringLiteral("NUMERO")).trimmed(),
                               rst.Texto(QStringLiteral("DESCRIP")).trimmed(),
                               rst.Texto(QStringLiteral("MARCA")).trimmed()};
            // The value list is new for each article because consulta appends to it; a shared one
            // would leave the previous article's values ahead of the new ones.
            QVariantList v;
            Recordset items;
            RutinasBaseDatos::AbroRecordsetGestion(items, consulta(v, art.numero), v);
            // An article without items never reaches item, so it gets neither a title line nor a
            // total. A cancel or a failed line ends the whole run, not just this article.
            for (; items.Abierto() && !items.Eof(); items.MoveNext())
                if (cancelo() || !item(items, &art))
                    return m_pag.Cierro(m_pag.ultimaHoja());
        }
        return cierro();
    }

    // The slips' items of the selection; `articulo` given, that article's alone.
    QString consulta(QVariantList &valores, const QString &articulo = {}) const
    {
        // Header and item are matched on all four key fields: date, movement code, number and
        // letter. The production order comes from the header, the rest of the row from the item.
        QString s = QStringLiteral(
            "SELECT ITCABEZA.NROORDPRO,ITITEMS.* FROM ITCABEZA INNER JOIN ITITEMS ON "
            "ITCABEZA.FECEMISION=ITITEMS.FECEMISION AND ITCABEZA.CODMOV=ITITEMS.CODMOV AND "
            "ITCABEZA.NROCOMP=ITITEMS.NROCOMP AND ITCABEZA.LETRA=ITITEMS.LETRA WHERE "
            "ITCABEZA.FECEMISION>=? AND ITCABEZA.FECEMISION<=? AND ");
        // Values are bound by position, so they must be appended in the order of their question
        // marks: dates, movement codes, article, then production orders.
        valores << m_p.desde << m_p.hasta;
        s += RutinasBaseDatos::CondicionEnCodigos(QStringLiteral("ITCABEZA.CODMOV"), m_p.codigos,
                                                  valores);
        if (articulo.isEmpty()) {
            s += RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("ITITEMS.ARTICULO"),
                                                  m_desdeArticulo, m_hastaArticulo, s, valores);
        } else {
            s += QStringLiteral(" AND ITITEMS.ARTICULO=?");
            valores << articulo;
        }
        s += QStringLiteral(" AND ITCABEZA.NROORDPRO>=?");
        valores << m_desdeOrden;
        // "zzzzzzzz" is what CotaOrden returns for an empty upper bound, so no condition is added
        // for it.
        if (m_hastaOrden != QString(8, u'z')) {
            s += QStringLiteral(" AND ITCABEZA.NROORDPRO<=?");
            valores << m_hastaOrden;
        }
        // Fixes the order of items within a group. The group key has to lead the sort, since item
        // only compares each row with the one before; by date, FECEMISION already does so.
        const QString orden = QStringLiteral("ITITEMS.FECEMISION,ITITEMS.CODMOV,ITITEMS.NROCOMP,"
                                             "ITITEMS.LETRA,ITITEMS.ITEM");
        if (porOrden())
            return s + QStringLiteral(" ORDER BY ITCABEZA.NROORDPRO,") + orden;
        if (porMateriaPrima())
            return s + QStringLiteral(" ORDER BY ITITEMS.ARTICULO,") + orden;
        return s + QStringLiteral(" ORDER BY ") + orden;
    }

    // The article of an item of the listings by date and by order; a missing one is listed
    // under the lower brand.
    Articulo articulo(const QString &numero) const
    {
        // Runs once for each item of the listings by date and by order, before the description and
        // brand ranges can be tested.
        Recordset rst;
        if (RutinasBaseDatos::AbroRecordsetGestion(
                rst, QStringLiteral("SELECT DESCRIP,MARCA FROM ARTICULO WHERE NUMERO=?"),
                {numero}) &&
            !rst.Eof())
            return {numero, rst.Texto(QStringLiteral("DESCRIP")).trimmed(),
                    rst.Texto(QStringLiteral("MARCA")).trimmed()};
        return {numero, QStringLiteral("**** ARTICULO INEXISTENTE ****"), m_p.desdeMarca.trimmed()};
    }

    // One item: skipped when its code is not a production slip's or its article is outside the
    // ranges; else added up, its group's total printed when the group changes, and its line.
    bool item(const Recordset &rst, const Articulo *materiaPrima)
    {
        const auto texto = [&rst](const char *c) { return rst.Texto(QLatin1String(c)); };
        const QString cm = texto("CODMOV").trimmed();
        const QString funcion = m_codigos.Funcion(cm);
        // The code's text holds its description in the first 15 characters and its kind in the
        // next two; padding to 17 makes a short text yield blanks there. A code with no text at
        // all isn't skipped: it goes on and is listed as nonexistent. Returning true means carry
        // on with the next row.
        if (!funcion.isEmpty() && funcion.leftJustified(17).mid(15, 2) != QLatin1String("VP"))
            return true;
        const QString numero = texto("ARTICULO").left(m_largo).trimmed();
        const Articulo art = materiaPrima ? *materiaPrima : articulo(numero);
        // By raw material these ranges are already in the master's query, so only the other two
        // listings test them here.
        if (!materiaPrima &&
            (!ListadosArticulos::Dentro(art.descripcion.left(20), m_p.desdeDescripcion,
                                        m_hastaDescripcion) ||
             !ListadosArticulos::Dentro(art.marca, m_p.desdeMarca, m_p.hastaMarca)))
            return true;

        const QDate emision = rst.Fields(QStringLiteral("FECEMISION")).toDate();
        // Cut to 8 characters, the width of the order bounds and of the printed column; by order,
        // this is also the group key.
        const QString orden = texto("NROORDPRO").left(8);
        const QString clave = porMateriaPrima() ? art.numero
                              : porOrden()      ? orden
                                                : FechaLarga(emision);
        // The finished group must be totalled before anything below runs: its label reads m_fecha,
        // m_orden and m_descripcion, and its sums would otherwise take in this item. With rows of
        // orders A, A, B, the total of A is printed on reading B.
        if (m_leido && clave != m_clave && !totalGrupo())
            return false;
        // Worked out before m_leido and m_clave change, as afterwards no item would look like the
        // first of its group.
        const bool nuevo = !m_leido || clave != m_clave;
        m_leido = true;
        m_clave = clave;
        m_fecha = emision;
        m_orden = orden;
        m_descripcion = art.descripcion;

        const double q = rst.Fields(QStringLiteral("UNIDADES")).toDouble();
        // Only "E" counts as an entry; any other value, blank included, is an exit.
        const bool entra = texto("ES").trimmed() == QLatin1String("E");
        const double e = entra ? q : 0, s = entra ? 0 : q;
        // Rounding after each addition keeps binary residue from building up: with two decimals,
        // 0.1 + 0.2 is stored as 0.3 rather than 0.30000000000000004.
        for (Suma *suma : {&m_grupo, &m_general}) {
            suma->entradas = cantidad(suma->entradas + e);
            suma->salidas = cantidad(suma->salidas + s);
        }
        // At the higher levels the item has already been added to both sums, so the totals stay
        // the same and only its line is left out.
        if (m_p.nivel != 1)
            return true;
        // The article's title line goes out before any cell is set, because printing a line uses
        // up the cells waiting for it.
        if (nuevo && porMateriaPrima() &&
            !linea(art.numero + QStringLiteral(" - ") + art.descripcion))
            return false;

        const QString descripcionCodigo =
            funcion.isEmpty() ? LineasListado::Inexistente(15) : Ajustado(funcion, 15);
        const QString nroComp = texto("NROCOMP");
        const QString deposito = texto("REGISTRO").leftJustified(2, u' ', true);
        const QString nombreDeposito = m_depositos.Nombre(deposito, 15, {});
        const CeldaListado celdas[] = {Textual(FechaLarga(emision)),
                                       Textual(art.numero),
                                       Textual(art.descripcion),
                                       Textual(cm),
                                       Textual(descripcionCodigo.trimmed()),
                                       Textual(nroComp.trimmed()),
                                       Textual(deposito.trimmed()),
                                       Textual(nombreDeposito.trimmed()),
                                       Textual(texto("NROORDPRO").trimmed()),
                                       Textual(texto("DESPACHO").trimmed()),
                                       Textual(texto("PARTIDA").trimmed()),
                                       Plana(e),
                                       Plana(s)};
        for (int i = 0; i < kCeldasVales; ++i)
            Celda(i + 1, celdas[i]);
        const QString codigo = cm.leftJustified(2, u' ', true);
        if (porMateriaPrima()) {
            // The article leads the cells, the date after it.
            Celda(1, celdas[1]);
            Celda(2, celdas[2]);
            Celda(3, celdas[0]);
            return linea(
                u' ' + FechaLarga(emision) + u' ' + codigo + QStringLiteral("  ") +
                descripcionCodigo + QStringLiteral("   ") +
                Ajustado(RutinasDorsel::FormateoNumeroCorto(nroComp, DatosGenerales.PAIS.trimmed()),
                         13) +
                QStringLiteral("  ") + deposito + QStringLiteral("  ") +
                Ajustado(nombreDeposito, 15) + QStringLiteral("   ") + Ajustado(orden, 8) +
                QStringLiteral("  ") + Cifra(m_dCantidad, e, 15) + Cifra(m_dCantidad, s, 15));
        }
        // The article and its description share 53 columns whatever the article's length: 13 + 40
        // for a width of 13, 10 + 43 for 10. The columns after them therefore stay put. Only the
        // last six characters of the voucher number fit here.
        return linea(Ajustado(art.numero, m_ancho) + Ajustado(art.descripcion, 53 - m_ancho) +
                     u' ' + codigo + u' ' + descripcionCodigo + u' ' +
                     nroComp.trimmed().right(6).rightJustified(6) + u' ' + deposito + u' ' +
                     Ajustado(nombreDeposito, 15) + u' ' + Ajustado(orden, 8) +
                     Cifra(m_dCantidad, e, 12) + Cifra(m_dCantidad, s, 12));
    }

    // The group's total, at levels 1 and 2; its sums start again either way.
    bool totalGrupo()
    {
        // Taken and cleared in one step, before the level is checked, so the next group starts
        // from zero even when this total isn't printed.
        const Suma suma = std::exchange(m_grupo, {});
        if (m_p.nivel > 2)
            return true;
        // Labels are padded so the figures end under the item columns. By raw material, 80 + 16 +
        // 15 makes 111, the width of an item line; by order, 24 + 8 + 71 gives 103, and with 16 +
        // 12 the line reaches 131, as the items do.
        if (porMateriaPrima())
            return total(Ajustado(QStringLiteral(" TOTAL ") + m_descripcion, 80), suma, 15, 75);
        if (porOrden())
            return total(QStringLiteral(" TOTAL ORDEN PRODUCCION ") + Ajustado(m_orden, 8) +
                             QString(71, u' '),
                         suma, 12, 75);
        return total(QStringLiteral(" TOTAL FECHA ") + FechaLarga(m_fecha) + QString(80, u' '),
                     suma, 12, 75);
    }

    // The last group's total and the general total, once anything was read; whether anything
    // stands is asked after them, so that a run of totals alone is a listing.
    bool cierro()
    {
        // m_leido is set only by an item that passed the filters, so a run whose rows were all
        // skipped closes here as empty.
        if (!m_leido)
            return m_pag.Cierro(false);
        // The general total isn't tried if the last group's fails. Its padding, 66 or 89 after a
        // 14-character label, gives the same 80 or 103 columns as the group labels.
        const bool bien = totalGrupo() && total(QStringLiteral(" TOTAL GENERAL") +
                                                    QString(porMateriaPrima() ? 66 : 89, u' '),
                                                m_general, porMateriaPrima() ? 15 : 12, 30);
        return m_pag.Cierro(bien || m_pag.ultimaHoja());
    }

    // A total line: the entries in 16, the exits in `anchoSalidas`; its cells, when the totals
    // are exported, its label cut to `celda`.
    bool total(const QString &rotulo, const Suma &suma, int anchoSalidas, int celda)
    {
        // Cells 12 and 13 are the entries and exits columns of the item lines, so exported totals
        // fall under the same titles.
        if (m_registro.ExportarTotales != 0) {
            Celda(1, Textual(rotulo.left(celda).trimmed()));
            Celda(12, Plana(suma.entradas));
            Celda(13, Plana(suma.salidas));
        }
        return linea(rotulo + Cifra(m_dCantidad, suma.entradas, 16) +
                     Cifra(m_dCantidad, suma.salidas, anchoSalidas));
    }

    void encabezado(bool primera)
    {
        if (primera) {
            ListadosArticulos::RangosMovimientos(m_pag, m_p.desde, m_p.hasta, m_desdeArticulo,
                                                 m_hastaArticulo, m_p.desdeDescripcion,
                                                 m_hastaDescripcion);
            ListadosArticulos::LineasRangos(
                m_pag, {{"Desde-Hasta Orden Produccion: ", m_desdeOrden, m_hastaOrden}});
        }
        m_pag.linea(m_pag.raya());
        // The column titles go into the cells only the first time a heading is printed; later
        // pages repeat just the text line.
        if (std::exchange(m_titulos, false)) {
            static const char *const titulos[] = {
                "Fecha",  "Mat.Prima",   "Descripcion",      "CM",       "Descripcion", "Numero",
                "DP",     "Descripcion", "Orden Produccion", "Despacho", "Partida",     "Entradas",
                "Salidas"};
            for (int i = 0; i < kCeldasVales; ++i)
                Celda(i + 1, Textual(QLatin1String(titulos[i])));
            // The first three titles are reordered just as item reorders its cells: article,
            // description, date. The two must change together.
            if (porMateriaPrima()) {
                Celda(1, Textual(QStringLiteral("Articulo")));
                Celda(2, Textual(QStringLiteral("Descripcion")));
                Celda(3, Textual(QStringLiteral("Fecha")));
            }
        }
        if (porMateriaPrima())
            m_pag.linea(QStringLiteral("   Fecha    CM  Descripcion       Numero         DP  "
                                       "Descripcion       Or.Prod.         Entradas        "
                                       "Salidas"));
        else
            m_pag.linea(QStringLiteral("Mat.Prima").leftJustified(m_ancho) +
                        QStringLiteral("Descripcion").leftJustified(54 - m_ancho) +
                        QStringLiteral("CM Descripcion     Numero DP Descripcion     Or.Prod.    "
                                       "Entradas     Salidas"));
        // Leaves no title in the cells for the lines that follow.
        LineasListado::VacioCeldas();
        m_pag.linea(m_pag.raya());
    }

    // A line printed with the cells set for it, which it then clears.
    bool linea(const QString &texto) { return m_pag.renglon(texto); }

    double cantidad(double v) const { return RutinasGenerales::RedondeoDecimales(v, m_dCantidad); }

    // A reference, not a copy: the Pedido must outlive the listing, as it does within Imprimo.
    const Pedido &m_p;
    // Members are initialised in the order declared here, and m_ancho and m_hastaArticulo are
    // computed from m_largo, so it must stay ahead of them.
    const int m_largo;
    const int m_ancho;
    QString m_desdeArticulo, m_hastaArticulo;
    const QString m_hastaDescripcion, m_desdeOrden, m_hastaOrden;
    const qint16 m_dCantidad;
    LineasListado::NombreTablas m_codigos;
    LineasListado::NombreTablas m_depositos;
    Suma m_grupo, m_general;
    bool m_leido = false;
    bool m_titulos = true;
    QString m_clave, m_orden, m_descripcion;
    QDate m_fecha;
};

} // namespace

bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    Listado listado(r, p);
    return listado.imprimo(cancelo);
}

} // namespace ListadosVales
